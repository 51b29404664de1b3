#pragma once
// Which plural form a count takes in each language of the texts, as the
// Unicode CLDR plural rules say for whole numbers. A counted text holds its
// forms separated by "|", in the order of its language's categories below
// (English "Collect {0} song|Collect {0} songs"; Chinese has one form).
#include <cstddef>
#include <cstdint>
#include <span>

namespace vt {

enum class PluralCategory { Zero, One, Two, Few, Many, Other };

// The categories a language's whole numbers fall in, in the order its
// counted texts list their forms; by language slot (StringDictionary's
// order), English's for a slot outside the table.
std::span<const PluralCategory> PluralCategoriesOf(std::size_t slot);

// The category of `count` in the language of `slot` (negative counts as
// their size).
PluralCategory PluralCategoryOf(std::size_t slot, std::int64_t count);

// The index of `count`'s form among a text's forms for `slot`.
std::size_t PluralFormIndex(std::size_t slot, std::int64_t count);

}  // namespace vt
