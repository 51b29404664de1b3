#include "data/CatalogueLoader.h"

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/audio/AudioClip.h"

namespace vt {
namespace {

using nlohmann::json;

class Reader {
 public:
  Reader(std::string file, std::vector<CatalogueProblem>& problems) : file_(std::move(file)), problems_(problems) {}

  void Problem(const std::string& entry, const std::string& message) { problems_.push_back({file_, entry, message}); }

  // Typed field access that records a problem instead of throwing.
  template <typename T>
  std::optional<T> Field(const json& obj, const char* name, const std::string& entry, bool required = true) {
    auto it = obj.find(name);
    if (it == obj.end()) {
      if (required) Problem(entry, std::string("missing field \"") + name + "\"");
      return std::nullopt;
    }
    try {
      return it->get<T>();
    } catch (const json::exception&) {
      Problem(entry, std::string("field \"") + name + "\" has the wrong type");
      return std::nullopt;
    }
  }

  template <typename T>
  T FieldOr(const json& obj, const char* name, const std::string& entry, T fallback) {
    return Field<T>(obj, name, entry, false).value_or(std::move(fallback));
  }

  const std::string& file() const { return file_; }

 private:
  std::string file_;
  std::vector<CatalogueProblem>& problems_;
};

std::optional<UnlockInfo> ReadUnlock(Reader& r, const json& obj, const std::string& entry) {
  auto it = obj.find("unlock");
  if (it == obj.end() || !it->is_object()) {
    r.Problem(entry, "missing field \"unlock\"");
    return std::nullopt;
  }
  UnlockInfo info;
  auto type = r.Field<std::string>(*it, "type", entry);
  if (!type) return std::nullopt;
  if (*type == "gold") info.type = UnlockType::Gold;
  else if (*type == "video") info.type = UnlockType::Video;
  else if (*type == "cash") info.type = UnlockType::Cash;
  else {
    r.Problem(entry, "unknown unlock type \"" + *type + "\" (gold, video or cash)");
    return std::nullopt;
  }
  info.price = r.FieldOr<int>(*it, "price", entry, 0);
  if (info.price < 0) r.Problem(entry, "unlock price is negative");
  return info;
}

std::optional<SongLevel> ParseLevel(const std::string& name) {
  static const std::map<std::string, SongLevel> levels{{"Easy", SongLevel::Easy},
                                                       {"Normal", SongLevel::Normal},
                                                       {"Hard", SongLevel::Hard},
                                                       {"All", SongLevel::All},
                                                       {"Legend", SongLevel::Legend}};
  auto it = levels.find(name);
  if (it == levels.end()) return std::nullopt;
  return it->second;
}

unsigned ParseColor(Reader& r, const json& obj, const char* name, const std::string& entry, unsigned fallback) {
  auto text = r.Field<std::string>(obj, name, entry, false);
  if (!text) return fallback;
  if (text->size() != 7 || (*text)[0] != '#') {
    r.Problem(entry, std::string("colour \"") + name + "\" must look like #rrggbb");
    return fallback;
  }
  return static_cast<unsigned>(std::stoul(text->substr(1), nullptr, 16));
}

// Checks a chart text against the song's length: every plain and long node
// must end inside the song.
void CheckChart(Reader& r, const std::string& chartFile, const std::string& text, int totalFrames,
                const std::string& entry) {
  SongNodeData chart(text);
  int previous = -1;
  for (const auto& node : chart.listNode) {
    if (node.index < 0 || node.index + node.timeBySongFrame >= totalFrames) {
      std::ostringstream msg;
      msg << chartFile << ": chart index " << node.index;
      if (node.isLong) msg << " (long, " << node.timeBySongFrame << " frames)";
      msg << " is outside the song (" << totalFrames << " frames)";
      r.Problem(entry, msg.str());
      return;
    }
    if (node.index < previous) {
      r.Problem(entry, chartFile + ": chart index " + std::to_string(node.index) + " comes after " +
                           std::to_string(previous) + " (indices must ascend)");
      return;
    }
    previous = node.index;
  }
}

void ReadSongs(Reader& r, const json& root, const std::filesystem::path& folder,
               const std::filesystem::path& songsDir, GameDataScriptable& data) {
  auto songs = root.find("songs");
  if (songs == root.end() || !songs->is_array()) {
    r.Problem("catalogue", "missing list \"songs\"");
    return;
  }
  std::set<int> songIds, modeIds;
  for (const auto& js : *songs) {
    SongItemInfo song;
    auto id = r.Field<int>(js, "id", "song ?");
    std::string entry = "song " + (id ? std::to_string(*id) : std::string("?"));
    if (!id) continue;
    song.id = *id;
    if (!songIds.insert(song.id).second) r.Problem(entry, "duplicate song id " + std::to_string(song.id));
    song.title = r.Field<std::string>(js, "title", entry).value_or("");
    song.singer = r.Field<std::string>(js, "singer", entry).value_or("");
    song.fileName = r.Field<std::string>(js, "fileName", entry).value_or("");
    song.folder = r.FieldOr<std::string>(js, "folder", entry, "Music");
    if (song.fileName.find('/') != std::string::npos || song.fileName.find("..") != std::string::npos)
      r.Problem(entry, "fileName must be a plain file name");
    auto genre = r.Field<std::string>(js, "genre", entry);
    if (genre) {
      auto g = ParseMusicGenal(*genre);
      if (!g || *g == MusicGenal::All || *g == MusicGenal::MyMusic || *g == MusicGenal::None)
        r.Problem(entry, "unknown genre \"" + *genre + "\"");
      else
        song.genal = *g;
    }
    song.beatTimming = r.FieldOr<float>(js, "beatTiming", entry, 0.1f);
    song.volume = r.FieldOr<float>(js, "volume", entry, 1.f);
    song.pointPopular = r.FieldOr<int>(js, "pointPopular", entry, 0);
    song.isNewSong = r.FieldOr<bool>(js, "isNewSong", entry, false);
    song.isRemoveSong = r.FieldOr<bool>(js, "isRemoveSong", entry, false);
    song.imgCover.name = r.FieldOr<std::string>(js, "cover", entry, "cover/" + std::to_string(song.id));
    if (r.FieldOr<bool>(js, "builtIn", entry, false)) {
      song.audioClip = songsDir / song.fileName;
      std::error_code ec;
      if (!songsDir.empty() && !std::filesystem::is_regular_file(song.audioClip, ec))
        r.Problem(entry, "built-in song file " + song.audioClip.string() + " is missing (build the songs first)");
    }
    double seconds = r.Field<double>(js, "seconds", entry).value_or(0);
    int totalFrames = FramesForSeconds(seconds);

    auto modes = js.find("modes");
    if (modes == js.end() || !modes->is_array()) {
      r.Problem(entry, "missing list \"modes\"");
      continue;
    }
    if (modes->size() < 4) r.Problem(entry, "a song needs at least 4 modes, found " + std::to_string(modes->size()));
    for (const auto& jm : *modes) {
      Song mode;
      auto modeId = r.Field<int>(jm, "id", entry + " mode ?");
      std::string modeEntry = entry + " mode " + (modeId ? std::to_string(*modeId) : std::string("?"));
      if (!modeId) continue;
      mode.id = *modeId;
      if (!modeIds.insert(mode.id).second) r.Problem(modeEntry, "duplicate mode id " + std::to_string(mode.id));
      mode.scaleSpeed = r.FieldOr<float>(jm, "scaleSpeed", modeEntry, 2.f);
      auto level = r.Field<std::string>(jm, "difficulty", modeEntry);
      if (level) {
        if (auto l = ParseLevel(*level)) mode.ModeDifficult = *l;
        else r.Problem(modeEntry, "unknown difficulty \"" + *level + "\"");
      }
      if (auto unlock = ReadUnlock(r, jm, modeEntry)) mode.infoUnlock = *unlock;
      if (auto chartFile = r.Field<std::string>(jm, "chart", modeEntry, false)) {
        std::ifstream in(folder / *chartFile);
        if (!in) {
          r.Problem(modeEntry, "chart file " + *chartFile + " cannot be read");
        } else {
          std::stringstream text;
          text << in.rdbuf();
          mode.txtAssetSignNode = text.str();
          CheckChart(r, *chartFile, *mode.txtAssetSignNode, totalFrames, modeEntry);
        }
      }
      song.mode.push_back(std::move(mode));
    }
    data.ListSong.push_back(std::move(song));
  }
  if (data.ListSong.empty()) r.Problem("catalogue", "the catalogue has no song");
}

template <typename T>
void ReadCommonItem(Reader& r, const json& ji, const std::string& entry, T& item) {
  item.title = r.Field<std::string>(ji, "title", entry).value_or("");
  item.key = r.Field<std::string>(ji, "key", entry).value_or("");
  if (auto unlock = ReadUnlock(r, ji, entry)) item.infoUnlock = *unlock;
  item.icon.name = r.FieldOr<std::string>(ji, "icon", entry, "item/" + std::to_string(item.id));
  item.iconMini.name = item.icon.name;
}

void ReadItems(Reader& r, const json& root, GameDataScriptable& data) {
  auto items = root.find("items");
  if (items == root.end() || !items->is_array()) {
    r.Problem("catalogue", "missing list \"items\"");
    return;
  }
  std::set<int> ids;
  std::map<ItemKind, std::string> keyOfKind;
  std::map<std::string, ItemKind> kindOfKey;
  std::map<ItemKind, std::set<std::string>> titles;
  for (const auto& ji : *items) {
    auto id = r.Field<int>(ji, "id", "item ?");
    std::string entry = "item " + (id ? std::to_string(*id) : std::string("?"));
    if (!id) continue;
    if (!ids.insert(*id).second) r.Problem(entry, "duplicate item id " + std::to_string(*id) + " (ids are unique across all kinds)");
    auto kindName = r.Field<std::string>(ji, "kind", entry);
    if (!kindName) continue;

    EquipItemInfo* item = nullptr;
    if (*kindName == "aircraft") {
      auto a = std::make_unique<AirCraftShopInfo>();
      a->id = *id;
      ReadCommonItem(r, ji, entry, *a);
      a->SprAirCraftShip.name = "aircraft/" + std::to_string(*id);
      a->SprGlintFx.name = "glint/" + std::to_string(*id);
      a->SprCrossHair.name = "crosshair/" + std::to_string(*id);
      a->bodyColor = ParseColor(r, ji, "color", entry, a->bodyColor);
      a->accentColor = ParseColor(r, ji, "accent", entry, a->accentColor);
      item = a.get();
      data.airCraftShips.push_back(std::move(a));
    } else if (*kindName == "nodeSkin") {
      auto n = std::make_unique<NodeItemInfo>();
      n->id = *id;
      ReadCommonItem(r, ji, entry, *n);
      n->prefabNode = "node/" + std::to_string(*id);
      n->prefabFx = "nodefx/" + std::to_string(*id);
      n->nodeColor = ParseColor(r, ji, "color", entry, n->nodeColor);
      n->glowColor = ParseColor(r, ji, "accent", entry, n->glowColor);
      const std::string shape = r.FieldOr<std::string>(ji, "shape", entry, "orb");
      if (shape == "diamond") n->shape = NodeItemInfo::Shape::Diamond;
      else if (shape == "cube") n->shape = NodeItemInfo::Shape::Cube;
      else if (shape != "orb") r.Problem(entry, "unknown node shape \"" + shape + "\" (orb, diamond or cube)");
      item = n.get();
      data.nodesSkin.push_back(std::move(n));
    } else if (*kindName == "theme") {
      auto t = std::make_unique<ThemeInfo>();
      t->id = *id;
      ReadCommonItem(r, ji, entry, *t);
      t->textureBG.name = "background/" + std::to_string(*id);
      t->prefabTheme = "theme/" + std::to_string(*id);
      t->skyTop = ParseColor(r, ji, "skyTop", entry, t->skyTop);
      t->skyBottom = ParseColor(r, ji, "skyBottom", entry, t->skyBottom);
      t->laneColor = ParseColor(r, ji, "color", entry, t->laneColor);
      item = t.get();
      data.themes.push_back(std::move(t));
    } else if (*kindName == "avatar") {
      auto a = std::make_unique<AvatarItemInfo>();
      a->id = *id;
      ReadCommonItem(r, ji, entry, *a);
      item = a.get();
      data.avatars.push_back(std::move(a));
    } else {
      r.Problem(entry, "unknown item kind \"" + *kindName + "\" (aircraft, nodeSkin, theme or avatar)");
      continue;
    }
    ItemKind kind = item->Kind();
    if (item->key.empty()) continue;
    auto [k, fresh] = keyOfKind.emplace(kind, item->key);
    if (!fresh && k->second != item->key)
      r.Problem(entry, "key \"" + item->key + "\" differs from the other " + ItemKindName(kind) + " items' key \"" +
                           k->second + "\"");
    auto [o, freshKey] = kindOfKey.emplace(item->key, kind);
    if (!freshKey && o->second != kind) r.Problem(entry, "key \"" + item->key + "\" is already used by another kind");
    if (!item->title.empty() && !titles[kind].insert(item->title).second)
      r.Problem(entry, "duplicate " + std::string(ItemKindName(kind)) + " title \"" + item->title + "\"");
  }
  if (data.airCraftShips.empty()) r.Problem("catalogue", "the catalogue needs at least one aircraft");
  if (data.nodesSkin.empty()) r.Problem("catalogue", "the catalogue needs at least one node skin");
  if (data.themes.empty()) r.Problem("catalogue", "the catalogue needs at least one theme");
  if (data.avatars.size() < 2) r.Problem("catalogue", "the catalogue needs at least two avatars");
}

void ReadLoginRewards(Reader& r, const json& root, GameDataScriptable& data) {
  auto list = root.find("loginRewards");
  if (list == root.end() || !list->is_array()) {
    r.Problem("catalogue", "missing list \"loginRewards\"");
    return;
  }
  std::set<int> ids;
  for (const auto& jr : *list) {
    ItemLoginRewardInfo info;
    auto id = r.Field<int>(jr, "id", "login reward ?");
    std::string entry = "login reward " + (id ? std::to_string(*id) : std::string("?"));
    if (!id) continue;
    info.id = *id;
    if (!ids.insert(info.id).second) r.Problem(entry, "duplicate login reward id");
    auto day = r.Field<std::string>(jr, "day", entry);
    if (day) {
      if (day->size() == 4 && day->rfind("Day", 0) == 0 && (*day)[3] >= '1' && (*day)[3] <= '7')
        info.day = static_cast<DayInfo>((*day)[3] - '0');
      else
        r.Problem(entry, "unknown day \"" + *day + "\" (Day1 to Day7)");
    }
    info.number = r.Field<int>(jr, "gold", entry).value_or(0);
    info.haveItem = r.FieldOr<bool>(jr, "haveItem", entry, false);
    info.icon.name = r.FieldOr<std::string>(jr, "icon", entry, "reward/" + std::to_string(info.id));
    data.itemsLogin.push_back(info);
  }
  if (data.itemsLogin.size() != 7) r.Problem("loginRewards", "the login cycle needs 7 rewards, found " + std::to_string(data.itemsLogin.size()));
}

void ReadSpin(Reader& r, const json& root, GameDataScriptable& data) {
  auto list = root.find("spinPrizes");
  if (list == root.end() || !list->is_array()) {
    r.Problem("catalogue", "missing list \"spinPrizes\"");
    return;
  }
  int n = 0;
  for (const auto& jp : *list) {
    std::string entry = "spin prize " + std::to_string(++n);
    GiftSpinInfo prize;
    prize.nameGift = r.Field<std::string>(jp, "name", entry).value_or("");
    prize.rewardCoin = r.FieldOr<int>(jp, "gold", entry, 0);
    prize.rewardLife = r.FieldOr<int>(jp, "life", entry, 0);
    prize.startRate = r.Field<float>(jp, "startRate", entry).value_or(0);
    prize.endRate = r.Field<float>(jp, "endRate", entry).value_or(0);
    prize.nameType = r.FieldOr<std::string>(jp, "itemKind", entry, "");
    prize.icon.name = r.FieldOr<std::string>(jp, "icon", entry, "spin/" + std::to_string(n));
    if (prize.endRate < prize.startRate) r.Problem(entry, "endRate is below startRate");
    data.gifts.push_back(prize);
  }
  // The slices must tile 0..99 exactly: whole numbers, no gap, no overlap.
  std::vector<const GiftSpinInfo*> sorted;
  for (const auto& g : data.gifts) sorted.push_back(&g);
  std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->startRate < b->startRate; });
  float next = 0;
  for (const auto* g : sorted) {
    if (g->startRate > next) r.Problem("spinPrizes", "the prize slices leave a gap before " + std::to_string(static_cast<int>(g->startRate)));
    if (g->startRate < next) r.Problem("spinPrizes", "the prize \"" + g->nameGift + "\" overlaps the slice before it");
    next = g->endRate + 1;
  }
  if (!sorted.empty() && next != 100) r.Problem("spinPrizes", "the prize slices must end at 99");
}

