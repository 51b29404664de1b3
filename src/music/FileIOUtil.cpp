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
    // The formats the game plays (the file browser and a drop take the same).
    static constexpr const char* kSongExtensions[] = {".mp3", ".wav", ".flac", ".ogg", ".opus"};
    if (std::find(std::begin(kSongExtensions), std::end(kSongExtensions), ext) != std::end(kSongExtensions))
      found.push_back(it->path().string());
  }
  if (ec) LogWarning("Cannot list all of " + dir + ": " + ec.message());
  return found;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// <0, 0 or >0 as `a` lists before, with or after `b`, ignoring case.
int CompareForListing(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      // Numbers by value: leading zeros aside, the longer run is larger.
      std::size_t ei = i, ej = j;
      while (ei < a.size() && IsDigit(a[ei])) ++ei;
      while (ej < b.size() && IsDigit(b[ej])) ++ej;
      std::size_t si = i, sj = j;
      while (si + 1 < ei && a[si] == '0') ++si;
      while (sj + 1 < ej && b[sj] == '0') ++sj;
      if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
      if (const int c = a.compare(si, ei - si, b, sj, ej - sj); c != 0) return c;
      i = ei;
      j = ej;
      continue;
    }
    const unsigned char x = static_cast<unsigned char>(Folded(a[i])), y = static_cast<unsigned char>(Folded(b[j]));
    if (x != y) return x < y ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace

bool FileIOUtil::ListsBefore(const std::string& a, const std::string& b) {
  const int c = CompareForListing(a, b);
  return c != 0 ? c < 0 : a < b;
}

void FileIOUtil::SortForListing(std::vector<std::string>& paths) {
  std::sort(paths.begin(), paths.end(), &FileIOUtil::ListsBefore);
}

std::string FileIOUtil::SecondDrive(const std::string& drives) {
  const auto first = drives.find(':');
  if (drives.empty() || first == std::string::npos) return {};
  const auto second = drives.find(':', first + 1);
  return drives.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace vt
