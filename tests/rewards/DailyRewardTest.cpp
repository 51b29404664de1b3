// The daily login reward: availability by calendar date (month boundaries,
// a clock set back, saves that kept only the day), the cycle's next reward,
// single and doubled collection, item rewards, the cycle's restart, and the
// popup's doubled reward paid once even when the popup closed before the
// video answered.
#include <gtest/gtest.h>

#include "RewardWorld.h"
#include "core/PrefsKey.h"
#include "rewards/DailyReward.h"
#include "rewards/LoginRewardUI.h"
#include "ui/RectTransform.h"
#include "ui/UiButton.h"
#include "core/Wallet.h"
#include "platform/KeyValueStore.h"
#include "platform/PlayerPrefs.h"
#include "support/RunCommand.h"

namespace vt::testing {
namespace {

class DailyRewardTest : public RewardWorld {
 protected:
  void SetUp() override {
    RewardWorld::SetUp();
    const int gold[] = {100, 150, 200, 250, 300, 400, 800};
    for (int i = 0; i < 7; ++i) {
      ItemLoginRewardInfo reward;
      reward.id = i + 1;
      reward.day = static_cast<DayInfo>(i + 1);
      reward.number = gold[i];
      reward.haveItem = i == 2;
      data->itemsLogin.push_back(reward);
    }
    Today(20261225);
  }
  void Today(int date) {
    gm->localDate = [date] { return date; };
  }
  std::vector<ItemLoginRewardInfo>& Cycle() { return data->itemsLogin; }
  int Gold() const { return PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0); }
};

TEST_F(DailyRewardTest, AvailableOnceEachCalendarDate) {
  struct Case {
    const char* what;
    int lastDate;  // 0: not stored (a save from before dates were kept)
    int lastDay;
    int today;
    bool available;
  };
  const Case cases[] = {
      {"first start", 0, 0, 20261225, true},
      {"taken today", 20261225, 25, 20261225, false},
      {"next day", 20261225, 25, 20261226, true},
      {"same day of a later month", 20261105, 5, 20261205, true},
      {"across a month boundary", 20260131, 31, 20260201, true},
      {"across a year boundary", 20261231, 31, 20270101, true},
      {"clock set back a day", 20261225, 25, 20261224, false},
      {"clock set back a month", 20261225, 25, 20261125, false},
      {"old save, same day number", 0, 12, 20260312, false},
      {"old save, another day number", 0, 12, 20260313, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN_DATE, c.lastDate);
    PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN, c.lastDay);
    Today(c.today);
    EXPECT_EQ(gm->IsAvailableReward(), c.available);
    EXPECT_EQ(LoginRewardAvailable(), c.available);
  }
}

TEST_F(DailyRewardTest, CollectingTakesTheNextRewardOncePerDate) {
  Cycle()[0].IsTaked(true);
  Cycle()[1].IsTaked(true);
  ItemLoginRewardInfo* next = NextLoginReward(Cycle());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Title(), "Day3");
  Cycle()[2].IsTaked(true);
  next = NextLoginReward(Cycle());
  int rates = 0;
  GameEventManager::CollectDailyRewardEvent.AddListener([&rates](int rate) { rates += rate; });
  const DailyCollectResult doubled = CollectLoginReward(Cycle(), next->id, 2);
  EXPECT_TRUE(doubled.collected);
  EXPECT_EQ(doubled.gold, 500);
  EXPECT_EQ(Gold(), 500);
  EXPECT_EQ(rates, 2);
  EXPECT_EQ(DailyCollectText(*next, doubled), "GREAT! You collected 500 Gold");
  EXPECT_TRUE(next->IsTaked());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::LAST_DAY_LOGIN), 25);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::LAST_DAY_LOGIN_DATE), 20261225);
  // The same date again: nothing, however it is asked.
  EXPECT_FALSE(CollectLoginReward(Cycle(), 5, 1).collected);
  EXPECT_EQ(Gold(), 500);
  Today(20261226);
  EXPECT_EQ(NextLoginReward(Cycle())->Title(), "Day5");
}

// One collect with the clock ten years ahead: back on the right date that
// day counts as taken today, and the next day has its reward again. A clock
// a day ahead (another time zone) is not corrected.
TEST_F(DailyRewardTest, ACollectWithTheClockFarAheadHoldsBackOnlyOneDay) {
  struct Case {
    const char* what;
    int collectedOn;
    int availableFrom;
  };
  const Case cases[] = {
      {"ten years ahead", 20361225, 20261226},
      {"two days ahead", 20261227, 20261226},
      {"one day ahead", 20261226, 20261227},
      {"no date at all", 99999999, 20261226},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::OpenInMemory();
    Today(c.collectedOn);
    if (c.collectedOn == 99999999) {
      PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN_DATE, c.collectedOn);
    } else {
      ASSERT_TRUE(CollectLoginReward(Cycle(), NextLoginReward(Cycle())->id, 1).collected);
    }
    Today(20261225);
    EXPECT_FALSE(LoginRewardAvailable());
    EXPECT_FALSE(CollectLoginReward(Cycle(), NextLoginReward(Cycle())->id, 1).collected);
    for (int day = 20261226; day <= 20261228; ++day) {
      Today(day);
      EXPECT_EQ(LoginRewardAvailable(), day >= c.availableFrom) << day;
    }
    Today(c.availableFrom);
    EXPECT_TRUE(CollectLoginReward(Cycle(), NextLoginReward(Cycle())->id, 1).collected);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::LAST_DAY_LOGIN_DATE), c.availableFrom);
  }
}

