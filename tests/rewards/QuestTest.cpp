// Quests: the counters kept from the game's events (and kept across a
// restart), progress and finish by type, the list order, and collecting a
// reward once, refused without a network, with its item unlocked.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "RewardWorld.h"
#include "core/PrefsKey.h"
#include "core/SongCollection.h"
#include "core/StoredCounter.h"
#include "platform/Localization.h"
#include "rewards/QuestManager.h"
#include "rewards/QuestUIPnl.h"
#include "ui/UiWidgets.h"
#include "rewards/QuestRewards.h"
#include "support/RunCommand.h"

namespace vt::testing {
namespace {

// Follows a quest from the game's events to its reward. An event raised on GameEventManager is
// counted by the QuestManager into PlayerPrefs; a quest reads the counter of its type from there
// to tell its progress and whether it is finished; CollectQuest then pays gold into the same store
// and marks the quest as taken. Because PlayerPrefs is the shared state between these steps, a
// test may either raise events or write a counter directly. The quests themselves live in the
// catalogue list, which the tests fill through AddQuest.
class QuestTest : public RewardWorld {
 protected:
  // The base world must exist first, since the quest list belongs to its data. One frame passes
  // with the manager in place before a test raises anything. Growing the list past 16 entries
  // would move it and leave the references already handed out dangling.
  void SetUp() override {
    RewardWorld::SetUp();
    engine->BeginBatch();
    quests = GameObject::Create("Quests")->AddComponent<QuestManager>();
    engine->EndBatch();
    Tick();
    data->quests.reserve(16);  // AddQuest hands out references into the list
  }

  // Returns the entry stored in the list, not the local copy, so a change through the reference is
  // seen by code that walks the list. The default item 0 makes a quest that pays gold only.
  QuestInfo& AddQuest(int id, QuestType type, int target, int gold, int item = 0) {
    QuestInfo quest;
    quest.id = id;
    quest.title = "Quest " + std::to_string(id);
    quest.Type = type;
    quest.ActionCount = target;
    quest.GoldReward = gold;
    quest.idItem = item;
    data->quests.push_back(quest);
    return data->quests.back();
  }

  QuestManager* quests = nullptr;
};

TEST_F(QuestTest, EachEventAddsOneToItsCounterAndTheCountsSurviveARestart) {
  using E = GameEventManager;
  struct Case {
    const char* key;
    std::function<void()> raise;
  };
  // The position in this table decides the expected count: the third row is raised three times and
  // must read 3. Collecting an own song is a direct call, while the other rows raise an event.
  const Case cases[] = {
      {PrefsKey::FINISH_SONG_COUNT, [] { E::FinishSong.Invoke(); }},
      {PrefsKey::COLLECT_SONG_COUNT, [] { CollectOwnSong(); }},
      {PrefsKey::COLLECT_3_STAR, [] { E::OnCollect3Star.Invoke(); }},
      {PrefsKey::COLLECT_FINISH_EASY, [] { E::OnFinishEasy.Invoke(); }},
      {PrefsKey::COLLECT_FINISH_NORMAL, [] { E::OnFinishNormal.Invoke(); }},
      {PrefsKey::COLLECT_FINISH_HARD, [] { E::OnFinishHard.Invoke(); }},
      {PrefsKey::COLLECT_FINISH_LEGEND, [] { E::OnFinishLegend.Invoke(); }},
      {PrefsKey::COLLECT_NODE_SKIN, [] { E::UnlockNode.Invoke(); }},
      {PrefsKey::COLLECT_AIRCRAFTS, [] { E::UnlockAirCraft.Invoke(); }},
      {PrefsKey::REVIVE_COUNT, [] { E::OnPlayerRevive.Invoke(false); }},
  };
  // The counts have to outlive a Close, so the store is moved to a file in a temporary directory
  // for this test.
  test::ScopedTempDir dir("vt-quest-counters");
  const auto file = dir.path() / "prefs.db";
  PlayerPrefs::Close();
  PlayerPrefs::Open(file);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].key);
    // Raised i + 1 times: each counter ends at its own count, so a handler
    // bumping the wrong key shows.
    for (std::size_t n = 0; n <= i; ++n) cases[i].raise();
  }
  // A restart: the store is read again from its file.
  PlayerPrefs::Close();
  PlayerPrefs::Open(file);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(PlayerPrefs::GetInt(cases[i].key, 0), static_cast<int>(i + 1)) << cases[i].key;
}

