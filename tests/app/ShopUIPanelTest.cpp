// The equipment shop: its pages and page marks, buying for gold in one step,
// unlocking by video, equipping, and what the item cells show.
#include <gtest/gtest.h>

#include "rewards/RewardWorld.h"
#include "app/scenes/ShopScreens.h"
#include "core/GameExtend.h"
#include "core/PrefsKey.h"
#include "core/StringDictionary.h"
#include "ingame/Visual.h"
#include "platform/PlayerPrefs.h"
#include "rewards/EquipmentCellShop.h"
#include "rewards/EquipmentShower.h"
#include "rewards/ShopRules.h"
#include "rewards/ShopUIPanel.h"
#include "ui/AlertUIPanel.h"
#include "ui/UiListView.h"
#include "ui/UiModelView.h"
#include "ui/UiPrefabs.h"
#include "ui/UiRoot.h"

namespace vt::testing {
namespace {

TEST(ShopPages, EveryPageHoldsItemsAndAnEmptyListShowsOnePage) {
  struct Case {
    int items, pageSize, pages;
  };
  for (const Case& c : {Case{0, 6, 1}, Case{5, 6, 1}, Case{6, 6, 1}, Case{7, 6, 2}, Case{12, 6, 2}, Case{13, 6, 3},
                        Case{7, 7, 1}, Case{8, 7, 2}, Case{3, 0, 3}}) {
    SCOPED_TRACE(std::to_string(c.items) + " items, pages of " + std::to_string(c.pageSize));
    EXPECT_EQ(ShopPageCount(c.items, c.pageSize), c.pages);
  }
}

TEST(ShopPages, TheLitMarkStaysOnAnExistingPage) {
  struct Case {
    int visible, pages, lit;
  };
  for (const Case& c : {Case{-1, 3, 0}, Case{0, 3, 0}, Case{2, 3, 2}, Case{3, 3, 2}, Case{9, 1, 0}, Case{0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.visible) + " of " + std::to_string(c.pages));
    EXPECT_EQ(ShopMarkIndex(c.visible, c.pages), c.lit);
  }
}

class ShopTest : public RewardWorld {
 protected:
  enum : int { kFalcon = 200, kNova = 201, kComet = 202, kAurora = 203 };

  void SetUp() override {
    RewardWorld::SetUp();
    // The world's ship (id 200, free) is the one owned and equipped.
    AddShip(kNova, "Nova", UnlockType::Gold, 800);
    AddShip(kComet, "Comet", UnlockType::Video, 0);
    AddShip(kAurora, "Aurora", UnlockType::Cash, 0);
    dataManager->UnlockAndEquip(kFalcon);
  }
  void AddShip(int id, const char* title, UnlockType type, int price) {
    auto ship = std::make_unique<AirCraftShopInfo>();
    ship->id = id;
    ship->title = title;
    ship->key = "equipaircraft";
    ship->infoUnlock = {type, price};
    data->airCraftShips.push_back(std::move(ship));
  }
  void AddSkins(int count) {
    for (int i = 0; i < count; ++i) {
      auto skin = std::make_unique<NodeItemInfo>();
      skin->id = 300 + i;
      skin->title = "Skin" + std::to_string(i);
      skin->key = "equipnode";
      data->nodesSkin.push_back(std::move(skin));
    }
  }
  void Open() {
    engine->BeginBatch();
    UiRoot* canvas = ui_prefabs::Canvas("Canvas");
    shop = BuildShopScreen(canvas->gameObject());
    alert = ui_prefabs::Alert(canvas->gameObject());
    engine->EndBatch();
    shop->gameObject()->SetActive(true);
    Tick(2);
  }
  EquipmentShower* Page(int index) {
    GameObject* cell = shop->scroller->GetCellViewAtDataIndex(index);
    return cell ? cell->GetComponent<EquipmentShower>() : nullptr;
  }
  EquipmentCellShop* Cell(int id) {
    EquipmentShower* page = Page(shop->shownPage);
    if (!page) return nullptr;
    for (EquipmentCellShop* cell : page->cells)
      if (cell->info && cell->info->id == id) return cell;
    return nullptr;
  }
  EquipItemInfo& Item(int id) { return *dataManager->GetItemById(id); }
  int Gold() const { return PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0); }
  void SetGold(int gold) { PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, gold); }
  bool Shown(GameObject* obj) const { return obj && obj->activeSelf(); }
  bool AlertOpen() const { return alert->gameObject()->activeSelf(); }

