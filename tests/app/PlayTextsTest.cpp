// The play's screens speak the player's language: a play started after the
// language is switched shows its HUD, pause, revive and end panels in it, and
// in a language written without Latin letters none of them shows English.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/GameSession.h"
#include "core/GameEventManager.h"
#include "core/PlayerInfo.h"
#include "core/StringDictionary.h"
#include "platform/Localization.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/ShownTexts.h"
#include "ui/GameUI.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

class PlayTextsTest : public AppFixture {
 protected:
  void TearDown() override {
    session_.reset();
    Localization::GetInstance().SetCurrentLanguage("English");
    AppFixture::TearDown();
  }

  // A fresh session playing a generated song, past its start, after the
  // player has chosen `language` (as the settings' language buttons do).
  GameUI* Play(const char* language) {
    session_.reset();
    if (song_.empty()) song_ = WriteSong("texts.wav", 20.0, 0.5);
    session_ = GameSession::Start({true, 3});
    if (!session_) return nullptr;
    EXPECT_TRUE(Localization::GetInstance().SetCurrentLanguage(language)) << language;
    GameEventManager::ChangeLanguageEvent.Invoke();
    std::string error;
    EXPECT_TRUE(session_->StartOwnMusicPlay(song_, 0, &error)) << error;
    session_->engine().Step(90, 1.0 / 60);
    GameUI* ui = nullptr;
    session_->engine().ForEachObject([&ui](GameObject& o) {
      if (!ui) ui = o.GetComponent<GameUI>();
    });
    return ui;
  }

  // The text at a path of child names under `root`.
  static std::string TextAt(GameObject* root, const std::vector<std::string>& path) {
    for (const std::string& name : path) root = root ? root->FindChild(name) : nullptr;
    const UiText* text = root ? root->GetComponent<UiText>() : nullptr;
    return text ? text->text : "(no " + path.back() + ")";
  }

  void Show(GameObject* panel) {
    panel->SetActive(true);
    session_->engine().Step(30, 1.0 / 60);
  }

  std::filesystem::path song_;
  std::unique_ptr<GameSession> session_;
};

TEST_F(PlayTextsTest, APlayStartedAfterTheLanguageIsSwitchedShowsItsLabelsInIt) {
  struct Label {
    std::vector<std::string> path;  // under the pause panel
    const char* english;
    const char* german;
  };
  const Label pauseLabels[] = {
      {{"Box", "Title"}, "PAUSED", "PAUSE"},
      {{"Box", "SensitiveLabel"}, "Sensitivity", "Empfindlichkeit"},
      {{"Box", "Buttons", "Resume", "Caption"}, "RESUME", "WEITER"},
      {{"Box", "Buttons", "Share", "Caption"}, "SAVE PICTURE", "BILD SPEICHERN"},
  };
  GameUI* ui = Play("English");
  ASSERT_NE(ui, nullptr);
  for (const Label& l : pauseLabels) EXPECT_EQ(TextAt(ui->goPausePanel, l.path), l.english);
  EXPECT_EQ(TextAt(ui->goRevive, {"Main", "Title"}), "CONTINUE?");

  ui = Play("German");
  ASSERT_NE(ui, nullptr);
  for (const Label& l : pauseLabels) EXPECT_EQ(TextAt(ui->goPausePanel, l.path), l.german);
  EXPECT_EQ(TextAt(ui->goRevive, {"Main", "Title"}), StringDictionary::Get("VT_CONTINUE", "German"));
  EXPECT_NE(TextAt(ui->goRevive, {"Main", "Title"}), "CONTINUE?");
}

TEST_F(PlayTextsTest, NoPlayScreenShowsEnglishInALanguageWithoutLatinLetters) {
  GameUI* ui = Play("Thai");
  ASSERT_NE(ui, nullptr);
  const std::vector<std::string> names = {"texts", PlayerInfo::StoredName()};  // the song's file name, the player
  std::vector<std::string> english;
  auto look = [&](const std::string& screen) {
    for (const std::string& t : test::LatinTextsShown(session_->engine(), names)) english.push_back(screen + " " + t);
  };
  look("HUD");
  for (auto [name, panel] : {std::pair{"pause", ui->goPausePanel}, std::pair{"revive", ui->goRevive},
                             std::pair{"end", ui->goEndPanel}}) {
    ASSERT_NE(panel, nullptr) << name;
    Show(panel);
    look(name);
    panel->SetActive(false);
    session_->engine().Step(1, 1.0 / 60);
  }
  std::string lines;
  for (const std::string& e : english) lines += "\n  " + e;
  EXPECT_TRUE(english.empty()) << english.size() << " English texts:" << lines;
}

}  // namespace
}  // namespace vt
