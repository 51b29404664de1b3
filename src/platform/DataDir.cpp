// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/Log.h"

namespace vt {
namespace {

// Decides where the player's files live (data, cache and state) and where the shipped content is
// found. The three player folders sit in one process-wide record that starts from the
// environment's defaults. SetDataDir builds a new record, creates the folders, moves older files
// out of the data dir and only then replaces the shared one, so it belongs before any code that
// keeps a path from the accessors. Content folders are looked up separately, from the environment,
// the running binary's place or the build tree.
struct PlayerDirs {
  std::filesystem::path data = DefaultDataDir();
  std::filesystem::path cache = DefaultCacheDir();
  std::filesystem::path state = DefaultStateDir();
};

PlayerDirs& Current() {
  static PlayerDirs dirs;
  return dirs;
}

bool IsAbsolute(const char* path) { return path && *path == '/'; }

// $<variable>/vantorel when the variable is an absolute path (the XDG rule:
// a relative one is ignored), else $HOME/<fallback>/vantorel, else none.
std::filesystem::path BaseDir(const char* variable, const char* fallback) {
  if (const char* xdg = std::getenv(variable); IsAbsolute(xdg)) return std::filesystem::path(xdg) / "vantorel";
  if (const char* home = std::getenv("HOME"); IsAbsolute(home)) {
    return std::filesystem::path(home) / fallback / "vantorel";
  }
  return {};
}

// Resolves symlinks and dots in whatever part of each path exists, so two spellings of one folder
// match even before it is created.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

// Moves `from` to `to` unless `to` is there already. Across file systems it
// copies, and removes the original only once the copy is whole.
void MoveOnce(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  if (!std::filesystem::exists(from, ec) || std::filesystem::exists(to, ec)) return;
  std::filesystem::create_directories(to.parent_path(), ec);
  std::filesystem::rename(from, to, ec);
  // Any failed rename leads to the copy, not only one across file systems.
  if (ec) {
    std::error_code copyEc;
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, copyEc);
    if (copyEc) {
      // `to` did not exist on entry, so this deletes only what the copy made. A partial copy left
      // here would make the next run return early and never finish the move. The warning still
      // shows the rename's error, because the copy reports into its own code.
      std::filesystem::remove_all(to, copyEc);
      LogWarning("Cannot move " + from.string() + " to " + to.string() + ": " + ec.message() + "; it stays");
      return;
    }
    std::filesystem::remove_all(from, ec);
  }
}

}  // namespace

std::filesystem::path DefaultDataDir() { return BaseDir("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path DefaultCacheDir() { return BaseDir("XDG_CACHE_HOME", ".cache"); }
std::filesystem::path DefaultStateDir() { return BaseDir("XDG_STATE_HOME", ".local/state"); }

// Empty when a default exists. An empty HOME counts as not set, while HOME=home/me is reported as
// not absolute.
std::string NoDefaultDataDirReason() {
  if (!DefaultDataDir().empty()) return {};
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? "HOME is not an absolute path" : "HOME is not set") +
         " and XDG_DATA_HOME names no absolute path";
}

// Unlike BaseDir, this takes a relative HOME as it is.
std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) : std::filesystem::path("/");
}

