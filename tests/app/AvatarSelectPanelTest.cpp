// The avatar screen: locked avatars faded with a lock, choosing an unlocked
// one shows at once on the screen and on the home bar, and the one rename.
#include <gtest/gtest.h>

#include "app/scenes/ShopScreens.h"
#include "core/PlayerInfo.h"
#include "core/PrefsKey.h"
#include "core/StringDictionary.h"
#include "platform/PlayerPrefs.h"
#include "rewards/RewardWorld.h"
#include "ui/AlertUIPanel.h"
#include "ui/AvatarItemUI.h"
#include "ui/AvatarSelectPanel.h"
#include "ui/InsertNameUI.h"
#include "ui/ManagerUI.h"
#include "ui/MusicInfoUI.h"
#include "ui/PanelCore.h"
#include "ui/UiPrefabs.h"
#include "ui/UiRoot.h"
#include "ui/UiScrollView.h"
#include "ui/UiTextInput.h"

namespace vt::testing {
namespace {

// Drives a real avatar screen without a window manager's input: the fixture makes three avatars,
// puts the screen, a name entry, an alert and a bar under one canvas, and opens the screen through
// the popup manager. Tests call the click handlers directly, then read the result back from the
// screen, the bar, the saved name or the data manager. The items live only while the screen is
// open, so a test that changes data behind it closes the screen first and opens it again.
class AvatarScreenTest : public RewardWorld {
 protected:
  // The base set-up comes first because the avatars are added to its data. The screen is pushed
  // last, when the avatars and their unlock states are already there for its items to show.
  void SetUp() override {
    RewardWorld::SetUp();
    // Index, title and sprite run together: i = 1 gives id 401, "Avatar1" and "avatar/1", which is
    // how the tests tell the avatars apart.
    for (int i = 0; i < 3; ++i) {
      auto avatar = std::make_unique<AvatarItemInfo>();
      avatar->id = 400 + i;
      avatar->title = "Avatar" + std::to_string(i);
      avatar->key = AvatarItemInfo::KEY;
      avatar->icon = {"avatar/" + std::to_string(i)};
      data->avatars.push_back(std::move(avatar));
    }
    // Together with the next line this gives one avatar of each state: 400 in use, 401 free to
    // choose, 402 locked.
    dataManager->UnlockAndEquip(400);
    dataManager->UnlockItemById(401);  // 402 stays locked
    engine->BeginBatch();
    UiRoot* canvas = ui_prefabs::Canvas("Canvas");
    GameObject* barObject = GameObject::Create("Bar", canvas->gameObject());
    bar = barObject->AddComponent<MusicInfoUI>();
    bar->txtName = GameObject::Create("Name", barObject)->AddComponent<UiText>();
    bar->imgAvatar = GameObject::Create("Avatar", barObject)->AddComponent<UiImage>();
    screen = BuildAvatarScreen(canvas->gameObject());
    nameEntry = ui_prefabs::InsertName(canvas->gameObject());
    // Hidden at the start, so that the rename test can see the click open it.
    nameEntry->gameObject()->SetActive(false);
    ui_prefabs::Alert(canvas->gameObject());
    GameObject* managerObject = GameObject::Create("ManagerUI", canvas->gameObject());
    manager = managerObject->AddComponent<ManagerUI>();
    manager->Panels = {screen, nameEntry->gameObject()->GetComponent<InsertNameUIPanel>()};
    engine->EndBatch();
    Tick();
    manager->PushPopupPanel("AvatarSelectPnl");
    Tick();
  }
  // Returns null when no open item has that id. The callers use the result unchecked, so ask only
  // for 400 to 402 while the screen is open, and look items up again after a reopening.
  AvatarItemUI* Item(int id) {
    for (AvatarItemUI* item : screen->items)
      if (item->info->id == id) return item;
    return nullptr;
  }
  // True only when the chosen mark and the icon's outline are both on; a false result means at
  // least one of them is off.
  bool Ringed(int id) { return Item(id)->goChosen->activeSelf() && Item(id)->icon->outline > 0; }

