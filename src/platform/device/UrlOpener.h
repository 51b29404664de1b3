#pragma once
// Opening a web address in the desktop's browser (or a store app), or a
// folder in the file manager, without a shell. Open takes only http:// and
// https:// addresses; anything else is refused and logged, so a setting can
// never make the game open a file or run a program. OpenFolder shows only an
// existing folder (the pictures folder a saved picture went to). The window loop installs the desktop's opener while it runs;
// without one (headless commands) nothing opens. Tests install their own.
#include <filesystem>
#include <string>

namespace vt {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the browser (or file manager, for a file:// folder) was started with the address.
  virtual bool Open(const std::string& url) = 0;
};

class Url {
 public:
  // Checks the address, then hands it to the installed opener; false, with a
  // log line, when it is refused, no opener is installed or it could not be opened.
  static bool Open(const std::string& url);
  // True for a plain http:// or https:// address with no blanks or control characters.
  static bool IsWebAddress(const std::string& url);
  // Shows an existing folder in the desktop's file manager, through the same
  // opener (a file:// address of the folder, every byte outside the plain
  // path characters percent-escaped); false, with a log line, when it is no
  // folder, no opener is installed or it could not be opened.
  static bool OpenFolder(const std::filesystem::path& folder);
  // The file:// address of an absolute path ("/a b/ü" is "file:///a%20b/%C3%BC").
  static std::string FileAddress(const std::filesystem::path& absolute);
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
