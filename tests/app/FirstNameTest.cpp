// The first start's name question in the real home scene: after the tutorial
// dialogue (or its skip) the name entry opens with its field focused; every
// answer (a name by Enter or SAVE, a blank one, Escape, LATER, the close
// button) goes on with the flow once, stores only a real name, leaves the
// avatar screen's one rename open, and is never asked again; a player with
// a stored name is not asked at all.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GameEventManager.h"
#include "core/PlayerInfo.h"
#include "core/PrefsKey.h"
#include "HomeFixture.h"
#include "ingame/GameManager.h"
#include "platform/engine/Input.h"
#include "rewards/LoginRewardUI.h"
#include "ui/ConverseUIPanel.h"
#include "ui/InsertNameUI.h"
#include "ui/ManagerUI.h"
#include "ui/MusicInfoUI.h"
#include "ui/RectTransform.h"
#include "ui/UiRoot.h"
#include "ui/UiTextInput.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

class FirstNameTest : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    GameEventManager::PlaySongEvent.AddListener([this](int id) { played.push_back(id); });
    GameEventManager::PlayerChangedName.AddListener([this](const std::string& name) { announced.push_back(name); });
  }
  void Press(Key key) {
    Input::InjectKeyDown(key);
    Input::InjectKeyUp(key);
    Step(1);
  }
  // A mouse click on the middle of the object's laid-out rect.
  void Tap(GameObject* obj) {
    ASSERT_TRUE(obj);
    const Rect r = obj->GetComponent<RectTransform>()->rect;
    const Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    Input::InjectFingerMove(0, at);
    Input::InjectFingerDown(0, at);
    Step(1);
    Input::InjectFingerUp(0, at);
    Step(1);
  }
  static bool Shown(const Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static ConverseUIPanel* Dialogue() { return ConverseUIPanel::GetInstance(); }
  InsertNameUI* NameEntry() {
    for (InsertNameUI* entry : FindAll<InsertNameUI>(false)) return entry;
    return nullptr;
  }
  // Enter through every line the dialogue shows.
  void ReadTheTutorial() {
    for (int guard = 0; guard < 10 && Shown(Dialogue()); ++guard) Press(Key::Enter);
    ASSERT_FALSE(Shown(Dialogue()));
  }
  void ForgetThePlayer() {
    for (const char* key : {PrefsKey::PLAYER_NAME, PrefsKey::CHANGE_NAME, PrefsKey::ASK_NAME, PrefsKey::TUTORIAL_SEEN})
      PlayerPrefs::DeleteKey(key);
    played.clear();
    announced.clear();
  }
  int FirstSongId() { return session_->catalogue().ListSong.front().id; }

  std::vector<int> played;
  std::vector<std::string> announced;
};

TEST_F(FirstNameTest, EveryAnswerAfterTheTutorialGoesOnIntoTheTeachingPlayOnce) {
  enum class Answer { Enter, Escape, Later, Close, Save };
  struct Case {
    const char* what;
    const char* typed;
    Answer answer;
    std::optional<std::string> stored;
  };
  const Case cases[] = {
      {"a name and Enter", "  Mai Anh ", Answer::Enter, "Mai Anh"},
      {"a name and SAVE", "Lin", Answer::Save, "Lin"},
      {"a blank name and Enter keeps the default", "   ", Answer::Enter, std::nullopt},
      {"Escape keeps the default", "Zed", Answer::Escape, std::nullopt},
      {"LATER keeps the default", "Zed", Answer::Later, std::nullopt},
      {"the close button keeps the default", "Zed", Answer::Close, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ForgetThePlayer();
    OpenHome(true);
    ASSERT_TRUE(Shown(Dialogue())) << "the first start opens with the tutorial";
    ReadTheTutorial();

    InsertNameUI* entry = NameEntry();
    ASSERT_TRUE(Shown(entry)) << "the name is asked between the dialogue and the play";
    EXPECT_TRUE(entry->askingFirstName());
    EXPECT_TRUE(played.empty()) << "the play waits for the answer";
    UiRoot* root = entry->gameObject()->GetComponentInParent<UiRoot>();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->focused(), entry->txtName) << "typing goes straight into the field";

    Input::InjectText(c.typed);
    Step(1);
    EXPECT_EQ(entry->txtName->text, c.typed);
    GameObject* box = entry->gameObject()->FindChild("PopItem");
    switch (c.answer) {
      case Answer::Enter: Press(Key::Enter); break;
      case Answer::Escape: Press(Key::Escape); break;
      case Answer::Later: Tap(box->FindChild("BtnLater")); break;
      case Answer::Close: Tap(box->FindChild("BtnClose")); break;
      case Answer::Save: Tap(box->FindChild("BtnSave")); break;
    }
    EXPECT_FALSE(entry->gameObject()->activeSelf());
    EXPECT_EQ(played, std::vector<int>{FirstSongId()}) << "on into the teaching play, once";
    if (c.stored) {
      EXPECT_EQ(PlayerPrefs::GetString(PrefsKey::PLAYER_NAME), *c.stored);
      EXPECT_EQ(announced, std::vector<std::string>{*c.stored});
    } else {
      EXPECT_FALSE(PlayerPrefs::HasKey(PrefsKey::PLAYER_NAME));
      EXPECT_TRUE(announced.empty());
      EXPECT_EQ(PlayerInfo::StoredName(), PlayerInfo::kDefaultName);
    }
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::CHANGE_NAME, 0), 0) << "choosing a first name is not the one rename";
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::ASK_NAME, 0), 0) << "answered for good";

    // The next start is a returning player's: the map, no question.
    Step(30);
    OpenHome(false);
    EXPECT_FALSE(Shown(NameEntry()));
  }
}

