#include "app/scenes/InGameHud.h"

#include <string>

#include "app/ScreenCapture.h"
#include "app/scenes/EndOfPlayPanels.h"
#include "app/scenes/HudParts.h"
#include "core/StringDictionary.h"
#include "ingame/NoteController.h"
#include "ingame/shooting/ShootingControllerV2.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/device/UrlOpener.h"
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
#include "ui/TutorialGuide.h"
#include "ui/UiButton.h"
#include "ui/UiModelView.h"
#include "ui/UiRoot.h"
#include "ui/UiSlider.h"
#include "ui/UiStyle.h"
#include "ui/UiWidgets.h"
#include "ui/PlayerPvPUI.h"
#include "ui/VersusRaceUI.h"

namespace vt {
namespace {

namespace st = ui_style;
using namespace hud_parts;

// A switch: a button whose two children are its on and off looks.
UiButton* Switch(const std::string& name, GameObject* parent, Vec2 position, const std::string& caption,
                 GameObject*& on, GameObject*& off) {
  Label(name + "Label", parent, kCenter, {position.x - 150, position.y}, {260, 44}, caption, 24);
  UiButton* button = Button(name, parent, kCenter, {position.x + 130, position.y}, {150, 50}, "", st::kTrack);
  // The "off" look is shown while the setting is on: it is what a tap does.
  off = Label("TurnOff", button->gameObject(), kCenter, {0, 0}, {150, 50}, Text("MENU_ON"), 24, st::kCyan)->gameObject();
  on = Label("TurnOn", button->gameObject(), kCenter, {0, 0}, {150, 50}, Text("MENU_OFF"), 24, st::kTextMuted)->gameObject();
  return button;
}

// Escape or P pauses and resumes; a lost window focus pauses. Only while the
// song plays and no other panel has frozen the play. An open alert takes
// Enter or Escape as its OK. On the revive panel Enter revives by video and
// Escape or N declines at once; on the end panel Enter, R or a pad's Y
// replays and Escape goes home; on the pause panel R or Y replays (where the
// panel's replay is offered). The "P or Esc: pause" hint shows only while the
// play runs or counts back in.
class HudKeys : public Component {
 public:
  GameUI* ui = nullptr;
  PauseUI* pause = nullptr;
  GameObject* matchResult = nullptr;
  void Update() override {
    if (!ui) return;
    const bool back = Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back);
    const bool enter = Input::GetKeyDown(Key::Enter);
    const bool retry = Input::GetKeyDown(Key::R) || Input::GetKeyDown(Key::PadY);
    const bool reviveOpen = ui->goRevive && ui->goRevive->activeInHierarchy();
    const bool endOpen = ui->goEndPanel && ui->goEndPanel->activeInHierarchy();
    const bool resultOpen = matchResult && matchResult->activeInHierarchy();
    if (ui->goTutorial) {
      const bool inPlay = !reviveOpen && !endOpen && !resultOpen && (!ui->isPaused() || ui->isCountingDown());
      if (ui->goTutorial->activeSelf() != inPlay) ui->goTutorial->SetActive(inPlay);
    }
    for (AlertInGame* alert : {static_cast<AlertInGame*>(ui->alertInGame), static_cast<AlertInGame*>(ui->alert2InGame)}) {
      if (alert && alert->isShown()) {
        if (back || enter) alert->OnClickOk();
        return;
      }
    }
    if (reviveOpen) {
      if (auto* revive = ui->goRevive->GetComponent<ReviveUI>()) {
        if (back || Input::GetKeyDown(Key::N)) revive->OnClickDecline();
        else if (enter) revive->OnClickVideoRevive();
      }
      return;
    }
    if (resultOpen) {
      // The result cards' way out, as their HOME button.
      if (back || enter) ui->OnClickHome();
      return;
    }
    if (endOpen) {
      auto* end = ui->goEndPanel->GetComponent<EndGameUI>();
      if (back) ui->OnClickHome();  // the end panel's way out
      else if ((enter || retry) && end && end->buttonsShown()) ui->OnClickReplay();
      return;
    }
    bool toggle = Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::P);
    bool focusLost = false;
    for (const WindowEvent& event : Input::windowEvents()) focusLost |= event.kind == WindowEventKind::FocusLost;
    if (ui->isPaused() && retry && pause && pause->btnReplay && pause->btnReplay->interactable) {
      ui->OnClickReplay();
      return;
    }
    if (ui->isPaused() && !ui->isCountingDown()) {
      if (toggle) ui->OnClickResume();
      return;
    }
    NoteController* nc = NoteController::GetInstance();
    const bool playing = nc && nc->isPlaying && Time::timeScale() > 0;
    if ((toggle || focusLost) && (playing || ui->isCountingDown())) ui->OnClickPause();
  }
};

