#include "rewards/LuckySpin.h"

#include "ingame/GameManager.h"
#include "core/PrefsKey.h"
#include "core/RandomSource.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/QuestRewards.h"
#include "core/Wallet.h"

namespace vt {

int SpinSliceOf(const std::vector<GiftSpinInfo>& table, int draw) {
  const float r = static_cast<float>(draw);
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].startRate <= r && r <= table[i].endRate) return static_cast<int>(i);
  LogError("Can't random item get first Item.");
  return 0;
}

int DrawSpinPrize(const std::vector<GiftSpinInfo>& table, RandomSource& random) {
  return SpinSliceOf(table, random.Range(0, 100));
}

SpinPrize ResolveSpinPrize(const std::vector<GiftSpinInfo>& table, int index, DataManager& catalogue,
                           RandomSource& random) {
  SpinPrize prize;
  if (index < 0 || index >= static_cast<int>(table.size())) return prize;
  prize.index = index;
  const GiftSpinInfo& gift = table[index];
  prize.gold = gift.rewardCoin;
  if (gift.nameType.empty()) return prize;
  // Any of the four kinds: the shop's equipment list holds only aircraft and
  // node skins, so the avatar and theme slices would find nothing there.
  const std::vector<EquipItemInfo*> items = catalogue.GameData().ItemsOfKind(gift.nameType);
  if (items.empty()) {
    LogError("Cann't find equipments with type :" + gift.nameType);
    for (std::size_t i = 0; i < table.size(); ++i)
      if (table[i].nameType.empty()) {
        prize.index = static_cast<int>(i);
        prize.gold = table[i].rewardCoin;
        return prize;
      }
    prize.gold = kOwnedItemGold;
    return prize;
  }
  prize.item = items[random.Range(0, static_cast<int>(items.size()))];
  if (prize.item->IsUnlock()) {
    prize.outcome = SpinOutcome::OwnedItem;
    prize.gold = kOwnedItemGold;
  } else {
    prize.outcome = SpinOutcome::NewItem;
    catalogue.UnlockItemById(prize.item->id);
  }
  return prize;
}

void PaySpinPrize(const SpinPrize& prize) { Wallet::Add(prize.gold); }

bool SpendSpinGold() { return Wallet::Spend(kSpinGoldCost); }

std::optional<SpinPrize> SpinOnce(const std::vector<GiftSpinInfo>& table, SpinPayment payment,
                                  DataManager& catalogue, RandomSource& random, SpinRefusal* refusal) {
  std::optional<SpinPrize> prize;
  SpinRefusal why = SpinRefusal::None;
  const bool stored = PlayerPrefs::Transact([&] {
    if (payment == SpinPayment::Gold) {
      if (!Wallet::Spend(kSpinGoldCost)) {
        why = SpinRefusal::NotEnoughGold;
        return false;
      }
    } else {
      CheckSpinDay();
      if (!VideoSpinsLeft()) {
        why = SpinRefusal::NoFreeSpinLeft;
        return false;
      }
      CountVideoSpin();
    }
    prize = ResolveSpinPrize(table, DrawSpinPrize(table, random), catalogue, random);
    PaySpinPrize(*prize);
    return true;
  });
  if (!stored) {
    why = SpinRefusal::NotStored;
    prize.reset();
  }
  if (refusal) *refusal = why;
  return prize;
}

// Like the login reward, the reset follows the calendar date: the same day of
// a later month resets too, and a clock set back resets nothing until the
// date of the last reset has passed. The day number is still written for old saves.
void CheckSpinDay() {
  // Read and reset in one change: a process resetting the count after another
  // has reset and used it today would hand out the day's free spins again.
  PlayerPrefs::Transact([] {
    GameManager* gm = GameManager::GetInstance();
    const int today = gm ? gm->TodayDate() : LocalDate();
    const int lastDate = PlayerPrefs::GetInt(PrefsKey::LAST_LOGIN_DATE, 0);
    // A reset while the clock was far ahead counts as today's: today is stored
    // in its place and the count stays, so tomorrow resets it.
    const int settled = lastDate > 0 ? DateNoLaterThanTomorrow(lastDate, today) : 0;
    const bool newDay = lastDate > 0 ? today > settled
                                     : PlayerPrefs::GetInt(PrefsKey::LAST_LOGIN, 0) != today % 100;
    if (!newDay && settled == lastDate) return false;
    PlayerPrefs::SetInt(PrefsKey::LAST_LOGIN, today % 100);
    PlayerPrefs::SetInt(PrefsKey::LAST_LOGIN_DATE, today);
    if (newDay) PlayerPrefs::SetInt(PrefsKey::SPIN_VIDEO_REWARD_COUNT_PER_DAY, 0);
    return true;
  });
}

int VideoSpinsUsedToday() { return PlayerPrefs::GetInt(PrefsKey::SPIN_VIDEO_REWARD_COUNT_PER_DAY, 0); }

bool VideoSpinsLeft() { return VideoSpinsUsedToday() < kVideoSpinsPerDay; }

void CountVideoSpin() {
  PlayerPrefs::Transact([] {
    PlayerPrefs::SetInt(PrefsKey::SPIN_VIDEO_REWARD_COUNT_PER_DAY,
                        Wallet::ClampedSum(VideoSpinsUsedToday(), 1));
    return true;
  });
}

std::string OwnedItemText(const EquipItemInfo& item, int gold) {
  return StringDictionary::STRING_120() + "\"" + item.title + "\"" + StringDictionary::STRING_121() +
         std::to_string(gold) + StringDictionary::STRING_103();
}

}  // namespace vt
