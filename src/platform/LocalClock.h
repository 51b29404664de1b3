#pragma once
// The device's local calendar, for the daily resets.
namespace vt {

// Day of the month (1..31) on the local clock now.
int LocalDayOfMonth();

// Today's calendar date on the local clock as one number, year * 10000 +
// month * 100 + day (25 December 2026 is 20261225), so later dates compare
// greater and the day of the month is the number modulo 100.
int LocalDate();

}  // namespace vt
