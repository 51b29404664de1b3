// The lucky spin: every whole-number draw lands on the authored table's
// slice, the prize kinds (gold, a new item, an owned item turned into gold,
// a kind without items), the gold price, the day's three video spins and
// their reset by calendar date, and the popup that cannot close while the
// cards fly and pays each spin exactly once.
#include <gtest/gtest.h>

#include <cmath>

#include "RewardWorld.h"
#include "support/ListRandom.h"
#include "core/PrefsKey.h"
#include "data/Catalogue.h"
#include "platform/Log.h"
#include "rewards/LuckySpin.h"
#include "rewards/SpinUI.h"
#include "ui/ManagerUI.h"
#include "ui/RectTransform.h"
#include "ui/UiWidgets.h"

namespace vt::testing {
namespace {

GiftSpinInfo Gift(const char* name, int gold, float from, float to, const char* kind = "") {
  GiftSpinInfo gift;
  gift.nameGift = name;
  gift.rewardCoin = gold;
  gift.startRate = from;
  gift.endRate = to;
  gift.nameType = kind;
  return gift;
}

class LuckySpinTest : public RewardWorld {
 protected:
  void SetUp() override {
    RewardWorld::SetUp();
    for (const char* name : {"luckyspin"}) toolkit->AddItem({name, nullptr, 100.f, "sfx", 0});
    data->gifts = {Gift("50 Gold", 50, 0, 49), Gift("200 Gold", 200, 50, 89), Gift("Aircraft", 0, 90, 99, "equipaircraft")};
  }
  int Gold() const { return PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0); }
};

TEST(LuckySpinTableTest, EveryWholeNumberDrawLandsOnTheAuthoredSlice) {
  auto catalogue = LoadGameCatalogue();
  ASSERT_NE(catalogue, nullptr);
  const std::vector<GiftSpinInfo>& table = catalogue->gifts;
  ASSERT_FALSE(table.empty());
  ScopedLogCapture log;
  for (int draw = 0; draw <= 99; ++draw) {
    ListRandom random({draw});
    const int index = DrawSpinPrize(table, random);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, static_cast<int>(table.size()));
    EXPECT_LE(table[index].startRate, draw) << draw;
    EXPECT_GE(table[index].endRate, draw) << draw;
  }
  EXPECT_FALSE(log.Contains("Can't random item get first Item.")) << "the table leaves a gap in 0..99";
}

TEST_F(LuckySpinTest, SlicesAreWholeNumberRangesAndAMissFallsBackToTheFirstPrize) {
  struct Case {
    int draw;
    int index;
  };
  const Case cases[] = {{0, 0}, {49, 0}, {50, 1}, {89, 1}, {90, 2}, {99, 2}};
  for (const Case& c : cases) EXPECT_EQ(SpinSliceOf(data->gifts, c.draw), c.index) << c.draw;
  ScopedLogCapture log;
  EXPECT_EQ(SpinSliceOf(data->gifts, 120), 0);
  EXPECT_TRUE(log.Contains("Can't random item get first Item."));
}

TEST_F(LuckySpinTest, PrizesByKind) {
  ListRandom random({0});
  const SpinPrize gold = ResolveSpinPrize(data->gifts, 1, *dataManager, random);
  EXPECT_EQ(gold.outcome, SpinOutcome::Gold);
  EXPECT_EQ(gold.gold, 200);

  int aircraftEvents = 0;
  GameEventManager::UnlockAirCraft.AddListener([&] { ++aircraftEvents; });
  const SpinPrize fresh = ResolveSpinPrize(data->gifts, 2, *dataManager, random);
  EXPECT_EQ(fresh.outcome, SpinOutcome::NewItem);
  ASSERT_NE(fresh.item, nullptr);
  EXPECT_EQ(fresh.item->id, 200);
  EXPECT_TRUE(fresh.item->IsUnlock());
  EXPECT_EQ(fresh.gold, 0);
  EXPECT_EQ(aircraftEvents, 1);

  const SpinPrize owned = ResolveSpinPrize(data->gifts, 2, *dataManager, random);
  EXPECT_EQ(owned.outcome, SpinOutcome::OwnedItem);
  EXPECT_EQ(owned.gold, kOwnedItemGold);
  EXPECT_EQ(OwnedItemText(*owned.item, owned.gold), "You already own \"Ship\"Change to 100 Cash");
  EXPECT_EQ(aircraftEvents, 1);
}

