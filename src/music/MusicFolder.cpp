#include "music/MusicFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/DataDir.h"

namespace vt {
namespace {

std::filesystem::path Env(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path ExpandHome(const std::string& text, const std::filesystem::path& home) {
  if (text == "~" || text == "$HOME") return home;
  for (const std::string prefix : {"~/", "$HOME/"})
    if (text.rfind(prefix, 0) == 0) return home / text.substr(prefix.size());
  return text;
}

}  // namespace

std::filesystem::path MusicDirOfUserDirs(const std::string& text, const std::filesystem::path& home) {
  std::istringstream lines(text);
  std::string line;
  const std::string key = "XDG_MUSIC_DIR=";
  while (std::getline(lines, line)) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    // "$HOME/" alone means "no Music folder" to the desktop.
    const std::filesystem::path dir = ExpandHome(value, home);
    return value.empty() || dir == home ? std::filesystem::path() : dir;
  }
  return {};
}

std::filesystem::path DesktopMusicFolder(const SettingsFile& settings) {
  const std::filesystem::path home = HomeFolder();
  if (auto set = settings.Get(SettingsKey::MUSIC_FOLDER); set && !set->empty()) return ExpandHome(*set, home);
  std::filesystem::path config = Env("XDG_CONFIG_HOME");
  if (config.empty()) config = home / ".config";
  std::ifstream in(config / "user-dirs.dirs");
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    if (auto dir = MusicDirOfUserDirs(text.str(), home); !dir.empty()) return dir;
  }
  return home / "Music";
}

}  // namespace vt