void ReadQuests(Reader& r, const json& root, GameDataScriptable& data) {
  auto list = root.find("quests");
  if (list == root.end() || !list->is_array()) {
    r.Problem("catalogue", "missing list \"quests\"");
    return;
  }
  static const std::map<std::string, QuestType> types{
      {"None", QuestType::None},           {"FinishEasySong", QuestType::FinishEasySong},
      {"FinishNormalSong", QuestType::FinishNormalSong}, {"FinishHardSong", QuestType::FinishHardSong},
      {"FinishLegendSong", QuestType::FinishLegendSong}, {"CollectSong", QuestType::CollectSong},
      {"CollectAirCraft", QuestType::CollectAirCraft},   {"CollectNodeSkin", QuestType::CollectNodeSkin},
      {"Collect3Star", QuestType::Collect3Star},         {"Revive", QuestType::Revive},
      {"Point", QuestType::Point},                       {"FBSHARE", QuestType::FBSHARE},
      {"Delete", QuestType::Delete}};
  std::set<int> ids;
  for (const auto& jq : *list) {
    QuestInfo quest;
    auto id = r.Field<int>(jq, "id", "quest ?");
    std::string entry = "quest " + (id ? std::to_string(*id) : std::string("?"));
    if (!id) continue;
    quest.id = *id;
    if (!ids.insert(quest.id).second) r.Problem(entry, "duplicate quest id");
    quest.title = r.Field<std::string>(jq, "title", entry).value_or("");
    if (auto type = r.Field<std::string>(jq, "type", entry)) {
      auto it = types.find(*type);
      if (it == types.end()) r.Problem(entry, "unknown quest type \"" + *type + "\"");
      else quest.Type = it->second;
    }
    quest.ActionCount = r.Field<int>(jq, "target", entry).value_or(0);
    quest.GoldReward = r.FieldOr<int>(jq, "gold", entry, 0);
    quest.idItem = r.FieldOr<int>(jq, "item", entry, 0);
    quest.icon.name = r.FieldOr<std::string>(jq, "icon", entry, "quest/" + std::to_string(static_cast<int>(quest.Type)));
    data.quests.push_back(quest);
  }
}

}  // namespace

