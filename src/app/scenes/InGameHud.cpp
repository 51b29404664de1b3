#include "app/scenes/InGameHud.h"

#include <string>

#include "app/ScreenCapture.h"
#include "core/StringDictionary.h"
#include "ingame/NoteController.h"
#include "ingame/shooting/ShootingControllerV2.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "rewards/CheckMarkRewardUI.h"
#include "rewards/EndGameBonus.h"
#include "rewards/EndGameUI.h"
#include "rewards/GetRewardAlertUI.h"
#include "rewards/ItemNextSongUI.h"
#include "rewards/ReviveUI.h"
#include "rewards/RewardPanelUI.h"
#include "rewards/StoreStarReward.h"
#include "ui/AlertInGame.h"
#include "ui/GameUI.h"
#include "ui/PauseUI.h"
#include "ui/RectTransform.h"
#include "ui/UiButton.h"
#include "ui/UiRoot.h"
#include "ui/UiSlider.h"
#include "ui/UiStyle.h"
#include "ui/UiWidgets.h"
#include "ui/PlayerPvPUI.h"
#include "ui/VersusRaceUI.h"

namespace vt {
namespace {

namespace st = ui_style;

constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0}, kCenter{0.5f, 0.5f}, kBottom{0.5f, 1};

GameObject* Place(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject* obj = GameObject::Create(name, parent);
  obj->AddComponent<RectTransform>()->Place(anchor, position, size);
  return obj;
}

GameObject* Full(const std::string& name, GameObject* parent) {
  GameObject* obj = GameObject::Create(name, parent);
  obj->AddComponent<RectTransform>()->Stretch();
  return obj;
}

UiImage* Box(GameObject* obj, Color fill, Color glow = st::kCyan, float radius = st::kRadius) {
  auto* img = obj->AddComponent<UiImage>();
  img->color = fill;
  img->cornerRadius = radius;
  img->glow = glow.a ? 10 : 0;
  img->glowColor = glow;
  img->outline = glow.a ? 2 : 0;
  img->raycastTarget = true;  // panels keep taps off the play behind them
  return img;
}

UiText* Label(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
              const std::string& text, float fontSize, Color color = st::kText, bool bold = true) {
  GameObject* obj = Place(name, parent, anchor, position, size);
  auto* label = obj->AddComponent<UiText>(text);
  label->fontSize = fontSize;
  label->color = color;
  label->bold = bold;
  return label;
}

UiButton* Button(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                 const std::string& caption, Color fill) {
  GameObject* obj = Place(name, parent, anchor, position, size);
  auto* img = obj->AddComponent<UiImage>();
  img->color = fill;
  img->cornerRadius = size.y / 2;
  img->raycastTarget = true;
  auto* button = obj->AddComponent<UiButton>();
  button->targetGraphic = img;
  Label("Caption", obj, kCenter, {0, 0}, size, caption, 24, Color{12, 8, 30, 255});
  return button;
}

UiImage* Circle(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, float size, Color color) {
  GameObject* obj = Place(name, parent, anchor, position, {size, size});
  auto* img = obj->AddComponent<UiImage>();
  img->shape = ImageShape::Circle;
  img->color = color;
  img->glow = 6;
  img->glowColor = color;
  return img;
}

// A switch: a button whose two children are its on and off looks.
UiButton* Switch(const std::string& name, GameObject* parent, Vec2 position, const std::string& caption,
                 GameObject*& on, GameObject*& off) {
  Label(name + "Label", parent, kCenter, {position.x - 150, position.y}, {260, 44}, caption, 24);
  UiButton* button = Button(name, parent, kCenter, {position.x + 130, position.y}, {150, 50}, "", st::kTrack);
  // The "off" look is shown while the setting is on: it is what a tap does.
  off = Label("TurnOff", button->gameObject(), kCenter, {0, 0}, {150, 50}, "ON", 24, st::kCyan)->gameObject();
  on = Label("TurnOn", button->gameObject(), kCenter, {0, 0}, {150, 50}, "OFF", 24, st::kTextMuted)->gameObject();
  return button;
}

// Escape or P pauses and resumes; a lost window focus pauses. Only while the
// song plays and no other panel has frozen the play. On the end panel
// Escape (or Back) goes home.
class HudKeys : public Component {
 public:
  GameUI* ui = nullptr;
  GameObject* matchResult = nullptr;
  void Update() override {
    if (!ui) return;
    const bool back = Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back);
    if (matchResult && matchResult->activeInHierarchy()) {
      // The result cards' way out, as their HOME button.
      if (back || Input::GetKeyDown(Key::Enter)) ui->OnClickHome();
      return;
    }
    if (ui->goEndPanel && ui->goEndPanel->activeInHierarchy()) {
      if (back) ui->OnClickHome();  // the end panel's way out
      return;
    }
    bool toggle = Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::P);
    bool focusLost = false;
    for (const WindowEvent& event : Input::windowEvents()) focusLost |= event.kind == WindowEventKind::FocusLost;
    if (ui->isPaused() && !ui->isCountingDown()) {
      if (toggle) ui->OnClickResume();
      return;
    }
    NoteController* nc = NoteController::GetInstance();
    const bool playing = nc && nc->isPlaying && Time::timeScale() > 0;
    if ((toggle || focusLost) && (playing || ui->isCountingDown())) ui->OnClickPause();
  }
};

