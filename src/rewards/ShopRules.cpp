#include "rewards/ShopRules.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/ShopItemInfo.h"
#include "ingame/GameManager.h"
#include "platform/Log.h"

namespace vt {

int ShopPageCount(int items, int pageSize) {
  const int size = std::max(pageSize, 1);
  return std::max(1, (std::max(items, 0) + size - 1) / size);
}

int ShopMarkIndex(int visiblePage, int pages) { return std::clamp(visiblePage, 0, std::max(pages - 1, 0)); }

GoldPurchase BuyWithGold(EquipItemInfo& item, GameManager& gm, DataManager& dm) {
  if (item.IsUnlock() || item.infoUnlock.type != UnlockType::Gold) return GoldPurchase::Failed;
  const int price = std::max(item.infoUnlock.price, 0);
  if (gm.GetCurrGold() < price) return GoldPurchase::NotEnoughGold;
  gm.AddGold(-price);
  dm.UnlockItemById(item.id);
  if (item.IsUnlock()) return GoldPurchase::Bought;
  gm.AddGold(price);
  LogError("Buying " + item.title + " did not unlock it; the gold is given back");
  return GoldPurchase::Failed;
}

}  // namespace vt
