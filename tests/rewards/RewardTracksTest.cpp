// The two reward tracks of the end of a song: the star store's thresholds,
// bar and aircraft offer, the check marks' offer on the fourth three-star
// song, the shared lose list and its fallback, and the offer popup.
#include <gtest/gtest.h>

#include "RewardWorld.h"
#include "core/PrefsKey.h"
#include "rewards/CheckMarkRewardUI.h"
#include "rewards/GetRewardAlertUI.h"
#include "rewards/RewardItems.h"
#include "rewards/RewardPanelUI.h"
#include "rewards/StoreStarReward.h"
#include "ui/UiButton.h"
#include "ui/UiModelView.h"

namespace vt::testing {
namespace {

class RewardTracksTest : public RewardWorld {
 protected:
  void SetUp() override {
    RewardWorld::SetUp();
    // Aircraft 5, 7 and 9 and node skins 21, 23 locked beside the unlocked ship 200.
    data->airCraftShips[0]->IsUnlock(true);
    for (int id : {9, 5, 7}) {
      auto ship = std::make_unique<AirCraftShopInfo>();
      ship->id = id;
      ship->title = "Ship" + std::to_string(id);
      ship->key = "equipaircraft";
      data->airCraftShips.push_back(std::move(ship));
    }
    for (int id : {21, 23}) {
      auto skin = std::make_unique<NodeItemInfo>();
      skin->id = id;
      skin->title = "Skin" + std::to_string(id);
      skin->key = "equipnode";
      data->nodesSkin.push_back(std::move(skin));
    }
  }

  void Build() {
    GameObject* root = MakeScene();
    engine->BeginBatch();
    GameObject* popupObject = GameObject::Create("Popup", root);
    popup = popupObject->AddComponent<GetRewardAlertUI>();
    popup->goAlertAirCraft = GameObject::Create("AlertAirCraft", popupObject);
    popup->goAlertNode = GameObject::Create("AlertNode", popupObject);
    popup->goLoseAirCraft = GameObject::Create("LoseAirCraft", popup->goAlertAirCraft);
    popup->goLoseNode = GameObject::Create("LoseNode", popup->goAlertNode);

    GameObject* storeObject = GameObject::Create("Store", root);
    store = storeObject->AddComponent<StoreStarReward>();
    store->tmpPercent = GameObject::Create("Percent", storeObject)->AddComponent<UiText>();
    store->imgPercent = GameObject::Create("Bar", storeObject)->AddComponent<UiImage>();
    store->btnTakeReward = GameObject::Create("Take", storeObject)->AddComponent<UiButton>();
    store->riHalo = GameObject::Create("Halo", storeObject);
    for (int i = 0; i < 3; ++i) store->starAnims.push_back(GameObject::Create("Star", storeObject));
    store->popupAlert = popup;
    store->alert = alert;

    GameObject* marksObject = GameObject::Create("Marks", root);
    marks = marksObject->AddComponent<CheckMarkRewardUI>();
    for (int i = 0; i < 4; ++i) marks->checkMarks.push_back(GameObject::Create("Mark", marksObject));
    marks->btnGetItem = GameObject::Create("Get", marksObject)->AddComponent<UiButton>();
    marks->goFxFinish = GameObject::Create("Fx", marksObject);
    marks->popupAlert = popup;
    marks->alert = alert;
    engine->EndBatch();
    popupObject->SetActive(false);
    popup->goAlertAirCraft->SetActive(false);
    popup->goAlertNode->SetActive(false);
  }
  double Now() const { return Time::unscaledTime(); }
  bool AircraftOffered() const { return popup->gameObject()->activeSelf() && popup->goAlertAirCraft->activeSelf(); }
  bool NodeOffered() const { return popup->gameObject()->activeSelf() && popup->goAlertNode->activeSelf(); }

  GetRewardAlertUI* popup = nullptr;
  StoreStarReward* store = nullptr;
  CheckMarkRewardUI* marks = nullptr;
};

// The tracks' progress is part of the play's record: FinishSong, raised in
// the end's change of the store, banks the song's stars and mark at once
// (nothing waits for the panel to open two seconds later), and the panel
// opening counts them no second time.
TEST_F(RewardTracksTest, TheSongsStarsAndMarkAreStoredWithThePlaysEndNotWhenThePanelOpens) {
  Build();
  engine->BeginBatch();
  auto* panel = GameObject::Create("RewardPanel", store->gameObject()->parent())->AddComponent<RewardPanelUI>();
  panel->storeStarRewardUi = store;
  panel->slashRewardUi = marks;
  engine->EndBatch();
  PlayerPrefs::SetInt(PrefsKey::COUNT_STAR_REWARD, 0);
  PlayerPrefs::SetInt(PrefsKey::COUNT_TAKE_FROM_STORE_STAR, 9);  // threshold 19: no offer now
  SetStars(3);
  ASSERT_TRUE(PlayerPrefs::Transact([] {
    GameEventManager::FinishSong.Invoke();
    return true;
  }));
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::COUNT_STAR_REWARD), 3);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::COUNT_ENDGAME_REWARD_2), 1);
  EXPECT_FALSE(panel->isOpened());
  TickUntil([&] { return panel->isOpened(); }, 5);
  ASSERT_TRUE(panel->isOpened());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::COUNT_STAR_REWARD), 3);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::COUNT_ENDGAME_REWARD_2), 1);
  EXPECT_EQ(store->lastCount, 0) << "the bar still rises from the count before the song";
}