TEST_F(FirstNameTest, ASkippedTutorialAsksOnTheHomeItOpensThenTheDailyRewardFollows) {
  OpenHome(true);
  ASSERT_TRUE(Shown(Dialogue()));
  // Today's reward not taken yet: it waits for the name.
  PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN_DATE, 0);
  PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN, 0);
  Tap(GameObject::Find("BtnSkip"));
  Step(5);
  InsertNameUI* entry = NameEntry();
  ASSERT_TRUE(Shown(entry)) << "the home the skip reloads asks the name";
  EXPECT_TRUE(entry->askingFirstName());
  EXPECT_TRUE(ManagerUI::GetInstance()->currPanel->gameObject()->activeInHierarchy());
  EXPECT_FALSE(Shown(Find<LoginRewardUI>())) << "one popup at a time";

  Input::InjectText("Noor");
  Step(1);
  Press(Key::Enter);
  EXPECT_EQ(PlayerPrefs::GetString(PrefsKey::PLAYER_NAME), "Noor");
  EXPECT_EQ(Find<MusicInfoUI>()->txtName->text, "Noor") << "the home bar shows the new name";
  EXPECT_TRUE(played.empty()) << "a skip goes home, not into a play";
  LoginRewardUI* reward = nullptr;
  for (LoginRewardUI* r : FindAll<LoginRewardUI>()) reward = r;
  EXPECT_TRUE(Shown(reward)) << "the daily reward comes after the name";
}

// Quitting before the first play begins leaves the first start to do again:
// the next start shows the guide (or, once it was read, the name question)
// and still leads into the teaching play.
TEST_F(FirstNameTest, QuittingBeforeTheFirstPlayRunsTheFirstStartAgain) {
  struct Case {
    const char* what;
    bool readTheGuide;  // quit at the name question, else in the guide
  };
  for (const Case c : {Case{"quit in the guide", false}, Case{"quit at the name question", true}}) {
    SCOPED_TRACE(c.what);
    ForgetThePlayer();
    OpenHome(true);
    ASSERT_TRUE(Shown(Dialogue()));
    if (c.readTheGuide) {
      ReadTheTutorial();
      ASSERT_TRUE(Shown(NameEntry()));
    }
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::FirstLogin, 1), 1) << "nothing of the first start is done yet";
    // The next start: home loads with the store as the quit left it.
    ASSERT_TRUE(SceneManager::LoadScene(HOME_SCENE));
    Step(45);
    if (!c.readTheGuide) {
      ASSERT_TRUE(Shown(Dialogue())) << "the guide again";
      ReadTheTutorial();
    }
    InsertNameUI* entry = NameEntry();
    ASSERT_TRUE(Shown(entry)) << "the name question again";
    Press(Key::Escape);
    EXPECT_EQ(played, std::vector<int>{FirstSongId()}) << "and the first play";
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::FirstLogin, 1), 0);
    Step(30);
  }
}

// A click in the popup but off the field (its text, its box) keeps typing in
// the field; the left button reads LATER for the first question and CANCEL
// for a rename.
TEST_F(FirstNameTest, AClickInThePopupKeepsTheFieldFocusedAndTheLeftButtonFitsTheQuestion) {
  OpenHome(true);
  ReadTheTutorial();
  InsertNameUI* entry = NameEntry();
  ASSERT_TRUE(Shown(entry));
  GameObject* box = entry->gameObject()->FindChild("PopItem");
  auto caption = [&] { return box->FindChild("BtnLater")->GetChild(0)->GetComponent<UiText>()->text; };
  EXPECT_EQ(caption(), "LATER");
  Input::InjectText("Ana");
  Step(1);
  for (const char* stray : {"Ask", "Title"}) {
    SCOPED_TRACE(stray);
    Tap(box->FindChild(stray));
  }
  Tap(box);
  Input::InjectText(" Lee");
  Step(1);
  EXPECT_EQ(entry->txtName->text, "Ana Lee") << "no typed key is lost";
  Press(Key::Enter);
  EXPECT_EQ(PlayerPrefs::GetString(PrefsKey::PLAYER_NAME), "Ana Lee");
  // The avatar screen's rename opens the same popup, on a later home.
  Step(30);
  OpenHome(false);
  ASSERT_TRUE(ManagerUI::GetInstance());
  ManagerUI::GetInstance()->PushPopupPanel(InsertNameUI::PANEL_NAME);
  Step(1);
  entry = NameEntry();
  ASSERT_TRUE(Shown(entry));
  box = entry->gameObject()->FindChild("PopItem");
  EXPECT_FALSE(entry->askingFirstName());
  EXPECT_EQ(caption(), "CANCEL");
}

TEST_F(FirstNameTest, APlayerWithAStoredNameIsNotAsked) {
  PlayerPrefs::SetString(PrefsKey::PLAYER_NAME, "Kai");
  OpenHome(true);
  ReadTheTutorial();
  EXPECT_FALSE(Shown(NameEntry()));
  EXPECT_EQ(played, std::vector<int>{FirstSongId()});
  EXPECT_EQ(PlayerPrefs::GetString(PrefsKey::PLAYER_NAME), "Kai");
  EXPECT_FALSE(PlayerPrefs::HasKey(PrefsKey::ASK_NAME)) << "nothing queued for a named player";
}

}  // namespace
}  // namespace vt
