#include "rewards/RewardItems.h"

#include <charconv>

#include "core/PrefsKey.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/VideoAnswer.h"
#include "services/AdsManager.h"
#include "ui/AlertInGame.h"

namespace vt::reward_items {

std::vector<int> ParseLoseList(const std::string& text) {
  std::vector<int> ids;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    if (!part.empty()) {
      int value = 0;
      auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
      if (ec == std::errc() && ptr == part.data() + part.size()) ids.push_back(value);
      else LogWarning("Lose list entry is not a number: " + part);
    }
    start = end + 1;
  }
  return ids;
}

std::string FormatLoseList(const std::vector<int>& ids) {
  std::string text;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(ids[i]);
  }
  return text;
}

std::vector<int> LoseList() { return ParseLoseList(PlayerPrefs::GetString(PrefsKey::LIST_LOSE_ITEM, "")); }

void AddToLoseList(int id) {
  std::vector<int> ids = LoseList();
  ids.push_back(id);
  PlayerPrefs::SetString(PrefsKey::LIST_LOSE_ITEM, FormatLoseList(ids));
  PlayerPrefs::Save();
}

AirCraftShopInfo* NextAirCraft() {
  DataManager* dm = RequireInstance<DataManager>("a reward aircraft needs the catalogue (DataManager)");
  if (!dm) return nullptr;
  if (AirCraftShopInfo* item = dm->GetAirCraftsLock(LoseList())) return item;
  return dm->GetAirCraftsLock({});
}

NodeItemInfo* NextNodeSkin() {
  DataManager* dm = RequireInstance<DataManager>("a reward node skin needs the catalogue (DataManager)");
  if (!dm) return nullptr;
  if (NodeItemInfo* item = dm->GetNodeSkinLock(LoseList())) return item;
  return dm->GetNodeSkinLock(std::vector<int>{});
}

int Count(const char* key) { return PlayerPrefs::GetInt(key, 0); }

void SetCount(const char* key, int value) {
  if (value < 0) return;
  PlayerPrefs::SetInt(key, value);
  PlayerPrefs::Save();
}

bool NetworkAllowsOffer(const std::function<bool()>& isNetworkReachable, AlertInGame* alert) {
  if (!isNetworkReachable || isNetworkReachable()) return true;
  if (alert) alert->ShowText(StringDictionary::Get("VT_UI_CHECK_CONNECTION"), nullptr, false, false);
  return false;
}

void TakeWithVideo(VideoAnswer& answer, Component* owner, bool inEditor, std::function<void()> reward,
                   std::function<void()> skipped) {
  AdsManager* ads = AdsManager::GetInstance();
  if (!ads || !ads->CheckNLoadVideoReward() || inEditor) {
    reward();
    return;
  }
  // The skip listener goes once the video has answered, so a later skipped
  // video of another screen cannot refuse the next item on offer.
  GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
  answer.Listen(owner, std::move(reward), std::move(skipped));
  ads->ShowVideoReward();
}

}  // namespace vt::reward_items
