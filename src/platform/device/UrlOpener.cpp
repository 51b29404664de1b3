#include "platform/device/UrlOpener.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "platform/Log.h"

namespace vt {
namespace {
UrlOpener* gOpener = nullptr;
}  // namespace

bool Url::IsWebAddress(const std::string& url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  const auto scheme = url.find("://") + 3;
  return web && url.size() > scheme &&
         std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

bool Url::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    LogError("Not opening \"" + url + "\": only http:// and https:// addresses are opened");
    return false;
  }
  if (!gOpener) {
    LogError("Could not open " + url + ": no browser opener here");
    return false;
  }
  if (!gOpener->Open(url)) {
    LogError("Could not open " + url);
    return false;
  }
  LogInfo("Opened " + url);
  return true;
}

std::string Url::FileAddress(const std::filesystem::path& absolute) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "file://";
  for (const char ch : absolute.string()) {
    const auto b = static_cast<unsigned char>(ch);
    const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                       std::string_view("/-._~").find(ch) != std::string_view::npos;
    if (plain) {
      out += ch;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  return out;
}

bool Url::OpenFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
  if (ec || !std::filesystem::is_directory(absolute, ec)) {
    LogWarning("Not opening " + folder.string() + ": it is no folder");
    return false;
  }
  if (!gOpener) {
    LogWarning("Could not show the folder " + absolute.string() + ": no opener here");
    return false;
  }
  if (!gOpener->Open(FileAddress(absolute))) {
    LogWarning("Could not show the folder " + absolute.string());
    return false;
  }
  LogInfo("Showed the folder " + absolute.string());
  return true;
}

void Url::SetOpener(UrlOpener* opener) { gOpener = opener; }
UrlOpener* Url::CurrentOpener() { return gOpener; }

}  // namespace vt
