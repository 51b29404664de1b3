// Files dropped on the window: audio files are imported through the rewarded
// video path (free on the desktop), other files are skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "music/SongFiles.h"
#include "music/DroppedFileImporter.h"
#include "music/MusicImporter.h"
#include "platform/engine/Input.h"
#include "services/AdsManager.h"
#include "support/ScriptedAdsClient.h"
#include "support/PlayWorld.h"

namespace vt {
namespace {

using testing::SongFiles;

class DroppedFileImporterTest : public testing::PlayWorld {
 protected:
  void SetUp() override {
    PlayWorld::SetUp();
    engine->BeginBatch();
    GameObject* home = GameObject::Create("Home");
    home->AddComponent<DroppedFileImporter>();
    importer = home->AddComponent<MusicImporter>();
    engine->EndBatch();
    GameEventManager::FileSelectedEvent.AddListener([this](const std::string& path) { selected.push_back(path); });
    Tick();
  }
  MusicImporter* importer = nullptr;
  std::vector<std::string> selected;
  SongFiles files;
};

TEST_F(DroppedFileImporterTest, AudioFilesAreImportedAndOthersSkipped) {
  gm->AddGold(1000 - gm->GetCurrGold());
  gm->isUploadCash = true;  // left over from an earlier gold import: a drop is not charged
  const std::string song = files.Wav("Dropped.WAV");
  const std::string notes = files.Text("notes.txt", "hello");
  const std::string fake = files.Text("fake.mp3", std::string(300, 'x'));
  Input::InjectDroppedFile(song);
  Input::InjectDroppedFile(notes);
  Input::InjectDroppedFile(fake);
  Tick();
  EXPECT_EQ(selected, (std::vector<std::string>{song, fake}));
  ASSERT_EQ(HandleJson::GetListLocalSong().size(), 1u);
  EXPECT_EQ(HandleJson::GetListLocalSong()[0].title, "Dropped");
  EXPECT_EQ(gm->GetCurrGold(), 1000);
  Tick();
  EXPECT_EQ(selected.size(), 2u);  // a drop is imported once
}

TEST_F(DroppedFileImporterTest, WithTheAdsServiceEachDropIsPaidByItsOwnVideo) {
  engine->BeginBatch();
  auto owned = std::make_unique<ScriptedAdsClient>(std::deque<AdOutcome>{AdOutcome::Watched});
  ScriptedAdsClient* client = owned.get();
  GameObject::Create("Ads")->AddComponent<AdsManager>(std::move(owned), true);
  engine->EndBatch();
  Tick();
  const std::string a = files.Wav("a.mp3"), b = files.Wav("b.flac");
  Input::InjectDroppedFile(a);
  Input::InjectDroppedFile(b);
  Tick();
  EXPECT_EQ(selected, (std::vector<std::string>{a, b}));
  EXPECT_EQ(client->showCount, 2);
}

TEST(DroppedFileNameTest, SongExtensionsInAnyCase) {
  for (const char* name : {"a.mp3", "b.WAV", "/x/c.Flac", "d.ogg", "e.opus"}) {
    EXPECT_TRUE(DroppedFileImporter::IsAudioFileName(name)) << name;
  }
  for (const char* name : {"a.txt", "mp3", "b.mp3.zip", "/dir.mp3/file", ""}) {
    EXPECT_FALSE(DroppedFileImporter::IsAudioFileName(name)) << name;
  }
}

}  // namespace
}  // namespace vt
