#include "ui/art/ItemArt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/HeadlessRenderer.h"
#include "ui/art/ArtCache.h"
#include "ui/scene/PlayOverlay.h"

namespace vt {
namespace {

constexpr int kSize = 64;

// Mean absolute difference per channel, 0..255.
double Difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(int(a[i]) - int(b[i]));
  return sum / static_cast<double>(a.size());
}

double OpaqueShare(const std::vector<std::uint8_t>& rgba) {
  std::size_t opaque = 0;
  for (std::size_t i = 3; i < rgba.size(); i += 4) opaque += rgba[i] > 128 ? 1 : 0;
  return static_cast<double>(opaque) / static_cast<double>(rgba.size() / 4);
}

TEST(ItemArt, NamesSayTheKindAndNumber) {
  struct Case {
    const char* name;
    ArtKind kind;
    int number;
  };
  const Case cases[] = {{"aircraft/3", ArtKind::AirCraft, 3},   {"glint/12", ArtKind::Glint, 12},
                        {"crosshair/1", ArtKind::CrossHair, 1}, {"background/21", ArtKind::Theme, 21},
                        {"cover/5", ArtKind::Cover, 5},         {"avatar/7", ArtKind::Avatar, 7},
                        {"quest/10", ArtKind::Quest, 10},       {"spin/2", ArtKind::Spin, 2},
                        {"reward/7", ArtKind::Reward, 7},       {"glass_break", ArtKind::GlassBreak, 0},
                        {"hint/hand", ArtKind::Hint, 0},       {"theme/22", ArtKind::Theme, 22},
                        {"item/3", ArtKind::Unknown, 3},        {"", ArtKind::Unknown, 0},
                        {"cover/", ArtKind::Cover, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ArtKindOfName(c.name), c.kind) << c.name;
    EXPECT_EQ(ArtNumberOfName(c.name), c.number) << c.name;
  }
}

TEST(ItemArt, EveryKindPaintsTheWholePictureTheSameEveryTime) {
  for (const char* name : {"aircraft/1", "glint/1", "crosshair/2", "node/3", "background/2", "avatar/4",
                           "cover/1", "reward/3", "spin/5", "quest/9", "hint/hand", "glass_break", "item/99", "no-such"}) {
    auto first = DrawArtRGBA(name, kSize);
    ASSERT_EQ(first.size(), std::size_t{kSize * kSize * 4}) << name;
    EXPECT_GT(OpaqueShare(first), 0.02) << name << " draws next to nothing";
    EXPECT_EQ(first, DrawArtRGBA(name, kSize)) << name;
  }
  // An item picture of unknown kind still gets a neutral tile, never a hole.
  EXPECT_GT(OpaqueShare(DrawArtRGBA("item/99", kSize)), 0.8);
  // A nonsense size is raised to one pixel instead of failing.
  EXPECT_EQ(DrawArtRGBA("aircraft/1", 0).size(), 4u);
}

// The designs of one kind, in the same colours, must still differ in shape.
TEST(ItemArt, DesignsOfOneKindDifferInShapeAlone) {
  struct Kind {
    ArtKind kind;
    int designs;
  };
  for (Kind k : {Kind{ArtKind::AirCraft, 6}, Kind{ArtKind::NodeSkin, 6}, Kind{ArtKind::Theme, 4},
                 Kind{ArtKind::Avatar, 8}, Kind{ArtKind::Quest, 12}}) {
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int v = 0; v < k.designs; ++v) {
      ArtSpec look;
      look.kind = k.kind;
      look.variant = v;
      pictures.push_back(DrawArtRGBA("item/1", kSize, look));
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
      for (std::size_t j = i + 1; j < pictures.size(); ++j)
        EXPECT_GT(Difference(pictures[i], pictures[j]), 6.0)
            << "kind " << static_cast<int>(k.kind) << " designs " << i << " and " << j << " look alike";
  }
}

TEST(ItemArt, CoversShowTheirGenreAndTitle) {
  auto cover = [](ArtGenre genre, const char* title) {
    ArtSpec look;
    look.kind = ArtKind::Cover;
    look.genre = genre;
    look.label = title;
    look.variant = 0;
    return DrawArtRGBA("cover/1", kSize, look);
  };
  EXPECT_GT(Difference(cover(ArtGenre::Piano, "Neon"), cover(ArtGenre::Rock, "Neon")), 6.0);
  EXPECT_GT(Difference(cover(ArtGenre::Pop, "Neon"), cover(ArtGenre::Pop, "Velvet")), 2.0);
  // The initial is what counts: titles with the same first letter share it.
  EXPECT_EQ(cover(ArtGenre::Pop, "Sugar"), cover(ArtGenre::Pop, "  sky"));
}

// Counts the images made on a headless renderer.
struct CountingRenderer : Renderer {
  HeadlessRenderer inner;
  int created = 0;
  Vec2 OutputSize() const override { return inner.OutputSize(); }
  void Clear(Color c) override { inner.Clear(c); }
  void DrawTriangles(std::span<const Vertex2D> v, ImageId i, BlendMode b) override { inner.DrawTriangles(v, i, b); }
  ImageId LoadImage(const std::string& path) override { return inner.LoadImage(path); }
  ImageId CreateImage(int w, int h, std::span<const std::uint8_t> rgba) override {
    ++created;
    EXPECT_EQ(rgba.size(), static_cast<std::size_t>(w * h * 4));
    return inner.CreateImage(w, h, rgba);
  }
  bool UpdateImage(ImageId i, std::span<const std::uint8_t> rgba) override { return inner.UpdateImage(i, rgba); }
  Vec2 ImageSize(ImageId i) const override { return inner.ImageSize(i); }
  void DrawText(std::string_view t, Vec2 p, const TextStyle& s) override { inner.DrawText(t, p, s); }
  Vec2 MeasureText(std::string_view t, const TextStyle& s) override { return inner.MeasureText(t, s); }
  bool SaveScreenshot(const std::string& path) override { return inner.SaveScreenshot(path); }
};

TEST(ArtCache, DrawsEachNameOnceForEachRenderer) {
  ArtCache cache(32);
  ArtSpec ruby;
  ruby.kind = ArtKind::NodeSkin;
  ruby.variant = 1;
  cache.SetSpec("item/12", ruby);
  ASSERT_NE(cache.FindSpec("item/12"), nullptr);
  EXPECT_EQ(cache.FindSpec("item/13"), nullptr);

  CountingRenderer first;
  ImageId gem = cache.Get(first, "item/12");
  EXPECT_TRUE(gem);
  EXPECT_EQ(cache.Get(first, "item/12"), gem);
  EXPECT_NE(cache.Get(first, "aircraft/2"), gem);
  EXPECT_EQ(first.created, 2);
  EXPECT_EQ(first.ImageSize(gem).x, 32.0f);

  CountingRenderer second;  // a new window: its own images
  cache.Get(second, "item/12");
  EXPECT_EQ(second.created, 1);
  EXPECT_EQ(cache.imageCount(), 1u);
}

TEST(PlayOverlay, FormatsPointsWithThousandsSeparators) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {12480, "12,480"}, {1234567, "1,234,567"}, {-1500, "-1,500"}};
  for (auto [points, text] : cases) EXPECT_EQ(PlayOverlay::FormatPoints(points), text);
}

