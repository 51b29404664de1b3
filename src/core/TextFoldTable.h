#pragma once
// The search form of single letters (see TextFold): code point -> code point
// (0: the letter is dropped), sorted by the first. Made by
// tools/text-fold/make-table.
#include <cstddef>
#include <cstdint>

namespace vt {

struct TextFoldPair {
  std::uint16_t from;
  std::uint16_t to;
};

extern const TextFoldPair kTextFoldPairs[];
extern const std::size_t kTextFoldPairCount;

}  // namespace vt
