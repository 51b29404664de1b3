#pragma once
// The device's local calendar, for the daily resets.
namespace vt {

// Day of the month (1..31) on the local clock now.
int LocalDayOfMonth();

// Today's calendar date on the local clock as one number, year * 10000 +
// month * 100 + day (25 December 2026 is 20261225), so later dates compare
// greater and the day of the month is the number modulo 100.
int LocalDate();

// The date a daily reset reads for a stored `date` on `today` (both as
// LocalDate gives them): a date later than today by more than a day (a
// clock that was set ahead, or a number that is no date) counts as today, so
// a reward taken then does not hold the next one back until that date. A
// date at most a day ahead (a change of time zone) stays as it is.
int DateNoLaterThanTomorrow(int date, int today);

}  // namespace vt