TEST_F(RewardTracksTest, StarStoreThresholdGrowsByTwoUpToTwenty) {
  Build();
  const std::pair<int, float> cases[] = {{0, 1}, {1, 3}, {4, 9}, {9, 19}, {10, 20}, {25, 20}};
  for (auto [decisions, threshold] : cases) {
    PlayerPrefs::SetInt(PrefsKey::COUNT_TAKE_FROM_STORE_STAR, decisions);
    EXPECT_EQ(store->NumStarStore(), threshold) << decisions << " decisions";
  }
}

TEST_F(RewardTracksTest, FirstOneStarSongFillsTheBarAndOffersTheFirstLockedAircraft) {
  Build();
  SetStars(1);
  store->Init();
  EXPECT_EQ(store->Count(), 1);
  ASSERT_NE(store->itemInfo, nullptr);
  EXPECT_EQ(store->itemInfo->id, 5);
  double full = -1;
  const double offered = TickUntil([&] {
    if (full < 0 && store->tmpPercent->text == "100%") full = Now();
    return AircraftOffered();
  }, 10);
  ASSERT_GT(full, 0);
  EXPECT_FLOAT_EQ(store->imgPercent->fillAmount, 1.0f);
  EXPECT_TRUE(store->btnTakeReward->interactable);
  EXPECT_NEAR(offered - full, 0.5, 0.05);
  // The refuse button comes 2 s after the box.
  EXPECT_FALSE(popup->goLoseAirCraft->activeSelf());
  const double refuseAt = TickUntil([&] { return popup->goLoseAirCraft->activeSelf(); }, 5);
  EXPECT_NEAR(refuseAt - offered, 2.0, 0.05);
}

TEST_F(RewardTracksTest, RefusalsBuildTheLoseListAndTheOfferFallsBackToTheFirstLocked) {
  Build();
  PlayerPrefs::SetString(PrefsKey::LIST_LOSE_ITEM, "5,7");
  EXPECT_EQ(reward_items::NextAirCraft()->id, 9);
  reward_items::AddToLoseList(9);
  EXPECT_EQ(PlayerPrefs::GetString(PrefsKey::LIST_LOSE_ITEM), "5,7,9");
  // Every locked aircraft refused: the first locked by id again.
  EXPECT_EQ(reward_items::NextAirCraft()->id, 5);

  EXPECT_EQ(reward_items::ParseLoseList(""), std::vector<int>{});
  EXPECT_EQ(reward_items::ParseLoseList("12,x,31,"), (std::vector<int>{12, 31}));
}

