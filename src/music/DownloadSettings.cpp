#include "music/DownloadSettings.h"

#include "data/Catalogue.h"
#include "platform/net/Downloader.h"

namespace vt {

DownloadSettings DownloadSettings::FromSettings(const SettingsFile& file) {
  DownloadSettings s;
  s.bucketUrl = file.GetString(SettingsKey::BUCKET_URL, DefaultBucketUrl());
  const double timeout = file.GetDouble(SettingsKey::DOWNLOAD_TIMEOUT_SECONDS, 30);
  s.timeoutSeconds = timeout > 0 ? timeout : 30;
  const double minRate = file.GetDouble(SettingsKey::DOWNLOAD_MIN_BYTES_PER_SECOND, s.minBytesPerSecond);
  s.minBytesPerSecond = minRate >= 0 ? minRate : s.minBytesPerSecond;
  const double maxMb = file.GetDouble(SettingsKey::DOWNLOAD_MAX_MB, static_cast<double>(s.maxBytes) / 1e6);
  if (maxMb > 0 && maxMb < 1e6) s.maxBytes = static_cast<std::int64_t>(maxMb * 1e6);
  return s;
}

std::string DownloadSettings::DefaultBucketUrl() { return FileUrl(LocalBucketDir()); }

bool DownloadSettings::IsSupportedBucket(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "file://"}) {
    if (url.rfind(scheme, 0) == 0 && url.size() > std::string(scheme).size()) return true;
  }
  return false;
}

}  // namespace vt