// The avatar and theme slices once looked in the shop's list (aircraft and
// node skins only), found nothing and paid gold in place of the item.
TEST_F(LuckySpinTest, EveryItemKindPaysAnItemOfThatKind) {
  auto avatar = std::make_unique<AvatarItemInfo>();
  avatar->id = 300;
  avatar->title = "Mira";
  avatar->key = AvatarItemInfo::KEY;
  data->avatars.push_back(std::move(avatar));
  auto skin = std::make_unique<NodeItemInfo>();
  skin->id = 400;
  skin->title = "Cube";
  skin->key = "equipnodeskin";
  data->nodesSkin.push_back(std::move(skin));
  struct Case {
    const char* kind;
    int id;
  };
  const Case cases[] = {{"equipaircraft", 200}, {"equipnodeskin", 400}, {"equipavataritem", 300}, {"equiptheme", 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    data->gifts = {Gift("50 Gold", 50, 0, 49), Gift("Item", 0, 50, 99, c.kind)};
    ListRandom random({0});
    ScopedLogCapture log;
    const SpinPrize prize = ResolveSpinPrize(data->gifts, 1, *dataManager, random);
    EXPECT_FALSE(log.Contains("Cann't find equipments"));
    EXPECT_EQ(prize.outcome, SpinOutcome::NewItem);
    EXPECT_EQ(prize.index, 1);
    ASSERT_NE(prize.item, nullptr);
    EXPECT_EQ(prize.item->id, c.id);
    EXPECT_EQ(prize.item->key, c.kind);
    EXPECT_TRUE(prize.item->IsUnlock());
  }
}

TEST_F(LuckySpinTest, AKindWithoutItemsPaysTheFirstGoldPrize) {
  data->gifts = {Gift("Skin", 0, 0, 49, "equipnothing"), Gift("100 Gold", 100, 50, 99)};
  ListRandom random({0});
  ScopedLogCapture log;
  const SpinPrize prize = ResolveSpinPrize(data->gifts, 0, *dataManager, random);
  EXPECT_TRUE(log.Contains("Cann't find equipments with type :equipnothing"));
  EXPECT_EQ(prize.outcome, SpinOutcome::Gold);
  EXPECT_EQ(prize.index, 1);
  EXPECT_EQ(prize.gold, 100);
  EXPECT_EQ(prize.item, nullptr);
}

TEST_F(LuckySpinTest, AGoldSpinCostsThreeHundredAndNeedsThem) {
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 299);
  EXPECT_FALSE(SpendSpinGold());
  EXPECT_EQ(Gold(), 299);
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 300);
  EXPECT_TRUE(SpendSpinGold());
  EXPECT_EQ(Gold(), 0);
}

TEST_F(LuckySpinTest, ThreeVideoSpinsADayResetOnANewDate) {
  gm->localDate = [] { return 20261225; };
  CheckSpinDay();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(VideoSpinsLeft()) << i;
    CountVideoSpin();
  }
  EXPECT_FALSE(VideoSpinsLeft());
  CheckSpinDay();  // the same date: no reset
  EXPECT_FALSE(VideoSpinsLeft());
  gm->localDate = [] { return 20261224; };  // the clock set back
  CheckSpinDay();
  EXPECT_FALSE(VideoSpinsLeft());
  gm->localDate = [] { return 20270125; };  // the same day of a later month
  CheckSpinDay();
  EXPECT_TRUE(VideoSpinsLeft());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::LAST_LOGIN), 25);
}

