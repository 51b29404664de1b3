#include "data/RewardInfo.h"

#include "core/PrefsKey.h"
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

const char* QuestCounterKey(QuestType type) {
  switch (type) {
    case QuestType::FinishEasySong: return PrefsKey::COLLECT_FINISH_EASY;
    case QuestType::FinishNormalSong: return PrefsKey::COLLECT_FINISH_NORMAL;
    case QuestType::FinishHardSong: return PrefsKey::COLLECT_FINISH_HARD;
    case QuestType::FinishLegendSong: return PrefsKey::COLLECT_FINISH_LEGEND;
    case QuestType::CollectSong: return PrefsKey::COLLECT_SONG_COUNT;
    case QuestType::CollectAirCraft: return PrefsKey::COLLECT_AIRCRAFTS;
    case QuestType::CollectNodeSkin: return PrefsKey::COLLECT_NODE_SKIN;
    case QuestType::Collect3Star: return PrefsKey::COLLECT_3_STAR;
    case QuestType::Revive: return PrefsKey::REVIVE_COUNT;
    case QuestType::FBSHARE: return PrefsKey::SHARE_FB_COUNT;
    default: return nullptr;
  }
}

int QuestInfo::Progress(int totalPoints) const {
  if (Type == QuestType::Point) return totalPoints;
  const char* key = QuestCounterKey(Type);
  return key ? PlayerPrefs::GetInt(key, 0) : 0;
}

bool QuestInfo::IsFinish(int totalPoints) const {
  if (Type != QuestType::Point && !QuestCounterKey(Type)) return false;
  return Progress(totalPoints) >= ActionCount;
}

std::string QuestInfo::ProgressExecute(int totalPoints) const {
  if (Type == QuestType::None || Type == QuestType::Delete) return "0 / 0";
  return std::to_string(Progress(totalPoints)) + " / " + std::to_string(ActionCount);
}

}  // namespace vt
