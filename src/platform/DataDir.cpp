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

std::filesystem::path AssetsDir() {
  if (const char* env = std::getenv("VANTOREL_ASSETS"); env && *env) return env;
  return std::filesystem::path(VT_SOURCE_DIR) / "assets";
}

std::filesystem::path GeneratedDir() {
  if (const char* env = std::getenv("VANTOREL_GENERATED"); env && *env) return env;
  return std::filesystem::path(VT_BINARY_DIR) / "generated";
}

}  // namespace vt