// A catalogue song counts on its first collection only, and once, with the
// quest tracker listening or not (the download command runs without one).
TEST_F(QuestTest, ACatalogueSongCountsOnceWhateverListens) {
  for (bool listening : {true, false}) {
    SCOPED_TRACE(listening);
    TearDown();
    SetUp();
    // With the manager off, the count can only come from CollectCatalogueSong itself. With it on,
    // the collection event also reaches listeners, and the total must still be 2, so the manager
    // must not count that event a second time.
    quests->gameObject()->SetActive(listening);
    int raised = 0;
    GameEventManager::CollectNewSongEvent.AddListener([&](int) { ++raised; });
    EXPECT_TRUE(CollectCatalogueSong(7));
    EXPECT_FALSE(CollectCatalogueSong(7));
    EXPECT_TRUE(CollectCatalogueSong(8));
    // Three calls but two different songs: the repeat of song 7 returns false and adds nothing,
    // neither to the count nor to the events raised.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::COLLECT_SONG_COUNT, 0), 2);
    // Each song has its own stored mark, made of a fixed prefix and the song's id, and this mark
    // is what makes a repeat recognisable after the first collection.
    EXPECT_EQ(PlayerPrefs::GetInt("songcollected7", 0), 1);
    EXPECT_EQ(raised, 2);
  }
}

// A second manager that stayed alive would listen to the same events and double every count, hence
// the frame given to it to go away before the first revive is raised.
TEST_F(QuestTest, AnInactiveManagerCountsNothingAndASecondOneDestroysItself) {
  GameObject* other = GameObject::Create("Quests2");
  other->AddComponent<QuestManager>();
  Tick();
  GameEventManager::OnPlayerRevive.Invoke(true);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::REVIVE_COUNT, 0), 1);  // counted once, not twice
  quests->gameObject()->SetActive(false);
  GameEventManager::OnPlayerRevive.Invoke(true);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::REVIVE_COUNT, 0), 1);
  // Switching the manager on again must attach its listeners exactly once: the count moves from 1
  // to 2, where a doubled listener would give 3.
  quests->gameObject()->SetActive(true);
  GameEventManager::OnPlayerRevive.Invoke(true);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::REVIVE_COUNT, 0), 2);
}

