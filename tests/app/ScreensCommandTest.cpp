// `vantorel screens` under a private X server: the chosen screens are opened
// in the real window and each is written as a PNG named after it, with
// something drawn on it; the player's data dir is left alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ScreenTour.h"
#include "support/RunCommand.h"
#include "support/ScreenshotPixels.h"
#include "support/Xvfb.h"

namespace vt {
namespace {

TEST(ScreensCommandTest, WritesAPictureOfEachChosenScreen) {
  test::ScopedXvfb xvfb(1024, 768);
  if (!xvfb.Started()) GTEST_SKIP() << xvfb.Problem();
  test::ScopedTempDir out("vt-screens");
  test::ScopedTempDir home("vt-screens-home");
  const test::CommandRun run =
      test::RunApp({"screens", "--out", out.path().string(), "--width", "800", "--height", "600", "--lang", "de",
                    "--only", "title,setting,songs-popular"},
                   {{"HOME", home.path().string()}, {"XDG_DATA_HOME", (home.path() / "data").string()}});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  for (const char* screen : {"title", "setting", "songs-popular"}) {
    SCOPED_TRACE(screen);
    const std::filesystem::path png = test::ShotOf(out.path(), screen);
    ASSERT_FALSE(png.empty()) << run.out;
    // A drawn screen of panels and text compresses far worse than a blank one.
    EXPECT_GT(std::filesystem::file_size(png), 20000u);
  }
  // Only what was asked for, and nothing saved where the player's data would go.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path()), {}), 3);
  EXPECT_FALSE(std::filesystem::exists(home.path() / "data" / "vantorel" / "settings.db"));
}

TEST(ScreensCommandTest, RefusesAnUnknownLanguage) {
  test::ScopedXvfb xvfb(640, 480);
  if (!xvfb.Started()) GTEST_SKIP() << xvfb.Problem();
  test::ScopedTempDir out("vt-screens");
  const test::CommandRun run = test::RunApp({"screens", "--out", out.path().string(), "--lang", "Klingon"});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("Klingon"), std::string::npos) << run.err;
}

TEST(ScreenFileNameTest, NamesReadAsWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"MusicMapUIPnl", "music-map"}, {"ChampionsLeagueUIPnl2", "champions-league"}, {"Quests Panel", "quests"},
      {"ALL_SONGS", "all-songs"},     {"MusicFolderPanel", "music-folder"},             {"Spin (free)", "spin-free"},
      {"UIPanel", "ui"},              {"  ", "screen"}};
  for (auto [name, file] : cases) EXPECT_EQ(ScreenFileName(name), file) << name;
}

}  // namespace
}  // namespace vt
