// The home shell: the panel stack and its popups, the alert box's layouts,
// buttons and keys, the tutorial dialogue's skip, the name entry and the
// loading screen's frame-by-frame bar.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>

#include "core/PrefsKey.h"
#include "platform/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Tween.h"
#include "ui/AlertUIPanel.h"
#include "ui/ConverseUIPanel.h"
#include "ui/InsertNameUI.h"
#include "ui/LoadingScene.h"
#include "ui/ManagerUI.h"
#include "ui/TutorialGuide.h"
#include "ui/UiButton.h"
#include "ui/UiPrefabs.h"
#include "ui/UiRoot.h"
#include "ui/UiTextInput.h"
#include "ui/UiWidgets.h"
#include "UiWorld.h"

namespace vt {
namespace {

using ::testing::ElementsAreArray;

// Drives UI components through a simulated world and checks what they leave in objects, callbacks,
// preferences and logs. Fixtures create their objects inside Build and then move time on with
// Tick, so a test acts, lets frames pass where an animation or input needs them, and reads the
// result. The fixture here holds a manager with five panels and turns short strings into manager
// calls for a table of cases. Later fixtures put an alert over a button, and place a dialogue
// beside a manager that outlives a scene load; the last test follows a bar frame by frame.
class PanelStackTest : public testing::UiWorld {
 protected:
  // Can be called again within one test: it builds a fresh root and points manager at it. Nothing
  // is pushed here because the manager itself puts currPanel on its stack, so an untouched home
  // has the stack {MainUI}.
  void BuildHome() {
    Build([&] {
      GameObject* root = GameObject::Create("Home");
      manager = root->AddComponent<ManagerUI>();
      for (const char* name : {"MainUI", "MusicMapUIPnl", "ShopUIPnl", "SettingUIPnl", "QuestUIPnl"}) {
        GameObject* o = GameObject::Create(name, root);
        o->SetActive(std::string(name) == "MainUI");
        manager->Panels.push_back(o->AddComponent<PanelCore>());
      }
      manager->currPanel = manager->Panels[0];
    });
  }

  // A popup is one of Panels too, so an open one appears here beside the current panel. Only the
  // panel's own active flag is read, not its parents'.
  std::set<std::string> Visible() const {
    std::set<std::string> out;
    for (PanelCore* p : manager->Panels)
      if (p->gameObject()->activeSelf()) out.insert(p->gameObject()->name);
    return out;
  }
  // Bottom panel first. A list rather than a set, because the same panel can be stacked twice, as
  // in {MainUI, MainUI}.
  std::vector<std::string> Stack() const {
    std::vector<std::string> out;
    for (PanelCore* p : manager->stackPanels) out.push_back(p->gameObject()->name);
    return out;
  }
  static std::string NameOf(PanelCore* p) { return p ? p->gameObject()->name : "none"; }

  // Splits an operation at its first colon: "push:ShopUIPnl" gives push and ShopUIPnl, while
  // "back" has no colon, so substr takes the whole string and the argument is empty. A verb that
  // matches no branch does nothing and is not reported here.
  void Run(const std::string& op) {
    const auto colon = op.find(':');
    const std::string verb = op.substr(0, colon), arg = colon == std::string::npos ? "" : op.substr(colon + 1);
    if (verb == "push") manager->PushPanel(arg);
    if (verb == "popup") manager->PushPopupPanel(arg);
    if (verb == "pop") manager->PopPopupPanel();
    if (verb == "hide") manager->HideCurrPanel();
    if (verb == "unhide") manager->UnHideCurrPanel();
    if (verb == "back") manager->Back();
    // Asks ShopUIPnl to go back whichever panel is on top. In the case that uses it MusicMapUIPnl
    // is on top and is the one that leaves, so the manager's stack decides, not the panel that was
    // asked.
    if (verb == "panelback") manager->Panels[2]->Back();
  }

