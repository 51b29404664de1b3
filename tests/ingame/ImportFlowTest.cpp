// The rules behind the own-music tab: the two import buttons with their
// network, gold and permission checks, the rewarded video before the file
// browser, the SD-card items, the difficulty buttons and the SD-card search.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "music/SongFiles.h"
#include "core/StringDictionary.h"
#include "music/FileIOUtil.h"
#include "music/ImportFlow.h"
#include "support/PlayWorld.h"

namespace vt {
namespace {

using testing::SongFiles;

// Grants only what the test lists. A request is recorded and grants nothing, so a test plays the
// user's consent by adding to the granted list itself.
class ScriptedPermissions : public StoragePermission {
 public:
  bool HasUserAuthorizedPermission(const std::string& p) override {
    return std::find(granted.begin(), granted.end(), p) != granted.end();
  }
  void RequestUserPermission(const std::string& p) override { requested.push_back(p); }
  std::vector<std::string> granted;
  std::vector<std::string> requested;
};

class ImportFlowTest : public testing::PlayWorld {
 protected:
  void SetUp() override {
    PlayWorld::SetUp();
    flow.alert = [this](const std::string& text) { alerts.push_back(text); };
    flow.openFileBrowser = [this](const FileBrowserFilter& filter) { browsers.push_back(filter); };
    // The video answers from inside the call: a watched one raises the success event before the
    // click returns, a skipped one raises nothing.
    flow.showRewardVideo = [this] {
      ++videos;
      if (videoWatched) GameEventManager::OnRewardVideoSuccessEvent.Invoke();
    };
    // Alerts from the manager join the flow's own in one list. They are closed at once, so
    // whatever waits for the closing runs within the same click.
    gm->showAlert = [this](const AlertRequest& request) {
      alerts.push_back(request.title);
      if (request.onClose) request.onClose();
    };
    GameEventManager::FileSelectedEvent.AddListener([this](const std::string& p) { selected.push_back(p); });
  }
  ImportFlow flow;
  std::vector<std::string> alerts;
  std::vector<FileBrowserFilter> browsers;
  std::vector<std::string> selected;
  int videos = 0;
  bool videoWatched = true;
};

TEST_F(ImportFlowTest, GoldButtonChecksTheBalanceAndLeavesTheChargeToTheChoice) {
  // Adding the difference sets the balance whatever it was before: one short of the price, 199 for
  // a price of 200.
  gm->AddGold(gm->cashUpload - 1 - gm->GetCurrGold());
  flow.OnClickUploadCash();
  EXPECT_EQ(alerts, std::vector<std::string>{"Not enough gold. You need 200 Gold"});
  EXPECT_TRUE(browsers.empty());
  EXPECT_FALSE(gm->isUploadCash);

  // Now the balance equals the price exactly, which has to be enough.
  gm->AddGold(1);
  alerts.clear();
  flow.OnClickUploadCash();
  EXPECT_TRUE(alerts.empty());
  ASSERT_EQ(browsers.size(), 1u);
  EXPECT_TRUE(gm->isUploadCash);
  // The whole price is still there: opening the browser charges nothing.
  EXPECT_EQ(gm->GetCurrGold(), gm->cashUpload);
  EXPECT_EQ(videos, 0);
  const FileBrowserFilter& filter = browsers[0];
  EXPECT_EQ(filter.name, "Audio");
  EXPECT_EQ(filter.extensions, (std::vector<std::string>{".mp3", ".wav"}));
  EXPECT_EQ(filter.defaultExtension, ".mp3");
  EXPECT_EQ(filter.excluded, (std::vector<std::string>{".lnk", ".tmp", ".zip", ".rar", ".exe"}));
  EXPECT_EQ(filter.title, "Load File");
  EXPECT_EQ(filter.loadButton, "Load");
  EXPECT_NE(std::find(analytics->events.begin(), analytics->events.end(), "FileBrowser"), analytics->events.end());
}

TEST_F(ImportFlowTest, VideoButtonNeedsTheNetworkAndAWatchedVideo) {
  bool online = false;
  flow.isNetworkReachable = [&] { return online; };
  // Set beforehand to show which clicks clear it: one refused for want of a network leaves it
  // alone, one that gets as far as the video clears it.
  gm->isUploadCash = true;
  flow.OnClickUploadVideo();
  EXPECT_EQ(alerts, std::vector<std::string>{StringDictionary::Get("VT_UI_CHECK_CONNECTION")});
  EXPECT_EQ(videos, 0);
  EXPECT_TRUE(gm->isUploadCash);

  online = true;
  videoWatched = false;
  flow.OnClickUploadVideo();
  EXPECT_EQ(videos, 1);
  EXPECT_FALSE(gm->isUploadCash);
  EXPECT_TRUE(browsers.empty());  // skipped: nothing opens

  videoWatched = true;
  flow.OnClickUploadVideo();
  // One browser, although the skipped click had asked for a video too. Had its request stayed in
  // place, this one success would have opened two.
  EXPECT_EQ(browsers.size(), 1u);
  // Only the last asker is answered.
  GameEventManager::OnRewardVideoSuccessEvent.Invoke();
  // The latest request is still listening, so a further success opens exactly one more.
  EXPECT_EQ(browsers.size(), 2u);
}

TEST_F(ImportFlowTest, MissingPermissionsAskAndOpenNothing) {
  auto permissions = std::make_shared<ScriptedPermissions>();
  gm->permissions = permissions;
  // Plenty of gold, so only the permissions can stop the gold button.
  gm->AddGold(1000 - gm->GetCurrGold());
  flow.OnClickUploadCash();
  // The first click met no permission at all and asked for writing only. With that granted, the
  // second click goes on to ask for reading, which gives the order expected below.
  permissions->granted = {StoragePermission::ExternalStorageWrite};
  flow.OnClickUploadVideo();
  EXPECT_TRUE(browsers.empty());
  // The permissions are checked before the video, so nobody watches one for nothing.
  EXPECT_EQ(videos, 0);
  EXPECT_EQ(permissions->requested, (std::vector<std::string>{StoragePermission::ExternalStorageWrite,
                                                              StoragePermission::ExternalStorageRead}));
  EXPECT_EQ(alerts.size(), 2u);  // the permission prompt each time

  permissions->granted.push_back(StoragePermission::ExternalStorageRead);
  flow.OnClickUploadCash();
  EXPECT_EQ(browsers.size(), 1u);
}

TEST_F(ImportFlowTest, SdCardItemsAndTheBrowsersChoiceSelectTheFile) {
  flow.OnSelectSdCardItem("/sd/a.mp3");  // off Android: at once
  EXPECT_EQ(videos, 0);
  flow.onAndroid = true;
  gm->isUploadCash = true;
  flow.OnSelectSdCardItem("/sd/b.mp3");  // paid with gold: at once
  gm->isUploadCash = false;
  videoWatched = false;
  // On Android and without gold the item needs a watched video, so this path never reaches the
  // selected list.
  flow.OnSelectSdCardItem("/sd/skipped.mp3");
  videoWatched = true;
  flow.OnSelectSdCardItem("/sd/c.mp3");
  // The skipped item and the one after it; the first two items needed no video.
  EXPECT_EQ(videos, 2);
  // An empty path means that the browser was closed without a choice, and selects nothing.
  ImportFlow::OnBrowserClosed("");
  ImportFlow::OnBrowserClosed("/home/d.wav");
  EXPECT_EQ(selected, (std::vector<std::string>{"/sd/a.mp3", "/sd/b.mp3", "/sd/c.mp3", "/home/d.wav"}));
}

TEST(ImportRulesTest, DifficultyButtonsAndDrives) {
  // Buttons 2 to 4 have levels of their own; any other number tried here, below or above, falls
  // back to Easy.
  const std::pair<int, CustomLevel> levels[] = {{2, CustomLevel::Normal}, {3, CustomLevel::Hard},
                                                {4, CustomLevel::Legend}, {1, CustomLevel::Easy},
                                                {0, CustomLevel::Easy},   {5, CustomLevel::Easy}};
  for (const auto& [button, level] : levels) EXPECT_EQ(ImportFlow::CustomLevelOfButton(button), level) << button;

  // The text is a list of paths split at colons, and the second one is the card. With one path or
  // none the answer is empty, and a third path is ignored.
  const std::pair<std::string, std::string> drives[] = {
      {"", ""}, {"/storage/emulated/0", ""}, {"/storage/emulated/0:/storage/1A2B-3C4D", "/storage/1A2B-3C4D"},
      {"/a:/b:/c", "/b"}};
  for (const auto& [text, card] : drives) EXPECT_EQ(FileIOUtil::SecondDrive(text), card) << text;
}

TEST(ImportRulesTest, SearchPathFindsEverySongFormatInEveryFolder) {
  SongFiles files;
  std::filesystem::create_directories(files.dir() / "sub" / "deeper");
  // Endings count in any case, so B.MP3 and f.FLAC are found, at any depth below the folder.
  const std::string a = files.Text("a.mp3", "x"), b = files.Text("sub/B.MP3", "x"),
                    c = files.Text("sub/deeper/c.mp3", "x"), d = files.Text("d.wav", "x"),
                    f = files.Text("sub/f.FLAC", "x"), g = files.Text("sub/deeper/g.ogg", "x"),
                    h = files.Text("h.opus", "x");
  // Only the last ending counts, so this is a text file.
  files.Text("sub/e.mp3.txt", "x");
  files.Text("cover.jpg", "x");
  files.Text("notes.m4a", "x");
  // A folder named like a song must not be listed as one.
  std::filesystem::create_directories(files.dir() / "folder.mp3");
  std::vector<std::string> found = FileIOUtil::SearchPath(files.dir().string());
  // Both lists are sorted, so the test does not depend on the order in which folders are walked.
  std::sort(found.begin(), found.end());
  std::vector<std::string> expected = {a, b, c, d, f, g, h};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
  // A folder that does not exist gives an empty list and no exception.
  EXPECT_TRUE(FileIOUtil::SearchPath((files.dir() / "none").string()).empty());
}

TEST(ImportRulesTest, TheMusicFolderListsFilesAsAPersonReadsThem) {
  std::vector<std::string> paths = {
      "/m/b/Track 10.mp3", "/m/B/track 9.mp3", "/m/a/x.mp3",   "/m/b/Track 2.mp3", "/m/b/track 02.mp3",
      "/m/b/Track 1.mp3",  "/m/Zed.mp3",       "/m/b/Track 100.mp3", "/m/b/Track 2.mp3",
  };
  // Folders b and B count as one, which puts track 9 from B between 02 and 10 from b. Track 2 and
  // track 02 have equal values, so the bytes decide, and a capital T comes before a small one. The
  // path given twice stays twice.
  FileIOUtil::SortForListing(paths);
  // Folders without regard to case, numbers by value, ties by the bytes.
  const std::vector<std::string> expected = {
      "/m/a/x.mp3",       "/m/b/Track 1.mp3",  "/m/b/Track 2.mp3",   "/m/b/Track 2.mp3", "/m/b/track 02.mp3",
      "/m/B/track 9.mp3", "/m/b/Track 10.mp3", "/m/b/Track 100.mp3", "/m/Zed.mp3",
  };
  EXPECT_EQ(paths, expected);
  struct Case {
    const char* a;
    const char* b;
    bool before;
  };
  // In a01 and a1 the numbers are equal, so the byte 0 before 1 settles it. The number of twenty
  // digits is too large for 64 bits and must still come after 1. An accented letter starts with a
  // byte above the ASCII range, so it comes after z.
  const Case cases[] = {
      {"a2", "a10", true},    {"a10", "a2", false},     {"Abc", "abd", true},     {"abc", "ABC", false},
      {"ABC", "abc", true},   {"a", "a1", true},        {"a01", "a1", true},      {"99999999999999999999", "1", false},
      {"\xc3\xa9", "z", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileIOUtil::ListsBefore(c.a, c.b), c.before) << c.a << " | " << c.b;
}

}  // namespace
}  // namespace vt
