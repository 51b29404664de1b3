#pragma once
// One song the composer renders, as authored in assets/songs/recipes.json:
// identity for the catalogue (id, file name, title, singer, catalogue genre,
// built in or downloaded) and the musical choices (style, tempo, key,
// progressions, seed, length).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vt::composer {

struct SongRecipe {
  int id = 0;
  std::string fileName;
  std::string title;
  std::string singer;
  std::string genre;  // catalogue genre name: "EDM", "Pop", "Rock", "Piano", "RnB"
  std::string style;  // composer style: "synthwave", "house", ...
  double bpm = 120.0;
  double seconds = 120.0;
  std::uint64_t seed = 1;
  bool builtIn = false;
  std::string key;  // e.g. "A minor"
  std::vector<std::string> verse;  // roman numerals, one chord per harmonic step
  std::vector<std::string> chorus;
};

// Parses the recipe list; on a malformed document or song logs the problem
// (naming the song) and returns nothing. Songs come back ordered by id.
std::optional<std::vector<SongRecipe>> ParseRecipes(const std::string& jsonText);
std::optional<std::vector<SongRecipe>> LoadRecipes(const std::string& path);

// Whether the recipe names a known style, a valid key and valid numerals, a
// tempo within 60..200 and a length within 30..300 s; logs the first problem.
bool ValidateRecipe(const SongRecipe& recipe);

}  // namespace vt::composer
