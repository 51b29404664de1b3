#pragma once
// Authored records of the reward screens: the seven-day login cycle, the lucky
// spin's prize table and the quests. The screens that use them add the stored
// state (taken flags, progress).
#include <string>

#include "data/ShopItemInfo.h"

namespace vt {

enum class DayInfo { Day1 = 1, Day2, Day3, Day4, Day5, Day6, Day7 };

struct ItemLoginRewardInfo {
  static constexpr const char* KEY_TAKED = "keyDailyRewardTaked";
  int id = 0;
  DayInfo day = DayInfo::Day1;
  int number = 0;      // gold
  SpriteRef icon;
  bool haveItem = false;  // also unlocks a random locked item

  std::string Title() const { return "Day" + std::to_string(static_cast<int>(day)); }
  int Number() const { return number; }
  int Id() const { return id; }
  bool IsTaked() const;
  void IsTaked(bool value);
};

struct GiftSpinInfo {
  std::string nameGift;
  SpriteRef icon;
  int rewardCoin = 0;
  int rewardLife = 0;
  float startRate = 0.f;  // slice of the draw range 0..99, both ends inclusive
  float endRate = 0.f;
  std::string nameType;   // item kind key when the prize is a random item

  const SpriteRef& Icon() const { return icon; }
};

enum class QuestType {
  None = 0,
  FinishEasySong = 1,
  FinishNormalSong = 2,
  FinishHardSong = 3,
  FinishLegendSong = 4,
  CollectSong = 5,
  CollectAirCraft = 6,
  CollectNodeSkin = 7,
  Collect3Star = 8,
  Revive = 9,
  Point = 10,
  FBSHARE = 11,
  Delete = 20,
};

struct QuestInfo {
  static constexpr const char* QUEST_TAKED = "questtaked";
  std::string title;
  int id = 0;
  QuestType Type = QuestType::None;
  int ActionCount = 0;
  int GoldReward = 0;
  SpriteRef icon;
  int idItem = 0;

  int ID() const { return id; }
  const std::string& Title() const { return title; }
  bool IsTakeReward() const;
  void IsTakeReward(bool value);

  // Progress: the stored counter of the quest's type, or `totalPoints` (the
  // sum of the player's best points) for a Point quest; 0 for None, Delete
  // and unknown types.
  int Progress(int totalPoints) const;
  // Progress has reached ActionCount (never for None, Delete, unknown types).
  bool IsFinish(int totalPoints) const;
  // "P / ActionCount", P not capped; "0 / 0" for None and Delete.
  std::string ProgressExecute(int totalPoints) const;
};

// The stored counter a quest type reads; null for the types that read none.
const char* QuestCounterKey(QuestType type);

}  // namespace vt
