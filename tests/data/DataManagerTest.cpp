#include <gtest/gtest.h>

#include "core/GameEventManager.h"
#include "data/CatalogueFixture.h"
#include "platform/Log.h"

namespace vt {
namespace {

std::vector<int> Ids(const auto& list) {
  std::vector<int> ids;
  for (auto* item : list) ids.push_back(item->id);
  return ids;
}

using DataManagerLists = CatalogueFixture;

TEST_F(DataManagerLists, SongListsFollowIdsPopularityAndGenre) {
  EXPECT_EQ(Ids(manager->GetListSong()), (std::vector<int>{1, 2, 3}));
  // Equal popularity keeps the authored order (3 before 1); 0 stays out.
  EXPECT_EQ(Ids(manager->GetPopularSong()), (std::vector<int>{3, 1}));
  EXPECT_EQ(Ids(manager->GetListSongByGenre(MusicGenre::EDM)), (std::vector<int>{1, 2}));
}

TEST_F(DataManagerLists, MissingSongLogsAndReturnsNone) {
  ScopedLogCapture log;
  EXPECT_EQ(manager->GetSongInfoByID(9999), nullptr);
  EXPECT_TRUE(log.Contains("Get Curr Playing Song Null"));
}

TEST_F(DataManagerLists, AllModesSortByDifficultyKeepingSongOrder) {
  ASSERT_EQ(manager->allModeOfSongs.size(), 12u);
  // Easy modes in authored song order: song 3 mode 30, song 1 mode 11, song 2 mode 20.
  std::vector<int> easy;
  for (int i = 0; i < 3; ++i) easy.push_back(manager->allModeOfSongs[i]->id);
  EXPECT_EQ(easy, (std::vector<int>{30, 11, 20}));
  EXPECT_EQ(manager->allModeOfSongs.back()->ModeDifficult, SongLevel::Legend);
}

TEST_F(DataManagerLists, ItemLookupSpansAllKinds) {
  EXPECT_EQ(manager->GetItemById(12)->title, "Gem");
  EXPECT_EQ(manager->GetItemById(33)->title, "Mira");
  EXPECT_EQ(manager->GetItemById(22)->title, "Ocean");
  EXPECT_EQ(manager->GetItemById(77), nullptr);
  EXPECT_EQ(Ids(manager->GetEquipmentsByKeyType("equipnodeskin")), (std::vector<int>{11, 12}));
  EXPECT_TRUE(manager->GetEquipmentsByKeyType("equiptheme").empty());  // only aircraft and node skins
}

using DataManagerEquip = CatalogueFixture;

TEST_F(DataManagerEquip, FirstStartUnlocksAndEquipsTheFirstItems) {
  manager->FirstLogin();
  EXPECT_TRUE(data->airCraftShips[0]->IsUnlock());
  EXPECT_TRUE(data->airCraftShips[0]->IsEquip());
  EXPECT_TRUE(data->nodesSkin[0]->IsUnlock());
  EXPECT_TRUE(data->nodesSkin[0]->IsEquip());
  EXPECT_TRUE(data->themes[0]->IsEquip());
  EXPECT_FALSE(data->themes[0]->IsUnlock());
  for (auto& a : data->avatars) EXPECT_FALSE(a->IsEquip());
  EXPECT_EQ(PlayerPrefs::GetString("myversion"), VT_VERSION);

  ScopedLogCapture log;
  EXPECT_EQ(manager->GetAvatar()->title, "Ray");  // the second avatar, lazily
  EXPECT_TRUE(log.Contains("Don't find Equip Avatar . Set random Equip Avatar"));
  EXPECT_EQ(manager->GetAvatar()->title, "Ray");
}

TEST_F(DataManagerEquip, EquippingStoresTheTitleAndUnequipsTheRestOfTheKind) {
  manager->EquipItemById(5);
  EXPECT_EQ(PlayerPrefs::GetString("equipaircraft"), "Falcon");
  manager->EquipItemById(9);
  EXPECT_EQ(PlayerPrefs::GetString("equipaircraft"), "Viper");
  EXPECT_FALSE(data->airCraftShips[0]->IsEquip());
  EXPECT_TRUE(data->airCraftShips[2]->IsEquip());
  data->airCraftShips[2]->IsEquip(false);  // un-equipping directly does nothing
  EXPECT_TRUE(data->airCraftShips[2]->IsEquip());
}

TEST_F(DataManagerEquip, UnlockRaisesTheKindsEvent) {
  int aircraft = 0, nodes = 0, actions = 0;
  GameEventManager::UnlockAirCraft.AddListener([&] { ++aircraft; });
  GameEventManager::UnlockNode.AddListener([&] { ++nodes; });
  GameEventManager::ActionEquimentItemEvent.AddListener([&] { ++actions; });
  manager->UnlockItemById(31);  // an avatar: only the equipment event
  EXPECT_EQ(PlayerPrefs::GetInt("equipavataritem31"), 1);
  EXPECT_EQ(std::tie(aircraft, nodes, actions), std::make_tuple(0, 0, 1));
  manager->UnlockItemById(2);
  manager->UnlockItemById(2);  // owned already: no second aircraft counted
  manager->UnlockAndEquip(12);
  EXPECT_EQ(std::tie(aircraft, nodes, actions), std::make_tuple(1, 1, 5));
  manager->UnlockItemById(404);
  EXPECT_EQ(actions, 5);
  GameEventManager::UnlockAirCraft.RemoveAllListeners();
  GameEventManager::UnlockNode.RemoveAllListeners();
  GameEventManager::ActionEquimentItemEvent.RemoveAllListeners();
}

TEST_F(DataManagerEquip, PlaySongPicksUpTheLastEquippedItemOfEachKind) {
  data->airCraftShips[1]->IsEquip(true);
  data->nodesSkin[1]->IsEquip(true);
  manager->OnPlaySong(2);  // as the game manager prepares a play of song 2
  EXPECT_EQ(manager->idSongSelected, 2);
  EXPECT_EQ(manager->GetCurrAirCraft()->title, "Comet");
  EXPECT_EQ(manager->GetCurrNodeSkin()->title, "Gem");
  EXPECT_EQ(manager->idThemeSelected, DataManager::NO_THEME_SELECTED);  // no theme equipped: kept
  EXPECT_EQ(manager->GetCurrTheme()->title, "City");
  EXPECT_TRUE(data->themes[0]->IsUnlock());
}

TEST_F(DataManagerEquip, RandomThemeIsEquippedAndSelected) {
  random->ints = {1};
  EXPECT_EQ(manager->GetRandomTheme()->title, "Ocean");
  EXPECT_EQ(manager->idThemeSelected, 1);
  EXPECT_TRUE(data->themes[1]->IsEquip());
}

using DataManagerLocked = CatalogueFixture;

struct RandomLockCase {
  const char* name;
  int draw;
  bool avatarsOwned, aircraftOwned, themesOwned;
  const char* expectedKind;  // nullptr: none
};

TEST_F(DataManagerLocked, RandomLockedItemFollowsTheDrawTable) {
  const RandomLockCase cases[] = {
      {"avatar slice", 44, false, false, false, "avatar"},
      {"aircraft slice", 45, false, false, false, "aircraft"},
      {"aircraft slice end", 89, false, false, false, "aircraft"},
      {"theme slice", 90, false, false, false, "theme"},
      {"avatar slice, no avatar left: themes, never aircraft", 10, true, false, false, "theme"},
      {"aircraft slice, no aircraft left: themes", 60, false, true, false, "theme"},
      {"all avatars and aircraft owned", 10, true, true, false, "theme"},
      {"everything owned", 95, true, true, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::OpenInMemory();
    for (auto& a : data->avatars) a->IsUnlock(c.avatarsOwned);
    for (auto& a : data->airCraftShips) a->IsUnlock(c.aircraftOwned);
    for (auto& t : data->themes) t->IsUnlock(c.themesOwned);
    random->ints = {c.draw, 0};
    EquipItemInfo* item = manager->GetRandomItemLock();
    if (!c.expectedKind) {
      EXPECT_EQ(item, nullptr);
    } else {
      ASSERT_NE(item, nullptr);
      EXPECT_STREQ(ItemKindName(item->Kind()), c.expectedKind);
      EXPECT_FALSE(item->IsUnlock());
    }
  }
}

TEST_F(DataManagerLocked, LockedKindsByIdAndLoseList) {
  data->airCraftShips[0]->IsUnlock(true);  // id 5 owned; locked by id: 2, 9
  EXPECT_EQ(manager->GetAirCraftLock(true)->id, 2);
  random->ints = {1};
  EXPECT_EQ(manager->GetAirCraftLock(false)->id, 9);
  EXPECT_EQ(manager->GetAirCraftsLock(std::vector<int>{2})->id, 9);
  EXPECT_EQ(manager->GetAirCraftsLock(std::vector<int>{2, 9}), nullptr);
  EXPECT_EQ(manager->GetNodeSkinLock(std::vector<int>{11})->id, 12);
  for (auto& t : data->themes) t->IsUnlock(true);
  EXPECT_EQ(manager->GetThemeLock(), nullptr);
  int idMode = 7;
  EXPECT_EQ(manager->GetRandomSongLock(idMode), nullptr);
  EXPECT_EQ(idMode, 0);
}

TEST_F(DataManagerLists, StarAndPointSumsOverEveryMode) {
  data->ListSong[0].mode[0].Star(3);
  data->ListSong[1].mode[2].Star(2);
  data->ListSong[2].mode[3].Point(1500);
  EXPECT_EQ(manager->GetStarCount(), 5);
  EXPECT_EQ(manager->GetAllPoint(), 1500);
}

TEST(DataManagerInstance, SecondManagerDestroysItself) {
  Engine engine;
  PlayerPrefs::OpenInMemory();
  auto data = SmallCatalogue();
  auto* first = GameObject::Create("A")->AddComponent<DataManager>(data);
  auto* secondObject = GameObject::Create("B");
  auto handle = secondObject->handle();
  secondObject->AddComponent<DataManager>(data);
  engine.Step(1, 1.0 / 60);
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_EQ(DataManager::GetInstance(), first);
  PlayerPrefs::Close();
}

}  // namespace
}  // namespace vt