// OK and CANCEL side by side, and the lone OK in their middle, on one row.
void AddAlertButtons(AlertInGame* alert, GameObject* panel, Vec2 anchor, float y) {
  UiButton* ok = Button("Ok", panel, anchor, {-110, y}, {180, 56}, Text("VT_OK"), st::kCyan);
  UiButton* cancel = Button("Cancel", panel, anchor, {110, y}, {180, 56}, Text("VT_CANCEL"), st::kPink);
  UiButton* single = Button("SingleOk", panel, anchor, {0, y}, {200, 56}, Text("VT_OK"), st::kCyan);
  ok->onClick.AddListener([alert] { alert->OnClickOk(); });
  single->onClick.AddListener([alert] { alert->OnClickOk(); });
  cancel->onClick.AddListener([alert] { alert->OnClickCancel(); });
  alert->btnOk = ok->gameObject();
  alert->btnCancel = cancel->gameObject();
  alert->btnSingleOk = single->gameObject();
}

AlertInGame* BuildAlert(GameObject* canvas) {
  GameObject* alertObject = Full("AlertInGame", canvas);
  Box(alertObject, st::kDim, Color{0, 0, 0, 0}, 0);
  auto* alert = alertObject->AddComponent<AlertInGame>();
  GameObject* panel = Place("Box", alertObject, kCenter, {0, 0}, {620, 260});
  Box(panel, st::kPanel);
  alert->tfPanel = panel->GetComponent<RectTransform>();
  alert->tfBottom = Place("Bottom", alertObject, kCenter, {0, 200}, {10, 10})->GetComponent<RectTransform>();
  alert->txtContent = Label("Text", panel, kCenter, {0, -40}, {560, 140}, "", 26);
  AddAlertButtons(alert, panel, kCenter, 80);
  return alert;
}

// The same box with a picture above its text: the saved picture's notice.
AlertIconInGame* BuildIconAlert(GameObject* canvas) {
  GameObject* alertObject = Full("AlertIconInGame", canvas);
  Box(alertObject, st::kDim, Color{0, 0, 0, 0}, 0);
  auto* alert = alertObject->AddComponent<AlertIconInGame>();
  GameObject* panel = Place("Box", alertObject, kCenter, {0, 0}, {620, 330});
  Box(panel, st::kPanel);
  alert->tfPanel = panel->GetComponent<RectTransform>();
  alert->tfBottom = Place("Bottom", alertObject, kCenter, {0, 160}, {10, 10})->GetComponent<RectTransform>();
  alert->imgIcon = Icon("Icon", panel, kTop, {0, 22}, 96, st::kCyan, ImageShape::RoundedRect);
  alert->imgIcon->color = Color{255, 255, 255, 255};  // the picture as drawn; the shape shows when it has none
  alert->txtContent = Label("Text", panel, kTop, {0, 126}, {560, 110}, "", 24);
  alert->txtContent->bestFit = true;
  AddAlertButtons(alert, panel, kBottom, -28);
  return alert;
}

