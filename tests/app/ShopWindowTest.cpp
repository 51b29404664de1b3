// The information bar's shop, avatar and free-gold screens in the game's
// window under a private X server, with scripted mouse and key input through
// the engine's input: buy and equip an aircraft, see it in the next play,
// choose an avatar and rename, and take one free-gold video.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WindowScript.h"
#include "core/PrefsKey.h"
#include "data/DataManager.h"
#include "ingame/GameManager.h"
#include "ingame/ItemLooks.h"
#include "ingame/Visual.h"
#include "platform/PlayerPrefs.h"
#include "rewards/EquipmentCellShop.h"
#include "rewards/EquipmentShower.h"
#include "rewards/GemShopPnl.h"
#include "rewards/ShopUIPanel.h"
#include "ui/AvatarItemUI.h"
#include "ui/AvatarSelectPanel.h"
#include "ui/InsertNameUI.h"
#include "ui/ItemSongUI.h"
#include "ui/MusicInfoUI.h"
#include "ui/SongSelector.h"
#include "ui/UiButton.h"
#include "ui/UiTextInput.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

class ShopWindowTest : public WindowScriptTest {
 protected:
  GameObject* BarButton(const char* name) {
    MusicInfoUI* bar = Find<MusicInfoUI>();
    return bar ? bar->gameObject()->FindChild(name) : nullptr;
  }
  // The first gold-priced aircraft the player does not own, and its cell.
  EquipItemInfo* ForSale() {
    for (AirCraftShopInfo* ship : DataManager::GetInstance()->GetListAirCraft())
      if (!ship->IsUnlock() && ship->infoUnlock.type == UnlockType::Gold && ship->infoUnlock.price <= 1000)
        return ship;
    return nullptr;
  }
  // The first active object's T for which `match` holds.
  template <typename T, typename Match>
  T* FindWhere(Match match) {
    T* found = nullptr;
    session_->engine().ForEachObject([&](GameObject& o) {
      if (auto* c = o.GetComponent<T>(); c && !found && o.activeInHierarchy() && match(*c)) found = c;
    });
    return found;
  }
  EquipmentCellShop* CellOf(int id) {
    return FindWhere<EquipmentCellShop>([id](EquipmentCellShop& c) { return c.info && c.info->id == id; });
  }
  AvatarItemUI* OtherAvatar() {
    return FindWhere<AvatarItemUI>([](AvatarItemUI& a) { return a.info && a.info->IsUnlock() && !a.info->IsEquip(); });
  }
  ItemSongUI* SongCell(int songId) {
    return FindWhere<ItemSongUI>([songId](ItemSongUI& c) { return c.songInfo && c.songInfo->id == songId; });
  }
  // A step that lets a few frames pass (a screenshot is taken at the next frame).
  static ScriptStep Pause() {
    auto frames = std::make_shared<int>(0);
    return {"pause", [frames] { return ++*frames > 5; }, [] {}};
  }
  static int Gold() { return PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0); }
};

