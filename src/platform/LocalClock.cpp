/*
 * Reads the system clock afresh on each call and breaks it down in the local time zone.
 */
#include "platform/LocalClock.h"

#include <ctime>

namespace vt {
namespace {

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

int LocalDayOfMonth() { return LocalNow().tm_mday; }

int LocalDate() {
  const std::tm local = LocalNow();
  // tm_year counts from 1900 and tm_mon from 0.
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

}  // namespace vt