  ManagerUI* manager = nullptr;
};

TEST_F(PanelStackTest, StackAndPopupRules) {
  struct Case {
    const char* what;
    std::vector<std::string> ops;
    std::vector<std::string> stack;
    std::set<std::string> visible;
    const char* curr;
    const char* popup;
  };
  // For the case with two pushes and a back, the stack grows to MainUI, MusicMapUIPnl, ShopUIPnl
  // with only the last shown; back drops it and shows MusicMapUIPnl again. currPanel and currPopup
  // are last values, not proof of something on screen: after back empties the stack currPanel is
  // still MainUI, and after pop currPopup is still SettingUIPnl.
  const Case cases[] = {
      {"the scene's panel starts the stack", {}, {"MainUI"}, {"MainUI"}, "MainUI", "none"},
      {"pushing the visible current panel changes nothing", {"push:MainUI"}, {"MainUI"}, {"MainUI"}, "MainUI", "none"},
      {"pushing the hidden current panel shows it and stacks it again",
       {"hide", "push:MainUI"}, {"MainUI", "MainUI"}, {"MainUI"}, "MainUI", "none"},
      {"each push hides the panel under it", {"push:MusicMapUIPnl", "push:ShopUIPnl"},
       {"MainUI", "MusicMapUIPnl", "ShopUIPnl"}, {"ShopUIPnl"}, "ShopUIPnl", "none"},
      {"back shows the panel under the top", {"push:MusicMapUIPnl", "push:ShopUIPnl", "back"},
       {"MainUI", "MusicMapUIPnl"}, {"MusicMapUIPnl"}, "MusicMapUIPnl", "none"},
      {"a panel's back button goes through the manager", {"push:MusicMapUIPnl", "panelback"},
       {"MainUI"}, {"MainUI"}, "MainUI", "none"},
      {"back on the last panel leaves nothing shown", {"back"}, {}, {}, "MainUI", "none"},
      {"back on an empty stack does nothing", {"back", "back"}, {}, {}, "MainUI", "none"},
      {"a second popup replaces the first over the same panel", {"popup:SettingUIPnl", "popup:QuestUIPnl"},
       {"MainUI"}, {"MainUI", "QuestUIPnl"}, "MainUI", "QuestUIPnl"},
      {"closing the popup keeps it as the last popup", {"popup:SettingUIPnl", "pop"}, {"MainUI"}, {"MainUI"},
       "MainUI", "SettingUIPnl"},
      {"closing with no popup ever opened does nothing", {"pop"}, {"MainUI"}, {"MainUI"}, "MainUI", "none"},
      {"pushing a panel leaves the popup up", {"popup:SettingUIPnl", "push:MusicMapUIPnl"},
       {"MainUI", "MusicMapUIPnl"}, {"MusicMapUIPnl", "SettingUIPnl"}, "MusicMapUIPnl", "SettingUIPnl"},
      {"unknown names change nothing", {"push:Nope", "popup:Nope"}, {"MainUI"}, {"MainUI"}, "MainUI", "none"},
      {"names are case-sensitive", {"push:musicmapuipnl"}, {"MainUI"}, {"MainUI"}, "MainUI", "none"},
      {"hide and unhide leave the stack alone", {"push:ShopUIPnl", "hide"}, {"MainUI", "ShopUIPnl"}, {},
       "ShopUIPnl", "none"},
      {"unhide shows the current panel again", {"push:ShopUIPnl", "hide", "unhide"}, {"MainUI", "ShopUIPnl"},
       {"ShopUIPnl"}, "ShopUIPnl", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildHome();
    for (const std::string& op : c.ops) Run(op);
    EXPECT_THAT(Stack(), ElementsAreArray(c.stack));
    EXPECT_EQ(Visible(), c.visible);
    EXPECT_EQ(NameOf(manager->currPanel), c.curr);
    EXPECT_EQ(NameOf(manager->currPopup), c.popup);
    // Must go at once, before the next BuildHome: a live manager keeps its place as the instance,
    // so the next case's manager would not be registered.
    GameObject::DestroyImmediate(manager->gameObject());
  }
}

TEST_F(PanelStackTest, UnknownNameLogsAndReturnsNone) {
  BuildHome();
  ScopedLogCapture log;
  EXPECT_EQ(manager->GetPanelByName("Nope"), nullptr);
  EXPECT_EQ(manager->GetPanelByName("ShopUIPnl"), manager->Panels[2]);
  // One entry for two lookups: the unknown name logs and the known one does not. ASSERT ends the
  // test on a mismatch, because the next line reads entry 0.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].line, "Null panel name");
}

TEST_F(PanelStackTest, TheManagerOfANewHomeSceneTakesOver) {
  BuildHome();
  ManagerUI* first = manager;
  EXPECT_EQ(ManagerUI::GetInstance(), first);
  Build([&] { GameObject::Create("Second")->AddComponent<ManagerUI>(); });
  EXPECT_EQ(ManagerUI::GetInstance(), first) << "a live manager stays registered";
  GameObject::Destroy(first->gameObject());
  Tick();
  // The manager on "Second" does not move up when the first goes; the instance stays empty until
  // another manager is built.
  EXPECT_EQ(ManagerUI::GetInstance(), nullptr);
  BuildHome();
  EXPECT_EQ(ManagerUI::GetInstance(), manager);
}

// Shows one alert over a button that fills the canvas and records the answers it gives. The alert
// starts hidden, so a test has to show it before tapping or pressing keys.
class AlertTest : public testing::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    Build([&] {
      canvas = ui_prefabs::Canvas("Canvas");
      // A button under the alert, to check the alert is modal.
      under = GameObject::Create("Under", canvas->gameObject())->AddComponent<UiButton>();
      under->gameObject()->AddComponent<RectTransform>()->Stretch();
      under->onClick.AddListener([this] { ++underClicks; });
      alert = ui_prefabs::Alert(canvas->gameObject());
    });
  }
  static bool On(Component* c) { return c->gameObject()->activeSelf(); }
  // Reads the alert's state at the moment of the call, which tells whether hiding came before
  // answering. answers grows with each call, while wasHiddenAtCall keeps just the latest one.
  AlertUIPanel::Action Record() {
    return [this](bool ok) {
      answers.push_back(ok);
      wasHiddenAtCall = !alert->gameObject()->activeSelf();
    };
  }