// The popup open in the window while a command line collects and spends:
// the window's collect reads the store as it is then, so it takes nothing
// and leaves the other process's gold alone.
TEST_F(DailyRewardTest, ACollectAfterAnotherProcessTookTheDayPaysNothing) {
  test::ScopedTempDir dir("vt-daily-shared");
  const auto file = dir.path() / "settings.db";
  PlayerPrefs::Open(file);
  ASSERT_TRUE(PlayerPrefs::Transact([] {
    PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 500);
    return true;
  }));
  const int shown = NextLoginReward(Cycle())->id;  // the popup shows Day1
  {
    KeyValueStore command(file);
    command.SetInt(PrefsKey::LAST_DAY_LOGIN_DATE, 20261225);
    command.SetInt(PrefsKey::LAST_DAY_LOGIN, 25);
    command.SetInt(std::string(ItemLoginRewardInfo::KEY_TAKED) + "1", 1);
    command.SetInt(PrefsKey::PLAYER_GOLD, 600);  // Day1 paid, then spent elsewhere
    ASSERT_TRUE(command.Save());
  }
  const DailyCollectResult again = CollectLoginReward(Cycle(), shown, 1);
  EXPECT_FALSE(again.collected);
  EXPECT_EQ(Wallet::Gold(), 600) << "the window shows the gold as stored";
  EXPECT_EQ(KeyValueStore(file).GetInt(PrefsKey::PLAYER_GOLD), 600);
  PlayerPrefs::OpenInMemory();
}

TEST_F(DailyRewardTest, AnItemRewardUnlocksLockedItemsAndPaysItsGoldWhenNoneIsLeft) {
  const DailyCollectResult two = CollectLoginReward(Cycle(), 3, 2);
  ASSERT_EQ(two.items.size(), 2u);  // two of the locked aircraft and themes
  EXPECT_NE(two.items[0], two.items[1]);
  EXPECT_TRUE(two.items[0]->IsUnlock());
  EXPECT_TRUE(two.items[1]->IsUnlock());
  EXPECT_EQ(DailyCollectText(Cycle()[2], two), two.items[0]->title + " & " + two.items[1]->title);
  EXPECT_EQ(Gold(), 400);
  // Everything owned now: the gold is still paid, and there is nothing to announce.
  for (int id : {100, 101, 200}) dataManager->UnlockItemById(id);
  Cycle()[2].IsTaked(false);
  Today(20261226);
  const DailyCollectResult none = CollectLoginReward(Cycle(), 3, 1);
  EXPECT_TRUE(none.collected);
  EXPECT_TRUE(none.items.empty());
  EXPECT_EQ(DailyCollectText(Cycle()[2], none), "");
  EXPECT_EQ(Gold(), 600);
}

TEST_F(DailyRewardTest, TheLastRewardRestartsTheCycle) {
  for (int i = 0; i < 6; ++i) Cycle()[i].IsTaked(true);
  const DailyCollectResult last = CollectLoginReward(Cycle(), 7, 1);
  EXPECT_TRUE(last.cycleRestarted);
  for (const ItemLoginRewardInfo& reward : Cycle()) EXPECT_FALSE(reward.IsTaked()) << reward.Title();
  Today(20261226);
  EXPECT_EQ(NextLoginReward(Cycle())->Title(), "Day1");
}

class LoginRewardPopupTest : public DailyRewardTest {
 protected:
  void Build() {
    engine->BeginBatch();
    GameObject* root = GameObject::Create("LoginRewardUIPnl");
    popup = root->AddComponent<LoginRewardUI>();
    popup->tfParen = GameObject::Create("Row1", root)->AddComponent<RectTransform>();
    popup->tfParen2 = GameObject::Create("Row2", root)->AddComponent<RectTransform>();
    popup->prefabItem = [](GameObject* parent) {
      GameObject* tile = GameObject::Create("Tile", parent);
      tile->AddComponent<RectTransform>();
      auto* item = tile->AddComponent<ItemLoginRewardUI>();
      item->goHighLight = GameObject::Create("HighLight", tile);
      item->goPicked = GameObject::Create("Picked", tile);
      return item;
    };
    engine->EndBatch();
    root->SetActive(false);
  }
  std::vector<ItemLoginRewardUI*> Tiles() {
    std::vector<ItemLoginRewardUI*> tiles;
    for (RectTransform* row : {popup->tfParen, popup->tfParen2})
      for (std::size_t i = 0; i < row->gameObject()->childCount(); ++i)
        if (auto* t = row->gameObject()->GetChild(i)->GetComponent<ItemLoginRewardUI>()) tiles.push_back(t);
    return tiles;
  }
  LoginRewardUI* popup = nullptr;
};

