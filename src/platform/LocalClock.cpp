#include "platform/LocalClock.h"

#include <ctime>

namespace vt {

int LocalDayOfMonth() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mday;
}

}  // namespace vt
