#pragma once
// The game's store page and the one way every rating path opens it: the rated
// flag ("boolplayerrategame") is stored only once the page really opened; when
// it could not be opened the player sees a short alert instead, and may be
// asked again later.
#include <functional>
#include <string>

namespace vt {

class SettingsFile;

// The address prefix followed by the application id, from settings.ini.
std::string StorePageAddress(const SettingsFile& settings);

struct StorePageHooks {
  // Url::Open when empty.
  std::function<bool(const std::string&)> openUrl;
  // The alert box when empty (the log without one).
  std::function<void(const std::string&)> showAlert;
};

// True when the page opened (and the flag was stored).
bool OpenStorePage(const std::string& address, const StorePageHooks& hooks = {});

}  // namespace vt
