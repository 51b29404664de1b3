#pragma once
// The player's lifetime counters in the settings store (songs finished,
// revives, shares, ...): each step reads the count, adds one, writes it and
// saves the store at once, so a count survives a crash right after it.
namespace vt {

// Adds one to the integer under `key` (0 when unset) and saves; returns the new count.
int AddOneToStoredCount(const char* key);

}  // namespace vt
