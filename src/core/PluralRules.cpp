#include "core/PluralRules.h"

#include <algorithm>
#include <array>

namespace vt {
namespace {

using C = PluralCategory;

// One rule per way of counting; the slots below pick theirs.
enum class Rule { OneOther, ZeroOrOneOther, NoForms, Arabic, Russian, RomanceZeroOrOne, RomanceOne };

constexpr C kOneOther[] = {C::One, C::Other};
constexpr C kOther[] = {C::Other};
constexpr C kArabic[] = {C::Zero, C::One, C::Two, C::Few, C::Many, C::Other};
constexpr C kRussian[] = {C::One, C::Few, C::Many};
constexpr C kRomance[] = {C::One, C::Many, C::Other};

// Slot order: English, Vietnamese, Arabic, Chinese (simplified, traditional),
// German, Hindi, Japanese, Korean, Malay, French, Portuguese (Brazil,
// Portugal), Russian, Spanish (Latin America, Spain), Thai.
constexpr std::array<Rule, 17> kRules = {
    Rule::OneOther,        Rule::NoForms,          Rule::Arabic,  Rule::NoForms,     Rule::NoForms,
    Rule::OneOther,        Rule::ZeroOrOneOther,   Rule::NoForms, Rule::NoForms,     Rule::NoForms,
    Rule::RomanceZeroOrOne, Rule::RomanceZeroOrOne, Rule::RomanceOne, Rule::Russian, Rule::RomanceOne,
    Rule::RomanceOne,      Rule::NoForms,
};

Rule RuleOf(std::size_t slot) { return slot < kRules.size() ? kRules[slot] : Rule::OneOther; }

}  // namespace

std::span<const PluralCategory> PluralCategoriesOf(std::size_t slot) {
  switch (RuleOf(slot)) {
    case Rule::OneOther:
    case Rule::ZeroOrOneOther: return kOneOther;
    case Rule::NoForms: return kOther;
    case Rule::Arabic: return kArabic;
    case Rule::Russian: return kRussian;
    case Rule::RomanceZeroOrOne:
    case Rule::RomanceOne: return kRomance;
  }
  return kOneOther;
}

PluralCategory PluralCategoryOf(std::size_t slot, std::int64_t count) {
  const std::uint64_t n = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  const std::uint64_t mod10 = n % 10, mod100 = n % 100;
  // French, Spanish and Portuguese say "un million de chansons": a whole
  // number of millions takes its own form.
  const bool millions = n != 0 && n % 1000000 == 0;
  switch (RuleOf(slot)) {
    case Rule::OneOther: return n == 1 ? C::One : C::Other;
    case Rule::ZeroOrOneOther: return n <= 1 ? C::One : C::Other;
    case Rule::NoForms: return C::Other;
    case Rule::Arabic:
      if (n == 0) return C::Zero;
      if (n == 1) return C::One;
      if (n == 2) return C::Two;
      if (mod100 >= 3 && mod100 <= 10) return C::Few;
      if (mod100 >= 11) return C::Many;
      return C::Other;
    case Rule::Russian:
      if (mod10 == 1 && mod100 != 11) return C::One;
      if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14)) return C::Few;
      return C::Many;
    case Rule::RomanceZeroOrOne: return n <= 1 ? C::One : millions ? C::Many : C::Other;
    case Rule::RomanceOne: return n == 1 ? C::One : millions ? C::Many : C::Other;
  }
  return C::Other;
}

std::size_t PluralFormIndex(std::size_t slot, std::int64_t count) {
  const std::span<const PluralCategory> categories = PluralCategoriesOf(slot);
  const PluralCategory category = PluralCategoryOf(slot, count);
  const auto it = std::find(categories.begin(), categories.end(), category);
  return it == categories.end() ? categories.size() - 1 : static_cast<std::size_t>(it - categories.begin());
}

}  // namespace vt