GetRewardAlertUI* BuildOfferPopup(GameObject* canvas) {
  GameObject* popupObject = Full("RewardAlert", canvas);
  Box(popupObject, st::kDim, Color{0, 0, 0, 0}, 0);
  auto* popup = popupObject->AddComponent<GetRewardAlertUI>();
  auto box = [&](const char* name, const std::string& title, UiImage*& icon, UiModelView*& model, UiText*& itemName,
                 GameObject*& lose, void (GetRewardAlertUI::*take)(), void (GetRewardAlertUI::*refuse)()) {
    GameObject* b = Place(name, popupObject, kCenter, {0, 0}, {400, 440});
    Box(b, st::kPanel, st::kGold);
    // Top to bottom, each below the last: title, icon, the item's name, take, refuse.
    Label("Title", b, kTop, {0, 28}, {360, 44}, title, 28, st::kGold)->bestFit = true;
    icon = Circle("Icon", b, kTop, {0, 84}, 130, st::kCyan);
    // The item itself in a frame as the shop's cell shows it, over the icon.
    GameObject* frame = Place("Model", b, kTop, {0, 84}, {220, 130});
    Box(frame, Color{26, 40, 80, 240}, st::kCyan, 18);
    model = Place("Picture", frame, kCenter, {0, 0}, {200, 122})->AddComponent<UiModelView>();
    itemName = Label("Name", b, kTop, {0, 222}, {360, 40}, "", 26);
    itemName->bestFit = true;
    UiButton* get = Button("Take", b, kBottom, {0, -112}, {260, 56}, Text("VT_TAKE_IT"), st::kGold);
    get->onClick.AddListener([popup, take] { (popup->*take)(); });
    UiButton* no = Button("Lose", b, kBottom, {0, -40}, {220, 48}, Text("VT_NO_THANKS"), st::kTrack, st::kText);
    no->onClick.AddListener([popup, refuse] { (popup->*refuse)(); });
    lose = no->gameObject();
    return b;
  };
  popup->goAlertAirCraft = box("AlertAirCraft", Text("VT_NEW_AIRCRAFT"), popup->sprIcon2, popup->modelAirCraft, popup->txtNameAirCraft,
                               popup->goLoseAirCraft, &GetRewardAlertUI::ClickGetAirCraft,
                               &GetRewardAlertUI::ClickLoseAirCraft);
  popup->goAlertNode = box("AlertNode", Text("VT_NEW_NODE_SKIN"), popup->sprIcon, popup->modelNode, popup->txtNameNode,
                           popup->goLoseNode, &GetRewardAlertUI::ClickGetNode, &GetRewardAlertUI::ClickLoseNode);
  return popup;
}

