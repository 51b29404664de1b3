// The settings file the download and analytics read, the JSON-lines analytics
// sink, and the cloud start-up that wires it to the game manager.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/JsonLinesAnalytics.h"
#include "core/SettingsFile.h"
#include "music/CloudEnvironmentInit.h"
#include "music/DownloadSettings.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "support/PlayWorld.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

std::vector<nlohmann::json> ReadLines(const fs::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(SettingsFile, ReadsKeyValueLinesWithCommentsAndDefaults) {
  ScopedLogCapture log;
  const SettingsFile s = SettingsFile::Parse(
      "# where songs come from\n"
      "  bucket_url = https://songs.example/bucket  \n"
      "; another comment\n"
      "download_timeout_seconds=2.5\n"
      "this line has no equals sign\n"
      "analytics=off\n"
      "url_with_equals=http://h/?a=b\n");
  EXPECT_EQ(s.GetString(SettingsKey::BUCKET_URL, "x"), "https://songs.example/bucket");
  EXPECT_DOUBLE_EQ(s.GetDouble(SettingsKey::DOWNLOAD_TIMEOUT_SECONDS, 30), 2.5);
  EXPECT_FALSE(s.GetBool(SettingsKey::ANALYTICS, true));
  EXPECT_EQ(s.GetString("url_with_equals", ""), "http://h/?a=b");
  EXPECT_EQ(s.GetString("absent", "fallback"), "fallback");
  EXPECT_TRUE(log.Contains("settings:5: not a key=value line"));
}

TEST(SettingsFile, MalformedValuesReadAsTheDefault) {
  const SettingsFile s = SettingsFile::Parse("download_timeout_seconds=soon\nanalytics=maybe\n");
  EXPECT_DOUBLE_EQ(s.GetDouble(SettingsKey::DOWNLOAD_TIMEOUT_SECONDS, 30), 30);
  EXPECT_TRUE(s.GetBool(SettingsKey::ANALYTICS, true));
  const DownloadSettings d = DownloadSettings::FromSettings(SettingsFile::Parse("download_timeout_seconds=-4\n"));
  EXPECT_DOUBLE_EQ(d.timeoutSeconds, 30);
  EXPECT_EQ(d.bucketUrl, DownloadSettings::DefaultBucketUrl());
  EXPECT_EQ(d.bucketUrl.rfind("file:///", 0), 0u) << "the default bucket is local";
}

TEST(DownloadSettings, SizeCapAndRateFloorComeFromTheSettingsFile) {
  struct Case {
    const char* text;
    std::int64_t maxBytes;
    double minBytesPerSecond;
  };
  for (const Case c : {Case{"", 200'000'000, 1024},
                       Case{"download_max_mb=0.5\ndownload_min_bytes_per_second=2000\n", 500'000, 2000},
                       Case{"download_min_bytes_per_second=0\n", 200'000'000, 0},
                       Case{"download_max_mb=0\ndownload_min_bytes_per_second=-1\n", 200'000'000, 1024},
                       Case{"download_max_mb=lots\n", 200'000'000, 1024},
                       // Out of range or beneath a byte: the cap and the floor stay.
                       Case{"download_max_mb=0.0000001\n", 1, 1024},
                       Case{"download_max_mb=inf\ndownload_min_bytes_per_second=inf\n", 200'000'000, 1024},
                       Case{"download_max_mb=nan\ndownload_min_bytes_per_second=1e19\n", 200'000'000, 1024},
                       Case{"download_max_mb=1e12\ndownload_min_bytes_per_second=9.3e18\n", 200'000'000, 1024}}) {
    SCOPED_TRACE(c.text);
    const DownloadSettings d = DownloadSettings::FromSettings(SettingsFile::Parse(c.text));
    EXPECT_EQ(d.maxBytes, c.maxBytes);
    EXPECT_DOUBLE_EQ(d.minBytesPerSecond, c.minBytesPerSecond);
  }
}

TEST(DownloadSettings, OnlyHttpHttpsAndFileBucketsAreAccepted) {
  for (const char* ok : {"http://h/b", "https://h", "file:///srv/b"}) EXPECT_TRUE(DownloadSettings::IsSupportedBucket(ok)) << ok;
  for (const char* bad : {"ftp://h/b", "gs://bucket", "/srv/b", "http://", ""})
    EXPECT_FALSE(DownloadSettings::IsSupportedBucket(bad)) << bad;
}

class AnalyticsTest : public testing::PlayWorld {
 protected:
  void SetUp() override {
    PlayWorld::SetUp();
    std::string pattern = (fs::temp_directory_path() / "vt-analytics-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override {
    PlayWorld::TearDown();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(AnalyticsTest, CloudStartUpConfiguresTheSinkAndLogsEventLoginThroughTheGameManager) {
  auto sink = std::make_shared<JsonLinesAnalytics>(dir_ / "analytics.jsonl", true);
  sink->now = [] { return std::int64_t{1800000000}; };
  ScopedLogCapture log;
  auto* cloud = GameObject::Create("Cloud")->AddComponent<CloudEnvironmentInit>(sink);
  Tick();

  EXPECT_TRUE(sink->CollectionEnabled());
  EXPECT_EQ(sink->UserId(), "lumen_arc");
  EXPECT_EQ(sink->UserProperties().at("sign_up_method"), "lumenarc");
  EXPECT_DOUBLE_EQ(sink->MinimumSessionSeconds(), 10);
  EXPECT_DOUBLE_EQ(sink->SessionTimeoutSeconds(), 1800);
  EXPECT_TRUE(log.Contains("Crash reporting"));
  EXPECT_EQ(gm->analytics, cloud->analytics());

  gm->AnalyticsLog("FIRST_FINISH_PERFECT");
  const auto lines = ReadLines(dir_ / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "EventLogin");
  EXPECT_EQ(lines[0]["time"], "2027-01-15T08:00:00Z");
  EXPECT_EQ(lines[0]["parameter"]["EventLogin"], "EventLogin");
  EXPECT_EQ(lines[0]["user_id"], "lumen_arc");
  EXPECT_EQ(lines[1]["name"], "FIRST_FINISH_PERFECT");
}

TEST_F(AnalyticsTest, TheSettingTurnsTheFileOffAndCollectionStartsOnlyWhenEnabled) {
  JsonLinesAnalytics off(dir_ / "off.jsonl", false);
  off.SetAnalyticsCollectionEnabled(true);
  off.LogEvent("EventLogin", "EventLogin", "EventLogin");
  EXPECT_FALSE(fs::exists(dir_ / "off.jsonl"));

  JsonLinesAnalytics notYet(dir_ / "later.jsonl", true);
  notYet.LogEvent("Early", "Early", "Early");
  EXPECT_FALSE(fs::exists(dir_ / "later.jsonl"));

  JsonLinesAnalytics nowhere(dir_ / "missing" / "a.jsonl", true);
  EXPECT_NE(nowhere.CheckDependencies(), AnalyticsSink::AVAILABLE);
}

TEST_F(AnalyticsTest, EventsNamedWithTextThatIsNotUtf8AreWrittenWithReplacements) {
  JsonLinesAnalytics sink(dir_ / "a.jsonl", true);
  sink.SetAnalyticsCollectionEnabled(true);
  sink.LogEvent("song \xFF-1", "p\xC3", "v\xED\xA0\x80");
  const auto lines = ReadLines(dir_ / "a.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "song \xEF\xBF\xBD-1");
}

TEST_F(AnalyticsTest, AnalyticsSettingInTheDataDirIsHonoured) {
  ASSERT_TRUE(SetDataDir(dir_ / "data"));
  std::ofstream(DataDir() / "settings.ini") << "analytics=0\n";
  EXPECT_FALSE(JsonLinesAnalytics::FromDataDir()->Allowed());
  std::ofstream(DataDir() / "settings.ini") << "bucket_url=http://127.0.0.1:9/b\n";
  EXPECT_TRUE(JsonLinesAnalytics::FromDataDir()->Allowed());
  EXPECT_EQ(DownloadSettings::FromDataDir().bucketUrl, "http://127.0.0.1:9/b");
}

}  // namespace
}  // namespace vt