AlertInGame* BuildAlert(GameObject* canvas) {
  GameObject* alertObject = Full("AlertInGame", canvas);
  Box(alertObject, st::kDim, Color{0, 0, 0, 0}, 0);
  auto* alert = alertObject->AddComponent<AlertInGame>();
  GameObject* panel = Place("Box", alertObject, kCenter, {0, 0}, {620, 260});
  Box(panel, st::kPanel);
  alert->tfPanel = panel->GetComponent<RectTransform>();
  alert->tfBottom = Place("Bottom", alertObject, kCenter, {0, 200}, {10, 10})->GetComponent<RectTransform>();
  alert->txtContent = Label("Text", panel, kCenter, {0, -40}, {560, 140}, "", 26);
  UiButton* ok = Button("Ok", panel, kCenter, {-110, 80}, {180, 56}, "OK", st::kCyan);
  UiButton* cancel = Button("Cancel", panel, kCenter, {110, 80}, {180, 56}, "CANCEL", st::kPink);
  UiButton* single = Button("SingleOk", panel, kCenter, {0, 80}, {200, 56}, "OK", st::kCyan);
  ok->onClick.AddListener([alert] { alert->OnClickOk(); });
  single->onClick.AddListener([alert] { alert->OnClickOk(); });
  cancel->onClick.AddListener([alert] { alert->OnClickCancel(); });
  alert->btnOk = ok->gameObject();
  alert->btnCancel = cancel->gameObject();
  alert->btnSingleOk = single->gameObject();
  return alert;
}

GetRewardAlertUI* BuildOfferPopup(GameObject* canvas) {
  GameObject* popupObject = Full("RewardAlert", canvas);
  Box(popupObject, st::kDim, Color{0, 0, 0, 0}, 0);
  auto* popup = popupObject->AddComponent<GetRewardAlertUI>();
  auto box = [&](const char* name, float x, const char* title, UiImage*& icon, GameObject*& lose,
                 void (GetRewardAlertUI::*take)(), void (GetRewardAlertUI::*refuse)()) {
    GameObject* b = Place(name, popupObject, kCenter, {x, 0}, {400, 420});
    Box(b, st::kPanel, st::kGold);
    Label("Title", b, kTop, {0, 50}, {360, 50}, title, 28, st::kGold);
    icon = Circle("Icon", b, kCenter, {0, -40}, 150, st::kCyan);
    UiButton* get = Button("Take", b, kBottom, {0, -110}, {260, 60}, "TAKE IT", st::kGold);
    get->onClick.AddListener([popup, take] { (popup->*take)(); });
    UiButton* no = Button("Lose", b, kBottom, {0, -40}, {200, 44}, "NO THANKS", st::kTrack);
    no->onClick.AddListener([popup, refuse] { (popup->*refuse)(); });
    lose = no->gameObject();
    return b;
  };
  popup->goAlertAirCraft = box("AlertAirCraft", -220, "NEW AIRCRAFT", popup->sprIcon2, popup->goLoseAirCraft,
                               &GetRewardAlertUI::ClickGetAirCraft, &GetRewardAlertUI::ClickLoseAirCraft);
  popup->goAlertNode = box("AlertNode", 220, "NEW NODE SKIN", popup->sprIcon, popup->goLoseNode,
                           &GetRewardAlertUI::ClickGetNode, &GetRewardAlertUI::ClickLoseNode);
  return popup;
}

