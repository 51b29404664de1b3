#include "platform/device/UrlOpener.h"

#include <algorithm>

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

void Url::SetOpener(UrlOpener* opener) { gOpener = opener; }
UrlOpener* Url::CurrentOpener() { return gOpener; }

}  // namespace vt