  MusicInfoUI* bar = nullptr;
  AvatarSelectPanel* screen = nullptr;
  InsertNameUI* nameEntry = nullptr;
  ManagerUI* manager = nullptr;
};

TEST_F(AvatarScreenTest, LockedAvatarsAreFadedWithALockAndCannotBeChosen) {
  // Stops the test here if items are missing, since the lookups below would return null.
  ASSERT_EQ(screen->items.size(), 3u);
  EXPECT_FALSE(Item(400)->goLock->activeSelf());
  EXPECT_FLOAT_EQ(Item(400)->icon->alpha, 1.0f);
  EXPECT_TRUE(Item(402)->goLock->activeSelf());
  EXPECT_FLOAT_EQ(Item(402)->icon->alpha, Item(402)->opacityLock);
  // Without this, the check above would also pass with an opacity of 1, which is no fade.
  EXPECT_LT(Item(402)->opacityLock, 1.0f);
  EXPECT_EQ(Item(401)->icon->sprite.name, "avatar/1");
  Item(402)->OnSelectAvatar();
  Tick();
  EXPECT_EQ(dataManager->GetAvatar()->id, 400);
  EXPECT_EQ(screen->imgAvatar->sprite.name, "avatar/0");
}

// A locked avatar once said nothing of how to get it: the screen says how
// locked ones are won, and selecting one names it and says it again.
TEST_F(AvatarScreenTest, ALockedAvatarTellsHowItIsWon) {
  // Taken from the dictionary, so rewording the hint does not break the test.
  const std::string hint = StringDictionary::Get("SHOP_AVATAR_LOCKED_HINT");
  GameObject* line = screen->scrollRect->gameObject()->FindChild("LockedHint");
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->activeInHierarchy());
  EXPECT_EQ(line->GetComponent<UiText>()->text, hint);
  Item(402)->OnSelectAvatar();
  Tick();
  AlertUIPanel* alert = AlertUIPanel::GetInstance();
  ASSERT_NE(alert, nullptr);
  ASSERT_TRUE(alert->gameObject()->activeSelf());
  // The name and the hint are searched for separately, which leaves the words around them free to
  // change.
  EXPECT_NE(alert->txtContent->text.find("Avatar2"), std::string::npos) << alert->txtContent->text;
  EXPECT_NE(alert->txtContent->text.find(hint), std::string::npos);
  EXPECT_EQ(dataManager->GetAvatar()->id, 400);
}

TEST_F(AvatarScreenTest, TheAvatarInUseNeverShowsLockedEvenWhenNoRewardUnlockedIt) {
  // Closing drops the items; those made on the next opening read the flag set in between.
  manager->PopPopupPanel();
  Tick();
  dataManager->GetItemById(402)->IsEquip(true);  // handed out at first start, never unlocked
  manager->PushPopupPanel("AvatarSelectPnl");
  Tick();
  EXPECT_FALSE(Item(402)->goLock->activeSelf());
  EXPECT_FLOAT_EQ(Item(402)->icon->alpha, 1.0f);
  EXPECT_TRUE(Ringed(402));
  EXPECT_FALSE(Item(400)->goLock->activeSelf()) << "unlocked earlier";
}

TEST_F(AvatarScreenTest, AChoiceShowsAtOnceOnTheScreenAndTheHomeBar) {
  EXPECT_EQ(screen->imgAvatar->sprite.name, "avatar/0");
  EXPECT_TRUE(Ringed(400));
  // No Tick follows, so the screen, the bar and the rings must all change inside this call.
  Item(401)->OnSelectAvatar();
  EXPECT_EQ(dataManager->GetAvatar()->id, 401);
  EXPECT_EQ(screen->imgAvatar->sprite.name, "avatar/1") << "not only the next time the screen opens";
  EXPECT_EQ(bar->imgAvatar->sprite.name, "avatar/1");
  EXPECT_TRUE(Ringed(401));
  EXPECT_FALSE(Ringed(400));
}

TEST_F(AvatarScreenTest, ItemsAreMadeOnOpenAndRemovedOnClose) {
  manager->PopPopupPanel();
  Tick();
  EXPECT_TRUE(screen->items.empty());
  // The list and the child objects are checked apart, because emptying one does not prove the
  // other is empty.
  EXPECT_EQ(screen->parent->childCount(), 0u);
  manager->PushPopupPanel("AvatarSelectPnl");
  Tick();
  EXPECT_EQ(screen->items.size(), 3u);
  // Three again and not six: leftovers from the first opening would raise the count.
  EXPECT_EQ(screen->parent->childCount(), 3u);
}

TEST_F(AvatarScreenTest, TheNameCanBeChangedOnceAndShowsEverywhereAtOnce) {
  EXPECT_EQ(screen->txtName->text, PlayerInfo::kDefaultName) << "the name the home bar shows";
  ASSERT_TRUE(screen->btnChangeName->activeSelf());
  screen->OnClickChangeName();
  Tick();
  EXPECT_TRUE(nameEntry->gameObject()->activeSelf());
  EXPECT_TRUE(screen->gameObject()->activeSelf()) << "the name entry opens over the avatar screen";
  // The outer spaces must be gone from the saved name, while the three escaped bytes, a single
  // UTF-8 letter, must come through whole.
  nameEntry->txtName->SetText("  Th\xE1\xBA\xA3o  ");
  nameEntry->OnClickSave();
  Tick();
  EXPECT_EQ(PlayerPrefs::GetString(PrefsKey::PLAYER_NAME), "Th\xE1\xBA\xA3o");
  EXPECT_EQ(screen->txtName->text, "Th\xE1\xBA\xA3o");
  EXPECT_EQ(bar->txtName->text, "Th\xE1\xBA\xA3o");
  EXPECT_FALSE(nameEntry->gameObject()->activeSelf());
  EXPECT_FALSE(screen->btnChangeName->activeSelf());
  // The button is hidden by now, so calling its handler directly shows that the handler itself
  // refuses a second rename.
  screen->OnClickChangeName();
  Tick();
  EXPECT_FALSE(nameEntry->gameObject()->activeSelf()) << "renaming is used up";
}

}  // namespace
}  // namespace vt::testing