// The free spins used up with the clock ten years ahead: back on the right
// date they stay used for that day only.
TEST_F(LuckySpinTest, VideoSpinsUsedWithTheClockFarAheadComeBackTheNextDay) {
  gm->localDate = [] { return 20361225; };
  CheckSpinDay();
  for (int i = 0; i < 3; ++i) CountVideoSpin();
  gm->localDate = [] { return 20261225; };
  CheckSpinDay();
  EXPECT_FALSE(VideoSpinsLeft()) << "the far date counts as today";
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::LAST_LOGIN_DATE), 20261225);
  CheckSpinDay();
  EXPECT_FALSE(VideoSpinsLeft());
  gm->localDate = [] { return 20261226; };
  CheckSpinDay();
  EXPECT_TRUE(VideoSpinsLeft());

  // A day ahead is another time zone, not a clock to correct.
  for (int i = 0; i < 3; ++i) CountVideoSpin();
  gm->localDate = [] { return 20261225; };
  CheckSpinDay();
  EXPECT_FALSE(VideoSpinsLeft());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::LAST_LOGIN_DATE), 20261226);
}

class SpinPopupTest : public LuckySpinTest {
 protected:
  void Build(std::vector<int> draws) {
    engine->BeginBatch();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    GameObject* root = GameObject::Create("SpinUIPnl", canvas);
    root->AddComponent<RectTransform>();
    spin = root->AddComponent<SpinUI>();
    spin->random = std::make_shared<ListRandom>(std::move(draws));
    GameObject* cards = GameObject::Create("Cards", root);
    spin->tfParent = cards->AddComponent<RectTransform>();
    spin->gift = [](GameObject* parent) {
      GameObject* card = GameObject::Create("Card", parent);
      card->AddComponent<RectTransform>();
      return card->AddComponent<GiftSpinUI>();
    };
    spin->startPos = {325, 0};
    spin->endPos = {-325, 0};
    GameObject* rest = GameObject::Create("Resting", root);
    rest->AddComponent<RectTransform>();
    spin->showGift = rest->AddComponent<GiftSpinUI>();
    spin->showGift->imgIcon = GameObject::Create("Icon", rest)->AddComponent<UiImage>();
    spin->showGift->txtName = GameObject::Create("Name", rest)->AddComponent<UiText>();
    spin->showGift->txtGold = GameObject::Create("Gold", rest)->AddComponent<UiText>();
    manager = canvas->AddComponent<ManagerUI>();
    manager->Panels = {spin};
    engine->EndBatch();
    root->SetActive(false);
    manager->PushPopupPanel("SpinUIPnl");
    Tick();
  }
  SpinUI* spin = nullptr;
  ManagerUI* manager = nullptr;
};

TEST_F(SpinPopupTest, NoPathClosesThePopupWhileTheCardsFlyAndThePrizeIsPaidOnce) {
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 1000);
  Build({60});  // the "200 Gold" slice
  spin->OnClickSpinByGold();
  ASSERT_TRUE(spin->isSpinning);
  EXPECT_EQ(Gold(), 900) << "the spin and its prize are stored together, before the cards fly";
  spin->Close();
  spin->OnDialogCancel();  // Escape
  manager->PopPopupPanel();
  manager->PushPopupPanel("SpinUIPnl");
  spin->OnClickSpinByGold();  // a second spin while spinning is ignored
  EXPECT_TRUE(spin->gameObject()->activeSelf());
  EXPECT_EQ(Gold(), 900);
  TickUntil([&] { return !spin->isSpinning; }, 5);
  EXPECT_FALSE(spin->isSpinning);
  EXPECT_EQ(Gold(), 900);
  Tick(10);
  EXPECT_EQ(Gold(), 900);
  spin->Close();
  EXPECT_FALSE(spin->gameObject()->activeSelf());
}

