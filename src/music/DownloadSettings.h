#pragma once
// How catalogue songs are fetched: the bucket address (http://, https:// or
// file://; the default is the local bucket the build renders, so downloads work
// with no network), the stall timeout, the slowest rate a transfer may keep up
// over that time, the largest song file, and the simulated offline switch
// (--offline). Read from <data dir>/settings.ini (see core/SettingsFile.h);
// command-line flags override the file.
#include <cstdint>
#include <string>

#include "core/SettingsFile.h"

namespace vt {

struct DownloadSettings {
  std::string bucketUrl = DefaultBucketUrl();
  double timeoutSeconds = 30;
  double minBytesPerSecond = 1024;
  std::int64_t maxBytes = 200'000'000;
  bool offline = false;

  static DownloadSettings FromSettings(const SettingsFile& file);
  static DownloadSettings FromDataDir() { return FromSettings(SettingsFile::LoadFromDataDir()); }
  static std::string DefaultBucketUrl();
  // Whether `url` names a bucket the game can read (http, https or file).
  static bool IsSupportedBucket(const std::string& url);
};

}  // namespace vt