TEST_F(QuestTest, ProgressTextAndFinishByType) {
  struct Case {
    QuestType type;
    int counter;  // stored under the type's key (when it has one)
    int target;
    int points;
    const char* text;
    bool finished;
  };
  // Point quests are measured by the points passed in, the counted ones by their stored counter.
  // The last three rows have a target of 0, which 0 would reach by plain comparison, yet they must
  // never be finished. Counts here are plain digits; grouping by thousands belongs to the quest
  // row.
  const Case cases[] = {
      {QuestType::FinishHardSong, 3, 5, 0, "3 / 5", false},
      {QuestType::FinishHardSong, 7, 5, 0, "7 / 5", true},  // not capped at the target
      {QuestType::Revive, 2, 2, 0, "2 / 2", true},
      {QuestType::FBSHARE, 0, 1, 0, "0 / 1", false},
      {QuestType::Point, 0, 5000, 4999, "4999 / 5000", false},
      {QuestType::Point, 0, 5000, 5000, "5000 / 5000", true},
      {QuestType::None, 9, 0, 0, "0 / 0", false},
      {QuestType::Delete, 9, 0, 0, "0 / 0", false},
      {static_cast<QuestType>(13), 9, 0, 0, "0 / 0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.text);
    // QuestCounterKey gives null for a type without a counter, so the key has to be tested before
    // it is used to write.
    if (const char* key = QuestCounterKey(c.type)) PlayerPrefs::SetInt(key, c.counter);
    QuestInfo quest;
    quest.Type = c.type;
    quest.ActionCount = c.target;
    EXPECT_EQ(quest.ProgressExecute(c.points), c.text);
    EXPECT_EQ(quest.IsFinish(c.points), c.finished);
  }
}

// A quest row as the player reads it: its target in the plural form the
// language gives that count, and counts grouped by thousands like every
// other amount.
TEST_F(QuestTest, ARowReadsItsTargetInTheSingularAndGroupsItsCounts) {
  struct Case {
    QuestType type;
    int counter;
    int target;
    const char* title;
    const char* progress;
    // Rows that leave the language out get English from this default.
    const char* language = "English";
  };
  // A null title skips the title check, so that row tests the grouping of the counts only. A count
  // of 1 may change the whole sentence and not just the noun, as in the English revive title, and
  // Arabic drops the digit altogether for two songs.
  const Case cases[] = {
      {QuestType::CollectSong, 0, 1, "Collect 1 song", "0 / 1"},
      {QuestType::CollectSong, 2, 3, "Collect 3 songs", "2 / 3"},
      {QuestType::Revive, 1200, 50000, nullptr, "1,200 / 50,000"},
      {QuestType::Revive, 0, 1, "Revive once", "0 / 1"},
      {QuestType::FinishEasySong, 0, 1, "Finish 1 song on Easy", "0 / 1"},
      {QuestType::CollectNodeSkin, 0, 1, "Collect 1 node skin", "0 / 1"},
      {QuestType::Point, 0, 5000, "Reach 5,000 total points", "0 / 5,000"},
      {QuestType::FBSHARE, 0, 1, "Save a picture of a play", "0 / 1"},
      {QuestType::FBSHARE, 0, 3, "Save pictures of 3 plays", "0 / 3"},
      // Russian counts one, a few and many apart; Arabic also two.
      {QuestType::CollectSong, 0, 1, "Соберите 1 песню", "0 / 1", "Russian"},
      {QuestType::CollectSong, 0, 3, "Соберите 3 песни", "0 / 3", "Russian"},
      {QuestType::FinishNormalSong, 0, 20, "Пройдите 20 песен на «Нормально»", "0 / 20", "Russian"},
      {QuestType::CollectSong, 0, 2, "اجمع أغنيتين", "0 / 2", "ara"},
      {QuestType::CollectSong, 0, 5, "اجمع 5 أغانٍ", "0 / 5", "ara"},
      {QuestType::Collect3Star, 0, 20, "احصل على 3 نجوم في 20 أغنية", "0 / 20", "ara"},
      {QuestType::CollectSong, 0, 1, "Sammle 1 Song", "0 / 1", "German"},
      {QuestType::CollectSong, 0, 1, "曲を 1 曲集める", "0 / 1", "Japanese"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.progress);
    // Stops the test when a language cannot be set, since the row would otherwise be compared with
    // text in the language of the previous case.
    ASSERT_TRUE(Localization::GetInstance().SetCurrentLanguage(c.language));
    if (const char* key = QuestCounterKey(c.type)) PlayerPrefs::SetInt(key, c.counter);
    GameObject* obj = GameObject::Create("Row");
    auto* row = obj->AddComponent<ItemQuestUI>();
    row->txtTitle = GameObject::Create("Title", obj)->AddComponent<UiText>();
    row->txtProgress = GameObject::Create("Progress", obj)->AddComponent<UiText>();
    QuestInfo quest;
    quest.id = 900 + c.target;
    quest.Type = c.type;
    quest.ActionCount = c.target;
    // The row is given a pointer to a quest that lives only for this pass, so its texts are read
    // and the row is destroyed within the same pass.
    row->Init(&quest);
    if (c.title) {
      EXPECT_EQ(row->txtTitle->text, c.title);
    }
    EXPECT_EQ(row->txtProgress->text, c.progress);
    GameObject::Destroy(obj);
  }
  // The localization object is shared by the whole process, so English is put back for tests that
  // compare English messages.
  Localization::GetInstance().SetCurrentLanguage("English");
}

// Quests 2 and 5 share the highest type and keep the order they were added in, followed by 3 and
// then 1. Quest 4 is left out for its Delete type and quest 6 because its reward is already taken.
TEST_F(QuestTest, ListShowsHighestTypeFirstInAuthoredOrderWithoutRetiredOrCollected) {
  AddQuest(1, QuestType::FinishEasySong, 3, 10);
  AddQuest(2, QuestType::Revive, 3, 10);
  AddQuest(3, QuestType::CollectSong, 3, 10);
  AddQuest(4, QuestType::Delete, 1, 10);
  AddQuest(5, QuestType::Revive, 3, 10);
  // Marks the stored quest as taken through the reference AddQuest returns.
  AddQuest(6, QuestType::FinishEasySong, 3, 10).IsTakeReward(true);
  std::vector<int> ids;
  for (QuestInfo* quest : QuestsToShow(data->quests)) ids.push_back(quest->id);
  EXPECT_EQ(ids, (std::vector<int>{2, 5, 3, 1}));
}

TEST_F(QuestTest, AFinishedQuestPaysOnceAndOnlyWithANetwork) {
  QuestInfo& quest = AddQuest(7, QuestType::Revive, 2, 1500);
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 40);
  // The network is there but the counter is still 0 of 2, so being unfinished is enough to refuse.
  EXPECT_EQ(CollectQuest(quest, 0, true).outcome, QuestCollectOutcome::NotCollectable);  // not finished yet
  PlayerPrefs::SetInt(PrefsKey::REVIVE_COUNT, 2);
  // Now the quest is finished and only the network is lacking. The refusal must leave both the
  // taken mark and the gold as they were, so that the player can collect later.
  EXPECT_EQ(CollectQuest(quest, 0, false).outcome, QuestCollectOutcome::NoNetwork);
  EXPECT_FALSE(quest.IsTakeReward());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 40);

  const QuestCollectResult paid = CollectQuest(quest, 0, true);
  EXPECT_EQ(paid.outcome, QuestCollectOutcome::Collected);
  EXPECT_EQ(paid.gold, 1500);
  EXPECT_EQ(paid.item, nullptr);  // item 0 names no item: gold only
  // The mark is stored under the quest's id, so ids must stay unique and unchanged or a reward
  // could be paid again or withheld. Gold goes from 40 to 1540.
  EXPECT_EQ(PlayerPrefs::GetInt("questtaked7"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 1540);
  // The counter still says finished, so it is the taken mark alone that refuses the second try.
  EXPECT_EQ(CollectQuest(quest, 0, true).outcome, QuestCollectOutcome::NotCollectable);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 1540);
  EXPECT_EQ(QuestCollectedText(1500), "You've collected this 1,500 Gold");
}