// Copies the popup and alert pointers into the components it makes, so both must have been built
// before this is called.
RewardPanelUI* BuildRewardPanel(GameObject* canvas, GetRewardAlertUI* popup, AlertInGame* alert) {
  GameObject* panelObject = Place("RewardPanel", canvas, kBottom, {0, -16}, {900, 200});
  Box(panelObject, st::kPanelLight, st::kPink);
  auto* panel = panelObject->AddComponent<RewardPanelUI>();
  panel->alert = alert;

  GameObject* storeObject = Place("StoreStar", panelObject, kTopLeft, {20, 20}, {420, 160});
  auto* store = storeObject->AddComponent<StoreStarReward>();
  Label("Title", storeObject, kTopLeft, {0, 0}, {300, 36}, Text("VT_STAR_STORE"), 22, st::kGold)->align =
      TextAlign::Left;
  store->iconItem = Circle("Icon", storeObject, kTopRight, {-10, 10}, 90, st::kCyan);
  // The bar, its percent and the item's icon side by side, none over another.
  GameObject* track = Place("Track", storeObject, kTopLeft, {0, 60}, {220, 26});
  Box(track, st::kTrack, Color{0, 0, 0, 0}, 13);
  GameObject* fill = Place("Fill", track, kTopLeft, {0, 0}, {220, 26});
  // The fill has the track's size and corner, and an amount of 0 makes the bar start out empty.
  store->imgPercent = Box(fill, st::kGold, Color{0, 0, 0, 0}, 13);
  store->imgPercent->fillMethod = FillMethod::Horizontal;
  store->imgPercent->fillAmount = 0;
  // The track ends at 220 and the percent runs from 228 to 308; the icon's left edge is at 420 -
  // 10 - 90 = 320. Widening one of the three needs the others moved.
  store->tmpPercent = Label("Percent", storeObject, kTopLeft, {228, 60}, {80, 26}, "0%", 22);
  for (int i = 0; i < 3; ++i)
    store->starAnims.push_back(
        Circle("Star" + std::to_string(i), storeObject, kTopLeft, {20.0f + 40 * i, 110}, 30, st::kGold)->gameObject());
  store->btnTakeReward = Button("Take", storeObject, kTopLeft, {150, 106}, {150, 44}, Text("VT_GET"), st::kGold);
  // Starts disabled with its click handler already bound, so enabling it is enough to make the
  // gift available.
  store->btnTakeReward->interactable = false;
  store->btnTakeReward->onClick.AddListener([store] { store->ClickGetGift(); });
  // Larger than the icon by 30, so it is shifted by 15 on both axes to keep the same centre: the
  // icon's middle is 10 + 45 = 55 from the right edge, the halo's is -5 + 60 = 55.
  store->riHalo = Circle("Halo", storeObject, kTopRight, {5, -5}, 120, Color{255, 200, 80, 90})->gameObject();
  store->riHalo->SetActive(false);
  store->popupAlert = popup;
  store->alert = alert;
  panel->storeStarRewardUi = store;

  GameObject* marksObject = Place("CheckMarks", panelObject, kTopLeft, {470, 20}, {410, 160});
  auto* marks = marksObject->AddComponent<CheckMarkRewardUI>();
  Label("Title", marksObject, kTopLeft, {0, 0}, {280, 36}, Text("VT_THREE_STAR_SONGS"), 22, st::kCyan)->align =
      TextAlign::Left;
  // Each mark lies centred on its slot: for i = 2 the slot starts at 116 and is 44 wide, the mark
  // starts at 120 and is 36 wide, and both have their middle at 138. The slot stays visible when
  // its mark is hidden, and the marks are stored from left to right.
  for (int i = 0; i < 4; ++i) {
    Circle("Slot" + std::to_string(i), marksObject, kTopLeft, {4.0f + 56 * i, 52}, 44, st::kTrack);
    marks->checkMarks.push_back(
        Circle("Mark" + std::to_string(i), marksObject, kTopLeft, {8.0f + 56 * i, 56}, 36, st::kCyan)->gameObject());
  }
  marks->iconItem = Circle("Icon", marksObject, kTopRight, {-50, 10}, 80, st::kPink);
  marks->goFxFinish = Circle("Finish", marksObject, kTopRight, {-50, 10}, 110, Color{40, 230, 255, 90})->gameObject();
  marks->btnGetItem = Button("Get", marksObject, kTopLeft, {250, 110}, {140, 44}, Text("VT_GET"), st::kCyan);
  marks->btnGetItem->interactable = false;
  marks->btnGetItem->onClick.AddListener([marks] { marks->ClickGetItem(); });
  marks->goFxFinish->SetActive(false);
  marks->popupAlert = popup;
  marks->alert = alert;
  panel->slashRewardUi = marks;
  return panel;
}

