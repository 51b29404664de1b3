// Every way into a play ends in the one play start: the song list's cell and
// the command line ask for the same catalogue play and get the same prepared
// game manager; the own-music list and the command line do the same for an
// own file, whose level becomes the difficulty the scene's node rules read.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/scenes/SongCellView.h"
#include "core/GameEventManager.h"
#include "data/DataManager.h"
#include "data/HandleJson.h"
#include "data/MusicGenre.h"
#include "ingame/GameManager.h"
#include "ingame/NodeCreator.h"
#include "ingame/NoteController.h"
#include "music/MusicImporter.h"
#include "app/HomeFixture.h"
#include "ui/ItemSongUI.h"
#include "ui/LocalItemUI.h"
#include "ui/MusicListUI.h"
#include "ui/SelectorCustomLevel.h"

namespace vt {
namespace {

// What a prepared play looks like from the outside.
struct Prepared {
  PlayRequest request;
  ModePlay gameType;
  int idMode;
  const SongItemInfo* song;
  float scale;
  std::string ownPath, ownTitle;

  static Prepared Now(const GameSession& session) {
    GameManager* gm = GameManager::GetInstance();
    return {session.CurrentPlay(), gm->gameType, gm->idMode, gm->songInfo, gm->ScaleGameSpeed,
            gm->pathCurrMyMusicSong, gm->TitleCurrMyMusicSong};
  }
  void ExpectSameAs(const Prepared& other) const {
    EXPECT_TRUE(request.SamePlay(other.request));
    EXPECT_EQ(gameType, other.gameType);
    EXPECT_EQ(idMode, other.idMode);
    EXPECT_EQ(song, other.song);
    EXPECT_FLOAT_EQ(scale, other.scale);
    EXPECT_EQ(ownPath, other.ownPath);
    EXPECT_EQ(ownTitle, other.ownTitle);
  }
};

class PlayStartTest : public HomeFixture {
 protected:
  bool StepUntilInGame() {
    // The screens' clips decode on a worker: give it real time.
    for (int i = 0; i < 2000; ++i) {
      if (SceneManager::GetActiveScene()->name() == GameManager::INGAME_SCENE && Find<NoteController>()) return true;
      Step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
};

TEST_F(PlayStartTest, TheSongListAndTheCommandLineStartTheSameCataloguePlay) {
  OpenHome();
  auto* list = Find<MusicListUI>();
  ASSERT_TRUE(list);
  auto* cell = BuildSongCell(list->gameObject())->GetComponent<ItemSongUI>();
  cell->startPlay = list->startPlay;
  cell->SetData(DataManager::GetInstance()->GetSongInfoByID(1), list->songSelector);
  cell->OnSelectSong(2);
  const Prepared fromList = Prepared::Now(*session_);
  EXPECT_TRUE(fromList.request.SamePlay(PlayRequest::Catalogue(1, 2)));
  ASSERT_TRUE(StepUntilInGame());
  ASSERT_TRUE(session_->CurrentPlay().clip);
  EXPECT_EQ(Find<NoteController>()->playingSong, fromList.song);

  std::string error;
  ASSERT_TRUE(session_->StartCataloguePlay(1, 2, &error)) << error;
  const Prepared fromCommand = Prepared::Now(*session_);
  fromCommand.ExpectSameAs(fromList);
  EXPECT_EQ(fromCommand.gameType, ModePlay::Normal);
  EXPECT_EQ(fromCommand.idMode, 2);
  ASSERT_NE(fromCommand.song, nullptr);
  EXPECT_EQ(fromCommand.song->id, 1);
}

// Each request makes its own session, and home ends the last one: nothing a
// play counted is left over for the next.
TEST_F(PlayStartTest, EachPlayHasItsOwnSessionAndHomeEndsIt) {
  std::string error;
  GameManager* gm = GameManager::GetInstance();
  ASSERT_TRUE(session_->StartCataloguePlay(1, 2, &error)) << error;
  ASSERT_TRUE(StepUntilInGame());
  PlaySession* first = gm->Play();
  ASSERT_NE(first, nullptr);
  GameEventManager::PlayerHitNormalNode.Invoke(0);
  EXPECT_EQ(gm->GetPlayerPoint(), 1);

  ASSERT_TRUE(session_->StartCataloguePlay(1, 1, &error)) << error;
  ASSERT_TRUE(StepUntilInGame());
  ASSERT_NE(gm->Play(), nullptr);
  EXPECT_EQ(gm->Play()->Request().mode, 1);
  EXPECT_EQ(gm->GetPlayerPoint(), 0);

  ASSERT_TRUE(SceneManager::LoadScene(HOME_SCENE));
  Step(2);
  EXPECT_EQ(gm->Play(), nullptr);
  EXPECT_FALSE(gm->IsPlaying());
}

TEST_F(PlayStartTest, TheOwnMusicListAndTheCommandLineStartTheSameOwnPlayAtItsLevel) {
  const auto file = WriteSong("mine.wav", 8.0, 0.5);
  std::string error;
  // A catalogue play at the top difficulty first: nothing of it may be left.
  ASSERT_TRUE(session_->StartCataloguePlay(1, 3, &error)) << error;
  ASSERT_TRUE(session_->StartOwnMusicPlay(file, 2, &error)) << error;  // hard
  const Prepared fromCommand = Prepared::Now(*session_);
  EXPECT_EQ(fromCommand.gameType, ModePlay::LocalFile);
  EXPECT_EQ(fromCommand.idMode, 2);
  EXPECT_EQ(fromCommand.ownPath, MusicImporter::LocationOf(file.string()));
  ASSERT_TRUE(StepUntilInGame());
  EXPECT_EQ(Find<NodeCreator>()->level, 2);

  OpenHome();
  auto* list = Find<MusicListUI>();
  ASSERT_TRUE(list);
  GameEventManager::GenreSelectEvent.Invoke(static_cast<int>(MusicGenre::MyMusic));
  Step(2);
  LocalItemUI* row = nullptr;
  for (LocalItemUI* item : FindAll<LocalItemUI>())
    if (item->info.url == fromCommand.ownPath) row = item;
  ASSERT_TRUE(row);
  row->OnClickPlay();
  list->selectorCustomLevel->OnClickCustomLevel(3);  // the picker's third button: hard
  const Prepared fromList = Prepared::Now(*session_);
  fromList.ExpectSameAs(fromCommand);
  ASSERT_TRUE(StepUntilInGame());
  ASSERT_TRUE(session_->CurrentPlay().clip);
  EXPECT_EQ(Find<NodeCreator>()->level, 2);
  EXPECT_EQ(GameManager::GetInstance()->idMode, 2);
}

TEST_F(PlayStartTest, ASongChosenWhileAnotherLoadsIsRefusedRatherThanPlayedToTheOthersMusic) {
  OpenHome();
  std::string error;
  ASSERT_TRUE(session_->Play(PlayRequest::Catalogue(1, 0), ClipLoad::InBackground, &error)) << error;
  EXPECT_FALSE(session_->Play(PlayRequest::Catalogue(4, 1), ClipLoad::InBackground, &error));
  EXPECT_EQ(error, "Another song is loading.");
  ASSERT_TRUE(StepUntilInGame());
  EXPECT_TRUE(session_->CurrentPlay().SamePlay(PlayRequest::Catalogue(1, 0)));
  ASSERT_TRUE(session_->CurrentPlay().clip);
  ASSERT_NE(GameManager::GetInstance()->songInfo, nullptr);
  EXPECT_EQ(GameManager::GetInstance()->songInfo->id, 1);
  EXPECT_EQ(GameManager::GetInstance()->idMode, 0);
}

TEST_F(PlayStartTest, AFileDecodingInTheSceneOpensThePromptFirstAndPlaysOnceDecoded) {
  const auto file = WriteSong("long.wav", 30.0, 0.5);
  std::string error;
  ASSERT_TRUE(session_->StartOwnMusicPlay(file, 1, &error, {}, ClipLoad::InScene)) << error;
  // Nothing was decoded on this thread: the scene opens with the decode still handed out.
  EXPECT_FALSE(session_->CurrentPlay().clip);
  const PendingClipPtr pending = session_->CurrentPlay().pendingClip;
  ASSERT_TRUE(pending);
  Step(1);
  ASSERT_EQ(SceneManager::GetActiveScene()->name(), GameManager::INGAME_SCENE);
  auto* conductor = Find<NoteController>();
  ASSERT_TRUE(conductor);
  GameEventManager::StartRhythm.Invoke();
  for (int i = 0; i < 400 && !conductor->isPlaying; ++i) {
    Step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(conductor->isPlaying);
  ASSERT_TRUE(pending->Poll());
  EXPECT_EQ(conductor->musicAnalyzer->audioClip(), pending->Poll());
  EXPECT_EQ(pending->Poll()->source, file);

  // A file that is no song is refused with its reason before any scene changes.
  const auto notSong = dir_ / "notes.wav";
  std::ofstream(notSong) << "these are my notes, not music";
  error.clear();
  EXPECT_FALSE(session_->StartOwnMusicPlay(notSong, 1, &error, {}, ClipLoad::InScene));
  EXPECT_NE(error.find("notes.wav"), std::string::npos) << error;
}

}  // namespace
}  // namespace vt
