#include "music/DownloadSettings.h"

#include "data/Catalogue.h"
#include "platform/net/Downloader.h"

namespace vt {

DownloadSettings DownloadSettings::FromSettings(const SettingsFile& file) {
  DownloadSettings s;
  s.bucketUrl = file.GetString(SettingsKey::BUCKET_URL, DefaultBucketUrl());
  const double timeout = file.GetDouble(SettingsKey::DOWNLOAD_TIMEOUT_SECONDS, 30);
  s.timeoutSeconds = timeout > 0 ? timeout : 30;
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