  UiRoot* canvas = nullptr;
  AlertUIPanel* alert = nullptr;
  UiButton* under = nullptr;
  int underClicks = 0;
  std::vector<bool> answers;
  bool wasHiddenAtCall = false;
};

TEST_F(AlertTest, StartsHiddenAndIsTheInstance) {
  EXPECT_FALSE(alert->gameObject()->activeSelf());
  EXPECT_EQ(AlertUIPanel::GetInstance(), alert);
}

TEST_F(AlertTest, ASecondAlertDestroysItself) {
  AlertUIPanel* second = nullptr;
  Build([&] { second = ui_prefabs::Alert(canvas->gameObject()); });
  (void)second;
  EXPECT_EQ(AlertUIPanel::GetInstance(), alert);
  // Find passes over inactive objects, so null here does not by itself show that one alert is
  // left. The search below includes inactive ones and finds the hidden first.
  EXPECT_EQ(GameObject::Find("AlertUIPanel"), nullptr) << "the first is hidden, the second gone";
  std::vector<AlertUIPanel*> all;
  canvas->gameObject()->GetComponentsInChildren(all, true);
  EXPECT_EQ(all.size(), 1u);
}

TEST_F(AlertTest, LayoutsTitlesAndButtons) {
  enum Form { Plain, Titled, One, Two };
  struct Case {
    Form form;
    bool isCancel;
    const char* title;
    bool content, content2, icon, icon1, icon2;
  };
  // The cases share one alert, so their order matters: One follows Titled and has to turn
  // txtContent off, and Two follows One and has to turn the single icon off.
  const Case cases[] = {
      {Plain, false, "Alert", true, false, false, false, false},
      {Plain, true, "Alert", true, false, false, false, false},
      {Titled, true, "PERMISSION NEEDED", true, false, false, false, false},
      {One, false, "Unlock", false, true, true, false, false},
      {Two, true, "Unlock", false, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.form << " cancel=" << c.isCancel);
    switch (c.form) {
      case Plain: alert->ShowText("Out of turn !", nullptr, c.isCancel, "white"); break;
      case Titled: alert->ShowText("PERMISSION NEEDED", "Out of turn !", nullptr, c.isCancel, "white"); break;
      case One: alert->ShowAlertUnlock("Out of turn !", nullptr, SpriteRef{"ship"}, c.isCancel, "white"); break;
      case Two:
        alert->ShowAlertUnlock("Out of turn !", nullptr, SpriteRef{"a"}, SpriteRef{"b"}, c.isCancel, "white");
        break;
    }
    EXPECT_TRUE(alert->gameObject()->activeSelf());
    EXPECT_EQ(alert->txtTitle->text, c.title);
    EXPECT_EQ(alert->txtContent->text, "<color=white>Out of turn !</color>");
    EXPECT_EQ(alert->txtContent2->text, "<color=white>Out of turn !</color>");
    EXPECT_EQ(On(alert->txtContent), c.content);
    EXPECT_EQ(On(alert->txtContent2), c.content2);
    EXPECT_EQ(On(alert->icon), c.icon);
    EXPECT_EQ(On(alert->icon1), c.icon1);
    EXPECT_EQ(On(alert->icon2), c.icon2);
    EXPECT_EQ(On(alert->btnCancel), c.isCancel);
    EXPECT_EQ(On(alert->btnOK), c.isCancel);
    EXPECT_EQ(On(alert->btnOnlyOK), !c.isCancel);
    // The single icon takes its picture through overrideSprite and icon2 through sprite, so the
    // two forms are read from different fields.
    if (c.form == One) {
      EXPECT_EQ(alert->icon->overrideSprite.name, "ship");
    }
    if (c.form == Two) {
      EXPECT_EQ(alert->icon2->sprite.name, "b");
    }
  }
}

TEST_F(AlertTest, ButtonsHideFirstThenAnswer) {
  alert->ShowText("Equip Now ?", Record(), true, "white");
  Tick(30);  // popped in
  TapOn(alert->btnCancel->gameObject());
  alert->ShowText("Equip Now ?", Record(), true, "white");
  Tick(30);
  TapOn(alert->btnOK->gameObject());
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_TRUE(wasHiddenAtCall);
  // The callback stays stored after it was called.
  alert->OnClickOK();
  // The third answer comes from a direct call while the alert is already hidden: OnClickOK does
  // not depend on the alert being shown.
  EXPECT_EQ(answers.size(), 3u);
}

TEST_F(AlertTest, ALoneOkAnswersTrueAndTheAlertIsModal) {
  alert->ShowText("This reward collected", Record(), false, "white");
  Tick(30);
  Tap({20, 20});  // on the dim, outside the box
  EXPECT_EQ(underClicks, 0);
  EXPECT_TRUE(alert->gameObject()->activeSelf());
  TapOn(alert->btnOnlyOK->gameObject());
  EXPECT_EQ(answers, (std::vector<bool>{true}));
  Tap({20, 20});
  EXPECT_EQ(underClicks, 1) << "with the alert gone the screen under it answers again";
}

// The first callback is dropped without an answer, not queued, so one OK gives {2}. The button
// layout also comes from the later call.
TEST_F(AlertTest, ASecondShowReplacesTheCallback) {
  std::vector<int> calls;
  alert->ShowText("first", [&](bool) { calls.push_back(1); }, true, "white");
  alert->ShowText("second", [&](bool) { calls.push_back(2); }, false, "white");
  alert->OnClickOK();
  EXPECT_EQ(calls, (std::vector<int>{2}));
  EXPECT_FALSE(On(alert->btnCancel));
}

TEST_F(AlertTest, KeysAnswerTheAlert) {
  struct Case {
    bool isCancel;
    // Inside the fixture the plain name Key finds the method that presses a key, so the type needs
    // vt:: here. Before a double colon, as in Key::Enter, lookup passes over functions and no
    // prefix is needed.
    vt::Key key;
    bool answer;
  };
  // Escape answers false only where there is a Cancel button. On a lone OK both Escape and Back
  // answer true, the same as that button.
  for (const Case c : {Case{true, Key::Enter, true}, Case{true, Key::Escape, false}, Case{false, Key::Escape, true},
                       Case{false, Key::Back, true}}) {
    SCOPED_TRACE(static_cast<int>(c.key));
    answers.clear();
    alert->ShowText("Equip Now ?", Record(), c.isCancel, "white");
    Tick();
    Key(c.key);
    EXPECT_EQ(answers, (std::vector<bool>{c.answer}));
    EXPECT_FALSE(alert->gameObject()->activeSelf());
  }
}

TEST_F(AlertTest, PopsInOnlyWhenItTurnsOn) {
  GameObject* box = alert->PopItem;
  alert->ShowText("hello", nullptr, false, "white");
  // Read before a frame passes: ShowText itself sets the starting scale of 0.2, and the frames
  // after it grow the box to 1.
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 0.2f);
  Tick(30);  // 0.5 s
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.0f);
  // A restarted pop would read 0.2 straight after this call.
  alert->ShowText("again", nullptr, false, "white");
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.0f) << "already up: no second pop";
}