RewardPanelUI* BuildRewardPanel(GameObject* canvas, GetRewardAlertUI* popup, AlertInGame* alert) {
  GameObject* panelObject = Place("RewardPanel", canvas, kBottom, {0, -16}, {900, 200});
  Box(panelObject, st::kPanelLight, st::kPink);
  auto* panel = panelObject->AddComponent<RewardPanelUI>();
  panel->alert = alert;

  GameObject* storeObject = Place("StoreStar", panelObject, kTopLeft, {20, 20}, {420, 160});
  auto* store = storeObject->AddComponent<StoreStarReward>();
  Label("Title", storeObject, kTopLeft, {0, 0}, {300, 36}, "STAR STORE", 22, st::kGold)->align = TextAlign::Left;
  store->iconItem = Circle("Icon", storeObject, kTopRight, {-60, 10}, 90, st::kCyan);
  GameObject* track = Place("Track", storeObject, kTopLeft, {0, 60}, {300, 26});
  Box(track, st::kTrack, Color{0, 0, 0, 0}, 13);
  GameObject* fill = Place("Fill", track, kTopLeft, {0, 0}, {300, 26});
  store->imgPercent = Box(fill, st::kGold, Color{0, 0, 0, 0}, 13);
  store->imgPercent->fillMethod = FillMethod::Horizontal;
  store->imgPercent->fillAmount = 0;
  store->tmpPercent = Label("Percent", storeObject, kTopLeft, {310, 60}, {90, 26}, "0%", 22);
  for (int i = 0; i < 3; ++i)
    store->starAnims.push_back(
        Circle("Star" + std::to_string(i), storeObject, kTopLeft, {20.0f + 40 * i, 110}, 30, st::kGold)->gameObject());
  store->btnTakeReward = Button("Take", storeObject, kTopLeft, {160, 104}, {160, 44}, "GET", st::kGold);
  store->btnTakeReward->interactable = false;
  store->btnTakeReward->onClick.AddListener([store] { store->ClickGetGift(); });
  store->riHalo = Circle("Halo", storeObject, kTopRight, {-60, 10}, 120, Color{255, 200, 80, 90})->gameObject();
  store->riHalo->SetActive(false);
  store->popupAlert = popup;
  store->alert = alert;
  panel->storeStarRewardUi = store;

  GameObject* marksObject = Place("CheckMarks", panelObject, kTopLeft, {470, 20}, {410, 160});
  auto* marks = marksObject->AddComponent<CheckMarkRewardUI>();
  Label("Title", marksObject, kTopLeft, {0, 0}, {300, 36}, "3-STAR SONGS", 22, st::kCyan)->align = TextAlign::Left;
  for (int i = 0; i < 4; ++i) {
    Circle("Slot" + std::to_string(i), marksObject, kTopLeft, {30.0f + 60 * i, 80}, 44, st::kTrack);
    marks->checkMarks.push_back(
        Circle("Mark" + std::to_string(i), marksObject, kTopLeft, {30.0f + 60 * i, 80}, 36, st::kCyan)->gameObject());
  }
  marks->iconItem = Circle("Icon", marksObject, kTopRight, {-50, 10}, 80, st::kPink);
  marks->goFxFinish = Circle("Finish", marksObject, kTopRight, {-50, 10}, 110, Color{40, 230, 255, 90})->gameObject();
  marks->btnGetItem = Button("Get", marksObject, kTopLeft, {250, 110}, {140, 44}, "GET", st::kCyan);
  marks->btnGetItem->interactable = false;
  marks->btnGetItem->onClick.AddListener([marks] { marks->ClickGetItem(); });
  marks->goFxFinish->SetActive(false);
  marks->popupAlert = popup;
  marks->alert = alert;
  panel->slashRewardUi = marks;
  return panel;
}