std::string CatalogueProblem::ToString() const { return file + ": " + entry + ": " + message; }

int FramesForSeconds(double seconds) {
  return static_cast<int>(std::ceil(seconds * 44100.0 / kSamplesPerAnalysisFrame));
}

CatalogueLoadResult LoadCatalogue(const std::filesystem::path& folder, const std::filesystem::path& songsDir) {
  CatalogueLoadResult result;
  Reader r("catalogue.json", result.problems);
  std::ifstream in(folder / "catalogue.json");
  if (!in) {
    r.Problem("catalogue", "cannot read " + (folder / "catalogue.json").string());
    return result;
  }
  json root;
  try {
    in >> root;
  } catch (const json::parse_error& e) {
    r.Problem("catalogue", std::string("not valid JSON: ") + e.what());
    return result;
  }
  if (!root.is_object()) {
    r.Problem("catalogue", "the top level must be an object");
    return result;
  }
  auto data = std::make_unique<GameDataScriptable>();
  ReadSongs(r, root, folder, songsDir, *data);
  ReadItems(r, root, *data);
  ReadLoginRewards(r, root, *data);
  ReadSpin(r, root, *data);
  ReadQuests(r, root, *data);
  if (result.problems.empty()) result.data = std::move(data);
  return result;
}

}  // namespace vt