TEST_F(AlertTest, TheBoxScalesWithTheWindow) {
  alert->ShowText("hello", nullptr, false, "white");
  Tick(30);
  const Rect at720 = alert->PopItem->GetComponent<RectTransform>()->rect;
  EXPECT_FLOAT_EQ(at720.w, 660);
  Resize(2560, 1440);
  // Twice the window height doubles the box from 660 to 1320. Its centre is then x plus 660, which
  // must equal 1280, half of the 2560 width.
  const Rect at1440 = alert->PopItem->GetComponent<RectTransform>()->rect;
  EXPECT_FLOAT_EQ(at1440.w, 1320);
  EXPECT_FLOAT_EQ(at1440.x + at1440.w / 2, 1280) << "still centred";
}

// The dialogue, alert and name entry belong to the test's scene, while the manager sits on an
// object that survives the load of Home. After that load the dialogue is gone but manager can
// still be read.
class DialogueTest : public testing::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    engine->RegisterScene("Home", [](Scene&) { GameObject::Create("HomeMarker"); });
    Build([&] {
      UiRoot* canvas = ui_prefabs::Canvas("Canvas");
      converse = ui_prefabs::Converse(canvas->gameObject());
      alert = ui_prefabs::Alert(canvas->gameObject());
      nameEntry = ui_prefabs::InsertName(canvas->gameObject());
      // Kept across the load of "Home", to see what the skip left shown.
      GameObject* home = GameObject::Create("Managers");
      GameObject::DontDestroyOnLoad(home);
      manager = home->AddComponent<ManagerUI>();
      GameObject* main = GameObject::Create("MainUI", home);
      manager->currPanel = main->AddComponent<PanelCore>();
      manager->Panels.push_back(manager->currPanel);
    });
    nameEntry->gameObject()->SetActive(false);  // a popup, closed until opened
  }
  ConverseUIPanel* converse = nullptr;
  AlertUIPanel* alert = nullptr;
  InsertNameUI* nameEntry = nullptr;
  ManagerUI* manager = nullptr;
};

