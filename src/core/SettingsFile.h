#pragma once
// The game's plain settings file, <data dir>/settings.ini: one `key=value` a
// line; '#' or ';' starts a comment line; blanks around keys and values are
// ignored. An absent file or key reads as the caller's default; a line without
// '=' is logged and skipped. These are deployment settings a player or tester
// edits by hand, not progress (that lives in the key-value store, PrefsKey).
//
// Keys (ours):
//   bucket_url                where catalogue songs are downloaded from
//                             (http://, https:// or file://); default: the
//                             local bucket the build renders
//   download_timeout_seconds  a download that receives nothing for this long
//                             fails (default 30), and so does one slower
//                             than download_min_bytes_per_second for this long
//   download_min_bytes_per_second  the slowest rate a download may keep up
//                             (default 1024; 0: no floor)
//   download_max_mb           a song file larger than this many megabytes
//                             (10^6 bytes) is not downloaded (default 200)
//   analytics                 1: analytics events go to <data dir>/analytics.jsonl;
//                             0: no analytics file is written (default 1)
//   music_folder              the folder whose mp3 files the own-music tab's
//                             "MUSIC FOLDER" list shows, with its subfolders;
//                             default: the desktop's Music folder
//                             (XDG_MUSIC_DIR), else ~/Music
//   store_page_prefix         the store page's address before the application
//                             id (http:// or https://); default below
//   app_id                    the game's application id on the store and for
//                             attribution; default below
//   reminders                 1: reminder notifications are scheduled on each
//                             start (the player's consent); 0: none, and any
//                             pending ones are cancelled (default 1)
//   attribution_dev_key       the attribution service's developer key (22
//                             letters and digits); default none
//   attribution_callback      the name of the object that receives the
//                             attribution callbacks; default "AttributionCallbacks"
//   analysis_cache_mb         the analysis cache's size in megabytes (2^20
//                             bytes, 1 to 10^6); past it the least recently
//                             used analyses and levels go (default 256)
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace vt {

struct SettingsKey {
  static constexpr const char* BUCKET_URL = "bucket_url";
  static constexpr const char* DOWNLOAD_TIMEOUT_SECONDS = "download_timeout_seconds";
  static constexpr const char* DOWNLOAD_MIN_BYTES_PER_SECOND = "download_min_bytes_per_second";
  static constexpr const char* DOWNLOAD_MAX_MB = "download_max_mb";
  static constexpr const char* ANALYTICS = "analytics";
  static constexpr const char* MUSIC_FOLDER = "music_folder";
  static constexpr const char* STORE_PAGE_PREFIX = "store_page_prefix";
  static constexpr const char* APP_ID = "app_id";
  static constexpr const char* REMINDERS = "reminders";
  static constexpr const char* ATTRIBUTION_DEV_KEY = "attribution_dev_key";
  static constexpr const char* ATTRIBUTION_CALLBACK = "attribution_callback";
  static constexpr const char* ANALYSIS_CACHE_MB = "analysis_cache_mb";
};

// Our defaults for the deployment settings that have one.
struct SettingsDefault {
  static constexpr const char* STORE_PAGE_PREFIX = "https://play.google.com/store/apps/details?id=";
  static constexpr const char* APP_ID = "com.vantorel.game";
  static constexpr const char* ATTRIBUTION_CALLBACK = "AttributionCallbacks";
};

class SettingsFile {
 public:
  static constexpr const char* FILE_NAME = "settings.ini";

  // A settings file larger than this is not read.
  static constexpr std::size_t kMaxBytes = 1000000;

  // Reads `path`; a missing file gives empty settings (no log line). Anything
  // but a regular file of at most kMaxBytes (a named pipe, a device, a huge
  // file) is not read: a warning, and empty settings.
  static SettingsFile Load(const std::filesystem::path& path);
  // Reads <data dir>/settings.ini.
  static SettingsFile LoadFromDataDir();
  static SettingsFile Parse(const std::string& text, const std::string& origin = "settings");

  std::optional<std::string> Get(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& fallback) const;
  // A value that is not a number, or a bool that is not 0/1/true/false/on/off,
  // is logged and reads as the fallback.
  double GetDouble(const std::string& key, double fallback) const;
  bool GetBool(const std::string& key, bool fallback) const;

  void Set(const std::string& key, const std::string& value) { values_[key] = value; }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace vt
