// A player's own songs through the game's window: one imported from the
// command line before the start, one dropped on the window, one chosen in the
// file browser after the video button and the storage chooser (the music
// folder's list looked into on the way); the browsed
// song played on Hard with the bot in the player's seat, and its best points
// shown in the MY MUSIC tab after the play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayBot.h"
#include "core/GameEventManager.h"
#include "core/GameExtend.h"
#include "core/PrefsKey.h"
#include "core/SettingsFile.h"
#include "data/HandleJson.h"
#include "ingame/GameManager.h"
#include "ingame/NoteController.h"
#include "platform/audio/AudioWriter.h"
#include "platform/DataDir.h"
#include "platform/PlayerPrefs.h"
#include "support/RunCommand.h"
#include "ui/AutoSelectGenal.h"
#include "ui/FileBrowserPanel.h"
#include "ui/LocalItemUI.h"
#include "ui/MusicListUI.h"
#include "ui/SdCardPanel.h"
#include "ui/SelectorCustomLevel.h"
#include "ui/SelectorDisk.h"
#include "ui/UiButton.h"
#include "ui/UiWidgets.h"
#include "WindowScript.h"

namespace vt {
namespace {
namespace fs = std::filesystem;

class OwnMusicWindowTest : public WindowScriptTest {
 protected:
  void SetUp() override {
    WindowScriptTest::SetUp();
    if (IsSkipped()) return;
    songs_ = DataDir().parent_path() / "songs";
    fs::create_directories(songs_);
    // The browser starts in the home folder.
    if (const char* home = std::getenv("HOME")) home_ = home;
    setenv("HOME", songs_.c_str(), 1);
    fs::create_directories(DataDir());
    std::ofstream(DataDir() / SettingsFile::FILE_NAME) << "music_folder = " << songs_.string() << "\n";
  }
  void TearDown() override {
    if (home_) setenv("HOME", home_->c_str(), 1);
    WindowScriptTest::TearDown();
  }

  std::string Mp3(const std::string& name) {
    const fs::path path = songs_ / name;
    std::string error;
    const bool mp3 = CanWriteAudioFormat(AudioFileFormat::Mp3, 44100, 2);
    EXPECT_TRUE(WriteAudioFile(ClickTrack(20, 0.5), path, mp3 ? AudioFileFormat::Mp3 : AudioFileFormat::Wav16, &error))
        << error;
    return path.string();
  }

  MusicListUI* List() { return Find<MusicListUI>(); }
  // The MY MUSIC rows as "title|points", in list order.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    MusicListUI* list = List();
    if (!list || !list->goOwnMusic->activeInHierarchy()) return rows;
    for (std::size_t i = 0; i < list->tfParent2->childCount(); ++i) {
      GameObject* child = list->tfParent2->GetChild(i);
      if (auto* item = child->GetComponent<LocalItemUI>(); item && child->activeInHierarchy())
        rows.push_back(item->title->text + "|" + item->point->text);
    }
    return rows;
  }
  LocalItemUI* RowTitled(const std::string& title) {
    LocalItemUI* found = nullptr;
    engine().ForEachObject([&](GameObject& o) {
      if (auto* item = o.GetComponent<LocalItemUI>(); item && o.activeInHierarchy() && item->info.title == title)
        found = item;
    });
    return found;
  }
  // The genre bar's first tab.
  void ClickMyMusicTab() { Click(Find<AutoSelectGenal>()->tfs[0]->gameObject()); }
  int IndexOfEntry(const std::string& name) {
    const FileBrowserPanel* browser = Find<FileBrowserPanel>();
    if (!browser) return -1;
    const auto& entries = browser->Model()->Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].name == name) return static_cast<int>(i);
    return -1;
  }

  fs::path songs_;
  std::optional<std::string> home_;
};

