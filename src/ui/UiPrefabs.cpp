#include "ui/UiPrefabs.h"

#include <string>
#include <tuple>

#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "platform/engine/GameObject.h"
#include "ui/AlertUIPanel.h"
#include "ui/ControlsPanel.h"
#include "ui/ConverseUIPanel.h"
#include "ui/DictionaryText.h"
#include "ui/InsertNameUI.h"
#include "ui/LanguageButton.h"
#include "ui/LoadingScene.h"
#include "ui/RateUsUiPanel2.h"
#include "ui/RectTransform.h"
#include "ui/ScrollHint.h"
#include "ui/SettingUIPanel.h"
#include "ui/EffectsVolumeSlider.h"
#include "ui/UiBuild.h"
#include "ui/UiButton.h"
#include "ui/UiRoot.h"
#include "ui/UiScrollView.h"
#include "ui/UiSlider.h"
#include "ui/UiStyle.h"
#include "ui/UiTextInput.h"
#include "ui/UiWidgets.h"

namespace vt::ui_prefabs {

using namespace ui_build;
namespace st = ui_style;

namespace {

// A full-screen dim that takes every press outside the box.
GameObject* Modal(const std::string& name, GameObject* canvas) {
  RectTransform* rt = Node(name, canvas);
  auto* dim = rt->gameObject()->AddComponent<UiImage>();
  dim->color = st::kDim;
  dim->raycastTarget = true;
  return rt->gameObject();
}

UiImage* Box(GameObject* parent, Vec2 size, Color glow, Vec2 anchor = {0.5f, 0.5f}, Vec2 pos = {}) {
  UiImage* box = Panel("PopItem", parent, glow);
  RectOf(box->gameObject())->Place(anchor, pos, size);
  return box;
}

UiText* Title(GameObject* box, const std::string& text, Color glow) {
  UiText* t = Label("Title", box, text, 38, st::kText);
  RectOf(t->gameObject())->Place({0.5f, 0}, {0, 22}, {400, 56});  // clear of the close button
  t->bold = true;
  t->glowColor = glow;
  t->wrap = false;
  // The accent rule under the title.
  RectTransform* rule = Node("Rule", box);
  rule->Place({0.5f, 0}, {0, 84}, {160, 3});
  auto* line = rule->gameObject()->AddComponent<UiImage>();
  line->color = glow;
  line->glow = 6;
  line->glowColor = glow;
  return t;
}

UiButton* CloseButton(GameObject* box, GameObject* closes) {
  UiButton* b = Button("BtnClose", box, "X", st::kPanelLight, {1, 0}, {-40, 40}, {52, 52});
  b->onClick.AddListener([closes] { closes->SetActive(false); });
  return b;
}

UiButton* Switch(GameObject* row, const char* name, const char* caption, Color fill) {
  UiButton* b = Button(name, row, caption, fill, {1, 0.5f}, {-80, 0}, {130, 52});
  b->gameObject()->GetChild(0)->AddComponent<DictionaryText>(std::string(caption) == "ON" ? "MENU_ON" : "MENU_OFF");
  return b;
}

// The settings box: a column of rows on the left, the languages on the right.
constexpr Vec2 kSettingsBox{1180, 640};
constexpr float kSettingsColumn = 620, kLanguageColumn = 480;

// The label follows the language when it has a dictionary key.
void Translated(UiText* text, const char* key) { TranslateText(text, key); }
void Translated(UiButton* button, const char* key) {
  Translated(button->gameObject()->GetChild(0)->GetComponent<UiText>(), key);
}

GameObject* SettingsRow(GameObject* box, const char* name, const char* label, const char* key, float y) {
  RectTransform* row = Node(name, box);
  row->Place({0, 0}, {40, y}, {kSettingsColumn - 40, 58});
  row->pivot = {0, 0};
  UiImage* bg = row->gameObject()->AddComponent<UiImage>();
  bg->color = Color{26, 18, 60, 200};
  bg->cornerRadius = 14;
  UiText* t = Label("Label", row->gameObject(), label, 26, st::kText, TextAlign::Left);
  RectOf(t->gameObject())->Stretch(24, 0, 360, 0);
  t->wrap = false;
  t->bestFit = true;
  Translated(t, key);
  return row->gameObject();
}

// A 0..1 slider at the row's right with its value as a percentage beside it.
UiSlider* VolumeSlider(GameObject* row, const char* name, UiText*& valueText) {
  RectTransform* rt = Node(name, row);
  rt->Place({1, 0.5f}, {-60, 0}, {220, 40});
  auto* slider = rt->gameObject()->AddComponent<UiSlider>();
  auto* hit = rt->gameObject()->AddComponent<UiImage>();
  hit->color = {0, 0, 0, 0};
  hit->raycastTarget = true;
  RectTransform* track = Node("Track", rt->gameObject());
  track->Place({0.5f, 0.5f}, {}, {220, 10});
  auto* trackImg = track->gameObject()->AddComponent<UiImage>();
  trackImg->color = st::kTrack;
  trackImg->cornerRadius = 5;
  RectTransform* fill = Node("Fill", track->gameObject());
  slider->fillImage = fill->gameObject()->AddComponent<UiImage>();
  slider->fillImage->color = st::kCyan;
  slider->fillImage->cornerRadius = 5;
  slider->fillImage->glow = 6;
  slider->fillImage->glowColor = st::kCyan;
  RectTransform* handle = Node("Handle", rt->gameObject());
  handle->Place({0, 0.5f}, {}, {26, 26});
  auto* knob = handle->gameObject()->AddComponent<UiImage>();
  knob->shape = ImageShape::Circle;
  knob->color = st::kText;
  knob->glow = 6;
  knob->glowColor = st::kCyan;
  slider->handle = handle;
  valueText = Label("Value", row, "100%", 22, st::kTextMuted, TextAlign::Right);
  RectOf(valueText->gameObject())->Place({1, 0.5f}, {-290, 0}, {64, 36});
  valueText->wrap = false;
  return slider;
}

}  // namespace

UiRoot* Canvas(const char* name, int sortOrder) {
  GameObject* obj = GameObject::Create(name);
  obj->AddComponent<RectTransform>()->Stretch();
  auto* root = obj->AddComponent<UiRoot>();
  root->sortOrder = sortOrder;
  // The screens are laid out for 1280x720 units; any window shape shows all of them.
  root->scaleMode = UiRoot::ScaleMode::Expand;
  return root;
}

AlertUIPanel* Alert(GameObject* canvas) {
  GameObject* obj = Modal("AlertUIPanel", canvas);
  auto* alert = obj->AddComponent<AlertUIPanel>();
  UiImage* box = Box(obj, {660, 400}, st::kPink);
  GameObject* b = box->gameObject();
  alert->PopItem = b;
  alert->txtTitle = Title(b, "Alert", st::kPink);

  alert->txtContent = Label("TxtContent", b, "", 28, st::kText);
  RectOf(alert->txtContent->gameObject())->Stretch(48, 100, 48, 108);
  alert->txtContent->bestFit = true;

  alert->icon = Node("Icon", b)->gameObject()->AddComponent<UiImage>();
  RectOf(alert->icon->gameObject())->Place({0.5f, 0}, {0, 100}, {100, 100});
  alert->icon->color = st::kCyan;
  alert->icon->cornerRadius = 22;
  alert->icon->glow = 12;
  alert->icon->glowColor = st::kCyan;
  alert->icon1 = Node("Icon1", b)->gameObject()->AddComponent<UiImage>();
  RectOf(alert->icon1->gameObject())->Place({0.5f, 0}, {-70, 100}, {100, 100});
  alert->icon2 = Node("Icon2", b)->gameObject()->AddComponent<UiImage>();
  RectOf(alert->icon2->gameObject())->Place({0.5f, 0}, {70, 100}, {100, 100});
  for (UiImage* i : {alert->icon1, alert->icon2}) {
    i->color = st::kGold;
    i->cornerRadius = 22;
    i->glow = 12;
    i->glowColor = st::kGold;
  }
  alert->txtContent2 = Label("TxtContent2", b, "", 26, st::kText);
  RectOf(alert->txtContent2->gameObject())->Stretch(48, 206, 48, 108);
  alert->txtContent2->bestFit = true;

  alert->btnCancel = Button("BtnCancel", b, "CANCEL", st::kPanelLight, {0.5f, 1}, {-130, -34}, {220, 62});
  alert->btnCancel->targetGraphic->glowColor = st::kPink;
  alert->btnCancel->targetGraphic->outline = 1.5f;
  alert->btnOK = Button("BtnOK", b, "OK", st::kCyan, {0.5f, 1}, {130, -34}, {220, 62});
  alert->btnOnlyOK = Button("BtnOnlyOK", b, "OK", st::kCyan, {0.5f, 1}, {0, -34}, {240, 62});
  Translated(alert->btnCancel, "MENU_CANCEL");
  Translated(alert->btnOK, "MENU_OK");
  Translated(alert->btnOnlyOK, "MENU_OK");
  alert->btnOK->onClick.AddListener([alert] { alert->OnClickOK(); });
  alert->btnOnlyOK->onClick.AddListener([alert] { alert->OnClickOK(); });
  alert->btnCancel->onClick.AddListener([alert] { alert->OnClickCancel(); });
  return alert;
}

ConverseUIPanel* Converse(GameObject* canvas) {
  RectTransform* rt = Node("ConverseUIPanel", canvas);
  GameObject* obj = rt->gameObject();
  auto* converse = obj->AddComponent<ConverseUIPanel>();
  // Narrower than the narrowest window (960 reference units at 4:3), the
  // buttons in their own column right of the text.
  UiImage* box = Box(obj, {920, 210}, st::kCyan, {0.5f, 1}, {0, -40});
  RectOf(box->gameObject())->pivot = {0.5f, 1};
  GameObject* b = box->gameObject();
  UiText* who = Label("Speaker", b, "GUIDE", 22, st::kCyan, TextAlign::Left);
  RectOf(who->gameObject())->Place({0, 0}, {36, 22}, {200, 30});
  RectOf(who->gameObject())->pivot = {0, 0};
  who->bold = true;
  Translated(who, "VT_UI_GUIDE");
  converse->txtContent = Label("TxtContent", b, "", 27, st::kText, TextAlign::Left);
  RectOf(converse->txtContent->gameObject())->Stretch(36, 58, 270, 24);
  converse->txtContent->verticalAlign = TextAnchor::Top;
  converse->txtContent->bestFit = true;
  converse->btnOnlyOK = Button("BtnOnlyOK", b, "NEXT", st::kCyan, {1, 1}, {-24, -30}, {220, 60});
  converse->btnOK = Button("BtnOK", b, "OK", st::kCyan, {1, 1}, {-24, -30}, {220, 60});
  converse->btnCancel = Button("BtnCancel", b, "CANCEL", st::kPanelLight, {1, 1}, {-24, -96}, {220, 56});
  UiButton* skip = Button("BtnSkip", b, "SKIP TUTORIAL", st::kPanelLight, {1, 0}, {-24, 16}, {220, 40});
  Translated(converse->btnOnlyOK, "VT_UI_NEXT");
  Translated(converse->btnOK, "MENU_OK");
  Translated(converse->btnCancel, "MENU_CANCEL");
  Translated(skip, "VT_UI_SKIP_TUTORIAL");
  skip->targetGraphic->outline = 1.5f;
  skip->targetGraphic->glowColor = st::kPink;
  converse->btnOK->onClick.AddListener([converse] { converse->OnClickOK(); });
  converse->btnOnlyOK->onClick.AddListener([converse] { converse->OnClickOK(); });
  converse->btnCancel->onClick.AddListener([converse] { converse->OnClickCancel(); });
  skip->onClick.AddListener([converse] { converse->OnClickSkipTutorial(); });
  return converse;
}

SettingUIPanel* Settings(GameObject* canvas, const std::vector<LanguageInfo>& languages) {
  GameObject* obj = Modal("SettingUIPnl", canvas);
  auto* panel = obj->AddComponent<SettingUIPanel>();
  UiImage* box = Box(obj, {kSettingsBox.x, kSettingsBox.y}, st::kCyan);
  GameObject* b = box->gameObject();
  Translated(Title(b, "SETTINGS", st::kCyan), "MENU_SETTINGS");

  // Left: sound and window, one row each.
  auto rowY = [](int i) { return 108.0f + 66.0f * static_cast<float>(i); };
  GameObject* music = SettingsRow(b, "RowMusic", "Music", "MENU_MUSIC", rowY(0));
  panel->goOnSound = Switch(music, "OnSound", "ON", st::kCyan)->gameObject();
  panel->goOffSound = Switch(music, "OffSound", "OFF", st::kTrack)->gameObject();
  GameObject* musicVolume = SettingsRow(b, "RowMusicVolume", "Music volume", "SETTINGS_MUSIC_VOLUME", rowY(1));
  panel->sliderMusic = VolumeSlider(musicVolume, "SliderMusic", panel->txtMusicVolume);
  GameObject* effects = SettingsRow(b, "RowEffectsVolume", "Effects volume", "SETTINGS_EFFECTS_VOLUME", rowY(2));
  panel->sliderEffects = VolumeSlider(effects, "SliderEffects", panel->txtEffectsVolume);
  // The volume test widget sets the effects category's level as the slider moves.
  auto* test = effects->AddComponent<EffectsVolumeSlider>();
  test->sliderVolume = panel->sliderEffects;

  GameObject* offset = SettingsRow(b, "RowAudioOffset", "Audio offset", "SETTINGS_AUDIO_OFFSET", rowY(3));
  UiButton* less = Button("OffsetLess", offset, "-", st::kPanelLight, {1, 0.5f}, {-308, 0}, {48, 48});
  UiButton* more = Button("OffsetMore", offset, "+", st::kPanelLight, {1, 0.5f}, {-166, 0}, {48, 48});
  panel->txtOffset = Label("OffsetValue", offset, "0 ms", 24, st::kGold);
  RectOf(panel->txtOffset->gameObject())->Place({1, 0.5f}, {-220, 0}, {82, 40});
  panel->txtOffset->wrap = false;
  panel->txtOffset->bestFit = true;
  UiButton* calibrate = Button("BtnCalibrate", offset, "CALIBRATE", st::kCyan, {1, 0.5f}, {-14, 0}, {140, 46});
  Translated(calibrate, "SETTINGS_CALIBRATE");
  less->onClick.AddListener([panel] { panel->ChangeAudioOffset(-SettingUIPanel::kOffsetStepMs); });
  more->onClick.AddListener([panel] { panel->ChangeAudioOffset(SettingUIPanel::kOffsetStepMs); });
  calibrate->onClick.AddListener([panel] { panel->CalibrateAudioOffset(); });

  GameObject* fullscreen = SettingsRow(b, "RowFullscreen", "Fullscreen", "SETTINGS_FULLSCREEN", rowY(4));
  panel->goOnFullscreen = Switch(fullscreen, "OnFullscreen", "ON", st::kCyan)->gameObject();
  panel->goOffFullscreen = Switch(fullscreen, "OffFullscreen", "OFF", st::kTrack)->gameObject();
  panel->goOnFullscreen->GetComponent<UiButton>()->onClick.AddListener([panel] { panel->SetFullscreen(false); });
  panel->goOffFullscreen->GetComponent<UiButton>()->onClick.AddListener([panel] { panel->SetFullscreen(true); });

  GameObject* size = SettingsRow(b, "RowWindowSize", "Window size", "SETTINGS_WINDOW_SIZE", rowY(5));
  UiButton* chooser = Button("BtnWindowSize", size, "", st::kPanelLight, {1, 0.5f}, {-60, 0}, {236, 48});
  panel->txtWindowSize = chooser->gameObject()->GetChild(0)->GetComponent<UiText>();
  panel->txtWindowSize->fontSize = 22;
  panel->txtWindowSize->wrap = false;
  // Enter or a click on the size goes to the next size; ◀ and ▶ (and Left
  // and Right) step either way.
  chooser->onClick.AddListener([panel] { panel->StepWindowSize(1); });
  chooser->moveKeys = [panel](int dx, int) {
    if (dx == 0) return false;
    panel->StepWindowSize(dx);
    return true;
  };
  RectOf(panel->txtWindowSize->gameObject())->Stretch(44, 0, 44, 0);
  for (const auto& [name, side, x, text, step] :
       {std::tuple{"BtnSizePrev", 0.0f, 6.0f, "\xE2\x97\x80", -1}, std::tuple{"BtnSizeNext", 1.0f, -6.0f, "\xE2\x96\xB6", 1}}) {
    UiButton* arrow = Button(name, chooser->gameObject(), text, st::kPanelLight, {side, 0.5f}, {x, 0}, {34, 40});
    arrow->navigable = [] { return false; };  // the keys step from the chooser itself
    arrow->onClick.AddListener([panel, step = step] { panel->StepWindowSize(step); });
    UiText* mark = arrow->gameObject()->GetChild(0)->GetComponent<UiText>();
    mark->color = st::kTextMuted;
    mark->fontSize = 16;
  }

  GameObject* vibrate = SettingsRow(b, "RowVibrate", "Vibration", "MENU_VIBRATION", rowY(6));
  panel->goRowVibrate = vibrate;
  panel->goOnVibrate = Switch(vibrate, "OnVibrate", "ON", st::kCyan)->gameObject();
  panel->goOffVibrate = Switch(vibrate, "OffVibrate", "OFF", st::kTrack)->gameObject();
  panel->goOnSound->GetComponent<UiButton>()->onClick.AddListener([panel] { panel->ClickButtonOnSound(); });
  panel->goOffSound->GetComponent<UiButton>()->onClick.AddListener([panel] { panel->ClickButtonOffSound(); });
  panel->goOnVibrate->GetComponent<UiButton>()->onClick.AddListener([panel] { panel->ClickOnVibrate(); });
  panel->goOffVibrate->GetComponent<UiButton>()->onClick.AddListener([panel] { panel->ClickOffVibrate(); });
  // The first-start tutorial again: settings close and the home scene's guide begins.
  UiButton* tutorial = Button("BtnTutorial", b, StringDictionary::Get("VT_TUTORIAL"), st::kPanelLight, {0.5f, 1},
                              {0, -34}, {260, 52});
  Translated(tutorial, "VT_TUTORIAL");
  tutorial->onClick.AddListener([obj] {
    obj->SetActive(false);
    GameEventManager::TutorialStart.Invoke();
  });
  // The steering and its keys, in a popup of their own over this one.
  ControlsPanel* controls = Controls(obj);
  UiButton* controlsButton = Button("BtnControls", b, "CONTROLS", st::kPanelLight, {0.5f, 1}, {-330, -34}, {240, 52});
  Translated(controlsButton, "VT_CONTROLS");
  controlsButton->onClick.AddListener([controls] { controls->gameObject()->SetActive(true); });

  // Right: the languages, two a row, in a scroll view, and the rating prompt.
  constexpr float kRightX = kSettingsColumn + 40;
  UiText* langTitle = Label("LanguageTitle", b, "Language", 26, st::kTextMuted, TextAlign::Left);
  RectOf(langTitle->gameObject())->Place({0, 0}, {kRightX, 108}, {kLanguageColumn, 40});
  Translated(langTitle, "MENU_LANGUAGE");
  RectOf(langTitle->gameObject())->pivot = {0, 0};
  RectTransform* view = Node("Languages", b);
  constexpr float kLanguagesHeight = 300;  // the hit sounds' row goes below
  view->Place({0, 0}, {kRightX, 156}, {kLanguageColumn, kLanguagesHeight});
  view->pivot = {0, 0};
  auto* scroll = view->gameObject()->AddComponent<UiScrollView>();
  RectTransform* content = Node("Content", view->gameObject());
  content->anchorMin = {0, 0};
  content->anchorMax = {1, 0};
  content->pivot = {0, 0};
  content->anchoredPosition = {};
  scroll->content = content;
  constexpr float kGap = 10, kCellH = 52, kCellW = (kLanguageColumn - kGap) / 2;
  int i = 0;
  for (const LanguageInfo& lang : languages) {
    if (!lang.enabled) continue;
    const int col = i % 2, row = i / 2;
    ++i;
    UiButton* button = Button("Lang" + lang.name, content->gameObject(), lang.nativeName, st::kPanelLight,
                              {0, 0}, {col * (kCellW + kGap), row * (kCellH + kGap)}, {kCellW, kCellH});
    RectOf(button->gameObject())->pivot = {0, 0};
    button->targetGraphic->cornerRadius = 14;
    button->targetGraphic->glow = 0;
    UiText* caption = button->gameObject()->GetChild(0)->GetComponent<UiText>();
    caption->fontSize = 22;
    caption->bold = false;
    caption->wrap = false;
    caption->bestFit = true;
    RectOf(caption->gameObject())->Stretch(12, 0, 50, 0);
    auto* lb = button->gameObject()->AddComponent<LanguageButton>();
    lb->language = lang.name;
    // The check mark: the button's second child.
    RectTransform* mark = Node("Check", button->gameObject());
    mark->Place({1, 0.5f}, {-22, 0}, {24, 24});
    auto* dot = mark->gameObject()->AddComponent<UiImage>();
    dot->shape = ImageShape::Circle;
    dot->color = st::kCyan;
    dot->glow = 8;
    dot->glowColor = st::kCyan;
    UiText* tick = Label("Tick", mark->gameObject(), "\xE2\x9C\x93", 18, Color{10, 8, 30, 255});
    tick->bold = true;
    button->onClick.AddListener([lb] { lb->OnClick(); });
    panel->setLanguages.push_back(lb);
  }
  content->sizeDelta = {0, ((i + 1) / 2) * (kCellH + kGap) - kGap};
  // Arrows over and under the list say that it scrolls.
  auto* hint = view->gameObject()->AddComponent<ScrollHint>();
  hint->view = view;
  hint->content = content;
  for (const auto& [name, y, text] : {std::tuple{"MoreLanguages", 156.0f + kLanguagesHeight + 2.0f, "\xE2\x96\xBC"},
                                      std::tuple{"EarlierLanguages", 156.0f - 22.0f, "\xE2\x96\xB2"}}) {
    UiText* arrow = Label(name, b, text, 16, st::kCyan);
    RectOf(arrow->gameObject())->Place({0, 0}, {kRightX + kLanguageColumn / 2 - 20, y}, {40, 20});
    RectOf(arrow->gameObject())->pivot = {0, 0};
    (std::string(name) == "MoreLanguages" ? hint->more : hint->back) = arrow->gameObject();
  }

  // Under the languages: own-music hits tick, or play silent.
  GameObject* ticks = SettingsRow(b, "RowHitSounds", "Hit sounds", "VT_UI_HIT_SOUNDS", 0);
  RectOf(ticks)->Place({0, 0}, {kRightX, 156 + kLanguagesHeight + 26}, {kLanguageColumn, 52});
  RectOf(ticks)->pivot = {0, 0};
  RectOf(ticks->FindChild("Label"))->Stretch(24, 0, 224, 0);
  panel->goOnHitSounds = Switch(ticks, "OnHitSounds", "ON", st::kCyan)->gameObject();
  panel->goOffHitSounds = Switch(ticks, "OffHitSounds", "OFF", st::kTrack)->gameObject();
  panel->goOnHitSounds->GetComponent<UiButton>()->onClick.AddListener([panel] { panel->SetHitSounds(false); });
  panel->goOffHitSounds->GetComponent<UiButton>()->onClick.AddListener([panel] { panel->SetHitSounds(true); });

  UiButton* rate = Button("BtnRate", b, "RATE US", st::kPink, {0, 1}, {kRightX + (kLanguageColumn - 240) / 2, -30}, {240, 56});
  Translated(rate, "MENU_RATE_US");
  rate->onClick.AddListener([panel] { panel->RateUs(); });
  CloseButton(b, obj);  // last, so the keys start on the first row
  return panel;
}

InsertNameUI* InsertName(GameObject* canvas) {
  GameObject* obj = Modal(InsertNameUI::PANEL_NAME, canvas);
  obj->AddComponent<InsertNameUIPanel>();
  auto* logic = obj->AddComponent<InsertNameUI>();
  UiImage* box = Box(obj, {640, 390}, st::kCyan);
  GameObject* b = box->gameObject();
  UiText* title = Title(b, "YOUR NAME", st::kCyan);
  title->bestFit = true;
  Translated(title, "VT_YOUR_NAME");
  UiText* ask = Label("Ask", b, "", 20, st::kTextMuted);
  RectOf(ask->gameObject())->Place({0.5f, 0}, {0, 100}, {580, 56});
  ask->wrap = true;
  ask->bestFit = true;
  ask->minFontSize = 14;
  Translated(ask, "VT_YOUR_NAME_ASK");
  // Not through the box's plain close: every way out of the question goes on with the flow.
  UiButton* close = CloseButton(b, obj);
  close->onClick.RemoveAllListeners();
  close->onClick.AddListener([logic] { logic->Close(); });
  RectTransform* field = Node("InputName", b);
  field->Place({0.5f, 0}, {0, 172}, {500, 64});
  auto* bg = field->gameObject()->AddComponent<UiImage>();
  bg->color = Color{8, 6, 24, 255};
  bg->cornerRadius = 14;
  bg->outline = 1.5f;
  bg->glowColor = st::kCyan;
  auto* input = field->gameObject()->AddComponent<UiTextInput>();
  input->characterLimit = kMaxPlayerNameChars;
  input->holdsFocus = true;
  logic->txtName = input;
  UiButton* later = Button("BtnLater", b, "LATER", st::kPanelLight, {0.5f, 1}, {-130, -40}, {220, 60});
  Translated(later, "VT_YOUR_NAME_LATER");
  logic->laterLabel = later->gameObject()->GetChild(0)->GetComponent<DictionaryText>();
  later->onClick.AddListener([logic] { logic->Close(); });
  UiButton* save = Button("BtnSave", b, "SAVE", st::kCyan, {0.5f, 1}, {130, -40}, {220, 60});
  Translated(save, "VT_YOUR_NAME_SAVE");
  save->onClick.AddListener([logic] { logic->OnClickSave(); });
  input->onSubmit.AddListener([logic](const std::string&) { logic->OnClickSave(); });
  return logic;
}

LoadingScene* Loading(GameObject* canvas) {
  RectTransform* bgRt = Node("Background", canvas);
  auto* bg = bgRt->gameObject()->AddComponent<UiImage>();
  bg->color = Color{8, 5, 24, 255};
  UiText* title = Label("Title", canvas, "VANTOREL", 96, st::kText);
  RectOf(title->gameObject())->Place({0.5f, 0.42f}, {}, {900, 120});
  title->bold = true;
  title->glowColor = st::kPink;
  RectTransform* track = Node("Track", canvas);
  track->Place({0.5f, 0.62f}, {}, {640, 18});
  auto* trackImg = track->gameObject()->AddComponent<UiImage>();
  trackImg->color = st::kTrack;
  trackImg->cornerRadius = 9;
  RectTransform* fill = Node("Fill", track->gameObject());
  auto* bar = fill->gameObject()->AddComponent<UiImage>();
  bar->color = st::kCyan;
  bar->cornerRadius = 9;
  bar->glow = 10;
  bar->glowColor = st::kCyan;
  bar->fillMethod = FillMethod::Horizontal;
  bar->fillAmount = 0;
  UiText* text = Label("TxtLoading", canvas, "", 26, st::kTextMuted);
  RectOf(text->gameObject())->Place({0.5f, 0.62f}, {0, 48}, {600, 40});
  auto* loading = canvas->AddComponent<LoadingScene>();
  loading->imgLoading = bar;
  loading->tmpLoading = text;
  return loading;
}

RateUsUiPanel2* RateUs(GameObject* canvas) {
  GameObject* obj = Modal(RateUsUiPanel2::PANEL_NAME, canvas);
  auto* panel = obj->AddComponent<RateUsUiPanel2>();
  UiImage* box = Box(obj, {680, 480}, st::kGold);
  GameObject* b = box->gameObject();
  panel->txtTitle = Title(b, "", st::kGold);
  // Clear of the close button, shrinking for the longer translations.
  RectOf(panel->txtTitle->gameObject())->Place({0.5f, 0}, {0, 22}, {440, 56});
  panel->txtTitle->bestFit = true;
  panel->txtTitle->minFontSize = 24;
  UiButton* close = CloseButton(b, obj);
  close->onClick.RemoveAllListeners();
  close->onClick.AddListener([panel] { panel->OnDialogCancel(); });
  panel->txtPrompt = Label("TxtPrompt", b, "", 28, st::kText);
  RectOf(panel->txtPrompt->gameObject())->Place({0.5f, 0}, {0, 120}, {580, 72});
  panel->txtPrompt->bestFit = true;
  constexpr float kStarSize = 96, kStarGap = 12;
  for (int i = 0; i < RateUsUiPanel2::kStars; ++i) {
    const float x = (i - 2) * (kStarSize + kStarGap);
    RectTransform* star = Node("Star" + std::to_string(i + 1), b);
    star->Place({0.5f, 0}, {x, 220}, {kStarSize, kStarSize});
    auto* hit = star->gameObject()->AddComponent<UiImage>();
    hit->color = Color{0, 0, 0, 0};
    hit->raycastTarget = true;
    auto* button = star->gameObject()->AddComponent<UiButton>();
    button->targetGraphic = hit;
    UiText* glyph = Label("Glyph", star->gameObject(), panel->sprInActive.glyph, 84, panel->sprInActive.color);
    glyph->glowColor = st::kGold;
    panel->images.push_back(glyph);
    button->onClick.AddListener([panel, i] { panel->RateNow(i + 1); });
  }
  UiButton* later = Button("BtnLater", b, "", st::kPanelLight, {0.5f, 1}, {0, -34}, {240, 58});
  later->targetGraphic->outline = 1.5f;
  later->targetGraphic->glowColor = st::kGold;
  later->onClick.AddListener([panel] { panel->OnDialogCancel(); });
  panel->txtLater = later->gameObject()->GetChild(0)->GetComponent<UiText>();
  obj->SetActive(false);
  return panel;
}

}  // namespace vt::ui_prefabs