TEST(PlayOverlay, ShowsScoreComboHeartsAndBanner) {
  HeadlessRenderer r(1280, 720);
  auto fullHearts = [&r] {
    int circles = 0;
    for (const DrawCall& c : r.CallsOf(DrawKind::Circle))
      if (c.color == (Color{255, 60, 200, 255})) ++circles;
    return circles / 2;  // two lobes a heart
  };
  auto shows = [&r](const std::string& text) {
    for (const std::string& t : r.Texts())
      if (t == text) return true;
    return false;
  };
  r.Clear({});
  PlayOverlay::Draw(r, 12480, 24, 2, 0.5f, "ENDLESS MODE");
  EXPECT_TRUE(shows("12,480"));
  EXPECT_TRUE(shows("x24 COMBO"));
  EXPECT_TRUE(shows("ENDLESS MODE"));
  EXPECT_EQ(fullHearts(), 2);

  r.Clear({});
  PlayOverlay::Draw(r, 0, 1, 7, 2.0f, "");  // out-of-range values are held to the readout's bounds
  EXPECT_FALSE(shows("x1 COMBO"));
  EXPECT_EQ(fullHearts(), 3);
  std::size_t texts = r.Texts().size();
  r.Clear({});
  PlayOverlay::Draw(r, 0, 1, -2, -1.0f, "");
  EXPECT_EQ(fullHearts(), 0);
  EXPECT_EQ(r.Texts().size(), texts);
}

}  // namespace
}  // namespace vt
