/*
 * Decides from its arguments alone, keeping no state; a rated game or fewer than three thresholds
 * gives no prompt and an unchanged count.
 */
#include "ui/RatingSchedule.h"

namespace vt {

RatingDecision RatingScheduleStep(bool rated, int n, int c, const std::vector<int>& r) {
  RatingDecision d{false, c};
  if (rated || r.size() < 3) return d;
  if (r[0] <= n && n < r[1] && c == 0) return {true, 1};
  if (r[1] <= n && n < r[2] && c == 1) return {true, 2};
  // The check on r[2] prevents a division by zero.
  if (n != 0 && r[2] > 0 && n % r[2] == 0) d.prompt = true;
  return d;
}

}  // namespace vt
