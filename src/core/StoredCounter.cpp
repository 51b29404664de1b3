#include "core/StoredCounter.h"

#include <limits>

#include "platform/PlayerPrefs.h"

namespace vt {

int AddOneToStoredCount(const char* key) {
  const int before = PlayerPrefs::GetInt(key, 0);
  // A count at the top of the range stays there rather than wrapping negative.
  const int after = before == std::numeric_limits<int>::max() ? before : before + 1;
  PlayerPrefs::SetInt(key, after);
  PlayerPrefs::Save();
  return after;
}

}  // namespace vt
