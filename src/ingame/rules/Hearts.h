#pragma once
// The player's hearts without the scene: three at start, one lost per miss
// unless the hearts changed less than `immunity` (one second; the teaching
// play's is longer) of game time ago, one back per revive. Every change
// restarts the immunity. Hearts stay within 0..3; a change that leaves 0
// reports the death, again for every further miss outside the immunity.
// With `keepLastHeart` a miss never takes the last heart (a play that cannot
// be lost).
namespace vt {

class Hearts {
 public:
  static constexpr int maxHearth = 3;
  static constexpr float timeImmortal = 1.0f;

  // A miss at game time `now` (seconds); true when it leaves the player dead.
  bool OnMiss(double now);
  // A revive: one heart back when it succeeded.
  void OnRevive(bool isSuccess, double now);
  // Changes the hearts by `k` (clamped); true when they are 0 afterwards.
  bool Change(int k, double now);

  int currHearth = maxHearth;
  float immunity = timeImmortal;
  bool keepLastHeart = false;
  double startTimeImmortal = 0;
};

}  // namespace vt
