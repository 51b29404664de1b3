// Which folder the music-folder import list reads: the setting, else the
// desktop's XDG Music folder, else ~/Music.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "SongFiles.h"
#include "core/SettingsFile.h"
#include "music/MusicFolder.h"

namespace vt {
namespace {
namespace fs = std::filesystem;

TEST(MusicFolder, UserDirsLinesNameTheMusicFolder) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n", "/home/ada/Musik"},
      {"  XDG_MUSIC_DIR=\"/srv/tunes\"\r\n", "/srv/tunes"},
      {"# XDG_MUSIC_DIR=\"$HOME/Old\"\n", ""},
      {"XDG_MUSIC_DIR=\"$HOME/\"\n", ""},  // the desktop's way of saying none
      {"XDG_MUSIC_DIR=\"\"\n", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MusicDirOfUserDirs(c.text, "/home/ada"), fs::path(c.expected));
  }
}

class MusicFolderEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    Keep("HOME", home_);
    Keep("XDG_CONFIG_HOME", config_);
    setenv("HOME", files.dir().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
  }
  void TearDown() override {
    Restore("HOME", home_);
    Restore("XDG_CONFIG_HOME", config_);
  }
  static void Keep(const char* name, std::optional<std::string>& into) {
    if (const char* v = getenv(name)) into = v;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  testing::SongFiles files;
  std::optional<std::string> home_, config_;
};

TEST_F(MusicFolderEnv, TheSettingWinsThenTheDesktopsFolderThenMusic) {
  const fs::path home = files.dir();
  EXPECT_EQ(DesktopMusicFolder(SettingsFile::Parse("")), home / "Music");

  fs::create_directories(home / ".config");
  std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_MUSIC_DIR=\"$HOME/Tunes\"\n";
  EXPECT_EQ(DesktopMusicFolder(SettingsFile::Parse("")), home / "Tunes");

  EXPECT_EQ(DesktopMusicFolder(SettingsFile::Parse("music_folder = ~/Songs\n")), home / "Songs");
  EXPECT_EQ(DesktopMusicFolder(SettingsFile::Parse("music_folder = /mnt/card\n")), fs::path("/mnt/card"));
}

}  // namespace
}  // namespace vt
