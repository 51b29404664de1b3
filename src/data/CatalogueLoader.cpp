#include "data/CatalogueLoader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "data/FileInsideFolder.h"
#include "platform/audio/AudioClip.h"

namespace vt {
namespace {

using nlohmann::json;

// How a value of the file is shown in a problem: as written, cut when long.
std::string Shown(const json& value) {
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

class Reader {
 public:
  Reader(std::string file, std::vector<CatalogueProblem>& problems) : file_(std::move(file)), problems_(problems) {}

  void Problem(const std::string& entry, const std::string& message, const std::string& path = {}) {
    problems_.push_back({file_, entry, message, path});
  }

  // The field `name` of `obj`, or null; a missing required field is a problem.
  const json* Find(const json& obj, const char* name, const std::string& entry, bool required,
                   const std::string& at) {
    auto it = obj.find(name);
    if (it != obj.end()) return &*it;
    if (required) Problem(entry, std::string("missing field \"") + name + "\"", Join(at, name));
    return nullptr;
  }

  // Typed field access that records a problem instead of throwing. `at` is
  // the object's path in the file ("songs[2].modes[0]").
  template <typename T>
  std::optional<T> Field(const json& obj, const char* name, const std::string& entry, bool required = true,
                         const std::string& at = {}) {
    const json* it = Find(obj, name, entry, required, at);
    if (!it) return std::nullopt;
    try {
      return it->get<T>();
    } catch (const json::exception&) {
      Problem(entry, std::string("field \"") + name + "\" has the wrong type", Join(at, name));
      return std::nullopt;
    }
  }

  template <typename T>
  T FieldOr(const json& obj, const char* name, const std::string& entry, T fallback, const std::string& at = {}) {
    return Field<T>(obj, name, entry, false, at).value_or(std::move(fallback));
  }

  // A whole number in [min, max]: true, 1.9, 1e300 and values past the range
  // are problems, never converted.
  std::optional<int> Int(const json& obj, const char* name, const std::string& entry, const std::string& at,
                         long long min, long long max, bool required = true) {
    const json* it = Find(obj, name, entry, required, at);
    if (!it) return std::nullopt;
    const std::string path = Join(at, name);
    if (!it->is_number_integer()) {
      Problem(entry, "must be a whole number, got " + Shown(*it), path);
      return std::nullopt;
    }
    bool inRange = false;
    long long value = 0;
    if (it->is_number_unsigned()) {
      const auto u = it->get<std::uint64_t>();
      inRange = u <= static_cast<std::uint64_t>(max);
      value = inRange ? static_cast<long long>(u) : 0;
      inRange = inRange && value >= min;
    } else {
      value = it->get<std::int64_t>();
      inRange = value >= min && value <= max;
    }
    if (!inRange) {
      Problem(entry, "must be between " + std::to_string(min) + " and " + std::to_string(max) + ", got " + Shown(*it),
              path);
      return std::nullopt;
    }
    return static_cast<int>(value);
  }

  // A finite number in [min, max].
  std::optional<double> Number(const json& obj, const char* name, const std::string& entry, const std::string& at,
                               double min, double max, bool required = true) {
    const json* it = Find(obj, name, entry, required, at);
    if (!it) return std::nullopt;
    const std::string path = Join(at, name);
    if (!it->is_number()) {
      Problem(entry, "must be a number, got " + Shown(*it), path);
      return std::nullopt;
    }
    const double value = it->get<double>();
    if (!(value >= min && value <= max)) {
      Problem(entry, "must be between " + NumberText(min) + " and " + NumberText(max) + ", got " + Shown(*it), path);
      return std::nullopt;
    }
    return value;
  }

  static std::string Join(const std::string& at, const char* name) { return at.empty() ? name : at + "." + name; }
  static std::string At(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
  }

  const std::string& file() const { return file_; }

 private:
  std::string file_;
  std::vector<CatalogueProblem>& problems_;
};

// Ids, prices, rewards and counts: non-negative 32-bit values.
constexpr long long kMaxWhole = 2147483647;
// A song and its charts (the analysis of a song longer than this is refused too).
constexpr double kMaxSongSeconds = 30 * 60;
constexpr std::size_t kMaxChartBytes = 4u << 20;
constexpr std::size_t kMaxCatalogueBytes = 16u << 20;

std::optional<UnlockInfo> ReadUnlock(Reader& r, const json& obj, const std::string& entry, const std::string& at) {
  auto it = obj.find("unlock");
  if (it == obj.end() || !it->is_object()) {
    r.Problem(entry, "missing field \"unlock\"", Reader::Join(at, "unlock"));
    return std::nullopt;
  }
  const std::string unlockAt = Reader::Join(at, "unlock");
  UnlockInfo info;
  auto type = r.Field<std::string>(*it, "type", entry, true, unlockAt);
  if (!type) return std::nullopt;
  if (*type == "gold") info.type = UnlockType::Gold;
  else if (*type == "video") info.type = UnlockType::Video;
  else if (*type == "cash") info.type = UnlockType::Cash;
  else {
    r.Problem(entry, "unknown unlock type \"" + *type + "\" (gold, video or cash)");
    return std::nullopt;
  }
  info.price = r.Int(*it, "price", entry, unlockAt, 0, kMaxWhole, false).value_or(0);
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
  const bool hexDigits = text->size() == 7 && (*text)[0] == '#' &&
                         std::all_of(text->begin() + 1, text->end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
  if (!hexDigits) {
    r.Problem(entry, std::string("colour \"") + name + "\" must look like #rrggbb");
    return fallback;
  }
  return static_cast<unsigned>(std::strtoul(text->c_str() + 1, nullptr, 16));
}

// Checks a chart text: every piece is a frame number or "index:length", the
// indices ascend, and (when the song's length is known) every plain and long
// node ends inside the song. `totalFrames` is negative when the length is unknown.
void CheckChart(Reader& r, const std::string& chartFile, const std::string& text, int totalFrames,
                const std::string& entry, const std::string& at) {
  SongNodeData chart(text, chartFile, false);
  const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  const std::size_t pieces = blank ? 0 : 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
  if (chart.listNode.size() != pieces) {
    r.Problem(entry, chartFile + ": " + std::to_string(pieces - chart.listNode.size()) +
                         " piece(s) are not a frame number or index:length", at);
    return;
  }
  long long previous = -1;
  for (const auto& node : chart.listNode) {
    const long long end = static_cast<long long>(node.index) + node.timeBySongFrame;
    if (node.index < 0 || node.timeBySongFrame < 0 || (totalFrames >= 0 && end >= totalFrames)) {
      std::ostringstream msg;
      msg << chartFile << ": chart index " << node.index;
      if (node.isLong) msg << " (long, " << node.timeBySongFrame << " frames)";
      if (totalFrames >= 0) msg << " is outside the song (" << totalFrames << " frames)";
      else msg << " is not a frame of the song";
      r.Problem(entry, msg.str(), at);
      return;
    }
    if (node.index < previous) {
      r.Problem(entry, chartFile + ": chart index " + std::to_string(node.index) + " comes after " +
                           std::to_string(previous) + " (indices must ascend)", at);
      return;
    }
    previous = node.index;
  }
}

bool IsSha256Hex(const std::string& text) {
  return text.size() == 64 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void ReadSongs(Reader& r, const json& root, const std::filesystem::path& folder,
               const std::filesystem::path& songsDir, GameDataScriptable& data) {
  auto songs = root.find("songs");
  if (songs == root.end() || !songs->is_array()) {
    r.Problem("catalogue", "missing list \"songs\"");
    return;
  }
  std::set<int> songIds, modeIds;
  for (std::size_t songIndex = 0; songIndex < songs->size(); ++songIndex) {
    const json& js = (*songs)[songIndex];
    const std::string at = Reader::At("songs", songIndex);
    SongItemInfo song;
    auto id = r.Int(js, "id", "song ?", at, 0, kMaxWhole);
    std::string entry = "song " + (id ? std::to_string(*id) : std::string("?"));
    if (!id) continue;
    song.id = *id;
    if (!songIds.insert(song.id).second) r.Problem(entry, "duplicate song id " + std::to_string(song.id));
    song.title = r.Field<std::string>(js, "title", entry, true, at).value_or("");
    song.singer = r.Field<std::string>(js, "singer", entry, true, at).value_or("");
    const auto fileName = r.Field<std::string>(js, "fileName", entry, true, at);
    song.fileName = fileName.value_or("");
    song.folder = r.FieldOr<std::string>(js, "folder", entry, "Music", at);
    if (fileName && song.fileName.empty())
      r.Problem(entry, "must not be empty", Reader::Join(at, "fileName"));
    else if (song.fileName.find('/') != std::string::npos || song.fileName.find("..") != std::string::npos ||
             song.fileName.find('\0') != std::string::npos)
      r.Problem(entry, "fileName must be a plain file name", Reader::Join(at, "fileName"));
    song.fileBytes = r.Int(js, "fileBytes", entry, at, 1, kMaxWhole, false).value_or(0);
    song.fileSha256 = r.FieldOr<std::string>(js, "fileSha256", entry, "", at);
    if (!song.fileSha256.empty() && !IsSha256Hex(song.fileSha256)) {
      r.Problem(entry, "must be 64 lowercase hex digits (a SHA-256)", Reader::Join(at, "fileSha256"));
      song.fileSha256.clear();
    }
    auto genre = r.Field<std::string>(js, "genre", entry, true, at);
    if (genre) {
      auto g = ParseMusicGenre(*genre);
      if (!g || *g == MusicGenre::All || *g == MusicGenre::MyMusic || *g == MusicGenre::None)
        r.Problem(entry, "unknown genre \"" + *genre + "\"", Reader::Join(at, "genre"));
      else
        song.genre = *g;
    }
    song.beatTimming = static_cast<float>(r.Number(js, "beatTiming", entry, at, 0, 10, false).value_or(0.1));
    song.volume = static_cast<float>(r.Number(js, "volume", entry, at, 0, 1, false).value_or(1));
    song.pointPopular = r.Int(js, "pointPopular", entry, at, 0, kMaxWhole, false).value_or(0);
    song.isNewSong = r.FieldOr<bool>(js, "isNewSong", entry, false, at);
    song.isRemoveSong = r.FieldOr<bool>(js, "isRemoveSong", entry, false, at);
    song.imgCover.name = r.FieldOr<std::string>(js, "cover", entry, "cover/" + std::to_string(song.id), at);
    if (r.FieldOr<bool>(js, "builtIn", entry, false, at)) {
      song.audioClip = songsDir / song.fileName;
      std::error_code ec;
      if (!songsDir.empty() && !std::filesystem::is_regular_file(song.audioClip, ec))
        r.Problem(entry, "built-in song file " + song.audioClip.string() + " is missing (build the songs first)");
    }
    const auto seconds = r.Number(js, "seconds", entry, at, 1, kMaxSongSeconds);
    const int totalFrames = seconds ? FramesForSeconds(*seconds) : -1;

    auto modes = js.find("modes");
    if (modes == js.end() || !modes->is_array()) {
      r.Problem(entry, "missing list \"modes\"", Reader::Join(at, "modes"));
      continue;
    }
    if (modes->size() < 4)
      r.Problem(entry, "a song needs at least 4 modes, found " + std::to_string(modes->size()), Reader::Join(at, "modes"));
    for (std::size_t modeIndex = 0; modeIndex < modes->size(); ++modeIndex) {
      const json& jm = (*modes)[modeIndex];
      const std::string modeAt = Reader::At(Reader::Join(at, "modes"), modeIndex);
      Song mode;
      auto modeId = r.Int(jm, "id", entry + " mode ?", modeAt, 0, kMaxWhole);
      std::string modeEntry = entry + " mode " + (modeId ? std::to_string(*modeId) : std::string("?"));
      if (!modeId) continue;
      mode.id = *modeId;
      if (!modeIds.insert(mode.id).second) r.Problem(modeEntry, "duplicate mode id " + std::to_string(mode.id));
      mode.scaleSpeed = static_cast<float>(r.Number(jm, "scaleSpeed", modeEntry, modeAt, 0.1, 10, false).value_or(2));
      auto level = r.Field<std::string>(jm, "difficulty", modeEntry, true, modeAt);
      if (level) {
        if (auto l = ParseLevel(*level)) mode.ModeDifficult = *l;
        else r.Problem(modeEntry, "unknown difficulty \"" + *level + "\"", Reader::Join(modeAt, "difficulty"));
      }
      if (auto unlock = ReadUnlock(r, jm, modeEntry, modeAt)) mode.infoUnlock = *unlock;
      if (auto chartFile = r.Field<std::string>(jm, "chart", modeEntry, false, modeAt)) {
        std::string why;
        const std::string chartAt = Reader::Join(modeAt, "chart");
        if (auto text = ReadFileInsideFolder(folder, *chartFile, kMaxChartBytes, why)) {
          mode.txtAssetSignNode = std::move(*text);
          CheckChart(r, *chartFile, *mode.txtAssetSignNode, totalFrames, modeEntry, chartAt);
        } else {
          r.Problem(modeEntry, "chart file " + Shown(*chartFile) + " " + why, chartAt);
        }
      }
      song.mode.push_back(std::move(mode));
    }
    data.ListSong.push_back(std::move(song));
  }
  if (data.ListSong.empty()) r.Problem("catalogue", "the catalogue has no song");
}

template <typename T>
void ReadCommonItem(Reader& r, const json& ji, const std::string& entry, T& item, const std::string& at) {
  item.title = r.Field<std::string>(ji, "title", entry).value_or("");
  item.key = r.Field<std::string>(ji, "key", entry).value_or("");
  if (auto unlock = ReadUnlock(r, ji, entry, at)) item.infoUnlock = *unlock;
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
  for (std::size_t itemIndex = 0; itemIndex < items->size(); ++itemIndex) {
    const json& ji = (*items)[itemIndex];
    const std::string at = Reader::At("items", itemIndex);
    auto id = r.Int(ji, "id", "item ?", at, 0, kMaxWhole);
    std::string entry = "item " + (id ? std::to_string(*id) : std::string("?"));
    if (!id) continue;
    if (!ids.insert(*id).second) r.Problem(entry, "duplicate item id " + std::to_string(*id) + " (ids are unique across all kinds)");
    auto kindName = r.Field<std::string>(ji, "kind", entry);
    if (!kindName) continue;

    EquipItemInfo* item = nullptr;
    if (*kindName == "aircraft") {
      auto a = std::make_unique<AirCraftShopInfo>();
      a->id = *id;
      ReadCommonItem(r, ji, entry, *a, at);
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
      ReadCommonItem(r, ji, entry, *n, at);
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
      ReadCommonItem(r, ji, entry, *t, at);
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
      ReadCommonItem(r, ji, entry, *a, at);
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
  for (std::size_t rewardIndex = 0; rewardIndex < list->size(); ++rewardIndex) {
    const json& jr = (*list)[rewardIndex];
    const std::string at = Reader::At("loginRewards", rewardIndex);
    ItemLoginRewardInfo info;
    auto id = r.Int(jr, "id", "login reward ?", at, 0, kMaxWhole);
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
    info.number = r.Int(jr, "gold", entry, at, 0, kMaxWhole).value_or(0);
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
    const std::string at = Reader::At("spinPrizes", static_cast<std::size_t>(n));
    std::string entry = "spin prize " + std::to_string(++n);
    GiftSpinInfo prize;
    prize.nameGift = r.Field<std::string>(jp, "name", entry).value_or("");
    prize.rewardCoin = r.Int(jp, "gold", entry, at, 0, kMaxWhole, false).value_or(0);
    prize.rewardLife = r.Int(jp, "life", entry, at, 0, kMaxWhole, false).value_or(0);
    prize.startRate = static_cast<float>(r.Int(jp, "startRate", entry, at, 0, 99).value_or(0));
    prize.endRate = static_cast<float>(r.Int(jp, "endRate", entry, at, 0, 99).value_or(0));
    prize.nameType = r.FieldOr<std::string>(jp, "itemKind", entry, "");
    prize.icon.name = r.FieldOr<std::string>(jp, "icon", entry, "spin/" + std::to_string(n));
    if (prize.endRate < prize.startRate) r.Problem(entry, "endRate is below startRate");
    if (!prize.nameType.empty() && data.ItemsOfKind(prize.nameType).empty())
      r.Problem(entry, "no item has the kind key \"" + prize.nameType + "\"");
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
  for (std::size_t questIndex = 0; questIndex < list->size(); ++questIndex) {
    const json& jq = (*list)[questIndex];
    const std::string at = Reader::At("quests", questIndex);
    QuestInfo quest;
    auto id = r.Int(jq, "id", "quest ?", at, 0, kMaxWhole);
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
    quest.ActionCount = r.Int(jq, "target", entry, at, 1, kMaxWhole).value_or(0);
    quest.GoldReward = r.Int(jq, "gold", entry, at, 0, kMaxWhole, false).value_or(0);
    quest.idItem = r.Int(jq, "item", entry, at, 0, kMaxWhole, false).value_or(0);
    quest.icon.name = r.FieldOr<std::string>(jq, "icon", entry, "quest/" + std::to_string(static_cast<int>(quest.Type)));
    data.quests.push_back(quest);
  }
}

}  // namespace

std::string CatalogueProblem::ToString() const {
  return file + ": " + (path.empty() ? entry : path + " (" + entry + ")") + ": " + message;
}

int FramesForSeconds(double seconds) {
  return static_cast<int>(std::ceil(seconds * 44100.0 / kSamplesPerAnalysisFrame));
}

CatalogueLoadResult LoadCatalogue(const std::filesystem::path& folder, const std::filesystem::path& songsDir) {
  CatalogueLoadResult result;
  Reader r("catalogue.json", result.problems);
  std::string why;
  const auto text = ReadFileInsideFolder(folder, "catalogue.json", kMaxCatalogueBytes, why);
  if (!text) {
    r.Problem("catalogue", (folder / "catalogue.json").string() + " " + why);
    return result;
  }
  json root;
  try {
    // The whole text must be one JSON value: anything after it is refused.
    root = json::parse(*text);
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
