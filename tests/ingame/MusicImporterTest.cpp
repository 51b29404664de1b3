// The own-music importer in a play world: payment, the records it keeps for
// duplicates, untagged, tiny and non-audio files, and loading an own song for
// the play, including a song whose file has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/PrefsKey.h"
#include "music/SongFiles.h"
#include "core/StringDictionary.h"
#include "data/HandleJson.h"
#include "platform/PlayerPrefs.h"
#include "music/MusicImporter.h"
#include "support/PlayWorld.h"

namespace vt {
namespace {

using testing::Bytes;
using testing::SongFiles;
using testing::TickUntilReal;

class MusicImporterTest : public testing::PlayWorld {
 protected:
  void SetUp() override {
    PlayWorld::SetUp();
    engine->RegisterScene("InGame", [](Scene&) {});
    engine->BeginBatch();
    importer = GameObject::Create("MusicImporter")->AddComponent<MusicImporter>();
    engine->EndBatch();
    importer->alert = [this](const std::string& content, std::function<void()> onClose) {
      alerts.push_back(content);
      pendingClose = std::move(onClose);
    };
    listChanges = 0;
    GameEventManager::OnChangeLocalSongList.AddListener([this] { ++listChanges; });
    GameEventManager::ImportSuccess.AddListener([this] { ++importSuccesses; });
    Tick();
  }

  // Chosen in the file browser after paying with gold (or a video).
  void Choose(const std::string& path, bool withGold) {
    gm->isUploadCash = withGold;
    GameEventManager::FileSelectedEvent.Invoke(path);
  }

  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const LocalItemInfo& item : HandleJson::GetListLocalSong()) titles.push_back(item.title);
    return titles;
  }

  // The play button of an own-song item.
  void Play(const std::string& location) {
    GameEventManager::PlayMyMusicEvent.Invoke(location);
    GameEventManager::PlayMyMusicEvent2.Invoke("title");
  }

  SongFiles files;
  MusicImporter* importer = nullptr;
  std::vector<std::string> alerts;
  std::function<void()> pendingClose;
  int listChanges = 0;
  int importSuccesses = 0;
};

TEST_F(MusicImporterTest, SameFileTwiceIsListedOnceAndEachPaidImportCosts) {
  gm->AddGold(1000 - gm->GetCurrGold());
  const std::string path = files.TaggedWav("a.wav", "First Song");
  Choose(path, true);
  Choose(path, true);
  EXPECT_EQ(Titles(), std::vector<std::string>{"First Song"});
  EXPECT_EQ(gm->GetCurrGold(), 1000 - 2 * gm->cashUpload);
  EXPECT_EQ(HandleJson::GetListLocalSong()[0].url, "file://" + path);
  EXPECT_EQ(HandleJson::GetListLocalSong()[0].point, 0);
  EXPECT_TRUE(alerts.empty());
  EXPECT_EQ(listChanges, 2);

  // Stored for the next run.
  HandleJson::Unload();
  EXPECT_EQ(Titles(), std::vector<std::string>{"First Song"});
}

// The price and the record are one change: a store that cannot be written
// takes no gold for a song it could not list, and says so.
TEST_F(MusicImporterTest, APaidImportThatCannotBeSavedCostsNothing) {
  PlayerPrefs::Open("/proc/vt-no-such-folder/settings.db");  // works in memory only
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 1000);
  Choose(files.TaggedWav("a.wav", "First Song"), true);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 1000);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find("could not be saved"), std::string::npos) << alerts[0];
  PlayerPrefs::OpenInMemory();
  HandleJson::Unload();
}

TEST_F(MusicImporterTest, RecordTitlesByTagFileNameOrPath) {
  const std::string first = files.TaggedWav("one.wav", Bytes("Same Title\0\0  "));
  const std::string second = files.TaggedWav("two.wav", "Same Title                    ", 2205, 880.f);
  const std::string untagged = files.Wav("untagged.wav");
  // 40 samples of 16-bit mono behind a 44-byte header: valid sound, shorter than a tag.
  const std::string tiny = files.Wav("tiny.wav", 40);
  ASSERT_LT(std::filesystem::file_size(tiny), 128u);
  const std::string latin = files.TaggedWav("latin.wav", Bytes("Th\xE9 \xE0 la menthe\0"));
  // A tag whose title is only filler: the file name stands in.
  const std::string blank = files.TaggedWav("blank.wav", std::string(30, ' '));

  for (const auto& path : {first, second, untagged, tiny, latin, blank}) Choose(path, false);
  // Files without a title are named by the file without its extension.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Same Title", "untagged", "tiny",
                                                "Th\xC3\xA9 \xC3\xA0 la menthe", "blank"}));
  EXPECT_EQ(HandleJson::GetListLocalSong()[0].url, "file://" + first);
}

