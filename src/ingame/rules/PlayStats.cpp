#include "ingame/rules/PlayStats.h"

namespace vt {

PlayStats::PlayStats(ModePlay type, int chartNodes, std::function<void(int)> onUpdatePoint)
    : gameType(type), points(false, std::move(onUpdatePoint)), stars(chartNodes) {}

void PlayStats::OnHit(bool isNormalNode) {
  if (isNormalNode) {
    ++comboStreak;
    ++countHit;
    ++countPerfect;
    if (gameType == ModePlay::Normal) stars.AddCount(1);
  } else {
    ++countGreat;
  }
  points.Combo(comboStreak, isNormalNode);
}

int PlayStats::BreakCombo() {
  const int run = comboStreak;
  if (run > maxCombo) maxCombo = run;
  comboStreak = 0;
  return run;
}

void PlayStats::OnNodeCreated(int index) {
  if (index == lastIdNode) return;
  lastIdNode = index;
  ++totalNode;
}

int PlayStats::Stars(const StarPlayState& progress) const {
  if (gameType == ModePlay::Normal) return StarCalculate::StarsForHits(stars.nodeCount(), stars.slideNodeCount());
  return StarCalculate::StarsForProgress(progress.endlessLevel, progress.currentFrame, progress.totalFrames);
}

StarMeterReading PlayStats::Meter(const StarPlayState& progress) const {
  if (gameType == ModePlay::Normal) return StarCalculate::MeterForHits(stars.nodeCount(), stars.slideNodeCount());
  return StarCalculate::MeterForProgress(progress.endlessLevel, progress.currentFrame, progress.totalFrames);
}

PlayResult PlayStats::Result(const PlayFacts& facts) const {
  PlayResult result;
  result.gameType = facts.gameType;
  result.mode = facts.mode;
  result.points = Points();
  result.maxCombo = MaxCombo();
  result.misses = countMiss;
  result.nodes = totalNode;
  result.hits = countHit;
  result.previousBest = facts.previousBest;
  result.perfect = countPerfect;
  result.great = countGreat;
  result.opponent = facts.opponent;
  result.stake = facts.stake;
  result.gold = numberGoldRewardSlice;
  result.title = facts.title;
  if (facts.gameType == ModePlay::LocalFile)
    result.location = facts.location;
  else
    result.songId = facts.songId;
  result.stars = Stars(facts.progress);
  return result;
}

}  // namespace vt
