#pragma once
// Reads and checks the authored catalogue folder:
//   catalogue.json   songs, items, login rewards, spin prizes, quests
//   charts/*.txt     the chart text of each song mode, named in catalogue.json
// Every problem is collected (file, entry, what is wrong) so a content author
// sees them all at once; the game refuses to start on any of them.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/GameDataScriptable.h"

namespace vt {

struct CatalogueProblem {
  std::string file;     // relative to the catalogue folder
  std::string entry;    // e.g. "song 3", "song 3 mode 302", "item 12", "spin prize 4"
  std::string message;  // what is wrong
  std::string path;     // where in the file, e.g. "songs[3].scaleSpeed"; empty for a whole list
  // "file: path (entry): message", or "file: entry: message" without a path.
  std::string ToString() const;
};

struct CatalogueLoadResult {
  std::unique_ptr<GameDataScriptable> data;  // null when there are problems
  std::vector<CatalogueProblem> problems;
};

// songsDir: where built-in song files are (a song's "builtIn" file name is
// looked up there); empty skips that check.
CatalogueLoadResult LoadCatalogue(const std::filesystem::path& folder, const std::filesystem::path& songsDir);

// Analysis frames of a song of `seconds` at 44.1 kHz: the bound chart indices
// must stay inside.
int FramesForSeconds(double seconds);

}  // namespace vt
