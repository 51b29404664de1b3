#include "ui/CatalogueArt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "data/Catalogue.h"
#include "data/CatalogueLoader.h"

namespace vt {
namespace {

double Difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(int(a[i]) - int(b[i]));
  return sum / static_cast<double>(a.size());
}

// The authored catalogue (song files are not needed for its pictures).
struct CatalogueArtTest : ::testing::Test {
  std::unique_ptr<GameDataScriptable> data;
  void SetUp() override {
    auto result = LoadCatalogue(CatalogueDir(), {});
    ASSERT_TRUE(result.data) << (result.problems.empty() ? "" : result.problems[0].ToString());
    data = std::move(result.data);
  }
};

TEST_F(CatalogueArtTest, EveryPictureTheCatalogueNamesHasItsSpec) {
  ArtCache cache;
  RegisterCatalogueArt(*data, cache);
  auto kindOf = [&](const std::string& name) {
    const ArtSpec* look = cache.FindSpec(name);
    return look ? look->kind : ArtKind::Unknown;
  };
  for (const auto& a : data->airCraftShips) {
    EXPECT_EQ(kindOf(a->icon.name), ArtKind::AirCraft);
    EXPECT_EQ(kindOf(a->SprAirCraftShip.name), ArtKind::AirCraft);
    EXPECT_EQ(kindOf(a->SprGlintFx.name), ArtKind::Glint);
    EXPECT_EQ(kindOf(a->SprCrossHair.name), ArtKind::CrossHair);
  }
  for (const auto& n : data->nodesSkin) EXPECT_EQ(kindOf(n->icon.name), ArtKind::NodeSkin);
  for (const auto& t : data->themes) {
    EXPECT_EQ(kindOf(t->icon.name), ArtKind::Theme);
    EXPECT_EQ(kindOf(t->textureBG.name), ArtKind::Theme);
    // The theme's own sky and lane colours.
    EXPECT_EQ(cache.FindSpec(t->textureBG.name)->tertiary, ArtRgb(t->skyTop));
  }
  for (const auto& a : data->avatars) EXPECT_EQ(kindOf(a->icon.name), ArtKind::Avatar);
  for (const auto& s : data->ListSong) {
    EXPECT_EQ(kindOf(s.imgCover.name), ArtKind::Cover);
    EXPECT_EQ(cache.FindSpec(s.imgCover.name)->label, s.title);
  }
  for (const auto& r : data->itemsLogin) EXPECT_EQ(kindOf(r.icon.name), ArtKind::Reward);
  for (const auto& g : data->gifts) EXPECT_EQ(kindOf(g.icon.name), ArtKind::Spin);
  for (const auto& q : data->quests) EXPECT_EQ(kindOf(q.icon.name), ArtKind::Quest);
}

// Each item, cover and avatar must be told apart from every other of its kind.
TEST_F(CatalogueArtTest, PicturesOfOneKindAreDistinct) {
  // One picture per record: an aircraft's shop icon and its ship are the same picture.
  auto sameRecord = [](const ArtSpec& a, const ArtSpec& b) {
    return a.variant == b.variant && a.primary == b.primary && a.secondary == b.secondary && a.label == b.label;
  };
  std::map<ArtKind, std::vector<std::pair<std::string, std::vector<std::uint8_t>>>> byKind;
  std::map<ArtKind, std::vector<ArtSpec>> seen;
  for (const auto& [name, look] : CatalogueArtSpecs(*data)) {
    if (look.kind == ArtKind::Glint) continue;  // glints are plain light streaks by design
    bool repeat = false;
    for (const ArtSpec& other : seen[look.kind]) repeat = repeat || sameRecord(look, other);
    if (repeat) continue;
    seen[look.kind].push_back(look);
    byKind[look.kind].emplace_back(name, DrawArtRGBA(name, 64, look));
  }
  for (const auto& [kind, pictures] : byKind) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      for (std::size_t j = i + 1; j < pictures.size(); ++j) {
        EXPECT_GT(Difference(pictures[i].second, pictures[j].second), 4.0)
            << pictures[i].first << " and " << pictures[j].first << " look alike";
      }
    }
  }
}

}  // namespace
}  // namespace vt
