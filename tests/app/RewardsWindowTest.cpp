// The reward popups through the game's window: home opens with the day's
// login reward, which the player collects; the quest list, where a finished
// quest is collected; the lucky spin for gold, which no Escape closes while
// its cards fly, winning an aircraft that is then equipped. The gold and the
// unlocked items are checked afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "WindowScript.h"
#include "support/ListRandom.h"
#include "ingame/GameManager.h"
#include "core/RandomSource.h"
#include "data/DataManager.h"
#include "rewards/LoginRewardUI.h"
#include "rewards/QuestUIPnl.h"
#include "rewards/SpinUI.h"
#include "ui/AlertUIPanel.h"
#include "ui/UiButton.h"

namespace vt {
namespace {

class RewardsWindowTest : public WindowScriptTest {
 protected:
  GameObject* Named(const char* name) {
    GameObject* found = nullptr;
    engine().ForEachObject([&](GameObject& o) {
      if (!found && o.name == name && o.activeInHierarchy()) found = &o;
    });
    return found;
  }
  // A popup shown and popped in fully.
  static bool Open(PanelCore* popup, GameObject* box) {
    return popup && popup->gameObject()->activeInHierarchy() &&
           (!box || box->transform().localScale().x > 0.999f);
  }
  AlertUIPanel* Alert() {
    AlertUIPanel* alert = AlertUIPanel::GetInstance();
    return alert && alert->gameObject()->activeInHierarchy() && alert->PopItem->transform().localScale().x > 0.999f
               ? alert
               : nullptr;
  }
  ItemQuestUI* CollectableRow() {
    QuestUIPnl* quests = Find<QuestUIPnl>();
    if (!quests) return nullptr;
    for (std::size_t i = 0; i < quests->tfParen->gameObject()->childCount(); ++i) {
      auto* row = quests->tfParen->gameObject()->GetChild(i)->GetComponent<ItemQuestUI>();
      if (row && row->gameObject()->activeSelf() && row->btnCollect->gameObject()->activeInHierarchy()) return row;
    }
    return nullptr;
  }
  static int Gold() { return PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0); }
};

TEST_F(RewardsWindowTest, DailyThenAQuestThenASpinForGold) {
  PlayerPrefs::SetInt(PrefsKey::FirstLogin, 0);
  PlayerPrefs::DeleteKey(PrefsKey::LAST_DAY_LOGIN_DATE);  // today's reward not taken yet
  PlayerPrefs::DeleteKey(PrefsKey::LAST_DAY_LOGIN);
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 200);
  PlayerPrefs::SetInt(PrefsKey::REVIVE_COUNT, 3);  // "Revive 3 times" is finished
  int goldAfterDaily = -1, goldAfterQuest = -1;
  bool escapeRefused = false;
  const std::string failed = Run({
      {"daily reward popup", [this] { return Open(Find<LoginRewardUI>(), Find<LoginRewardUI>() ? Find<LoginRewardUI>()->tfMain : nullptr); },
       [this] {
         Shot("daily");
         Click(Find<LoginRewardUI>()->btnCollect->gameObject());
       }},
      {"daily alert", [this] { return Alert() != nullptr; },
       [this, &goldAfterDaily] {
         goldAfterDaily = Gold();
         Shot("daily-collected");
         Click(Alert()->btnOnlyOK->gameObject());
       }},
      {"home bar", [this] { return !Alert() && !Find<LoginRewardUI>() && Named("Quest"); },
       [this] { Click(Named("Quest")); }},
      {"quest list", [this] { return Open(Find<QuestUIPnl>(), nullptr) && CollectableRow(); },
       [this] {
         Shot("quests");
         Click(CollectableRow()->btnCollect->gameObject());
       }},
      {"quest alert", [this] { return Alert() != nullptr; },
       [this, &goldAfterQuest] {
         goldAfterQuest = Gold();
         Shot("quest-collected");
         Click(Alert()->btnOnlyOK->gameObject());
       }},
      {"quest closed", [this] { return !Alert() && Find<QuestUIPnl>(); }, [] { PressKey(Key::Escape); }},
      {"spin button", [this] { return !Find<QuestUIPnl>() && Named("Spin"); }, [this] { Click(Named("Spin")); }},
      {"spin popup", [this] { return Open(Find<SpinUI>(), Find<SpinUI>() ? Find<SpinUI>()->tfBody : nullptr); },
       [this] {
         // The draw lands in the aircraft slice (72..79), then picks the second aircraft.
         Find<SpinUI>()->random = std::make_shared<ListRandom>(std::vector<int>{75, 1});
         Shot("spin");
         Click(Find<SpinUI>()->btnGold->gameObject());
       }},
      {"cards flying", [this] { return Find<SpinUI>() && Find<SpinUI>()->isSpinning; },
       [this] {
         Shot("spinning");
         PressKey(Key::Escape);
       }},
      {"still spinning after Escape", [this] { return Find<SpinUI>() && Find<SpinUI>()->isSpinning; },
       [&escapeRefused] { escapeRefused = true; }},
      {"new item alert", [this] { return Alert() != nullptr && Find<SpinUI>() && !Find<SpinUI>()->isSpinning; },
       [this] {
         Shot("spin-new-item");
         Click(Alert()->btnOnlyOK->gameObject());
       }},
      {"equip offer", [this] { return Alert() != nullptr && Alert()->btnOK->gameObject()->activeInHierarchy(); },
       [this] {
         Shot("spin-equip");
         Click(Alert()->btnOK->gameObject());
       }},
      {"spin idle", [this] { return !Alert() && Find<SpinUI>(); }, [] { PressKey(Key::Escape); }},
      {"spin closed", [this] { return !Find<SpinUI>(); }, [] {}},
  });
  EXPECT_EQ(failed, "");
  EXPECT_EQ(goldAfterDaily, 300);  // Day1: 100 gold
  EXPECT_EQ(goldAfterQuest, 450);  // "Revive 3 times": 150 gold
  EXPECT_EQ(Gold(), 150);          // the spin cost 300 and won an item, no gold
  EXPECT_TRUE(escapeRefused);
  EXPECT_EQ(PlayerPrefs::GetInt("keyDailyRewardTaked1"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("questtaked9"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("equipaircraft2"), 1);  // Nova Dart unlocked
  EXPECT_EQ(PlayerPrefs::GetString("equipaircraft"), "Nova Dart");
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::COLLECT_AIRCRAFTS), 1);
}

}  // namespace
}  // namespace vt