// Both quests give item 200 and are finished by the same revive counter, so the only difference
// between the two collections is whether the aircraft is already owned.
TEST_F(QuestTest, AnAircraftRewardCountsOnlyWhenItWasLocked) {
  QuestInfo& first = AddQuest(1, QuestType::Revive, 1, 100, 200);
  QuestInfo& second = AddQuest(2, QuestType::Revive, 1, 100, 200);
  PlayerPrefs::SetInt(PrefsKey::REVIVE_COUNT, 1);
  const QuestCollectResult paid = CollectQuest(first, 0, true);
  ASSERT_NE(paid.item, nullptr);
  EXPECT_EQ(paid.item->title, "Ship");
  EXPECT_TRUE(paid.item->IsUnlock());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::COLLECT_AIRCRAFTS, 0), 1);
  // The same aircraft again: owned already, so no second aircraft collected.
  CollectQuest(second, 0, true);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::COLLECT_AIRCRAFTS, 0), 1);
}

TEST_F(QuestTest, TheHomeMarkCountsFinishedQuestsNotYetCollected) {
  // The game manager asks this callback whether a quest is finished; the test supplies one that
  // passes the player's total points, which Point quests need.
  gm->questIsFinished = [](const QuestInfo& quest) { return quest.IsFinish(PlayerTotalPoints()); };
  AddQuest(1, QuestType::Revive, 1, 10);
  AddQuest(2, QuestType::Revive, 2, 10);
  QuestInfo& third = AddQuest(3, QuestType::FinishHardSong, 1, 10);
  EXPECT_EQ(gm->QuestFinishCount(), 0);
  // One revive finishes quest 1 with its target of 1 but not quest 2, which needs 2. The hard
  // finish completes quest 3, so the mark reads 2, and drops to 1 once quest 3 is collected.
  GameEventManager::OnPlayerRevive.Invoke(true);
  GameEventManager::OnFinishHard.Invoke();
  EXPECT_EQ(gm->QuestFinishCount(), 2);
  CollectQuest(third, 0, true);
  EXPECT_EQ(gm->QuestFinishCount(), 1);
}

// Uses no fixture, so it opens and closes its own store in memory. At the largest int the count
// must stay put: adding one there would be signed overflow, which C++ leaves undefined, and a
// wrapped negative count would undo finished quests.
TEST(StoredCounterTest, AddsOneAndStopsAtTheTopOfTheRange) {
  PlayerPrefs::OpenInMemory();
  EXPECT_EQ(AddOneToStoredCount("sharefbcount"), 1);
  EXPECT_EQ(AddOneToStoredCount("sharefbcount"), 2);
  PlayerPrefs::SetInt("sharefbcount", std::numeric_limits<int>::max());
  EXPECT_EQ(AddOneToStoredCount("sharefbcount"), std::numeric_limits<int>::max());
  PlayerPrefs::Close();
}

}  // namespace
}  // namespace vt::testing