// The popup shows the player's gold; it holds still while the cards fly and
// shows the price and the prize together when the prize card lands.
TEST_F(SpinPopupTest, TheGoldReadoutMovesWhenThePrizeLands) {
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 1000);
  Build({60});  // the "200 Gold" slice
  spin->txtWallet = GameObject::Create("Wallet", spin->gameObject())->AddComponent<UiText>();
  Tick();
  EXPECT_EQ(spin->txtWallet->text, "1,000");
  spin->OnClickSpinByGold();
  Tick(5);
  EXPECT_EQ(spin->txtWallet->text, "1,000") << "the prize is not told before its card lands";
  TickUntil([&] { return !spin->isSpinning; }, 5);
  Tick();
  EXPECT_EQ(spin->txtWallet->text, "900");
}

// At rest the card once showed the item slice's own placeholder picture and
// its life count ("Theme 1"); it shows one of the prize's real items.
TEST_F(SpinPopupTest, TheRestingCardShowsARealItemOfTheRarestPrize) {
  data->airCraftShips[0]->icon = {"item/200"};
  Build({60});
  const GiftSpinUI* rest = spin->showGift;
  EXPECT_TRUE(rest->gameObject()->activeSelf());
  EXPECT_EQ(rest->imgIcon->sprite.name, "item/200");
  EXPECT_EQ(rest->txtGold->text, "x1");
}

// Cards waiting for their turn once sat stacked at the entrance while the
// others flew: only cards in flight show, never two on top of each other.
TEST_F(SpinPopupTest, TheFlyingCardsNeverOverlap) {
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 1000);
  Build({60});
  constexpr float kCardWidth = 170;
  spin->OnClickSpinByGold();
  ASSERT_TRUE(spin->isSpinning);
  EXPECT_FALSE(spin->showGift->gameObject()->activeSelf());
  int framesWithTwo = 0, frames = 0;
  while (spin->isSpinning) {
    std::vector<float> shown;
    GameObject* cards = spin->tfParent->gameObject();
    for (std::size_t i = 0; i < cards->childCount(); ++i)
      if (cards->GetChild(i)->activeSelf())
        shown.push_back(cards->GetChild(i)->GetComponent<RectTransform>()->anchoredPosition.x);
    for (std::size_t a = 0; a < shown.size(); ++a)
      for (std::size_t b = a + 1; b < shown.size(); ++b)
        ASSERT_GE(std::abs(shown[a] - shown[b]), kCardWidth) << "cards at " << shown[a] << " and " << shown[b] << " frame " << frames;
    framesWithTwo += shown.size() >= 2;
    ASSERT_LT(++frames, 600);
    Tick();
  }
  EXPECT_GT(framesWithTwo, 0) << "the cards follow each other closely";
}

TEST_F(SpinPopupTest, APopupTakenAwayMidSpinStillPaysOnce) {
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 300);
  Build({10});  // "50 Gold"
  spin->OnClickSpinByGold();
  ASSERT_TRUE(spin->isSpinning);
  spin->gameObject()->SetActive(false);  // as a scene change does
  EXPECT_EQ(Gold(), 50);
  spin->gameObject()->SetActive(true);
  Tick(240);
  EXPECT_EQ(Gold(), 50);
}

TEST_F(SpinPopupTest, TooLittleGoldSpinsNothingAndVideoSpinsStopAtThree) {
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 100);
  Build({5});
  spin->OnClickSpinByGold();
  EXPECT_FALSE(spin->isSpinning);
  EXPECT_EQ(Gold(), 100);
  for (int i = 0; i < 4; ++i) {
    spin->OnClickRewardSpin();  // no video service: the spin goes ahead as if watched
    EXPECT_EQ(spin->isSpinning, i < 3) << i;
    TickUntil([&] { return !spin->isSpinning; }, 5);
  }
  EXPECT_EQ(Gold(), 100 + 3 * 50);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::SPIN_VIDEO_REWARD_COUNT_PER_DAY), 3);
}

}  // namespace
}  // namespace vt::testing