PlayerPvPUI* ResultCard(const std::string& name, GameObject* parent, float x) {
  GameObject* card = Place(name, parent, kCenter, {x, -30}, {340, 350});
  Box(card, st::kPanel);
  auto* ui = card->AddComponent<PlayerPvPUI>();
  ui->txtResult = Label("Result", card, kTop, {0, 24}, {300, 56}, "", 44, st::kGold);
  ui->imgIcon = Circle("Icon", card, kTop, {0, 96}, 84, st::kCyan);
  ui->txtName = Label("Name", card, kTop, {0, 194}, {320, 36}, "", 26);
  ui->txtPoint = Label("Point", card, kTop, {0, 236}, {320, 32}, "", 22);
  ui->txtComboCount = Label("Combo", card, kTop, {0, 270}, {320, 32}, "", 22);
  ui->txtGold = Label("Gold", card, kTop, {0, 306}, {320, 32}, "", 24, st::kGold);
  return ui;
}

// A match's opponent on the HUD, under the player's score, and the match's
// result cards over everything else once it ends.
GameObject* BuildVersusHud(GameObject* canvasObject, GameObject* overlay, GameUI* ui) {
  GameObject* holder = Place("Opponent", overlay, kTopLeft, {20, 136}, {270, 64});
  Box(holder, Color{10, 6, 28, 170}, Color{0, 0, 0, 0}, 14)->raycastTarget = false;
  auto* race = holder->AddComponent<VersusRaceUI>();
  race->imgAvatar = Circle("Avatar", holder, kTopLeft, {8, 8}, 48, st::kPink);
  race->txtName = Label("Name", holder, kTopLeft, {64, 4}, {196, 28}, "", 18, st::kTextMuted);
  race->txtName->align = TextAlign::Left;
  race->txtPoint = Label("Points", holder, kTopLeft, {64, 30}, {196, 32}, "0", 26, st::kPink);
  race->txtPoint->align = TextAlign::Left;

  GameObject* result = Full("VersusResult", canvasObject);
  Box(result, st::kDim, Color{0, 0, 0, 0}, 0);
  race->txtRound = Label("Round", result, kCenter, {0, -250}, {600, 50}, "", 34, st::kCyan);
  race->cardPlayer = ResultCard("PlayerCard", result, -190);
  race->cardOpponent = ResultCard("OpponentCard", result, 190);
  Button("Home", result, kCenter, {0, 210}, {240, 60}, "HOME", st::kCyan)->onClick.AddListener([ui] {
    ui->OnClickHome();
  });
  race->goResult = result;
  result->SetActive(false);
  return result;
}

}  // namespace

