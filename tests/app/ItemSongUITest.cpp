// A song cell in every state its audio can be in (built in, cached, not
// downloaded, downloading), with its points, medals and badge, the taps that
// open the mode picker or start a download and the refusals, and a chosen
// mode starting the play once the clip is decoded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/scenes/SongCellView.h"
#include "core/GameEventManager.h"
#include "data/Catalogue.h"
#include "data/DataManager.h"
#include "HomeFixture.h"
#include "ingame/GameManager.h"
#include "music/DownloadFixture.h"
#include "music/SongDownloadManager.h"
#include "support/LocalHttpServer.h"
#include "ui/AlertUIPanel.h"
#include "ui/ItemSongUI.h"
#include "ui/MusicListUI.h"
#include "ui/SongSelector.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

using ::testing::HasSubstr;
using State = ItemSongUI::AudioState;

class ItemSongUITest : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    OpenHome();
    data = DataManager::GetInstance();
    downloads = SongDownloadManager::GetInstance();
    ASSERT_TRUE(downloads);
    selector = Find<MusicListUI>()->songSelector;
    ASSERT_TRUE(selector);
  }
  ItemSongUI* Cell(int songId) {
    GameObject* obj = BuildSongCell(Find<MusicListUI>()->gameObject());
    auto* cell = obj->GetComponent<ItemSongUI>();
    cell->startPlay = Find<MusicListUI>()->startPlay;  // as the list hands it to its cells
    cell->SetData(data->GetSongInfoByID(songId), selector);
    return cell;
  }
  std::string AlertText() {
    AlertUIPanel* alert = AlertUIPanel::GetInstance();
    return alert && alert->gameObject()->activeSelf() ? alert->txtContent->text : "";
  }
  void CloseAlert() {
    if (AlertUIPanel* alert = AlertUIPanel::GetInstance()) alert->gameObject()->SetActive(false);
  }
  bool Downloading(ItemSongUI* c) {
    return c->goDownloadStatus->activeSelf() && c->tmpDownloadStatus->gameObject()->activeSelf() &&
           !c->goButtonPlay->activeSelf();
  }
  // Steps until the condition holds, for work finished on other threads.
  bool StepUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) {
      Step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }
  void UseBucket(const std::string& url) {
    DownloadSettings s = downloads->settings();
    s.bucketUrl = url;
    s.offline = false;
    downloads->SetSettings(s);
  }

  DataManager* data = nullptr;
  SongDownloadManager* downloads = nullptr;
  SongSelector* selector = nullptr;
};

TEST_F(ItemSongUITest, PointsMedalsAndBadge) {
  SongItemInfo* rainy = data->GetSongInfoByID(4);
  ItemSongUI* fresh = Cell(4);
  EXPECT_EQ(fresh->tmpPoint->text, "--");
  for (GameObject* medal : fresh->medals) EXPECT_FALSE(medal->activeSelf());
  rainy->mode[1].Point(1234);
  rainy->mode[2].Star(3);
  rainy->mode[3].Star(2);
  ItemSongUI* played = Cell(4);
  EXPECT_EQ(played->tmpPoint->text, "1,234");
  ASSERT_EQ(played->medals.size(), 4u);
  EXPECT_FALSE(played->medals[0]->activeSelf());
  EXPECT_FALSE(played->medals[1]->activeSelf());
  EXPECT_TRUE(played->medals[2]->activeSelf());
  EXPECT_FALSE(played->medals[3]->activeSelf()) << "two stars earn no medal";
  EXPECT_EQ(played->tmpTitleSong->text, "Rainy Window");
  EXPECT_EQ(played->tmpSinger->text, rainy->singer);
  EXPECT_EQ(played->imgCover->sprite.name, rainy->imgCover.name);
  EXPECT_FALSE(played->goNew->activeSelf());
  ItemSongUI* newSong = Cell(8);
  EXPECT_TRUE(data->GetSongInfoByID(8)->isNewSong);
  EXPECT_TRUE(newSong->goNew->activeSelf());
}

// A plain whole number, never "00" or "05", and 100 only once every byte is in.
TEST_F(ItemSongUITest, PercentIsAWholeNumberThatReachesAHundredOnlyWhenDone) {
  const std::pair<DownloadProgress, const char*> cases[] = {
      {{0, 0}, "0"},         {{0, 5000}, "0"},       {{5, 100}, "5"},          {{333, 1000}, "33"},
      {{999, 1000}, "99"},   {{9996, 10000}, "99"},  {{1000, 1000}, "100"},    {{2000, 1000}, "100"},
      {{-1, 1000}, "0"},
  };
  for (const auto& [progress, shown] : cases) {
    EXPECT_EQ(ItemSongUI::PercentText(progress), shown) << progress.bytes << " of " << progress.total;
  }
}

TEST_F(ItemSongUITest, WhereTheAudioStands) {
  const SongItemInfo* cached = data->GetSongInfoByID(2);
  test::WriteFile(SongDownloadManager::CachePath(cached->fileName), "not a song");
  EXPECT_EQ(Cell(2)->State(), State::NotDownloaded) << "a cached file that does not open is offered again";
  test::WriteFile(SongDownloadManager::CachePath(cached->fileName), test::ToneWavBytes(dir_ / "tone.wav"));
  EXPECT_EQ(Cell(1)->State(), State::BuiltIn);
  EXPECT_EQ(Cell(2)->State(), State::Cached);
  ItemSongUI* missing = Cell(3);
  EXPECT_EQ(missing->State(), State::NotDownloaded);
  EXPECT_FALSE(Downloading(missing));
  EXPECT_EQ(missing->tmpSource->text, "Click to download");
}