// The x is the card's centre relative to the parent's. With -190 and 190, cards 340 wide leave a
// gap of 40 between them. The texts start empty and are reached through the returned component.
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
  Button("Home", result, kCenter, {0, 210}, {240, 60}, Text("VT_HOME"), st::kCyan)->onClick.AddListener([ui] {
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
  auto* canvas = canvasObject->AddComponent<UiRoot>();
  canvas->sortOrder = 10;
  canvas->keyboardNavigation = false;  // the arrows steer; the pause and end panels take them

  // The overlay.
  GameObject* overlay = Full("InGameUI", canvasObject);
  hud.overlay = overlay;
  auto* ui = overlay->AddComponent<GameUI>();
  hud.gameUi = ui;
  GameObject* scorePanel = Place("Score", overlay, kTopLeft, {20, 18}, {270, 110});
  Box(scorePanel, Color{10, 6, 28, 170}, Color{0, 0, 0, 0}, 14)->raycastTarget = false;
  ui->tmpPoint = Label("Points", scorePanel, kTopLeft, {16, 8}, {240, 56}, "0", 44);
  ui->tmpPoint->align = TextAlign::Left;
  // Room for the longer languages' word for "best", shrunk to fit when longer still.
  UiText* bestLabel = Label("BestLabel", scorePanel, kTopLeft, {16, 68}, {110, 30}, Text("VT_BEST_LABEL"), 18,
                            st::kTextMuted);
  bestLabel->align = TextAlign::Left;
  bestLabel->wrap = false;
  bestLabel->bestFit = true;
  ui->tmpBestPoint = Label("Best", scorePanel, kTopLeft, {130, 68}, {126, 30}, "0", 22, st::kGold);
  ui->tmpBestPoint->align = TextAlign::Left;
  // The gold picked up in this play, under the score.
  ui->txtGoldReward = Label("GoldReward", overlay, kTopLeft, {20, 136}, {270, 36}, "", 26, st::kGold);
  ui->txtGoldReward->align = TextAlign::Left;
  ui->txtGoldReward->gameObject()->SetActive(false);

  // The star meter at the top centre: three stars lit as they are earned, a
  // bar filling towards the third, and the song's line and pass below.
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{-56.0f + 56 * i, 20};
    Icon("StarSlot" + std::to_string(i), overlay, kTop, at, 46, st::kTrack, ImageShape::Star)->glow = 0;
    ui->Stars.push_back(
        Icon("Star" + std::to_string(i), overlay, kTop, {at.x, at.y + 2}, 42, st::kGold, ImageShape::Star)->gameObject());
  }
  for (int i = 0; i < 2; ++i)
    ui->otherStars.push_back(
        Circle("StarDeco" + std::to_string(i), overlay, kTop, {-112.0f + 224 * i, 36}, 12, st::kPink)->gameObject());
  GameObject* meter = Place("StarMeter", overlay, kTop, {0, 72}, {200, 8});
  Box(meter, st::kTrack, Color{0, 0, 0, 0}, 4)->raycastTarget = false;
  ui->imgStarMeter = Box(Place("Fill", meter, kTopLeft, {0, 0}, {200, 8}), st::kGold, Color{0, 0, 0, 0}, 4);
  ui->imgStarMeter->raycastTarget = false;
  ui->imgStarMeter->fillMethod = FillMethod::Horizontal;
  ui->imgStarMeter->fillAmount = 0;
  // The song's lines on a backing of their own: a bright sun or sky behind
  // them would wash the light letters out.
  Box(Place("SongBacking", overlay, kTop, {0, 82}, {380, 56}), Color{10, 6, 28, 170}, Color{0, 0, 0, 0}, 14)
      ->raycastTarget = false;
  ui->txtSongInfo = Label("SongInfo", overlay, kTop, {0, 86}, {360, 26}, "", 18, st::kText);
  ui->txtSongInfo->bestFit = true;
  ui->txtSongInfo->wrap = false;
  ui->txtSongInfo->ellipsis = true;
  ui->txtPass = Label("Pass", overlay, kTop, {0, 112}, {300, 22}, "", 16, st::kTextMuted);

  // The top-right cluster on its own backing, so the theme's art never sits
  // behind the hearts, the pause button or the combo.
  Box(Place("RightPanel", overlay, kTopRight, {-16, 16}, {264, 150}), Color{10, 6, 28, 170}, Color{0, 0, 0, 0}, 14)
      ->raycastTarget = false;
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{-134.0f + 52 * i, 30};
    UiImage* slot = Icon("HeartSlot" + std::to_string(i), overlay, kTopRight, at, 44, st::kTrack, ImageShape::Heart);
    slot->glow = 0;
    hud.heartSlots.push_back(slot->gameObject());
    hud.heartIcons.push_back(
        Icon("Heart" + std::to_string(i), overlay, kTopRight, {at.x - 2, at.y + 2}, 40, st::kPink, ImageShape::Heart)
            ->gameObject());
  }
  Label("ComboLabel", overlay, kTopRight, {-30, 88}, {220, 24}, Text("VT_COMBO"), 18, st::kTextMuted);
  ui->txtComboCount = Label("Combo", overlay, kTopRight, {-30, 112}, {220, 44}, "0", 36, st::kGold);
  ui->txtRate = Label("Rate", overlay, kTopRight, {-90, 170}, {100, 24}, "0", 16, st::kTextMuted);
  ui->txtRate->gameObject()->SetActive(false);
  UiButton* pauseButton = Button("Pause", overlay, kTopRight, {-200, 24}, {56, 56}, "II", st::kCyan);
  pauseButton->onClick.AddListener([ui] { ui->OnClickPause(); });
  GameObject* bar = Place("Progress", overlay, kBottom, {0, -22}, {520, 8});
  Box(bar, Color{255, 255, 255, 40}, Color{0, 0, 0, 0}, 4)->raycastTarget = false;
  ui->imgTimer = Box(Place("Fill", bar, kTopLeft, {0, 0}, {520, 8}), st::kCyan, Color{0, 0, 0, 0}, 4);
  ui->imgTimer->raycastTarget = false;
  ui->imgTimer->fillMethod = FillMethod::Horizontal;
  ui->imgTimer->fillAmount = 0;
  UiText* pauseHint = Label("Tutorial", overlay, kBottomLeft, {16, -10}, {190, 26}, Text("VT_PAUSE_HINT"), 18,
                            st::kTextMuted);
  pauseHint->bestFit = true;
  pauseHint->wrap = false;
  pauseHint->align = TextAlign::Left;
  ui->goTutorial = pauseHint->gameObject();
  // The teaching play's hint, in the sky below the HUD's top row: clear of the
  // aircraft, the goal line and the nodes coming over the horizon.
  GameObject* steer = Place("SteerHint", overlay, kTop, {0, 176}, {760, 64});
  Box(steer, Color{10, 6, 28, 200}, st::kCyan, 14)->raycastTarget = false;
  UiText* steerText = Label("Text", steer, kCenter, {0, 0}, {730, 56}, SteeringText("VT_STEER_HINT", "VT_CONTROLS_STEER_HINT_DRAG"), 20,
                            st::kText);
  steerText->bestFit = true;
  ui->goSteerHint = steer;
  steer->SetActive(false);
  ui->captureScreen = RequestScreenCapture;
  ui->openFolder = [](const std::filesystem::path& folder) { return Url::OpenFolder(folder); };
  // Gold on a dark halo: it stands out from the cyan nodes it is drawn over.
  ui->txtResumeCounter = Label("ResumeCounter", overlay, kCenter, {0, -40}, {300, 200}, "3", 150, st::kGold);
  ui->txtResumeCounter->glowColor = Color{0, 0, 0, 230};

  // The pause panel.
  GameObject* pausePanel = Full("PausePanel", canvasObject);
  Box(pausePanel, st::kDim, Color{0, 0, 0, 0}, 0);
  auto* pause = pausePanel->AddComponent<PauseUI>();
  GameObject* pauseBox = Place("Box", pausePanel, kCenter, {0, 0}, {680, 540});
  Box(pauseBox, st::kPanel);
  Label("Title", pauseBox, kTop, {0, 50}, {400, 60}, Text("VT_UI_PAUSED"), 44);
  Label("SensitiveLabel", pauseBox, kTop, {-190, 130}, {240, 40}, Text("VT_UI_SENSITIVITY"), 24);
  GameObject* sliderObject = Place("Slider", pauseBox, kTop, {60, 130}, {260, 30});
  Box(sliderObject, st::kTrack, Color{0, 0, 0, 0}, 15);
  pause->slider = sliderObject->AddComponent<UiSlider>();
  pause->slider->minValue = 0.1f;
  pause->slider->maxValue = 3.0f;
  pause->slider->fillImage = Box(Place("Fill", sliderObject, kTopLeft, {0, 0}, {260, 30}), st::kCyan, Color{0, 0, 0, 0}, 15);
  pause->slider->fillImage->fillMethod = FillMethod::Horizontal;
  pause->txtSensitiveValue = Label("Value", pauseBox, kTop, {250, 130}, {80, 40}, "1.0", 26, st::kCyan);
  UiButton* slash = Switch("SlashSound", pauseBox, {0, -50}, Text("VT_UI_SLASH_SOUND"), pause->goFXOn, pause->goFXOff);
  slash->onClick.AddListener([pause] { pause->OnSwitchFXSlice(); });
  UiButton* hiFx = Switch("HighEffects", pauseBox, {0, 20}, Text("VT_UI_HIGH_EFFECTS"), pause->goEffectOn, pause->goEffectOff);
  hiFx->onClick.AddListener([pause] { pause->OnSwitchHiFX(); });
  pause->pnlButtons = Place("Buttons", pauseBox, kBottom, {0, -20}, {640, 180});
  UiButton* resume = Button("Resume", pause->pnlButtons, kTop, {0, 30}, {300, 60}, Text("VT_UI_RESUME"), st::kCyan);
  resume->onClick.AddListener([ui, shooter] {
    if (shooter) shooter->OnCloseSettingSensitive();
    ui->OnClickResume();
  });
  pause->btnReplay = Button("Replay", pause->pnlButtons, kTop, {-200, 110}, {180, 52}, Text("VT_REPLAY"), st::kPink);
  pause->btnReplay->onClick.AddListener([ui] { ui->OnClickReplay(); });
  Button("Home", pause->pnlButtons, kTop, {0, 110}, {180, 52}, Text("VT_HOME"), st::kTextMuted)
      ->onClick.AddListener([ui] { ui->OnClickHome(); });
  Button("Share", pause->pnlButtons, kTop, {200, 110}, {180, 52}, Text("VT_UI_SHARE"), st::kGold)
      ->onClick.AddListener([ui] { ui->OnClickShare(); });
  Label("RetryHint", pause->pnlButtons, kTop, {-200, 164}, {270, 36}, Text("VT_CONTROLS_RETRY_HINT"), 15,
        st::kTextMuted)
      ->bestFit = true;
  if (shooter) shooter->sliderSensitive = [slider = pause->slider] { return slider->value(); };
  ui->goPausePanel = pausePanel;

  // The end panel, with its reward panel, and the revive panel that opens it.
  GameObject* endPanel = BuildEndPanel(canvasObject, ui, hud);
  ReviveUI* revive = BuildRevivePanel(canvasObject, endPanel);
  GameObject* revivePanel = revive->gameObject();
  ui->goRevive = revivePanel;
  AlertInGame* alert = nullptr;

  // The reward panel wakes with the scene (it registers FinishSong and hides
  // itself); the offer popup and the alert draw over it.
  GameObject* rewardPlace = Full("RewardPlace", canvasObject);
  GetRewardAlertUI* popup = BuildOfferPopup(canvasObject);
  alert = BuildAlert(canvasObject);
  BuildRewardPanel(rewardPlace, popup, alert);
  revive->alertInGame = alert;
  ui->alertInGame = alert;
  ui->alert2InGame = BuildIconAlert(canvasObject);

  GameObject* matchResult = BuildVersusHud(canvasObject, overlay, ui);
  auto* keys = canvasObject->AddComponent<HudKeys>();
  keys->ui = ui;
  keys->pause = pause;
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
  ui->alert2InGame->gameObject()->SetActive(false);
  return hud;
}

}  // namespace vt
