// `vantorel catalogue`: the songs and items of the game for players and content
// authors; `--check DIR` validates a catalogue folder and lists every problem.
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "data/Catalogue.h"
#include "data/CatalogueLoader.h"

namespace vt {
namespace {

const char* UnlockName(UnlockType type) {
  switch (type) {
    case UnlockType::Gold: return "gold";
    case UnlockType::Video: return "video";
    case UnlockType::Cash: return "cash";
  }
  return "gold";
}

const char* LevelName(SongLevel level) {
  switch (level) {
    case SongLevel::Easy: return "Easy";
    case SongLevel::Normal: return "Normal";
    case SongLevel::Hard: return "Hard";
    case SongLevel::All: return "All";
    case SongLevel::Legend: return "Legend";
  }
  return "Normal";
}

nlohmann::json ItemJson(EquipItemInfo& item) {
  return {{"kind", ItemKindName(item.Kind())}, {"id", item.id},          {"title", item.title},
          {"unlock", UnlockName(item.infoUnlock.type)}, {"price", item.infoUnlock.price},
          {"unlocked", item.IsUnlock()}, {"equipped", item.IsEquip()}};
}

nlohmann::json CatalogueJson(GameDataScriptable& data) {
  nlohmann::json songs = nlohmann::json::array();
  for (auto& song : data.ListSong) {
    nlohmann::json modes = nlohmann::json::array();
    for (auto& mode : song.mode) {
      modes.push_back({{"mode", modes.size()},  // as `--mode` takes it
                       {"id", mode.id},
                       {"difficulty", LevelName(mode.ModeDifficult)},
                       {"scaleSpeed", mode.scaleSpeed},
                       {"nodes", mode.GetNodeCount()},
                       {"stars", mode.Star()},
                       {"points", mode.Point()}});
    }
    songs.push_back({{"id", song.id},
                     {"title", song.title},
                     {"singer", song.singer},
                     {"genre", std::string(MusicGenreName(song.genre))},
                     {"builtIn", song.HasBuiltInClip()},
                     {"fileName", song.fileName},
                     {"modes", modes}});
  }
  nlohmann::json items = nlohmann::json::array();
  for (auto& a : data.airCraftShips) items.push_back(ItemJson(*a));
  for (auto& n : data.nodesSkin) items.push_back(ItemJson(*n));
  for (auto& t : data.themes) items.push_back(ItemJson(*t));
  for (auto& a : data.avatars) items.push_back(ItemJson(*a));
  return {{"songs", songs}, {"items", items}};
}

void PrintTable(GameDataScriptable& data) {
  std::printf("Songs\n");
  for (auto& song : data.ListSong) {
    std::printf("  %3d  %-24s %-20s %-6s %s\n", song.id, song.title.c_str(), song.singer.c_str(),
                std::string(MusicGenreName(song.genre)).c_str(), song.HasBuiltInClip() ? "built in" : "download");
    // Numbered as `--mode` takes them (the catalogue's own mode ids are in --json).
    for (std::size_t number = 0; number < song.mode.size(); ++number) {
      auto& mode = song.mode[number];
      std::printf("         --mode %zu  %-7s speed %.2f  %4d nodes  best %d stars, %d points\n", number,
                  LevelName(mode.ModeDifficult), mode.scaleSpeed, mode.GetNodeCount(), mode.Star(), mode.Point());
    }
  }
  auto printItems = [](const char* heading, auto& list) {
    std::printf("%s\n", heading);
    for (auto& item : list) {
      std::printf("  %3d  %-22s %-5s %6d  %s%s\n", item->id, item->title.c_str(), UnlockName(item->infoUnlock.type),
                  item->infoUnlock.price, item->IsUnlock() ? "unlocked" : "locked", item->IsEquip() ? ", equipped" : "");
    }
  };
  printItems("Aircraft", data.airCraftShips);
  printItems("Node skins", data.nodesSkin);
  printItems("Themes", data.themes);
  printItems("Avatars", data.avatars);
}

CommandRegistration reg{Command{
    "catalogue", "List the catalogue's songs and items, or check a catalogue folder",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto json = std::make_shared<bool>(false);
      auto checkDir = std::make_shared<std::string>();
      sub.add_flag("--json", *json, "Print JSON for tools");
      sub.add_option("--check", *checkDir, "Validate the catalogue folder DIR and print every problem");
      return [json, checkDir]() {
        if (!checkDir->empty()) {
          auto result = LoadCatalogue(*checkDir, {});
          for (const auto& p : result.problems) std::printf("%s\n", p.ToString().c_str());
          if (!result.problems.empty()) {
            PrintCommandError("catalogue", std::to_string(result.problems.size()) + " problem(s) in " + *checkDir,
                              "each is listed above");
            return 1;
          }
          std::printf("%s: catalogue is valid\n", checkDir->c_str());
          return 0;
        }
        auto data = LoadGameCatalogue();
        if (!data) return 1;
        if (*json) std::cout << CatalogueJson(*data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        else PrintTable(*data);
        return 0;
      };
    }}};

}  // namespace
}  // namespace vt