  ShopUIPanel* shop = nullptr;
  AlertUIPanel* alert = nullptr;
};

TEST_F(ShopTest, CellsShowOwnedLockedPriceVideoAndTheEquippedMark) {
  Open();
  ASSERT_EQ(shop->panelNumber, 1);
  ASSERT_EQ(Page(0)->cells.size(), 4u);
  EquipmentCellShop* falcon = Cell(kFalcon);
  EXPECT_TRUE(Shown(falcon->goBGBought));
  EXPECT_TRUE(Shown(falcon->goEquip));
  EXPECT_FALSE(Shown(falcon->tmpPrice->gameObject()));
  EquipmentCellShop* nova = Cell(kNova);
  EXPECT_TRUE(Shown(nova->goBGNotBought));
  EXPECT_TRUE(Shown(nova->tmpPrice->gameObject()));
  EXPECT_EQ(nova->tmpPrice->text, GameExtend::ToMoney(800));
  EXPECT_FALSE(Shown(nova->btnVideoUnlock));
  EXPECT_TRUE(Shown(Cell(kComet)->btnVideoUnlock));
  EXPECT_FALSE(Shown(Cell(kComet)->tmpPrice->gameObject()));
  EXPECT_FALSE(Shown(Cell(kAurora)->btnVideoUnlock));
  EXPECT_FALSE(Shown(Cell(kAurora)->tmpPrice->gameObject()));
  EXPECT_TRUE(Shown(Cell(kAurora)->goRewardOnly)) << "a reward-only item says so";
  EXPECT_FALSE(Shown(nova->goRewardOnly));
  // The picture is the play's aircraft, not a flat icon.
  ASSERT_NE(nova->imgIcon->model, nullptr);
  EXPECT_EQ(nova->imgIcon->model->shape, VisualShape::Aircraft);
  EXPECT_FALSE(nova->imgIcon->model->enabled()) << "no scene camera draws the shop's models";
}

TEST_F(ShopTest, BuyingForGoldTakesThePriceAndUnlocksOrChangesNothing) {
  struct Case {
    int gold;
    bool bought;
  };
  for (const Case& c : {Case{1000, true}, Case{800, true}, Case{799, false}}) {
    SCOPED_TRACE(c.gold);
    TearDown();
    SetUp();
    SetGold(c.gold);
    Open();
    Cell(kNova)->OnSelect();
    Tick();
    EXPECT_EQ(Item(kNova).IsUnlock(), c.bought);
    EXPECT_EQ(Gold(), c.bought ? c.gold - 800 : c.gold);
    EXPECT_EQ(AlertOpen(), !c.bought);
    if (!c.bought) {
      EXPECT_EQ(alert->txtContent->text, "<color=white>Not enough gold. You need 800 Gold</color>") << "the alert names the price";
    }
    // A bought item waits to be chosen: the old aircraft stays equipped.
    EXPECT_FALSE(Item(kNova).IsEquip());
    EXPECT_TRUE(Item(kFalcon).IsEquip());
    EXPECT_EQ(Shown(Cell(kNova)->goBGBought), c.bought) << "the page shows the new state";
  }
}

