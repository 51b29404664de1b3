#pragma once
// The own-music list as the player browses it: which records a search shows
// and in which order. Holds each record's title and artist in their search
// form (TextFold), made once per record, so a key typed into the search
// filters thousands of songs without folding them again; an import adds one
// record (Append) instead of rebuilding. Sorting is stable: songs that tie
// keep the order they were added in. Indices are into the list given.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/LocalItemInfo.h"

namespace vt {

// The stored values of the sort setting (PrefsKey::OWN_SONG_SORT).
enum class OwnSongSort : int { Added = 0, Title = 1, Artist = 2, Length = 3, BestScore = 4, RecentlyPlayed = 5 };
inline constexpr int kOwnSongSortCount = 6;
// The sort after `sort`, round to the first.
OwnSongSort NextOwnSongSort(OwnSongSort sort);
// The text key of a sort's name ("VT_SORT_TITLE" ...).
const char* OwnSongSortKey(OwnSongSort sort);

class OwnSongOrder {
 public:
  void Reset(const std::vector<LocalItemInfo>& songs);
  void Append(const LocalItemInfo& song);
  // Updates the facts a record's sort reads (points, last play) at `index`.
  void Refresh(int index, const LocalItemInfo& song);
  std::size_t size() const { return entries_.size(); }

  // The indices of the records whose title or artist holds every word of
  // `query` (case, accents and script as TextFold has them), in `sort` order.
  std::vector<int> Query(std::string_view query, OwnSongSort sort) const;

 private:
  struct Entry {
    std::string title;   // folded
    std::string artist;  // folded
    std::int32_t lengthMs = 0;
    std::int32_t point = 0;
    std::int64_t played = 0;
  };
  static Entry EntryOf(const LocalItemInfo& song);
  const std::vector<int>& Sorted(OwnSongSort sort) const;

  std::vector<Entry> entries_;
  // Each sort's whole order, made when first asked for and kept until the records change.
  mutable std::vector<std::vector<int>> sorted_ = std::vector<std::vector<int>>(kOwnSongSortCount);
  mutable std::vector<bool> sortedValid_ = std::vector<bool>(kOwnSongSortCount, false);
};

}  // namespace vt
