#include "platform/DataDir.h"

#include <cstdlib>

#include "platform/Log.h"

namespace vt {
namespace {
std::filesystem::path& Current() {
  static std::filesystem::path dir = DefaultDataDir();
  return dir;
}
}  // namespace

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vantorel";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "vantorel";
  return std::filesystem::current_path() / ".vantorel";
}

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) : std::filesystem::path("/");
}

bool SetDataDir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    LogError("cannot create data dir " + dir.string() + ": " + ec.message());
    return false;
  }
  Current() = std::filesystem::absolute(dir, ec);
  return true;
}

const std::filesystem::path& DataDir() { return Current(); }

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
  if (!std::filesystem::is_directory(share / "assets" / "catalogue", ec)) return std::nullopt;
  return share;
}

namespace {
// The environment wins; then the installed tree beside the binary; then, for
// a binary still in its build folder, the tree it was built from. A build
// made for installing knows no tree, so it names where the installed content
// should be.
std::filesystem::path ContentDir(const char* env_name, const char* part, const char* in_tree) {
  if (const char* env = std::getenv(env_name); env && *env) return env;
  static const std::optional<std::filesystem::path> installed = InstalledContentDir();
  if (installed) return *installed / part;
  if (in_tree) return in_tree;
  return ShareDirBesideBinary() / part;
}

#ifdef VT_SOURCE_DIR
constexpr const char* kAssetsInTree = VT_SOURCE_DIR "/assets";
constexpr const char* kGeneratedInTree = VT_BINARY_DIR "/generated";
#else
constexpr const char* kAssetsInTree = nullptr;
constexpr const char* kGeneratedInTree = nullptr;
#endif
}  // namespace

std::filesystem::path AssetsDir() { return ContentDir("VANTOREL_ASSETS", "assets", kAssetsInTree); }

std::filesystem::path GeneratedDir() { return ContentDir("VANTOREL_GENERATED", "generated", kGeneratedInTree); }

}  // namespace vt
