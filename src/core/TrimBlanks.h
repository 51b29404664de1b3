#pragma once
// The text without the blanks at its ends.
#include <string>
#include <string_view>

namespace vt {

inline std::string TrimBlanks(std::string_view s, std::string_view blanks = " \t\r") {
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(blanks);
  return std::string(s.substr(first, last - first + 1));
}

}  // namespace vt