TEST_F(DialogueTest, TutorialTextIsShownAsWrittenWithTheAlertsButtonRule) {
  EXPECT_FALSE(converse->gameObject()->activeSelf());
  // No colour tags are put round the text, unlike the alert's, so markup in a tutorial line
  // reaches the label unchanged.
  converse->ShowText("Drag <b>sideways</b>", nullptr, true);
  EXPECT_EQ(converse->txtContent->text, "Drag <b>sideways</b>");
  EXPECT_TRUE(converse->btnCancel->gameObject()->activeSelf());
  EXPECT_FALSE(converse->btnOnlyOK->gameObject()->activeSelf());
  bool answer = true;
  converse->ShowText("x", [&](bool ok) { answer = ok; }, true);
  converse->OnClickCancel();
  EXPECT_FALSE(answer);
  EXPECT_FALSE(converse->gameObject()->activeSelf());
}

TEST_F(DialogueTest, SkipEndsTheTutorialForGoodAndGoesHome) {
  // Stored as 1 first and read back later with 1 as the default, so only a stored 0 passes.
  PlayerPrefs::SetInt(PrefsKey::FirstLogin, 1);
  auto* guide = GameObject::Create("Guide")->AddComponent<TutorialGuide>();
  Tick();
  GameEventManager::TutorialStart.Invoke();
  EXPECT_EQ(guide->currentLine(), 0);
  converse->OnClickOK();
  EXPECT_EQ(guide->currentLine(), 1) << "OK moves on to the next line";
  EXPECT_EQ(converse->txtContent->text, DefaultTutorialLines()[1]);
  // Hidden on purpose: the manager outlives the load, so finding the panel active afterwards shows
  // that the skip turned it back on.
  manager->HideCurrPanel();
  // Taken before the skip, because converse must not be followed once its scene is gone; the
  // handle can still be asked.
  const ObjectHandle dialogue = converse->gameObject()->handle();
  TapOn(GameObject::Find("BtnSkip"));
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::FirstLogin, 1), 0);
  EXPECT_TRUE(manager->currPanel->gameObject()->activeSelf());
  EXPECT_FALSE(dialogue.IsAlive()) << "gone with the scene it belonged to";
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
  EXPECT_NE(GameObject::Find("HomeMarker"), nullptr);
}

