/*
 * Formats ints and second counts as display text using integer arithmetic, so fractions are cut
 * and not rounded up. The overloads that take text go through ParseInt first and hand their input
 * back when it yields nothing, so a label that is no number passes through. The clock texts share
 * TwoDigits for padding. The one piece of state is the string behind Separator(), which ToMoney
 * reads for each group, so a new separator affects only texts made afterwards.
 */
#include "core/GameExtend.h"

#include "core/StringDictionary.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>

namespace vt {
namespace {

std::string& Separator() {
  static std::string separator = ",";
  return separator;
}

// A decimal integer with optional surrounding blanks and sign, as number
// parsing reads it; none for anything else or a value out of int range.
std::optional<int> ParseInt(const std::string& text) {
  const char* begin = text.c_str();
  while (std::isspace(static_cast<unsigned char>(*begin))) ++begin;
  if (*begin == '\0') return std::nullopt;
  char* end = nullptr;
  // strtoll reports overflow through errno and does not clear it on success, so a stale ERANGE
  // would reject a good number.
  errno = 0;
  const long long value = std::strtoll(begin, &end, 10);
  // The order matters: when nothing was parsed, end[-1] could lie before the start of the text.
  if (end == begin || !std::isdigit(static_cast<unsigned char>(end[-1]))) return std::nullopt;
  while (std::isspace(static_cast<unsigned char>(*end))) ++end;
  // Only blanks may follow the digits: "12 " gives 12, while "12a" and "1,200" give none.
  if (*end != '\0' || errno == ERANGE) return std::nullopt;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

std::string TwoDigits(long long value) {
  return value <= 9 ? "0" + std::to_string(value) : std::to_string(value);
}

std::string MiniDateTime(long long seconds) {
  if (seconds < 0) seconds = 0;
  const long long withinHour = seconds % 3600;
  const long long minutes = withinHour / 60;
  const long long rest = seconds % 60;
  // 600 seconds is the first two-digit minute: 599 gives "09", 600 gives "10".
  const std::string minuteText = withinHour < 600 ? "0" + std::to_string(minutes) : std::to_string(minutes);
  return minuteText + " : " + TwoDigits(rest);
}

}  // namespace

std::string GameExtend::ToMoney(int money) {
  // Also keeps negatives out of the loop, which would count the minus sign as a digit and turn
  // -100 into "-,100".
  if (money < 10) return std::to_string(money);
  const std::string digits = std::to_string(money);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in when the digits left, this one included, are a multiple of three:
    // "1200000" gets one at i = 1 (six left) and at i = 4 (three left).
    if (i > 0 && (digits.size() - i) % 3 == 0) out += Separator();
    out += digits[i];
  }
  return out;
}

std::string GameExtend::ToMoney(const std::string& money) {
  const auto value = ParseInt(money);
  // The original text is returned, not the parsed number, so " 7 " keeps its blanks.
  if (!value || *value < 10) return money;
  return ToMoney(*value);
}

std::string GameExtend::ToMiniMoney(int money) {
  if (money > 1000000) {
    const int rest = money % 1000000;
    // Division cuts the tenth: 1999999 leaves 999999, giving "1.9 M".
    const int tenth = rest > 100000 ? rest / 100000 : 0;
    return std::to_string(money / 1000000) + "." + std::to_string(tenth) + " M";
  }
  if (money > 1000) {
    const int rest = money % 1000;
    const int tenth = rest > 100 ? rest / 100 : 0;
    return std::to_string(money / 1000) + "." + std::to_string(tenth) + " K";
  }
  return std::to_string(money);
}

std::string GameExtend::ToMiniMoney(const std::string& money) {
  const auto value = ParseInt(money);
  return value ? ToMiniMoney(*value) : money;
}

std::string GameExtend::ToDateTime(int seconds) {
  const long long t = seconds < 0 ? 0 : seconds;
  const long long hours = t / 3600;
  // Hours are padded below ten (36000 seconds) but not capped: 360000 gives "100:00:00".
  const std::string hourText = t < 36000 ? "0" + std::to_string(hours) : std::to_string(hours);
  return hourText + ":" + TwoDigits((t % 3600) / 60) + ":" + TwoDigits(t % 60);
}

std::string GameExtend::ToMiniDateTime(int seconds) { return MiniDateTime(seconds); }
std::string GameExtend::ToMiniDateTime(std::int64_t seconds) { return MiniDateTime(seconds); }

void GameExtend::SetGroupSeparator(std::string separator) { Separator() = std::move(separator); }

std::string GameExtend::LevelName(int level) {
  static constexpr const char* kKeys[] = {"VT_LEVEL_EASY", "VT_LEVEL_NORMAL", "VT_LEVEL_HARD", "VT_LEVEL_LEGEND"};
  // Clamping keeps the index inside the table: -1 reads entry 0, 7 reads entry 3.
  return StringDictionary::Get(kKeys[level < 0 ? 0 : level > 3 ? 3 : level]);
}

}  // namespace vt
