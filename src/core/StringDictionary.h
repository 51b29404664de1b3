#pragma once
// The messages game code composes at run time (alerts, reward notices, section
// titles, share text), each read in the localization component's current
// language. A key stores 17 texts (every language slot), 2 (English and
// Vietnamese) or English only; a language whose slot the key does not store,
// and any language name outside the slot table, reads English. Nothing is
// cached: a change of language shows in the next read. Texts are whole,
// leading and trailing blanks included, because callers concatenate them with
// amounts and item names.
#include <array>
#include <cstdint>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>
#include <string_view>

namespace vt {

struct MessageTexts {
  std::string_view key;          // "STRING_105"
  std::size_t count;             // 17, 2 or 1 stored slots
  std::array<std::string_view, 17> texts;  // slot order; slots past count are empty
};

class StringDictionary {
 public:
  static constexpr std::size_t LANGUAGE_COUNT = 17;

  // The game's title; the same in every language.
  static constexpr std::string_view STRING_051 = "Vantorel";

  static std::string STRING_015();
  static std::string STRING_050();
  static std::string STRING_052();
  static std::string STRING_102();
  static std::string STRING_103();
  static std::string STRING_104();
  static std::string STRING_105();
  static std::string STRING_106();
  static std::string STRING_107();
  static std::string STRING_113();
  static std::string STRING_120();
  static std::string STRING_121();
  static std::string STRING_300();
  static std::string STRING_301();
  static std::string STRING_302();
  static std::string STRING_303();
  static std::string STRING_304();
  static std::string STRING_501();
  static std::string STRING_502();
  static std::string STRING_503();
  static std::string STRING_510();
  static std::string STRING_511();
  static std::string STRING_512();
  static std::string STRING_513();
  static std::string STRING_514();
  static std::string STRING_515();

  // The entry of `locationString` for the current language: its slot, or slot 0
  // when the slot is past the end. An empty array gives empty text (logged).
  static std::string DetectLanguage(std::span<const std::string_view> locationString);

  // The shortage alert for a price in gold, STRING_107 + the amount in
  // the money format + STRING_102 ("Not enough gold. You need 100 Gold").
  static std::string NotEnoughGold(int price);

  // Whether the current language reads right to left (Arabic), so its
  // screens are laid out mirrored.
  static bool LanguageReadsRightToLeft();

  // The slot a current-language name selects (exact, case-sensitive); 0 for
  // any name outside the table.
  static std::size_t SlotOf(std::string_view language);

  // A key by name in the current language, or in `language`. An unknown key
  // returns the key itself and logs an error, so a missing text shows but
  // never stops the game.
  static std::string Get(std::string_view key);
  static std::string Get(std::string_view key, std::string_view language);

  // A key's text in the current language with "{0}", "{1}", ... replaced
  // by the values, so each language puts the amounts and names where its
  // sentence needs them. A mark without a value stays as it is.
  static std::string Format(std::string_view key, std::initializer_list<std::string_view> values);
  static std::string Format(std::string_view key, const std::vector<std::string>& values);

  // A counted text ("Collect {0} songs") in the form its language gives
  // `count` (PluralRules.h: its forms are separated by "|"), with the marks
  // replaced as Format does; the caller passes the count's shown form among
  // the values. Get and Format read a counted text's last form.
  static std::string FormatCount(std::string_view key, std::int64_t count,
                                 std::initializer_list<std::string_view> values);
  static std::string FormatCount(std::string_view key, std::int64_t count, const std::vector<std::string>& values);

  // Every stored key, in key order (for tools and tests).
  static std::span<const MessageTexts> Entries();
};

}  // namespace vt
