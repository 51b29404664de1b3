#include "Recipe.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Style.h"
#include "Theory.h"
#include "platform/Log.h"

namespace vt::composer {

std::optional<std::vector<SongRecipe>> ParseRecipes(const std::string& jsonText) {
  nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("songs") || !doc["songs"].is_array()) {
    LogError("Song recipes: expected an object with a \"songs\" list");
    return std::nullopt;
  }
  std::vector<SongRecipe> songs;
  std::set<int> ids;
  std::set<std::string> files;
  for (const auto& item : doc["songs"]) {
    SongRecipe r;
    try {
      r.id = item.at("id").get<int>();
      r.fileName = item.at("fileName").get<std::string>();
      r.title = item.at("title").get<std::string>();
      r.singer = item.at("singer").get<std::string>();
      r.genre = item.at("genal").get<std::string>();
      r.style = item.at("style").get<std::string>();
      r.bpm = item.at("bpm").get<double>();
      r.seconds = item.at("seconds").get<double>();
      r.seed = item.at("seed").get<std::uint64_t>();
      r.builtIn = item.at("builtIn").get<bool>();
      r.key = item.at("key").get<std::string>();
      r.verse = item.at("verse").get<std::vector<std::string>>();
      r.chorus = item.at("chorus").get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& e) {
      LogError(std::string("Song recipes: bad song entry ") + item.dump() + ": " + e.what());
      return std::nullopt;
    }
    if (!ValidateRecipe(r)) return std::nullopt;
    if (!ids.insert(r.id).second || !files.insert(r.fileName).second) {
      LogError("Song recipes: duplicate id or file name at song " + std::to_string(r.id));
      return std::nullopt;
    }
    songs.push_back(std::move(r));
  }
  std::sort(songs.begin(), songs.end(), [](const SongRecipe& a, const SongRecipe& b) { return a.id < b.id; });
  return songs;
}

std::optional<std::vector<SongRecipe>> LoadRecipes(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    LogError("Song recipes: cannot open " + path);
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseRecipes(text.str());
}

bool ValidateRecipe(const SongRecipe& r) {
  std::string where = "Song recipe " + std::to_string(r.id) + " (" + r.title + "): ";
  if (!FindStyle(r.style)) {
    LogError(where + "unknown style " + r.style);
    return false;
  }
  if (!ParseKey(r.key)) {
    LogError(where + "bad key " + r.key);
    return false;
  }
  if (r.verse.empty() || r.chorus.empty()) {
    LogError(where + "empty progression");
    return false;
  }
  for (const auto* list : {&r.verse, &r.chorus})
    for (const auto& numeral : *list)
      if (!ParseRoman(numeral)) {
        LogError(where + "bad chord " + numeral);
        return false;
      }
  if (r.bpm < 60.0 || r.bpm > 200.0 || r.seconds < 30.0 || r.seconds > 300.0) {
    LogError(where + "tempo or length out of range");
    return false;
  }
  if (r.fileName.empty() || r.fileName.find('/') != std::string::npos) {
    LogError(where + "bad file name");
    return false;
  }
  return true;
}

}  // namespace vt::composer
