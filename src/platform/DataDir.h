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

// An installed game keeps its content in <prefix>/share/vantorel next to
// <prefix>/bin/vantorel, found from the running binary's own location so an
// installed tree can be moved anywhere. None when the binary has no such tree
// beside it (a binary in its build folder).
std::optional<std::filesystem::path> InstalledContentDir();

// Folder of the authored content (catalogue, texts): $VANTOREL_ASSETS, else the
// installed tree's assets/, else the source tree's assets/.
std::filesystem::path AssetsDir();

// Folder of content the build renders (songs, the local song bucket, icons):
// $VANTOREL_GENERATED, else the installed tree's generated/, else <build dir>/generated.
std::filesystem::path GeneratedDir();

}  // namespace vt