TEST_F(ShopWindowTest, BuyAndEquipFlyItChooseAnAvatarRenameAndTakeFreeGold) {
  PlayerPrefs::SetInt(PrefsKey::FirstLogin, 0);
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 1000);
  int bought = 0, price = 0, goldBeforeVideo = 0;
  unsigned boughtColour = 0;
  double boughtAt = 0;
  Color shipColour{};
  const std::string failed = Run({
      {"home bar", [this] { return InScene(HOME_SCENE) && BarButton("Shop"); },
       [this] { Click(BarButton("Shop")); }},
      {"shop", [&] { return Find<ShopUIPanel>() && ForSale() && CellOf(ForSale()->id); },
       [&] {
         EquipItemInfo* item = ForSale();
         bought = item->id;
         price = item->infoUnlock.price;
         boughtColour = static_cast<AirCraftShopInfo*>(item)->bodyColor;
         Shot("shop");
       }},
      Pause(),
      {"buy", [] { return true; }, [&] { Click(CellOf(bought)->gameObject()); }},
      {"bought", [&] { return DataManager::GetInstance()->GetItemById(bought)->IsUnlock() && CellOf(bought); },
       [&] { boughtAt = Time::unscaledTime(); }},
      {"choose it", [&] { return Time::unscaledTime() - boughtAt > 0.7; },
       [&] { Click(CellOf(bought)->gameObject()); }},
      {"equipped", [&] { return DataManager::GetInstance()->GetItemById(bought)->IsEquip(); },
       [] { Shot("shop-equipped"); }},
      Pause(),
      {"close the shop", [] { return true; }, [] { PressKey(Key::Escape); }},
      {"shop closed", [this] { return !Find<ShopUIPanel>(); }, [this] { Click(BarButton("Avatar")); }},
      {"avatars", [this] { return Find<AvatarSelectPanel>() && !Find<AvatarSelectPanel>()->items.empty(); },
       [this] {
         if (AvatarItemUI* other = OtherAvatar()) Click(other->gameObject());
       }},
      {"rename", [this] { return Find<AvatarSelectPanel>()->btnChangeName->activeInHierarchy(); },
       [this] { Click(Find<AvatarSelectPanel>()->btnChangeName); }},
      {"name entry", [this] { return Find<InsertNameUI>() != nullptr; },
       [this] { Click(Find<InsertNameUI>()->txtName->gameObject()); }},
      {"typed", [] { return true; }, [] { Input::InjectText("Ace Pilot"); }},
      {"saved", [this] { return Find<InsertNameUI>()->txtName->text == "Ace Pilot"; },
       [] { PressKey(Key::Enter); }},
      {"renamed", [this] { return !Find<InsertNameUI>() && Find<MusicInfoUI>()->txtName->text == "Ace Pilot"; },
       [] { Shot("avatar"); }},
      Pause(),
      {"close the avatars", [] { return true; }, [] { PressKey(Key::Escape); }},
      {"avatars closed", [this] { return !Find<AvatarSelectPanel>(); }, [this] { Click(BarButton("Gold")); }},
      {"free gold", [this] { return Find<GemShopPnl>() != nullptr; },
       [&] {
         goldBeforeVideo = Gold();
         Click(Find<GemShopPnl>()->btnVideo->gameObject());
       }},
      {"paid", [&] { return Gold() >= goldBeforeVideo + GemShopPnl::kMinGold; },
       [] { Shot("free-gold"); }},
      Pause(),
      {"close free gold", [] { return true; }, [] { PressKey(Key::Escape); }},
      {"free gold closed", [this] { return !Find<GemShopPnl>(); },
       [this] {
         if (!PanelShown("MusicMapUIPnl")) Click(GameObject::Find("PlayButton"));
       }},
      {"song map", [this] { return PanelShown("MusicMapUIPnl") && SongCell(4); },
       [this] { Click(SongCell(4)->goButtonPlay); }},
      {"mode picker", [this] { return Find<SongSelector>() != nullptr; },
       [this] { Click(Find<SongSelector>()->itemOption[0]->goPlay); }},
      {"in play", [] { return InScene(GameManager::INGAME_SCENE) && GameObject::Find("AirCraft"); },
       [&] {
         shipColour = GameObject::Find("AirCraft")->GetComponent<Visual>()->color;
         Shot("play");
       }},
  });
  EXPECT_EQ(failed, "");
  ASSERT_NE(bought, 0);
  EXPECT_EQ(PlayerPrefs::GetString(PrefsKey::PLAYER_NAME), "Ace Pilot");
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::CHANGE_NAME, 0), 1);
  const int paid = Gold() - (1000 - price);
  EXPECT_GE(paid, GemShopPnl::kMinGold);
  EXPECT_LE(paid, GemShopPnl::kMaxGold);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::COUNT_GOLD_REWARD_VIDEO, 0), 1);
  EXPECT_EQ(shipColour, ColorFromRgb(boughtColour)) << "the play flies the aircraft bought";
}

}  // namespace
}  // namespace vt