TEST_F(ItemSongUITest, BuiltInAndCachedSongsOpenTheModePicker) {
  test::WriteFile(SongDownloadManager::CachePath(data->GetSongInfoByID(2)->fileName),
                  test::ToneWavBytes(dir_ / "tone.wav"));
  for (int id : {1, 2}) {
    selector->Close();
    Cell(id)->OnClickPlay();
    EXPECT_TRUE(selector->gameObject()->activeSelf()) << id;
    EXPECT_EQ(selector->tmpTitle->text, data->GetSongInfoByID(id)->title);
    EXPECT_EQ(selector->itemOption[0]->tmpStatus->text, "Easy");
    EXPECT_EQ(selector->itemOption[3]->tmpStatus->text, "Legend");
    EXPECT_FALSE(selector->itemOption[0]->goVid->activeSelf());
    EXPECT_FALSE(selector->itemOption[0]->goGold->activeSelf());
    EXPECT_TRUE(selector->itemOption[0]->goPlay->activeSelf());
  }
}

TEST_F(ItemSongUITest, NoNetworkRefusesTheDownloadAndLeavesTheCell) {
  DownloadSettings s = downloads->settings();
  s.offline = true;
  downloads->SetSettings(s);
  ItemSongUI* cell = Cell(3);
  cell->OnClickPlay();
  EXPECT_THAT(AlertText(), HasSubstr("Please check your Network Connection."));
  EXPECT_FALSE(Downloading(cell));
  EXPECT_FALSE(selector->gameObject()->activeSelf());
  EXPECT_FALSE(downloads->CheckDownloadingStatus());
}

TEST_F(ItemSongUITest, DownloadStateFollowsTheSongTheCellShows) {
  test::LocalHttpServer server("0123456789abcdef0123456789abcdef");
  ASSERT_TRUE(server.ok());
  server.SetMode(test::HttpMode::Stall);
  UseBucket(server.Url());
  ItemSongUI* cell = Cell(3);
  cell->OnClickPlay();
  ASSERT_TRUE(StepUntil([&] { return downloads->CheckDownloadingStatus(); }));
  EXPECT_TRUE(Downloading(cell));
  EXPECT_EQ(cell->State(), State::Downloading);

  // A second song while the first one downloads: refused.
  ItemSongUI* other = Cell(5);
  other->OnClickPlay();
  EXPECT_THAT(AlertText(), HasSubstr("Another song is downloading. Please wait."));
  EXPECT_FALSE(Downloading(other));
  CloseAlert();

  // Recycled onto another song, the cell shows that song's state; back, the download again.
  cell->SetData(data->GetSongInfoByID(5), selector);
  EXPECT_FALSE(Downloading(cell));
  cell->SetData(data->GetSongInfoByID(3), selector);
  EXPECT_TRUE(Downloading(cell));
}

TEST_F(ItemSongUITest, ArrivedSongOpensThePickerAndAFailureAlerts) {
  // The catalogue knows the song file's size and digest: the server holds that very file.
  const SongItemInfo* arriving = data->GetSongInfoByID(3);
  const std::string song = test::Slurp(LocalBucketDir() / arriving->folder / arriving->fileName);
  ASSERT_GT(arriving->fileBytes, 0);
  test::LocalHttpServer server(song);
  ASSERT_TRUE(server.ok());
  UseBucket(server.Url());
  ItemSongUI* cell = Cell(3);
  cell->OnClickPlay();
  ASSERT_TRUE(StepUntil([&] { return selector->gameObject()->activeSelf(); }));
  EXPECT_EQ(selector->tmpTitle->text, data->GetSongInfoByID(3)->title);
  EXPECT_FALSE(Downloading(cell));
  EXPECT_EQ(cell->State(), State::Cached);
  selector->Close();

  server.SetMode(test::HttpMode::NotFound);
  ItemSongUI* failing = Cell(5);
  failing->OnClickPlay();
  ASSERT_TRUE(StepUntil([&] { return !AlertText().empty(); }));
  EXPECT_THAT(AlertText(), HasSubstr("Please check your Network Connection."));
  EXPECT_FALSE(Downloading(failing));
  EXPECT_EQ(failing->State(), State::NotDownloaded);
}

TEST_F(ItemSongUITest, ChosenModeStartsThePlayOnceTheClipIsDecoded) {
  std::vector<int> played;
  GameEventManager::PlaySongEvent.AddListener([&played](int id) { played.push_back(id); });
  // A song that has not arrived is ignored.
  Cell(3)->OnSelectSong(1);
  EXPECT_TRUE(played.empty());

  ItemSongUI* cell = Cell(1);
  cell->OnClickPlay();
  ASSERT_TRUE(selector->gameObject()->activeSelf());
  selector->itemOption[2]->OnSelectThis(2);
  EXPECT_FALSE(selector->gameObject()->activeSelf());
  EXPECT_EQ(GameManager::GetInstance()->idMode, 2);
  EXPECT_EQ(played, std::vector<int>{1});
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), HOME_SCENE) << "the clip is still decoding";
  ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene()->name() == GameManager::INGAME_SCENE; }));
  ASSERT_TRUE(session_->CurrentPlay().clip);
  EXPECT_GT(session_->CurrentPlay().clip->samples.size(), 0u);
}

}  // namespace
}  // namespace vt