TEST_F(DialogueTest, TheTutorialRunsThroughEveryLineOnce) {
  auto* guide = GameObject::Create("Guide")->AddComponent<TutorialGuide>();
  int finished = 0;
  guide->onFinished = [&] { ++finished; };
  Tick();
  guide->Begin();
  // One Enter per line: the press on the last line closes the dialogue and calls onFinished, so a
  // line that needed two presses would leave finished at 0.
  for (std::size_t i = 0; i < DefaultTutorialLines().size(); ++i) {
    Tick();
    Key(Key::Enter);
  }
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(converse->gameObject()->activeSelf());
  guide->Begin();
  EXPECT_FALSE(converse->gameObject()->activeSelf()) << "once per guide";
}

TEST_F(DialogueTest, NameEntryRefusesAnEmptyOrBlankNameAndClosesOnSave) {
  std::vector<std::string> raised;
  GameEventManager::PlayerChangedName.AddListener([&](const std::string& n) { raised.push_back(n); });
  nameEntry->gameObject()->SetActive(true);
  // The third entry holds a blank outside ASCII, so a check for spaces and tabs alone would let it
  // through.
  for (const char* typed : {"", "   ", "\t\xE3\x80\x80 "}) {
    SCOPED_TRACE(typed);
    nameEntry->txtName->SetText(typed);
    nameEntry->OnClickSave();
    EXPECT_TRUE(alert->gameObject()->activeSelf());
    EXPECT_EQ(alert->txtContent->text, "<color=white>Please Insert Your Name!</color>");
    EXPECT_TRUE(alert->btnOnlyOK->gameObject()->activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefsKey::PLAYER_NAME));
    EXPECT_TRUE(raised.empty());
    alert->OnClickOK();
  }

  // The blanks round the name are removed before it is stored and raised, so both get Ana and not
  // the typed text.
  nameEntry->txtName->SetText("  Ana  ");
  nameEntry->OnClickSave();
  EXPECT_FALSE(alert->gameObject()->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetString(PrefsKey::PLAYER_NAME), "Ana");
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::CHANGE_NAME), 1);
  EXPECT_EQ(raised, (std::vector<std::string>{"Ana"}));
  EXPECT_FALSE(nameEntry->gameObject()->activeSelf()) << "the one rename is used: the popup goes";
}