TEST_F(MusicImporterTest, FileThatIsNotAudioRecordsNothingAndCostsNothing) {
  gm->AddGold(500 - gm->GetCurrGold());
  struct Case {
    std::string path;
    std::string inAlert;
  };
  const Case cases[] = {
      {files.Text("notes.mp3", std::string(400, 'x') + "not a song"), "not an audio file"},
      {files.Text("empty.wav", ""), "is empty"},
      {(files.dir() / "missing.mp3").string(), "Cannot find"},
      {files.dir().string(), "folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    alerts.clear();
    Choose(c.path, true);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find(c.inAlert), std::string::npos) << alerts[0];
  }
  EXPECT_TRUE(Titles().empty());
  EXPECT_EQ(gm->GetCurrGold(), 500);
  EXPECT_EQ(listChanges, 0);
  EXPECT_EQ(PlayerPrefs::GetString(HandleJson::LOCAL_SONG_SAVE), "");
}

TEST_F(MusicImporterTest, GoldBelowThePriceAlertsAndRecordsNothing) {
  gm->AddGold(gm->cashUpload - 1 - gm->GetCurrGold());
  Choose(files.TaggedWav("a.wav", "Song"), true);
  EXPECT_EQ(alerts, std::vector<std::string>{StringDictionary::NotEnoughGold(gm->cashUpload)});
  EXPECT_TRUE(Titles().empty());
  EXPECT_EQ(gm->GetCurrGold(), gm->cashUpload - 1);

  // Paid by video, the same player imports it.
  alerts.clear();
  Choose(files.dir() / "a.wav", false);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Song"});
  EXPECT_TRUE(alerts.empty());
}

TEST_F(MusicImporterTest, PlayLoadsTheClipOffTheMainThreadAndRaisesImportSuccess) {
  const std::string path = files.TaggedWav("a.wav", "Song", 44100);
  Choose(path, false);
  Play("file://" + path);
  EXPECT_TRUE(importer->IsLoading());
  EXPECT_EQ(importSuccesses, 0);  // not within the frame that asked
  TickUntilReal(*engine, [&] { return importSuccesses > 0; });
  ASSERT_EQ(importSuccesses, 1);
  ASSERT_TRUE(importer->importClip);
  EXPECT_EQ(importer->importClip->FrameCount(), 44100);
  EXPECT_EQ(MusicImporter::ImportClipSource()(), importer->importClip);
  EXPECT_FALSE(importer->IsLoading());
  EXPECT_NE(std::find(analytics->events.begin(), analytics->events.end(), "FileImportSuccess"),
            analytics->events.end());
  // The importer only loads the clip: the play start prepares the play.
  EXPECT_EQ(gm->gameType, ModePlay::Normal);
  EXPECT_EQ(gm->pathCurrMyMusicSong, "");
}

TEST_F(MusicImporterTest, TheLastOfSeveralPlayRequestsProvidesTheClip) {
  const std::string longer = files.TaggedWav("long.wav", "Long", 44100 * 20);
  const std::string shorter = files.TaggedWav("short.wav", "Short", 4410);
  Choose(longer, false);
  Choose(shorter, false);
  Play("file://" + longer);
  Play("file://" + shorter);
  TickUntilReal(*engine, [&] { return !importer->IsLoading(); });
  Tick(3);
  EXPECT_EQ(importSuccesses, 1);
  ASSERT_TRUE(importer->importClip);
  EXPECT_EQ(importer->importClip->FrameCount(), 4410);
}

TEST_F(MusicImporterTest, SongDeletedAfterImportIsRemovedWithTheAlert) {
  const std::string kept = files.TaggedWav("kept.wav", "Kept");
  const std::string gone = files.TaggedWav("gone.wav", "Gone");
  Choose(kept, false);
  Choose(gone, false);
  std::filesystem::remove(gone);
  listChanges = 0;

  // Asked for while the kept song still loads: the gone one is the player's last choice.
  Play("file://" + kept);
  Play("file://" + gone);
  EXPECT_EQ(alerts, std::vector<std::string>{"The song was deleted from storage."});
  EXPECT_EQ(Titles(), std::vector<std::string>{"Kept"});
  HandleJson::Unload();
  EXPECT_EQ(Titles(), std::vector<std::string>{"Kept"});  // also in the store
  EXPECT_EQ(listChanges, 0);  // the list is rebuilt when the alert closes
  ASSERT_TRUE(pendingClose);
  pendingClose();
  EXPECT_EQ(listChanges, 1);
  TickUntilReal(*engine, [&] { return !importer->IsLoading(); });
  Tick(3);
  EXPECT_EQ(importSuccesses, 0);
  EXPECT_FALSE(importer->importClip);
}

