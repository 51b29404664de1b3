#pragma once
// The platform's storage permissions, as the own-music list needs them before
// it opens the file browser. On the desktop the game reads files in place, so
// every permission counts as granted (DesktopPermissions).
#include <string>

namespace vt {

class StoragePermission {
 public:
  static constexpr const char* ExternalStorageWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
  static constexpr const char* ExternalStorageRead = "android.permission.READ_EXTERNAL_STORAGE";

  virtual ~StoragePermission() = default;
  virtual bool HasUserAuthorizedPermission(const std::string& permission) = 0;
  // Asks the platform to request the permission; the answer comes later, if at all.
  virtual void RequestUserPermission(const std::string& permission) = 0;
};

class DesktopPermissions : public StoragePermission {
 public:
  bool HasUserAuthorizedPermission(const std::string&) override { return true; }
  void RequestUserPermission(const std::string&) override {}
};

}  // namespace vt
