#include "core/StringDictionary.h"

#include <algorithm>

#include "core/GameExtend.h"
#include "core/PluralRules.h"
#include "platform/Localization.h"
#include "platform/Log.h"

namespace vt {

namespace {

constexpr MessageTexts kEntries[] = {
#include "core/StringDictionaryTexts.inc"
};

// Current-language names and the slots they select; any other name reads slot 0.
struct SlotName {
  std::string_view language;
  std::size_t slot;
};
constexpr SlotName kSlots[] = {
    {"English", 0},
    {"Vietnamese", 1},
    {"ara", 2},
    {"Chinese", 3},
    {"Chinese (Simplified)", 3},
    {"Chinese (Traditional)", 4},
    {"German", 5},
    {"Hindi", 6},
    {"Japanese", 7},
    {"Korean", 8},
    {"Malay", 9},
    {"French", 10},
    {"Portuguese", 11},
    {"Portuguese2", 12},
    {"Russian", 13},
    {"SpanishLatin", 14},
    {"Spanish", 15},
    {"Thai", 16},
};

consteval bool EntriesAreWellFormed() {
  for (std::size_t i = 0; i < std::size(kEntries); ++i) {
    const auto& entry = kEntries[i];
    if (entry.count != 1 && entry.count != 2 && entry.count != StringDictionary::LANGUAGE_COUNT) {
      return false;
    }
    for (std::size_t slot = 0; slot < StringDictionary::LANGUAGE_COUNT; ++slot) {
      if (entry.texts[slot].empty() != (slot >= entry.count)) return false;
    }
    if (i > 0 && !(kEntries[i - 1].key < entry.key)) return false;
  }
  return true;
}
static_assert(EntriesAreWellFormed(),
              "every message stores 1, 2 or 17 non-empty texts, keys sorted and unique");

const MessageTexts* Find(std::string_view key) {
  const auto it = std::lower_bound(std::begin(kEntries), std::end(kEntries), key,
                                   [](const MessageTexts& e, std::string_view k) { return e.key < k; });
  if (it == std::end(kEntries) || it->key != key) return nullptr;
  return &*it;
}

// The slot a key is read in: the language's, or English when the key does not store it.
std::size_t SlotIn(const MessageTexts& entry, std::string_view language) {
  const std::size_t slot = StringDictionary::SlotOf(language);
  return slot < entry.count ? slot : 0;
}

// Form `index` of a counted text ("one|other"); the last form when it has
// fewer, and the whole text when it is not counted.
std::string_view FormOf(std::string_view text, std::size_t index) {
  for (;;) {
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) return text;
    if (index == 0) return text.substr(0, bar);
    text.remove_prefix(bar + 1);
    --index;
  }
}

std::string_view LastForm(std::string_view text) {
  const std::size_t bar = text.rfind('|');
  return bar == std::string_view::npos ? text : text.substr(bar + 1);
}

std::string ReadIn(const MessageTexts& entry, std::string_view language) {
  return std::string(LastForm(entry.texts[SlotIn(entry, language)]));
}

// "{0}", "{1}", ... replaced by the values; a mark without a value stays.
std::string Substitute(std::string_view text, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t close = i + 2;
    if (text[i] == '{' && close < text.size() && text[close] == '}' && text[i + 1] >= '0' && text[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(text[i + 1] - '0');
      if (index < values.size()) {
        out += values[index];
        i = close;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

bool StringDictionary::LanguageReadsRightToLeft() {
  constexpr std::size_t kArabic = 2;
  return SlotOf(Localization::GetInstance().CurrentLanguage()) == kArabic;
}

std::size_t StringDictionary::SlotOf(std::string_view language) {
  for (const auto& name : kSlots) {
    if (name.language == language) return name.slot;
  }
  return 0;
}

std::string StringDictionary::DetectLanguage(std::span<const std::string_view> locationString) {
  if (locationString.empty()) {
    LogError("DetectLanguage: no texts");
    return {};
  }
  std::size_t slot = SlotOf(Localization::GetInstance().CurrentLanguage());
  if (slot >= locationString.size()) slot = 0;
  return std::string(locationString[slot]);
}

std::string StringDictionary::Get(std::string_view key) {
  return Get(key, Localization::GetInstance().CurrentLanguage());
}

std::string StringDictionary::Get(std::string_view key, std::string_view language) {
  if (const auto* entry = Find(key)) return ReadIn(*entry, language);
  LogError("No message text " + std::string(key));
  return std::string(key);
}

std::string StringDictionary::Format(std::string_view key, std::initializer_list<std::string_view> values) {
  return Format(key, std::vector<std::string>(values.begin(), values.end()));
}

std::string StringDictionary::Format(std::string_view key, const std::vector<std::string>& values) {
  return Substitute(Get(key), values);
}

std::string StringDictionary::FormatCount(std::string_view key, std::int64_t count,
                                          std::initializer_list<std::string_view> values) {
  return FormatCount(key, count, std::vector<std::string>(values.begin(), values.end()));
}

std::string StringDictionary::FormatCount(std::string_view key, std::int64_t count,
                                          const std::vector<std::string>& values) {
  const MessageTexts* entry = Find(key);
  if (!entry) return Format(key, values);  // logs the missing key
  const std::size_t slot = SlotIn(*entry, Localization::GetInstance().CurrentLanguage());
  return Substitute(FormOf(entry->texts[slot], PluralFormIndex(slot, count)), values);
}

std::string StringDictionary::NotEnoughGold(int price) {
  return STRING_107() + GameExtend::ToMoney(price) + STRING_102();
}

std::span<const MessageTexts> StringDictionary::Entries() { return kEntries; }

#define VT_MESSAGE(KEY) \
  std::string StringDictionary::KEY() { return Get(#KEY); }
VT_MESSAGE(STRING_015)
VT_MESSAGE(STRING_050)
VT_MESSAGE(STRING_052)
VT_MESSAGE(STRING_102)
VT_MESSAGE(STRING_103)
VT_MESSAGE(STRING_104)
VT_MESSAGE(STRING_105)
VT_MESSAGE(STRING_106)
VT_MESSAGE(STRING_107)
VT_MESSAGE(STRING_113)
VT_MESSAGE(STRING_120)
VT_MESSAGE(STRING_121)
VT_MESSAGE(STRING_300)
VT_MESSAGE(STRING_301)
VT_MESSAGE(STRING_302)
VT_MESSAGE(STRING_303)
VT_MESSAGE(STRING_304)
VT_MESSAGE(STRING_501)
VT_MESSAGE(STRING_502)
VT_MESSAGE(STRING_503)
VT_MESSAGE(STRING_510)
VT_MESSAGE(STRING_511)
VT_MESSAGE(STRING_512)
VT_MESSAGE(STRING_513)
VT_MESSAGE(STRING_514)
VT_MESSAGE(STRING_515)
#undef VT_MESSAGE

}  // namespace vt