// A play that fails is no reason to forget the song and its best score: the
// file may be fixed, and only a file that is gone loses its record.
TEST_F(MusicImporterTest, SongDamagedAfterImportKeepsItsRecordAndShowsTheDecodersReason) {
  const std::string path = files.TaggedWav("a.wav", "Song");
  Choose(path, false);
  HandleJson::UpdateNewScoreMyMusicSong(4200, 0, "file://" + path);
  files.Text("a.wav", std::string(400, 'x'));
  Play("file://" + path);
  TickUntilReal(*engine, [&] { return !importer->IsLoading(); });
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find("a.wav"), std::string::npos) << alerts[0];
  HandleJson::Unload();
  EXPECT_EQ(Titles(), std::vector<std::string>{"Song"});
  EXPECT_EQ(HandleJson::GetScoreByPath("file://" + path), 4200);
  EXPECT_EQ(importSuccesses, 0);
}

// Only a path that names nothing loses its record. A path the system cannot
// look at (a link that loops, a name too long) may still be the player's song:
// it keeps its record and best score, and the alert says why it does not play.
TEST_F(MusicImporterTest, OnlyAFileThatIsReallyGoneLosesItsRecord) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<std::string()> make;  // gives the song's path, in whatever state the case leaves it
    bool gone;
    const char* said;  // in the alert
  };
  const Case cases[] = {
      {"removed", [&] {
         const std::string path = files.Wav("removed.wav");
         fs::remove(path);
         return path;
       }, true, "deleted from storage"},
      {"its folder became a file", [&] {
         fs::create_directories(files.dir() / "folder");
         const std::string path = files.Wav("folder/song.wav");
         fs::remove_all(files.dir() / "folder");
         files.Text("folder", "now a file");
         return path;
       }, true, "deleted from storage"},
      {"a link that loops", [&] {
         const fs::path path = files.dir() / "loop.wav";
         fs::create_symlink(path, path);
         return path.string();
       }, false, "symbolic links"},
      {"a name longer than the system allows", [&] {
         return (files.dir() / (std::string(300, 'n') + ".wav")).string();
       }, false, "longer than the system allows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string url = "file://" + c.make();
    ASSERT_TRUE(HandleJson::SaveNewMyMusicSong(LocalItemInfo(c.name, url, 3100)));
    alerts.clear();
    Play(url);
    TickUntilReal(*engine, [&] { return !importer->IsLoading(); });
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find(c.said), std::string::npos) << alerts[0];
    HandleJson::Unload();
    const auto& list = HandleJson::GetListLocalSong();
    const bool listed = std::any_of(list.begin(), list.end(), [&](const LocalItemInfo& item) { return item.url == url; });
    EXPECT_EQ(listed, !c.gone);
    if (!c.gone) {
      EXPECT_EQ(HandleJson::GetScoreByPath(url), 3100);
    }
  }
}

// A file name is bytes; one that is not UTF-8 is listed with U+FFFD but its
// record still names the file, so it plays, and importing it again adds nothing.
TEST_F(MusicImporterTest, FileNamedWithBytesThatAreNotUtf8PlaysFromItsRecord) {
  const std::string path = files.Wav("caf\xE9 \xFF.wav");
  Choose(path, false);
  Choose(path, false);
  HandleJson::Unload();
  EXPECT_EQ(Titles(), std::vector<std::string>{"caf\xEF\xBF\xBD \xEF\xBF\xBD"});
  ASSERT_EQ(HandleJson::GetListLocalSong().size(), 1u);
  EXPECT_EQ(HandleJson::GetListLocalSong()[0].url, "file://" + path);
  Play("file://" + path);
  TickUntilReal(*engine, [&] { return !importer->IsLoading(); });
  Tick(3);
  EXPECT_TRUE(alerts.empty()) << alerts.front();
  EXPECT_EQ(importSuccesses, 1);
  EXPECT_EQ(Titles().size(), 1u);
}

TEST_F(MusicImporterTest, SecondImporterDestroysItselfAndTheFirstKeepsOneListener) {
  GameObject* other = GameObject::Create("MusicImporter2");
  other->AddComponent<MusicImporter>();
  ObjectHandle otherHandle = other->handle();
  Tick();
  EXPECT_FALSE(otherHandle.IsAlive());
  EXPECT_EQ(MusicImporter::GetInstance(), importer);
  ASSERT_TRUE(engine->LoadScene("InGame"));
  EXPECT_EQ(MusicImporter::GetInstance(), importer);
  Choose(files.TaggedWav("a.wav", "Song"), false);
  EXPECT_EQ(listChanges, 1);
}

}  // namespace
}  // namespace vt
