#include "data/OwnSongOrder.h"

#include <algorithm>
#include <numeric>

#include "core/TextFold.h"

namespace vt {

OwnSongSort NextOwnSongSort(OwnSongSort sort) {
  return static_cast<OwnSongSort>((static_cast<int>(sort) + 1) % kOwnSongSortCount);
}

const char* OwnSongSortKey(OwnSongSort sort) {
  switch (sort) {
    case OwnSongSort::Added: return "VT_SORT_ADDED";
    case OwnSongSort::Title: return "VT_SORT_TITLE";
    case OwnSongSort::Artist: return "VT_SORT_ARTIST";
    case OwnSongSort::Length: return "VT_SORT_LENGTH";
    case OwnSongSort::BestScore: return "VT_SORT_BEST";
    case OwnSongSort::RecentlyPlayed: return "VT_SORT_RECENT";
  }
  return "VT_SORT_ADDED";
}

OwnSongOrder::Entry OwnSongOrder::EntryOf(const LocalItemInfo& song) {
  return {FoldForSearch(song.title), FoldForSearch(song.artist), song.lengthMs, song.point, song.played};
}

void OwnSongOrder::Reset(const std::vector<LocalItemInfo>& songs) {
  entries_.clear();
  entries_.reserve(songs.size());
  for (const LocalItemInfo& song : songs) entries_.push_back(EntryOf(song));
  std::fill(sortedValid_.begin(), sortedValid_.end(), false);
}

void OwnSongOrder::Append(const LocalItemInfo& song) {
  entries_.push_back(EntryOf(song));
  std::fill(sortedValid_.begin(), sortedValid_.end(), false);
}

void OwnSongOrder::Refresh(int index, const LocalItemInfo& song) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  entries_[static_cast<std::size_t>(index)] = EntryOf(song);
  std::fill(sortedValid_.begin(), sortedValid_.end(), false);
}

const std::vector<int>& OwnSongOrder::Sorted(OwnSongSort sort) const {
  const auto slot = static_cast<std::size_t>(sort);
  std::vector<int>& order = sorted_[slot];
  if (sortedValid_[slot]) return order;
  order.resize(entries_.size());
  std::iota(order.begin(), order.end(), 0);
  const auto by = [&](auto less) {
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return less(entries_[static_cast<std::size_t>(a)], entries_[static_cast<std::size_t>(b)]);
    });
  };
  switch (sort) {
    case OwnSongSort::Added: break;
    case OwnSongSort::Title:
      by([](const Entry& a, const Entry& b) { return a.title < b.title; });
      break;
    case OwnSongSort::Artist:
      // Songs without an artist after those with one; by title within an artist.
      by([](const Entry& a, const Entry& b) {
        if (a.artist.empty() != b.artist.empty()) return b.artist.empty();
        if (a.artist != b.artist) return a.artist < b.artist;
        return a.title < b.title;
      });
      break;
    case OwnSongSort::Length:
      // Shortest first; an unknown length last.
      by([](const Entry& a, const Entry& b) {
        if ((a.lengthMs <= 0) != (b.lengthMs <= 0)) return b.lengthMs <= 0;
        return a.lengthMs < b.lengthMs;
      });
      break;
    case OwnSongSort::BestScore:
      by([](const Entry& a, const Entry& b) { return a.point > b.point; });
      break;
    case OwnSongSort::RecentlyPlayed:
      // The latest play first; never played last, in the order added.
      by([](const Entry& a, const Entry& b) { return a.played > b.played; });
      break;
  }
  sortedValid_[slot] = true;
  return order;
}

std::vector<int> OwnSongOrder::Query(std::string_view query, OwnSongSort sort) const {
  const std::vector<int>& order = Sorted(sort);
  const std::string folded = FoldForSearch(query);
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < folded.size();) {
    const std::size_t start = folded.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    const std::size_t stop = std::min(folded.find(' ', start), folded.size());
    words.push_back(std::string_view(folded).substr(start, stop - start));
    at = stop;
  }
  if (words.empty()) return order;
  std::vector<int> shown;
  for (int index : order) {
    const Entry& e = entries_[static_cast<std::size_t>(index)];
    // Every word in the title or the artist ("queen bohemian" finds Queen's song).
    const bool all = std::all_of(words.begin(), words.end(), [&](std::string_view word) {
      return e.title.find(word) != std::string::npos || e.artist.find(word) != std::string::npos;
    });
    if (all) shown.push_back(index);
  }
  return shown;
}

}  // namespace vt