InGameHud BuildInGameHud(GameObject* sceneRoot, ShootingControllerV2* shooter) {
  InGameHud hud;
  GameObject* canvasObject = GameObject::Create("InGameCanvas", sceneRoot);
  canvasObject->AddComponent<RectTransform>()->Stretch();
  canvasObject->AddComponent<UiRoot>()->sortOrder = 10;

  // The overlay.
  GameObject* overlay = Full("InGameUI", canvasObject);
  hud.overlay = overlay;
  auto* ui = overlay->AddComponent<GameUI>();
  hud.gameUi = ui;
  GameObject* scorePanel = Place("Score", overlay, kTopLeft, {20, 18}, {270, 110});
  Box(scorePanel, Color{10, 6, 28, 170}, Color{0, 0, 0, 0}, 14)->raycastTarget = false;
  ui->tmpPoint = Label("Points", scorePanel, kTopLeft, {16, 8}, {240, 56}, "0", 44);
  ui->tmpPoint->align = TextAlign::Left;
  Label("BestLabel", scorePanel, kTopLeft, {16, 68}, {70, 30}, "BEST", 18, st::kTextMuted)->align = TextAlign::Left;
  ui->tmpBestPoint = Label("Best", scorePanel, kTopLeft, {86, 68}, {170, 30}, "0", 22, st::kGold);
  ui->tmpBestPoint->align = TextAlign::Left;
  // The gold picked up in this play, under the score.
  ui->txtGoldReward = Label("GoldReward", overlay, kTopLeft, {20, 136}, {270, 36}, "", 26, st::kGold);
  ui->txtGoldReward->align = TextAlign::Left;
  ui->txtGoldReward->gameObject()->SetActive(false);
  for (int i = 0; i < 3; ++i) {
    Circle("StarSlot" + std::to_string(i), overlay, kTop, {-50.0f + 50 * i, 40}, 38, st::kTrack);
    ui->Stars.push_back(Circle("Star" + std::to_string(i), overlay, kTop, {-50.0f + 50 * i, 40}, 34, st::kGold)->gameObject());
  }
  for (int i = 0; i < 2; ++i)
    ui->otherStars.push_back(
        Circle("StarDeco" + std::to_string(i), overlay, kTop, {-100.0f + 200 * i, 40}, 14, st::kPink)->gameObject());
  for (int i = 0; i < 3; ++i)
    hud.heartIcons.push_back(
        Circle("Heart" + std::to_string(i), overlay, kTopRight, {-150.0f + 46 * i, 46}, 36, st::kPink)->gameObject());
  Label("ComboLabel", overlay, kTopRight, {-90, 96}, {140, 30}, "COMBO", 18, st::kTextMuted);
  ui->txtComboCount = Label("Combo", overlay, kTopRight, {-90, 130}, {160, 44}, "0", 36, st::kGold);
  ui->txtRate = Label("Rate", overlay, kTopRight, {-90, 170}, {100, 24}, "0", 16, st::kTextMuted);
  ui->txtRate->gameObject()->SetActive(false);
  UiButton* pauseButton = Button("Pause", overlay, kTopRight, {-260, 46}, {60, 60}, "II", st::kCyan);
  pauseButton->onClick.AddListener([ui] { ui->OnClickPause(); });
  GameObject* bar = Place("Progress", overlay, kBottom, {0, -22}, {640, 8});
  Box(bar, Color{255, 255, 255, 40}, Color{0, 0, 0, 0}, 4)->raycastTarget = false;
  ui->imgTimer = Box(Place("Fill", bar, kTopLeft, {0, 0}, {640, 8}), st::kCyan, Color{0, 0, 0, 0}, 4);
  ui->imgTimer->raycastTarget = false;
  ui->imgTimer->fillMethod = FillMethod::Horizontal;
  ui->imgTimer->fillAmount = 0;
  ui->goTutorial = Label("Tutorial", overlay, kBottom, {-500, -14}, {240, 30}, "P or Esc: pause", 18, st::kTextMuted)
                       ->gameObject();
  ui->captureScreen = RequestScreenCapture;
  ui->txtResumeCounter = Label("ResumeCounter", overlay, kCenter, {0, -40}, {300, 200}, "3", 140, st::kCyan);

  // The pause panel.
  GameObject* pausePanel = Full("PausePanel", canvasObject);
  Box(pausePanel, st::kDim, Color{0, 0, 0, 0}, 0);
  auto* pause = pausePanel->AddComponent<PauseUI>();
  GameObject* pauseBox = Place("Box", pausePanel, kCenter, {0, 0}, {680, 540});
  Box(pauseBox, st::kPanel);
  Label("Title", pauseBox, kTop, {0, 50}, {400, 60}, "PAUSED", 44);
  Label("SensitiveLabel", pauseBox, kTop, {-190, 130}, {240, 40}, "Sensitivity", 24);
  GameObject* sliderObject = Place("Slider", pauseBox, kTop, {60, 130}, {260, 30});
  Box(sliderObject, st::kTrack, Color{0, 0, 0, 0}, 15);
  pause->slider = sliderObject->AddComponent<UiSlider>();
  pause->slider->minValue = 0.1f;
  pause->slider->maxValue = 3.0f;
  pause->slider->fillImage = Box(Place("Fill", sliderObject, kTopLeft, {0, 0}, {260, 30}), st::kCyan, Color{0, 0, 0, 0}, 15);
  pause->slider->fillImage->fillMethod = FillMethod::Horizontal;
  pause->txtSensitiveValue = Label("Value", pauseBox, kTop, {250, 130}, {80, 40}, "1.0", 26, st::kCyan);
  UiButton* slash = Switch("SlashSound", pauseBox, {0, -50}, "Slash sound", pause->goFXOn, pause->goFXOff);
  slash->onClick.AddListener([pause] { pause->OnSwitchFXSlice(); });
  UiButton* hiFx = Switch("HighEffects", pauseBox, {0, 20}, "High effects", pause->goEffectOn, pause->goEffectOff);
  hiFx->onClick.AddListener([pause] { pause->OnSwitchHiFX(); });
  pause->pnlButtons = Place("Buttons", pauseBox, kBottom, {0, -20}, {640, 180});
  UiButton* resume = Button("Resume", pause->pnlButtons, kTop, {0, 30}, {300, 60}, "RESUME", st::kCyan);
  resume->onClick.AddListener([ui, shooter] {
    if (shooter) shooter->OnCloseSettingSensitive();
    ui->OnClickResume();
  });
  pause->btnReplay = Button("Replay", pause->pnlButtons, kTop, {-200, 110}, {180, 52}, "REPLAY", st::kPink);
  pause->btnReplay->onClick.AddListener([ui] { ui->OnClickReplay(); });
  Button("Home", pause->pnlButtons, kTop, {0, 110}, {180, 52}, "HOME", st::kTextMuted)
      ->onClick.AddListener([ui] { ui->OnClickHome(); });
  Button("Share", pause->pnlButtons, kTop, {200, 110}, {180, 52}, "SHARE", st::kGold)
      ->onClick.AddListener([ui] { ui->OnClickShare(); });
  if (shooter) shooter->sliderSensitive = [slider = pause->slider] { return slider->value(); };
  ui->goPausePanel = pausePanel;

  // The end panel, with its reward panel.
  AlertInGame* alert = nullptr;
  GameObject* endPanel = Full("EndPanel", canvasObject);
  Box(endPanel, st::kDim, Color{0, 0, 0, 0}, 0);
  auto* end = endPanel->AddComponent<EndGameUI>();
  GameObject* endBox = Place("Box", endPanel, kTop, {0, 24}, {700, 460});
  Box(endBox, st::kPanel, st::kPink);
  end->txtTitleSong = Label("Title", endBox, kTop, {0, 45}, {640, 50}, "", 32);
  for (int i = 0; i < 3; ++i) {
    Circle("StarSlot" + std::to_string(i), endBox, kTop, {-90.0f + 90 * i, 120}, 70, st::kTrack);
    end->Stars.push_back(Circle("Star" + std::to_string(i), endBox, kTop, {-90.0f + 90 * i, 120}, 64, st::kGold)->gameObject());
  }
  end->txtPoint = Label("Points", endBox, kTop, {0, 195}, {400, 60}, "0", 52);
  end->txtCombo = Label("Combo", endBox, kTop, {0, 245}, {400, 36}, "", 24, st::kTextMuted);
  GameObject* bonusObject = Place("Bonus", endBox, kTop, {-160, 285}, {300, 36});
  end->Bonus = bonusObject->AddComponent<EndGameBonus>();
  Label("Plus", bonusObject, kTopLeft, {0, 0}, {120, 36}, "GOLD +", 24, st::kGold);
  end->Bonus->txtCashBonus = Label("Gold", bonusObject, kTopLeft, {130, 0}, {160, 36}, "0", 26, st::kGold);
  GameObject* pickups = Place("GoldPicked", endBox, kTop, {160, 285}, {320, 36});
  Label("Caption", pickups, kTopLeft, {0, 0}, {200, 36}, StringDictionary::Get("SHOP_GOLD_PICKED"), 22, st::kGold)
      ->align = TextAlign::Left;
  end->txtGoldPicked = Label("Gold", pickups, kTopLeft, {210, 0}, {110, 36}, "0", 26, st::kGold);
  end->txtGoldPicked->align = TextAlign::Left;
  end->goPanelButton = Place("Buttons", endBox, kBottom, {0, -40}, {500, 60});
  Button("Replay", end->goPanelButton, kCenter, {-130, 0}, {220, 56}, "REPLAY", st::kCyan)
      ->onClick.AddListener([ui] { ui->OnClickReplay(); });
  Button("Home", end->goPanelButton, kCenter, {130, 0}, {220, 56}, "HOME", st::kPink)
      ->onClick.AddListener([ui] { ui->OnClickHome(); });
  hud.nextSong = Place("NextSong", endBox, kBottom, {0, -100}, {400, 40})->AddComponent<ItemNextSongUI>();
  ui->goEndPanel = endPanel;

  // The revive panel.
  GameObject* revivePanel = Full("RevivePanel", canvasObject);
  Box(revivePanel, st::kDim, Color{0, 0, 0, 0}, 0);
  auto* revive = revivePanel->AddComponent<ReviveUI>();
  revive->goMain = Place("Main", revivePanel, kCenter, {0, 0}, {560, 480});
  Box(revive->goMain, st::kPanel, st::kPink);
  Label("Title", revive->goMain, kTop, {0, 50}, {500, 50}, "CONTINUE?", 36);
  revive->txtCounter = Label("Counter", revive->goMain, kTop, {0, 110}, {200, 110}, "5", 90, st::kGold);
  revive->btnReviveVid = Button("Video", revive->goMain, kBottom, {0, -130}, {380, 60}, "REVIVE: WATCH A VIDEO", st::kCyan);
  revive->btnReviveVid->onClick.AddListener([revive] { revive->OnClickVideoRevive(); });
  revive->btnReviveCash = Button("Cash", revive->goMain, kBottom, {0, -55}, {380, 60}, "REVIVE: 100 GOLD", st::kGold);
  revive->btnReviveCash->onClick.AddListener([revive] { revive->OnclickCashRevive(); });
  revive->txtCounterRevive = Label("ReviveCounter", revivePanel, kCenter, {0, 0}, {300, 220}, "3", 160, st::kCyan);
  revive->goEndPnl = endPanel;
  ui->goRevive = revivePanel;

  // The reward panel wakes with the scene (it registers FinishSong and hides
  // itself); the offer popup and the alert draw over it.
  GameObject* rewardPlace = Full("RewardPlace", canvasObject);
  GetRewardAlertUI* popup = BuildOfferPopup(canvasObject);
  alert = BuildAlert(canvasObject);
  BuildRewardPanel(rewardPlace, popup, alert);
  revive->alertInGame = alert;
  ui->alertInGame = alert;

  GameObject* matchResult = BuildVersusHud(canvasObject, overlay, ui);
  auto* keys = canvasObject->AddComponent<HudKeys>();
  keys->ui = ui;
  keys->matchResult = matchResult;

  // Hidden until their moment; the reward panel hides itself.
  overlay->SetActive(false);
  ui->txtResumeCounter->gameObject()->SetActive(false);
  pausePanel->SetActive(false);
  endPanel->SetActive(false);
  revivePanel->SetActive(false);
  popup->goAlertAirCraft->SetActive(false);
  popup->goAlertNode->SetActive(false);
  popup->gameObject()->SetActive(false);
  alert->gameObject()->SetActive(false);
  return hud;
}

}  // namespace vt