TEST_F(LoginRewardPopupTest, OnlyTodaysTileIsHighlightedAndEnabledInTwoRows) {
  Cycle()[0].IsTaked(true);
  Cycle()[1].IsTaked(true);
  Build();
  popup->gameObject()->SetActive(true);
  Tick();  // tiles of an earlier opening are gone by the next frame
  EXPECT_EQ(popup->tfParen->gameObject()->childCount(), 4u);
  EXPECT_EQ(popup->tfParen2->gameObject()->childCount(), 3u);
  ASSERT_NE(popup->selectedItem, nullptr);
  EXPECT_EQ(popup->selectedItem->id, 3);
  for (ItemLoginRewardUI* tile : Tiles()) {
    SCOPED_TRACE(tile->itemInfo->Title());
    EXPECT_EQ(tile->goHighLight->activeSelf(), tile->itemInfo->id == 3);
    EXPECT_EQ(tile->goPicked->activeSelf(), tile->itemInfo->id < 3);
  }
}

TEST_F(LoginRewardPopupTest, ADoubledRewardWatchedAfterThePopupClosedIsPaidOnce) {
  UseAds({AdOutcome::NoAnswer});
  Build();
  int otherListener = 0;
  popup->gameObject()->SetActive(true);
  ASSERT_EQ(popup->selectedItem->id, 1);
  popup->OnClickCollectBonus();
  EXPECT_EQ(ads->showCount, 1);
  // Registered after the ask (an ask clears the listeners before it).
  GameEventManager::OnRewardVideoSuccessEvent.AddListener([&otherListener] { ++otherListener; });
  popup->gameObject()->SetActive(false);  // closed while the video plays
  EXPECT_EQ(Gold(), 0);
  ads->onRewardedVideoCompleted();
  EXPECT_EQ(Gold(), 200);
  EXPECT_TRUE(Cycle()[0].IsTaked());
  EXPECT_EQ(otherListener, 1);  // closing left the other listener alone
  // Another video's success later pays nothing more.
  GameEventManager::OnRewardVideoSuccessEvent.Invoke();
  EXPECT_EQ(Gold(), 200);
  EXPECT_EQ(otherListener, 2);
}

TEST_F(LoginRewardPopupTest, ASkippedVideoPaysNothingAndCollectingTwiceOnADatePaysOnce) {
  UseAds({AdOutcome::Skipped, AdOutcome::Watched});
  Build();
  popup->gameObject()->SetActive(true);
  popup->OnClickCollectBonus();
  EXPECT_EQ(Gold(), 0);
  GameEventManager::OnRewardVideoSuccessEvent.Invoke();  // someone else's video
  EXPECT_EQ(Gold(), 0);
  popup->OnClickCollect();
  EXPECT_EQ(Gold(), 100);
  EXPECT_FALSE(popup->gameObject()->activeSelf());  // collecting closes the popup
  popup->gameObject()->SetActive(true);
  EXPECT_EQ(popup->selectedItem, nullptr);  // nothing selectable until tomorrow
  popup->OnClickCollect();                  // "Out of turn !" and closed
  popup->gameObject()->SetActive(true);
  popup->OnClickCollectBonus();
  EXPECT_EQ(Gold(), 100);
  EXPECT_EQ(ads->showCount, 1);
}

// Collected today, the popup once kept COLLECT and x2 VIDEO looking ready to
// press; they go, and the come-back line stays, until the next date.
TEST_F(LoginRewardPopupTest, AfterCollectingTheCollectButtonsGoUntilTheNextDate) {
  Build();
  auto button = [&](const char* name) {
    GameObject* obj = GameObject::Create(name, popup->gameObject());
    obj->AddComponent<RectTransform>();
    return obj->AddComponent<UiButton>();
  };
  popup->btnCollect = button("Collect");
  popup->btnX2 = button("X2");
  popup->goComeBack = GameObject::Create("ComeBack", popup->gameObject());
  popup->gameObject()->SetActive(true);
  for (UiButton* b : {popup->btnCollect, popup->btnX2}) EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_FALSE(popup->goComeBack->activeSelf());
  popup->OnClickCollect();
  popup->gameObject()->SetActive(true);
  for (UiButton* b : {popup->btnCollect, popup->btnX2}) {
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(b->interactable);
  }
  EXPECT_TRUE(popup->goComeBack->activeSelf());
}

}  // namespace
}  // namespace vt::testing