// On failure it returns false and the folders in use stay as they were.
bool SetDataDir(const std::filesystem::path& dir) {
  if (dir.empty()) {
    LogError("no data dir: " + NoDefaultDataDirReason());
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    LogError("cannot create data dir " + dir.string() + ": " + ec.message());
    return false;
  }
  PlayerDirs dirs;
  // Made absolute so that a later change of working directory cannot shift it: "saves" given in
  // /home/a stays /home/a/saves.
  dirs.data = std::filesystem::absolute(dir, ec);
  // A data dir other than the default keeps cache and state inside it, and nothing is moved.
  if (!SameFolder(dirs.data, DefaultDataDir())) {
    dirs.cache = dirs.state = dirs.data;
  } else {
    auto make = [&dirs](std::filesystem::path& folder) {
      if (folder.empty()) {  // no home: only XDG_DATA_HOME was given
        folder = dirs.data;
        return;
      }
      std::error_code makeEc;
      std::filesystem::create_directories(folder, makeEc);
      if (!makeEc) return;
      LogWarning("cannot create " + folder.string() + ": " + makeEc.message() + "; the data dir holds its files");
      folder = dirs.data;
    };
    // Both calls come before the moves, since either may redirect its folder to the data dir.
    make(dirs.cache);
    make(dirs.state);
    for (const MovedOutOfDataDir& moved : kMovedOutOfDataDir) {
      const std::filesystem::path& to = moved.toCache ? dirs.cache : dirs.state;
      // After such a redirect the file is already in its place.
      if (to != dirs.data) MoveOnce(dirs.data / moved.name, to / moved.name);
    }
  }
  Current() = std::move(dirs);
  return true;
}

const std::filesystem::path& DataDir() { return Current().data; }
const std::filesystem::path& CacheDir() { return Current().cache; }
const std::filesystem::path& StateDir() { return Current().state; }

// Goes by the mode bits of the first class that fits, owner, then group, then others: our own file
// with mode 0464 is read-only although its group may write. A file that cannot be examined counts
// as not read-only.
bool IsReadOnlyForUs(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return false;
  if (st.st_uid == ::geteuid()) return (st.st_mode & S_IWUSR) == 0;
  // Checked apart from the list below, which POSIX allows to omit the effective group.
  bool inGroup = st.st_gid == ::getegid();
  const int count = ::getgroups(0, nullptr);
  std::vector<gid_t> groups(count > 0 ? static_cast<std::size_t>(count) : 0);
  if (count > 0 && ::getgroups(count, groups.data()) == count) {
    for (gid_t g : groups) inGroup |= g == st.st_gid;
  }
  if (inGroup) return (st.st_mode & S_IWGRP) == 0;
  return (st.st_mode & S_IWOTH) == 0;
}

namespace {
// <prefix>/share/vantorel for the running binary <prefix>/bin/vantorel.
std::filesystem::path ShareDirBesideBinary() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec) / "share" / "vantorel";
  return exe.parent_path().parent_path() / "share" / "vantorel";
}
}  // namespace

std::optional<std::filesystem::path> InstalledContentDir() {
  const std::filesystem::path share = ShareDirBesideBinary();
  std::error_code ec;
  // The catalogue folder is the marker; a bare share folder does not count as installed content.
  if (!std::filesystem::is_directory(share / "assets" / "catalogue", ec)) return std::nullopt;
  return share;
}

namespace {
// The environment wins; then the installed tree beside the binary; then, for
// a binary still in its build folder, the tree it was built from. A build
// made for installing knows no tree, so it names where the installed content
// should be.
std::filesystem::path ContentDir(const char* env_name, const char* part, const char* in_tree) {
  // An override is used whole, without `part` added.
  if (const char* env = std::getenv(env_name); env && *env) return env;
  // Looked up once per process and shared by both content folders, whereas the override is read on
  // each call.
  static const std::optional<std::filesystem::path> installed = InstalledContentDir();
  if (installed) return *installed / part;
  if (in_tree) return in_tree;
  return ShareDirBesideBinary() / part;
}

#ifdef VT_SOURCE_DIR
constexpr const char* kAssetsInTree = VT_SOURCE_DIR "/assets";
// VT_BINARY_DIR must be defined as a string literal whenever VT_SOURCE_DIR is.
constexpr const char* kGeneratedInTree = VT_BINARY_DIR "/generated";
#else
constexpr const char* kAssetsInTree = nullptr;
constexpr const char* kGeneratedInTree = nullptr;
#endif
}  // namespace

std::filesystem::path AssetsDir() { return ContentDir("VANTOREL_ASSETS", "assets", kAssetsInTree); }

std::filesystem::path GeneratedDir() { return ContentDir("VANTOREL_GENERATED", "generated", kGeneratedInTree); }

}  // namespace vt
