/*
 * Exercises a renderer that keeps a list of draw calls instead of producing pixels, which lets
 * other tests ask what was drawn. Clear begins a new list with itself as the first entry, and
 * Calls, CallsOf and Texts read that list. Images are ids with a size, and failed creation or
 * loading gives an empty id.
 */
#include "platform/render/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"

namespace vt {
namespace {

TEST(HeadlessRendererTest, RecordsOneFrameOfCallsInOrder) {
  HeadlessRenderer r(800, 600);
  r.Clear({1, 2, 3, 255});
  r.FillRect({10, 20, 30, 40}, {255, 0, 0, 255});
  r.FillCircle({100, 100}, 10, {0, 255, 0, 255}, BlendMode::Additive);
  r.DrawText("SPEED UP", {400, 50}, {20, {}, TextAlign::Center});
  r.DrawImage(ImageId{7}, {0, 0, 64, 64});
  ASSERT_EQ(r.Calls().size(), 5u);
  EXPECT_EQ(r.Calls()[0].kind, DrawKind::Clear);
  EXPECT_EQ(r.Calls()[1].kind, DrawKind::Rect);
  EXPECT_EQ(r.Calls()[2].kind, DrawKind::Circle);
  EXPECT_EQ(r.Calls()[2].blend, BlendMode::Additive);
  // The circle is recorded by its bounding box: centre 100 less radius 10 gives a left edge of 90.
  EXPECT_FLOAT_EQ(r.Calls()[2].rect.x, 90);
  EXPECT_EQ(r.Texts(), std::vector<std::string>{"SPEED UP"});
  EXPECT_EQ(r.CallsOf(DrawKind::Image).at(0).image, ImageId{7});

  // Centred text sits around its x.
  const DrawCall text = r.CallsOf(DrawKind::Text).at(0);
  EXPECT_NEAR(text.rect.x + text.rect.w / 2, 400, 1e-3);

  r.Clear({});
  EXPECT_EQ(r.Calls().size(), 1u);
  EXPECT_TRUE(r.Texts().empty());
}

TEST(HeadlessRendererTest, WideScriptsMeasureWiderThanLatin) {
  HeadlessRenderer r;
  TextStyle style{20};
  // At size 20 a narrow character counts 11 and a Hangul one the full 20, so two make 22 or 40.
  EXPECT_FLOAT_EQ(r.MeasureText("ab", style).x, 22);
  EXPECT_FLOAT_EQ(r.MeasureText("Пр", style).x, 22);  // counted by characters, not bytes
  EXPECT_FLOAT_EQ(r.MeasureText("안녕", style).x, 40);
  EXPECT_FLOAT_EQ(r.MeasureText("", style).x, 0);
}

TEST(HeadlessRendererTest, ImagesGetIdsAndBadOnesNone) {
  HeadlessRenderer r;
  // 4 by 3 pixels at four bytes each is 48 bytes; the 4 by 4 image below would need 64.
  std::vector<std::uint8_t> pixels(4 * 3 * 4, 255);
  ImageId drawn = r.CreateImage(4, 3, pixels);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(r.ImageSize(drawn).x, 4);
  EXPECT_EQ(r.ImageSize(drawn).y, 3);
  EXPECT_TRUE(r.UpdateImage(drawn, pixels));
  EXPECT_FALSE(r.UpdateImage(drawn, std::span(pixels).first(8)));

  ScopedLogCapture log;
  EXPECT_FALSE(r.CreateImage(4, 4, pixels));  // buffer too small
  EXPECT_FALSE(r.CreateImage(0, 3, {}));
  EXPECT_FALSE(r.LoadImage("/no/such/image.png"));
  EXPECT_TRUE(log.Contains("/no/such/image.png"));

  auto file = std::filesystem::temp_directory_path() / "vt_headless_image.png";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // loading. Its content is no real image, yet it gets an id.
  std::ofstream(file) << "x";
  ImageId loaded = r.LoadImage(file.string());
  EXPECT_TRUE(loaded);
  EXPECT_EQ(r.LoadImage(file.string()), loaded);  // cached by path
  EXPECT_NE(loaded, drawn);
  std::filesystem::remove(file);
}

TEST(HeadlessRendererTest, ScreenshotFailsLoudly) {
  HeadlessRenderer r;
  ScopedLogCapture log;
  EXPECT_FALSE(r.SaveScreenshot("/tmp/never.png"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace vt
