// The pictures of real frames, read back pixel by pixel: the home bar's
// avatar and icons in a short window, and the end of a play's reward strip
// and aircraft offer at 800x600. A picture that is not drawn leaves the flat
// fill of its place, a handful of colours; a drawn one has many.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/RunCommand.h"
#include "support/ScreenshotPixels.h"
#include "support/Xvfb.h"

namespace vt {
namespace {

// Distinct colours in the square of half-side `r` around (x, y).
std::size_t ColoursAround(const test::Pixels& shot, int x, int y, int r) {
  std::set<std::uint32_t> colours;
  for (int j = y - r; j <= y + r; ++j)
    for (int i = x - r; i <= x + r; ++i)
      if (i >= 0 && j >= 0 && i < shot.width && j < shot.height)
        colours.insert(shot.At(i, j));
  return colours.size();
}

struct Place {
  const char* what;
  int x, y, r;  // output pixels of the frame's size
};

// Where the pictures stand: the reference layout (1280x720) scaled by
// height, as both sizes are narrower than 16:9 allows for.
TEST(PicturesWindowTest, TheHomeBarsPicturesShowInAShortWindow) {
  test::ScopedXvfb xvfb(1024, 768);
  if (!xvfb.Started()) GTEST_SKIP() << xvfb.Problem();
  test::ScopedTempDir dir("vt-pictures");
  const auto png = dir.path() / "home.png";
  const test::CommandRun run =
      test::RunApp({"--data-dir", (dir.path() / "data").string(), "--width", "800", "--height", "400",
                    "--screenshot", png.string(), "--after", "3", "--quit-after", "3.5"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const test::Pixels shot = test::ReadPng(png);
  ASSERT_EQ(shot.width, 800);
  ASSERT_EQ(shot.height, 400);
  const Place places[] = {{"avatar", 84, 53, 9},   {"daily", 488, 47, 6}, {"quests", 534, 47, 6},
                          {"spin", 580, 47, 6},    {"shop", 625, 47, 6}};
  for (const Place& p : places)
    EXPECT_GT(ColoursAround(shot, p.x, p.y, p.r), 12u) << p.what << " is not drawn";
}

TEST(PicturesWindowTest, TheEndOfPlaysPicturesShowAt800x600) {
  test::ScopedXvfb xvfb(1024, 768);
  if (!xvfb.Started()) GTEST_SKIP() << xvfb.Problem();
  test::ScopedTempDir out("vt-pictures");
  test::ScopedTempDir home("vt-pictures-home");
  const test::CommandRun run =
      test::RunApp({"screens", "--out", out.path().string(), "--width", "800", "--height", "600", "--only",
                    "play-end-rewards,play-end-offer"},
                   {{"HOME", home.path().string()}, {"XDG_DATA_HOME", (home.path() / "data").string()}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const test::Pixels rewards = test::ReadPng(test::ShotOf(out.path(), "play-end-rewards"));
  const test::Pixels offer = test::ReadPng(test::ShotOf(out.path(), "play-end-offer"));
  ASSERT_EQ(rewards.width, 800);
  ASSERT_EQ(offer.height, 600);
  EXPECT_GT(ColoursAround(rewards, 683, 478, 12), 12u) << "the 3-star strip's gem is not drawn";
  EXPECT_GT(ColoursAround(rewards, 346, 481, 12), 12u) << "the star store's aircraft is not drawn";
  // The offered aircraft is the model the shop shows, a gold wing on its frame.
  EXPECT_GT(ColoursAround(offer, 400, 245, 24), 12u) << "the offered aircraft is not drawn";
}

}  // namespace
}  // namespace vt
