#pragma once
// Opening a web address in the desktop's browser (or a store app), without a
// shell. Only http:// and https:// addresses are opened; anything else is
// refused and logged, so a setting can never make the game open a file or run
// a program. The window backend is the default opener; tests install their own.
#include <string>

namespace vt {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the browser was started with the address.
  virtual bool Open(const std::string& url) = 0;
};

class Url {
 public:
  // Checks the address, then hands it to the installed opener (the desktop's by
  // default); false, with a log line, when it is refused or could not be opened.
  static bool Open(const std::string& url);
  // True for a plain http:// or https:// address with no blanks or control characters.
  static bool IsWebAddress(const std::string& url);
  // nullptr puts the desktop's opener back.
  static void SetOpener(UrlOpener* opener);
};

// The desktop's opener: SDL's URL opener, which starts xdg-open on Linux.
UrlOpener& DesktopUrlOpener();

}  // namespace vt