TEST_F(OwnMusicWindowTest, ImportByCommandDropAndBrowserThenPlayOnHardAndSeeTheBest) {
  const std::string cliSong = Mp3("Command Line.mp3");
  const std::string droppedSong = Mp3("Dropped.mp3");
  const std::string browsedSong = Mp3("Browsed.mp3");

  // The command line writes the player's store; the game then opens it.
  PlayerPrefs::Close();
  const test::CommandRun imported = test::RunApp({"--data-dir", DataDir().string(), "import", cliSong});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  PlayerPrefs::Open(PlayerPrefs::DefaultPath());
  HandleJson::Unload();
  PlayerPrefs::SetInt(PrefsKey::FirstLogin, 0);  // a returning player: home opens on the map
  PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN_DATE, LocalDate());  // who took today's reward
  PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN, LocalDayOfMonth());

  std::optional<AutoplayBot> bot;
  int hardChosen = -1;
  const std::string failed = Run(
      {
          {"song map", [this] { return InScene(HOME_SCENE) && PanelShown("MusicMapUIPnl") && Find<AutoSelectGenal>(); },
           [this] { ClickMyMusicTab(); }},
          {"the command line's song", [this] { return Rows() == std::vector<std::string>{"Command Line|--"}; },
           [droppedSong] {
             Shot("own-music-tab");
             Input::InjectDroppedFile(droppedSong);
           }},
          {"the dropped song", [this] { return Rows().size() == 2; },
           [this] { Click(List()->btnUploadVideo->gameObject()); }},
          // A look into the music folder, closed again.
          {"storage chooser for the music folder", [this] { return Find<SelectorDisk>() != nullptr; },
           [this] { Click(Find<SelectorDisk>()->gameObject()->FindChild("Box")->FindChild("SdCard")); }},
          {"music folder list", [this] { return Find<SdCardPanel>() && Find<SdCardPanel>()->Items().size() == 3; },
           [this] {
             Shot("music-folder");
             Click(Find<SdCardPanel>()->gameObject()->FindChild("Box")->FindChild("Close"));
           }},
          {"music folder closed", [this] { return !Find<SdCardPanel>(); },
           [this] { Click(List()->btnUploadVideo->gameObject()); }},
          {"storage chooser", [this] { return Find<SelectorDisk>() != nullptr; },
           [this] {
             Shot("storage-chooser");
             Click(Find<SelectorDisk>()->gameObject()->FindChild("Box")->FindChild("PrimaryDisk"));
           }},
          {"file browser", [this] { return Find<FileBrowserPanel>() != nullptr; }, [] { Shot("file-browser"); }},
          // Down until the song is selected, then Enter, as with the keyboard.
          {"browser on the song",
           [this] {
             const FileBrowserPanel* browser = Find<FileBrowserPanel>();
             return browser && browser->Model()->Selected() == IndexOfEntry("Browsed.mp3");
           },
           [] { PressKey(Key::Enter); },
           [] { PressKey(Key::Down); }},
          {"the browsed song", [this] { return Rows().size() == 3 && RowTitled("Browsed"); },
           [this] {
             Shot("own-music-three");
             Click(RowTitled("Browsed")->gameObject()->FindChild("Play"));
           }},
          {"difficulty picker", [this] { return Find<SelectorCustomLevel>() != nullptr; },
           [this] {
             Shot("difficulty-picker");
             Click(Find<SelectorCustomLevel>()->gameObject()->FindChild("Box")->FindChild("Level3"));
           }},
          {"own play", [] { return InScene(GameManager::INGAME_SCENE); },
           [&bot, &hardChosen] {
             hardChosen = static_cast<int>(GameManager::GetInstance()->CustomLevel);
             bot.emplace(1.0, 5, Vec2{1280, 720});
             bot->Touch();
           }},
          {"points scored",
           [] { return NoteController::GetInstance() && GameManager::GetInstance()->GetPlayerPoint() > 0; },
           [&bot] {
             Shot("own-play");
             bot.reset();
             GameEventManager::OnPlayerDie.Invoke();  // the last heart goes
           },
           [&bot] {
             if (bot) bot->Touch();
           }},
          // Escape through whatever the end of the play shows, until home.
          {"home again", [this] { return InScene(HOME_SCENE) && PanelShown("MusicMapUIPnl"); },
           [this] { ClickMyMusicTab(); }, [] { PressKey(Key::Escape); }},
          {"best points in the tab",
           [this, browsedSong] {
             const int best = HandleJson::GetScoreByPath("file://" + browsedSong);
             LocalItemUI* row = RowTitled("Browsed");
             return best > 0 && row && row->point->text == GameExtend::ToMoney(best);
           },
           [] { Shot("own-music-best"); }},
      },
      [this, &bot] {
        if (bot && InScene(GameManager::INGAME_SCENE)) bot->Step(engine());
      });
  EXPECT_EQ(failed, "");
  EXPECT_EQ(hardChosen, static_cast<int>(CustomLevel::Hard));
}

}  // namespace
}  // namespace vt
