/*
 * Formats the current local time to whole seconds, so calls within one second give equal text.
 */
#include "platform/LocalTimeStamp.h"

#include <ctime>

namespace vt {

std::string LocalTimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace vt
