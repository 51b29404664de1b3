#include "data/RewardInfo.h"

#include "platform/PlayerPrefs.h"

namespace vt {

bool ItemLoginRewardInfo::IsTaked() const { return PlayerPrefs::GetInt(KEY_TAKED + std::to_string(id), 0) == 1; }

void ItemLoginRewardInfo::IsTaked(bool value) {
  PlayerPrefs::SetInt(KEY_TAKED + std::to_string(id), value ? 1 : 0);
  PlayerPrefs::Save();
}

bool QuestInfo::IsTakeReward() const { return PlayerPrefs::GetInt(QUEST_TAKED + std::to_string(id), 0) == 1; }

void QuestInfo::IsTakeReward(bool value) {
  PlayerPrefs::SetInt(QUEST_TAKED + std::to_string(id), value ? 1 : 0);
  PlayerPrefs::Save();
}

}  // namespace vt
