#include "ui/CatalogueArt.h"

#include <array>
#include <set>

namespace vt {
namespace {

class Specs {
 public:
  void Add(const std::string& name, const ArtSpec& look) {
    if (name.empty() || !seen_.insert(name).second) return;
    list_.emplace_back(name, look);
  }
  std::vector<std::pair<std::string, ArtSpec>> Take() { return std::move(list_); }

 private:
  std::set<std::string> seen_;
  std::vector<std::pair<std::string, ArtSpec>> list_;
};

ArtSpec MakeLook(ArtKind kind, int variant, unsigned primary, unsigned secondary, unsigned tertiary = 0x0b0724) {
  ArtSpec s;
  s.kind = kind;
  s.variant = variant;
  s.primary = ArtRgb(primary);
  s.secondary = ArtRgb(secondary);
  s.tertiary = ArtRgb(tertiary);
  return s;
}

// Cover colours cycle through a palette so songs of one genre still differ.
constexpr std::array<std::pair<unsigned, unsigned>, 8> kCoverColours{{{0x40e6ff, 0xff3cc8},
                                                                       {0xff6b9d, 0x7c4dff},
                                                                       {0xb2ff59, 0x00bfa5},
                                                                       {0x90caf9, 0x5c6bc0},
                                                                       {0xffd54f, 0xff7043},
                                                                       {0xff80ab, 0xffca28},
                                                                       {0x69f0ae, 0x40c4ff},
                                                                       {0xff5252, 0xffab40}}};

}  // namespace

std::vector<std::pair<std::string, ArtSpec>> CatalogueArtSpecs(const GameDataScriptable& data) {
  Specs specs;
  for (std::size_t i = 0; i < data.airCraftShips.size(); ++i) {
    const AirCraftShopInfo& a = *data.airCraftShips[i];
    ArtSpec s = MakeLook(ArtKind::AirCraft, static_cast<int>(i), a.bodyColor, a.accentColor);
    specs.Add(a.icon.name, s);
    specs.Add(a.SprAirCraftShip.name, s);
    s.kind = ArtKind::Glint;
    specs.Add(a.SprGlintFx.name, s);
    s.kind = ArtKind::CrossHair;
    specs.Add(a.SprCrossHair.name, s);
  }
  for (std::size_t i = 0; i < data.nodesSkin.size(); ++i) {
    const NodeItemInfo& n = *data.nodesSkin[i];
    specs.Add(n.icon.name, MakeLook(ArtKind::NodeSkin, static_cast<int>(i), n.nodeColor, n.glowColor));
  }
  for (std::size_t i = 0; i < data.themes.size(); ++i) {
    const ThemeInfo& t = *data.themes[i];
    ArtSpec s = MakeLook(ArtKind::Theme, static_cast<int>(i), t.laneColor, t.skyBottom, t.skyTop);
    specs.Add(t.icon.name, s);
    specs.Add(t.textureBG.name, s);
    specs.Add(t.prefabTheme, s);  // the scenery the play lines the track with
  }
  for (std::size_t i = 0; i < data.avatars.size(); ++i) {
    specs.Add(data.avatars[i]->icon.name, MakeLook(ArtKind::Avatar, static_cast<int>(i), 0xffffff, 0xffffff));
  }
  for (std::size_t i = 0; i < data.ListSong.size(); ++i) {
    const SongItemInfo& song = data.ListSong[i];
    auto [a, b] = kCoverColours[i % kCoverColours.size()];
    ArtSpec s = MakeLook(ArtKind::Cover, song.id, a, b);
    s.label = song.title;
    s.genre = static_cast<ArtGenre>(static_cast<int>(song.genre));
    if (song.genre == MusicGenre::All || song.genre == MusicGenre::MyMusic) s.genre = ArtGenre::None;
    specs.Add(song.imgCover.name, s);
  }
  for (const ItemLoginRewardInfo& r : data.itemsLogin) {
    ArtSpec s = MakeLook(ArtKind::Reward, static_cast<int>(r.day), 0xffc83c, 0x7c4dff);
    s.amount = r.number;
    if (r.haveItem) s.label = "gift";
    specs.Add(r.icon.name, s);
  }
  for (std::size_t i = 0; i < data.gifts.size(); ++i) {
    const GiftSpinInfo& g = data.gifts[i];
    ArtSpec s = MakeLook(ArtKind::Spin, static_cast<int>(i), 0xffc83c, 0xffffff);
    s.amount = g.rewardCoin;
    s.label = g.nameType;
    specs.Add(g.icon.name, s);
  }
  for (const QuestInfo& q : data.quests) {
    specs.Add(q.icon.name, MakeLook(ArtKind::Quest, static_cast<int>(q.Type), 0xffffff, 0xffffff));
  }
  specs.Add("glass_break", MakeLook(ArtKind::GlassBreak, 0, 0xd2f0ff, 0xffffff));
  specs.Add("hint/hand", MakeLook(ArtKind::Hint, 0, 0xffffff, 0xffffff));
  return specs.Take();
}

void RegisterCatalogueArt(const GameDataScriptable& data, ArtCache& cache) {
  for (const auto& [name, look] : CatalogueArtSpecs(data)) cache.SetSpec(name, look);
}

}  // namespace vt
