#pragma once
// Opening a web address in the desktop's browser (or a store app), without a
// shell. Only http:// and https:// addresses are opened; anything else is
// refused and logged, so a setting can never make the game open a file or run
// a program. The window loop installs the desktop's opener while it runs;
// without one (headless commands) nothing opens. Tests install their own.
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
  // Checks the address, then hands it to the installed opener; false, with a
  // log line, when it is refused, no opener is installed or it could not be opened.
  static bool Open(const std::string& url);
  // True for a plain http:// or https:// address with no blanks or control characters.
  static bool IsWebAddress(const std::string& url);
  // The caller keeps the opener alive while installed; nullptr: none.
  static void SetOpener(UrlOpener* opener);
  static UrlOpener* CurrentOpener();
};

// Installs an opener for its own lifetime, restoring the previous one after.
class ScopedUrlOpener {
 public:
  explicit ScopedUrlOpener(UrlOpener* opener) : previous_(Url::CurrentOpener()) { Url::SetOpener(opener); }
  ~ScopedUrlOpener() { Url::SetOpener(previous_); }
  ScopedUrlOpener(const ScopedUrlOpener&) = delete;
  ScopedUrlOpener& operator=(const ScopedUrlOpener&) = delete;

 private:
  UrlOpener* previous_;
};

// The desktop's opener: runs xdg-open and counts the address as opened only
// when it exits with 0 (or is still running a browser after 1.5 s; that wait
// holds the caller).
UrlOpener& DesktopUrlOpener();

}  // namespace vt
