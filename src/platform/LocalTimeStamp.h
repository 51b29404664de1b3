#pragma once
// The local time as text for file names ("20261222-201530", YYYYMMDD-HHMMSS):
// a moved-aside damaged store, a saved screenshot. Play never reads it.
#include <string>

namespace vt {

std::string LocalTimeStamp();

}  // namespace vt
