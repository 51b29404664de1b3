#pragma once
// How a shop item or a song mode is obtained: bought for `price` gold,
// unlocked by one rewarded video, or only through rewards (`Cash`).
namespace vt {

enum class UnlockType { Gold = 0, Video = 1, Cash = 2 };

struct UnlockInfo {
  UnlockType type = UnlockType::Gold;
  int price = 0;
};

}  // namespace vt
