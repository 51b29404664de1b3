/*
 * Passes vibration requests to one installed, unowned vibrator and answers false when there is
 * none. A pattern is reduced to a single duration and then takes the same path as a plain request.
 */
#include "platform/device/Vibrate.h"

#include <algorithm>
#include <limits>

namespace vt {
namespace {
Vibrator* gVibrator = nullptr;
}  // namespace

void Vibrate::SetVibrator(Vibrator* vibrator) { gVibrator = vibrator; }
Vibrator* Vibrate::CurrentVibrator() { return gVibrator; }
bool Vibrate::CanRumble() { return gVibrator && gVibrator->CanRumble(); }

bool Vibrate::AndroidVibrate(std::int64_t milliseconds) {
  if (milliseconds <= 0 || !gVibrator || !gVibrator->Connected()) return false;
  // Rumble takes an int, so longer times are cut to its maximum instead of wrapping in the cast.
  const std::int64_t capped = std::min<std::int64_t>(milliseconds, std::numeric_limits<int>::max());
  return gVibrator->Rumble(static_cast<int>(capped));
}

bool Vibrate::AndroidVibrate(std::span<const std::int64_t> pattern, int) {
  std::int64_t on = 0;
  // Odd indexes hold the on times: {0, 100, 50, 200} gives 300 ms. Negative entries count as 0,
  // and an empty pattern sums to 0, which the other overload refuses.
  for (std::size_t i = 1; i < pattern.size(); i += 2) on += std::max<std::int64_t>(pattern[i], 0);
  return AndroidVibrate(on);
}

}  // namespace vt