TEST_F(ShopTest, ADoubleClickBuysOnceAndDoesNotEquip) {
  SetGold(2000);
  Open();
  Cell(kNova)->OnSelect();
  Tick();
  Cell(kNova)->OnSelect();  // the second press of the double click, on the rebuilt cell
  Tick();
  EXPECT_EQ(Gold(), 1200);
  EXPECT_FALSE(Item(kNova).IsEquip());
  Tick(40);  // a moment later the player chooses it
  Cell(kNova)->OnSelect();
  Tick();
  EXPECT_TRUE(Item(kNova).IsEquip());
  EXPECT_FALSE(Item(kFalcon).IsEquip());
  EXPECT_TRUE(Shown(Cell(kNova)->goEquip));
  EXPECT_FALSE(Shown(Cell(kFalcon)->goEquip));
  PlayNormal(0);  // the next play starts
  EXPECT_EQ(dataManager->GetCurrAirCraft()->id, kNova) << "the next play flies it";
  EXPECT_EQ(Gold(), 1200);
}

TEST_F(ShopTest, AnUnlockThatDoesNotHoldGivesTheGoldBack) {
  SetGold(1000);
  AirCraftShopInfo stray;  // not in the catalogue: unlocking it by id finds nothing
  stray.id = 999;
  stray.key = "equipaircraft";
  stray.infoUnlock = {UnlockType::Gold, 300};
  EXPECT_EQ(BuyWithGold(stray, *gm, *dataManager), GoldPurchase::Failed);
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(BuyWithGold(Item(kNova), *gm, *dataManager), GoldPurchase::Bought);
  EXPECT_EQ(BuyWithGold(Item(kNova), *gm, *dataManager), GoldPurchase::Failed) << "owned already";
  EXPECT_EQ(Gold(), 200);
}

// A video item once unlocked the moment it was clicked, with no question
// and no word after: the player is asked first, and told what they got.
TEST_F(ShopTest, AVideoItemAsksFirstAndUnlocksOnlyWhenTheVideoIsWatched) {
  struct Case {
    bool agreed;
    AdOutcome ad;
    bool unlocked;
    bool alertAfter;
  };
  for (const Case& c : {Case{true, AdOutcome::Watched, true, true}, Case{true, AdOutcome::Skipped, false, false},
                        Case{false, AdOutcome::Watched, false, false}}) {
    SCOPED_TRACE(std::to_string(c.agreed) + " " + std::to_string(static_cast<int>(c.ad)));
    TearDown();
    SetUp();
    UseAds({c.ad});
    Open();
    Cell(kComet)->OnSelect();
    Tick();
    ASSERT_TRUE(AlertOpen()) << "the unlock is asked first";
    EXPECT_NE(alert->txtContent->text.find("Comet"), std::string::npos) << alert->txtContent->text;
    EXPECT_EQ(ads->showCount, 0);
    if (c.agreed) alert->OnClickOK();
    else alert->OnClickCancel();
    Tick();
    EXPECT_EQ(ads->showCount, c.agreed ? 1 : 0);
    EXPECT_EQ(Item(kComet).IsUnlock(), c.unlocked);
    EXPECT_FALSE(Item(kComet).IsEquip());
    EXPECT_EQ(AlertOpen(), c.alertAfter);
    if (c.unlocked) {
      EXPECT_NE(alert->txtContent->text.find("Comet"), std::string::npos) << "the new item is named";
      alert->OnClickOK();  // the offer to fly it now follows
      Tick();
      ASSERT_TRUE(AlertOpen());
      alert->OnClickOK();
      Tick();
      EXPECT_TRUE(Item(kComet).IsEquip());
      EXPECT_TRUE(Shown(Cell(kComet)->goEquip)) << "the page shows it in use";
    }
    EXPECT_EQ(Gold(), 0);
  }
}

