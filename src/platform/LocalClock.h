#pragma once
// The device's local calendar, for the daily resets (which compare only the
// day of the month with a stored day number).
namespace vt {

// Day of the month (1..31) on the local clock now.
int LocalDayOfMonth();

}  // namespace vt
