#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's files live, as the XDG base directories say:
//   data  (progress, settings)          $XDG_DATA_HOME/vantorel, else ~/.local/share/vantorel
//   cache (analysis cache, downloads)   $XDG_CACHE_HOME/vantorel, else ~/.cache/vantorel
//   state (the log)                     $XDG_STATE_HOME/vantorel, else ~/.local/state/vantorel
// A relative XDG path is ignored, as the XDG rules say. With no absolute
// HOME and no absolute XDG_DATA_HOME there is no default data dir (never the
// current folder): the game then needs --data-dir. With only XDG_DATA_HOME,
// the data dir holds the caches and the log too.
// --data-dir names one folder that holds all three. The app sets them once at
// start-up; everything that writes files asks here.
#include <filesystem>
#include <optional>
#include <string>

namespace vt {

// Empty when there is none (see above).
std::filesystem::path DefaultDataDir();
std::filesystem::path DefaultCacheDir();
std::filesystem::path DefaultStateDir();
// Why there is no default data dir, for the player; empty when there is one.
std::string NoDefaultDataDirReason();

// The player's home folder: $HOME, else "/".
std::filesystem::path HomeFolder();

// Sets the data dir and creates it. Returns false (and logs) when it is
// empty or cannot be created. The default data dir brings the default cache and state dirs, and
// moves into them, once, what older versions kept in the data dir (the caches
// and the log); any other folder holds the caches and the log itself.
bool SetDataDir(const std::filesystem::path& dir);
const std::filesystem::path& DataDir();
const std::filesystem::path& CacheDir();
const std::filesystem::path& StateDir();

// The folders and files that moved out of the data dir, as {name, to cache (else state)}.
struct MovedOutOfDataDir {
  const char* name;
  bool toCache;
};
inline constexpr MovedOutOfDataDir kMovedOutOfDataDir[] = {
    {"AnalysisCache", true}, {"GameMusic", true}, {"vantorel.log", false}, {"vantorel.log.1", false}};

// An installed game keeps its content in <prefix>/share/vantorel next to
// <prefix>/bin/vantorel, found from the running binary's own location so an
// installed tree can be moved anywhere. None when the binary has no such tree
// beside it (a binary in its build folder).
std::optional<std::filesystem::path> InstalledContentDir();

// True when the permission bits of `file` give this process no way to write it,
// as with the installed content a player's account does not own. False when
// it is writable or cannot be read at all.
bool IsReadOnlyForUs(const std::filesystem::path& file);

// Folder of the authored content (catalogue, texts): $VANTOREL_ASSETS, else the
// installed tree's assets/, else the source tree's assets/.
std::filesystem::path AssetsDir();

// Folder of content the build renders (songs, the local song bucket, icons):
// $VANTOREL_GENERATED, else the installed tree's generated/, else <build dir>/generated.
std::filesystem::path GeneratedDir();

}  // namespace vt