TEST_F(ShopTest, AVideoItemWithNoVideoToShowSaysSoAndAsksNothing) {
  UseAds({AdOutcome::NotReady});
  Open();
  Cell(kComet)->OnSelect();
  Tick();
  ASSERT_TRUE(AlertOpen());
  EXPECT_EQ(alert->txtContent->text.find("Comet"), std::string::npos) << alert->txtContent->text;
  alert->OnClickOK();
  Tick();
  EXPECT_FALSE(AlertOpen());
  EXPECT_FALSE(Item(kComet).IsUnlock());
  EXPECT_EQ(ads->showCount, 0);
}

// An owned item not in use once showed nothing at its foot: it says EQUIP.
TEST_F(ShopTest, AnOwnedItemNotInUseSaysEquip) {
  SetGold(1000);
  Open();
  EXPECT_FALSE(Shown(Cell(kFalcon)->goEquipHint)) << "in use";
  EXPECT_FALSE(Shown(Cell(kNova)->goEquipHint)) << "locked";
  Cell(kNova)->OnSelect();  // bought
  Tick();
  EXPECT_TRUE(Shown(Cell(kNova)->goEquipHint));
  EXPECT_FALSE(Shown(Cell(kNova)->goEquip));
  Tick(40);
  Cell(kNova)->OnSelect();  // chosen
  Tick();
  EXPECT_FALSE(Shown(Cell(kNova)->goEquipHint));
  EXPECT_TRUE(Shown(Cell(kFalcon)->goEquipHint));
}

TEST_F(ShopTest, ARewardOnlyItemDoesNothing) {
  SetGold(5000);
  UseAds({AdOutcome::Watched});
  Open();
  Cell(kAurora)->OnSelect();
  Tick();
  EXPECT_FALSE(Item(kAurora).IsUnlock());
  EXPECT_EQ(Gold(), 5000);
  EXPECT_EQ(ads->showCount, 0);
  EXPECT_FALSE(AlertOpen());
}

TEST_F(ShopTest, PagesAndMarksFollowTheItemCount) {
  struct Case {
    int skins, pages, lastPageItems;
  };
  for (const Case& c : {Case{0, 1, 0}, Case{5, 1, 5}, Case{6, 1, 6}, Case{7, 2, 1}}) {
    SCOPED_TRACE(c.skins);
    TearDown();
    SetUp();
    AddSkins(c.skins);
    Open();
    shop->OnClickSkinNode();
    Tick();
    EXPECT_EQ(shop->panelNumber, c.pages);
    int marks = 0;
    for (GameObject* mark : shop->inActives) marks += mark->activeSelf() ? 1 : 0;
    EXPECT_EQ(marks, c.pages > 1 ? c.pages : 0) << "one mark a page, none for a single page";
    shop->OnClickTurnPage(1);
    shop->OnClickTurnPage(1);  // past the end stays on the last page
    Tick(2);
    EXPECT_EQ(shop->shownPage, c.pages - 1);
    EXPECT_EQ(Page(c.pages - 1)->cells.size(), static_cast<std::size_t>(c.lastPageItems));
    int lit = 0;
    for (GameObject* on : shop->actives) lit += on->activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, c.pages > 1 ? 1 : 0);
    if (c.pages > 1) {
      EXPECT_TRUE(shop->actives[c.pages - 1]->activeSelf());
    }
    shop->OnClickTurnPage(-5);
    EXPECT_EQ(shop->shownPage, 0);
  }
}

TEST_F(ShopTest, NodeSkinsArePicturedInTheirOwnShapeAndColours) {
  AddSkins(1);
  auto& skin = static_cast<NodeItemInfo&>(*data->nodesSkin[0]);
  skin.shape = NodeItemInfo::Shape::Cube;
  skin.nodeColor = 0x102030;
  Open();
  shop->OnClickSkinNode();
  Tick();
  EquipmentCellShop* cell = Cell(300);
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->imgIcon->model, nullptr);
  EXPECT_EQ(cell->imgIcon->model->shape, VisualShape::Cube);
  EXPECT_EQ(cell->imgIcon->model->color, (Color{0x10, 0x20, 0x30, 255}));
}

}  // namespace
}  // namespace vt::testing
