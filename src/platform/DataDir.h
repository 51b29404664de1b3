#pragma once
// Where the player's data lives: --data-dir, else $XDG_DATA_HOME/vantorel,
// else ~/.local/share/vantorel. The app sets it once at start-up; everything
// that writes files (settings store, log, song cache, analysis cache) asks here.
#include <filesystem>
#include <optional>
#include <string>

namespace vt {

std::filesystem::path DefaultDataDir();

// The player's home folder: $HOME, else "/".
std::filesystem::path HomeFolder();

// Sets the data dir and creates it. Returns false (and logs) when it cannot be created.
bool SetDataDir(const std::filesystem::path& dir);
const std::filesystem::path& DataDir();

// Folder of the authored content kept in git (catalogue, texts): $VANTOREL_ASSETS,
// else the source tree's assets/.
std::filesystem::path AssetsDir();

// Folder of content the build renders (songs, the local song bucket, art):
// $VANTOREL_GENERATED, else <build dir>/generated.
std::filesystem::path GeneratedDir();

}  // namespace vt