TEST_F(RewardTracksTest, RefusingTheAircraftEmptiesTheStoreAndRaisesTheThreshold) {
  Build();
  PlayerPrefs::SetInt(PrefsKey::COUNT_STAR_REWARD, 2);  // 2 + 2 stars, threshold 1
  SetStars(2);
  store->Init();
  TickUntil([&] { return AircraftOffered(); }, 10);
  TickUntil([&] { return popup->goLoseAirCraft->activeSelf(); }, 5);
  popup->ClickLoseAirCraft();
  EXPECT_EQ(PlayerPrefs::GetString(PrefsKey::LIST_LOSE_ITEM), "5");
  EXPECT_EQ(store->Count(), 0);
  EXPECT_EQ(store->CountTake(), 1);
  EXPECT_EQ(store->NumStarStore(), 3);
  EXPECT_FALSE(store->btnTakeReward->interactable);
  EXPECT_EQ(store->itemInfo->id, 7);
  TickUntil([&] { return store->tmpPercent->text == "0%"; }, 5);
  EXPECT_EQ(store->tmpPercent->text, "0%");
  TickUntil([&] { return !popup->gameObject()->activeSelf(); }, 2);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(RewardTracksTest, TakingAnAircraftThroughASkippedVideoRefusesIt) {
  UseAds({AdOutcome::Skipped});
  Build();
  SetStars(1);
  store->Init();
  TickUntil([&] { return AircraftOffered(); }, 10);
  popup->ClickGetAirCraft();
  EXPECT_EQ(PlayerPrefs::GetString(PrefsKey::LIST_LOSE_ITEM), "5");
  EXPECT_FALSE(data->airCraftShips[2]->IsUnlock());
  // A later skipped video of another screen no longer reaches the store.
  GameEventManager::OnRewardVideoSkippedEvent.Invoke();
  EXPECT_EQ(PlayerPrefs::GetString(PrefsKey::LIST_LOSE_ITEM), "5");
}

TEST_F(RewardTracksTest, TakingAnAircraftWithAWatchedVideoUnlocksAndEquipsIt) {
  UseAds({AdOutcome::Watched});
  Build();
  SetStars(1);
  store->Init();
  TickUntil([&] { return AircraftOffered(); }, 10);
  popup->ClickGetAirCraft();
  AirCraftShopInfo* five = nullptr;
  for (auto& ship : data->airCraftShips)
    if (ship->id == 5) five = ship.get();
  EXPECT_TRUE(five->IsUnlock());
  EXPECT_TRUE(five->IsEquip());
  EXPECT_EQ(store->CountTake(), 1);
  EXPECT_EQ(store->itemInfo->id, 7);
}

TEST_F(RewardTracksTest, FourthThreeStarSongOffersTheNodeSkin) {
  Build();
  SetStars(3);
  for (int song = 1; song <= 3; ++song) {
    marks->Init();
    Tick(60 * 5);
    EXPECT_EQ(marks->Count(), song);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(marks->checkMarks[i]->activeSelf(), i < song) << song << " " << i;
    EXPECT_FALSE(NodeOffered());
    EXPECT_FALSE(marks->btnGetItem->interactable);
  }
  marks->Init();
  const double fourth = TickUntil([&] { return marks->checkMarks[3]->activeSelf(); }, 10);
  const double offered = TickUntil([&] { return NodeOffered(); }, 5);
  EXPECT_NEAR(offered - fourth, 0.4, 0.05);
  EXPECT_TRUE(marks->btnGetItem->interactable);
  EXPECT_TRUE(marks->goFxFinish->activeSelf());
  ASSERT_NE(marks->itemInfo, nullptr);
  EXPECT_EQ(marks->itemInfo->id, 21);
  popup->ClickGetNode();  // no video service: given at once
  EXPECT_TRUE(data->nodesSkin[0]->IsUnlock());
  EXPECT_EQ(marks->Count(), 0);
}

// The offer shows the item itself, as the shop's cell and the play draw it,
// in place of the generic icon picture.
TEST_F(RewardTracksTest, TheOfferShowsTheOfferedItemsModel) {
  Build();
  auto view = [](GameObject* box, UiImage*& icon) {
    icon = GameObject::Create("Icon", box)->AddComponent<UiImage>();
    GameObject* frame = GameObject::Create("Model", box);
    return GameObject::Create("Picture", frame)->AddComponent<UiModelView>();
  };
  popup->modelAirCraft = view(popup->goAlertAirCraft, popup->sprIcon2);
  popup->modelNode = view(popup->goAlertNode, popup->sprIcon);
  popup->OpenAirCraft([](bool) {}, static_cast<AirCraftShopInfo*>(data->airCraftShips[1].get()));
  popup->OpenSkinNode([](bool) {}, data->nodesSkin[0].get());
  const struct {
    const char* what;
    UiModelView* model;
    UiImage* icon;
  } offers[] = {{"aircraft", popup->modelAirCraft, popup->sprIcon2}, {"node skin", popup->modelNode, popup->sprIcon}};
  for (const auto& o : offers) {
    SCOPED_TRACE(o.what);
    EXPECT_NE(o.model->model, nullptr);
    EXPECT_TRUE(o.model->gameObject()->activeInHierarchy());
    EXPECT_EQ(o.icon->alpha, 0.0f);
  }
}

TEST_F(RewardTracksTest, NoNetworkKeepsTheStoreFullAndTheButtonForLater) {
  Build();
  store->isNetworkReachable = [] { return false; };
  SetStars(1);
  store->Init();
  TickUntil([&] { return alert->isShown(); }, 10);
  EXPECT_EQ(alert->txtContent->text, "Please check your internet connection!");
  EXPECT_FALSE(AircraftOffered());
  EXPECT_EQ(store->Count(), 1);
  EXPECT_TRUE(store->btnTakeReward->interactable);
}

}  // namespace
}  // namespace vt::testing
