#include "platform/LocalClock.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace vt {
namespace {

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// Days since 1970-01-01 of a LocalDate number; none when it names no date.
std::optional<long> DayNumber(int date) {
  using namespace std::chrono;
  const year_month_day ymd{year{date / 10000}, month{static_cast<unsigned>(date / 100 % 100)},
                           day{static_cast<unsigned>(date % 100)}};
  if (date <= 0 || !ymd.ok()) return std::nullopt;
  return static_cast<long>(sys_days{ymd}.time_since_epoch().count());
}

}  // namespace

int DateNoLaterThanTomorrow(int date, int today) {
  if (date <= today) return date;
  const std::optional<long> stored = DayNumber(date), now = DayNumber(today);
  if (stored && now && *stored - *now <= 1) return date;
  return today;
}

int LocalDayOfMonth() { return LocalNow().tm_mday; }

int LocalDate() {
  const std::tm local = LocalNow();
  // tm_year counts from 1900 and tm_mon from 0.
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

}  // namespace vt
