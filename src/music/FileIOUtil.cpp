#include "music/FileIOUtil.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/Log.h"

namespace vt {

std::vector<std::string> FileIOUtil::SearchPath(const std::string& dir) {
  LogInfo("SearchPath ....");
  std::vector<std::string> found;
  std::error_code ec;
  const auto options = std::filesystem::directory_options::skip_permission_denied;
  std::filesystem::recursive_directory_iterator it(dir, options, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    std::string ext = it->path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".mp3") found.push_back(it->path().string());
  }
  if (ec) LogWarning("Cannot list all of " + dir + ": " + ec.message());
  return found;
}

std::string FileIOUtil::SecondDrive(const std::string& drives) {
  const auto first = drives.find(':');
  if (drives.empty() || first == std::string::npos) return {};
  const auto second = drives.find(':', first + 1);
  return drives.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace vt