TEST(PlayerName, BlanksAreTrimmedAndTheLengthIsCappedInCharacters) {
  struct Case {
    std::string typed;
    std::optional<std::string> stored;
  };
  std::string sixteenE, twentyE;
  for (int i = 0; i < 16; ++i) sixteenE += "\xC3\xA9";
  twentyE = sixteenE + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
  // Twenty two-byte characters take 40 bytes; a limit of 16 bytes would leave 8 of them, while the
  // expected result keeps 16. In the case with a space, 15 letters and the space fill the 16
  // places and the space is then dropped, leaving 15. A line break inside a name is removed and
  // does not end it.
  const Case cases[] = {
      {"", std::nullopt},
      {"    ", std::nullopt},
      {"\xC2\xA0\xE3\x80\x80\t", std::nullopt},
      {" Ana ", "Ana"},
      {"Th\xE1\xBA\xA3o Vy", "Th\xE1\xBA\xA3o Vy"},
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
      {twentyE, sixteenE},                                    // 16 characters, 32 bytes
      {"abcdefghijklmnopqrstu", "abcdefghijklmnop"},
      {"abcdefghijklmno xyz", "abcdefghijklmno"},             // the cut leaves no trailing blank
      {"A\nB", "AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(CleanPlayerName(c.typed), c.stored);
  }
}

TEST_F(DialogueTest, TypedNameIsSavedWithEnter) {
  nameEntry->gameObject()->SetActive(true);
  Tick();
  // The order matters: the tap puts the focus in the field, the injected text goes there, and a
  // frame passes so that the field has taken it in before Enter saves.
  TapOn(nameEntry->txtName->gameObject());
  Input::InjectText("Thảo");
  Tick();
  Key(Key::Enter);
  EXPECT_EQ(PlayerPrefs::GetString(PrefsKey::PLAYER_NAME), "Thảo");
}

class LoadingTest : public testing::UiWorld {};

TEST_F(LoadingTest, OneStepPerFrameThenHomeLoads) {
  engine->RegisterScene("Home", [](Scene&) {});
  LoadingScene* loading = nullptr;
  engine->BeginBatch();
  UiRoot* canvas = ui_prefabs::Canvas("Canvas");
  loading = ui_prefabs::Loading(canvas->gameObject());
  engine->EndBatch();
  std::vector<std::string> shown;
  std::vector<float> fills;
  // Fifty frames of 2 percent fill the bar: frame 0 shows 2, frame 1 shows 4 and frame 49 shows
  // 100. loading->loading has to stay null through that last one too, so the full bar is seen for
  // a frame before the load begins.
  for (int frame = 0; frame < 50; ++frame) {
    Tick();
    shown.push_back(loading->tmpLoading->text);
    fills.push_back(loading->imgLoading->fillAmount);
    EXPECT_EQ(loading->loading, nullptr) << "frame " << frame;
  }
  EXPECT_EQ(shown.front(), "Loading 2%...");
  EXPECT_EQ(shown[1], "Loading 4%...");
  EXPECT_EQ(shown.back(), "Loading 100%...");
  EXPECT_FLOAT_EQ(fills.front(), 0.02f);
  EXPECT_FLOAT_EQ(fills.back(), 1.0f);
  Tick();
  ASSERT_NE(loading->loading, nullptr) << "the frame after the full bar starts the load";
  EXPECT_EQ(loading->loading->sceneName(), "Home");
}

}  // namespace
}  // namespace vt
