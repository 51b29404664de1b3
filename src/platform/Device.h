#pragma once
// Facts about the device the game runs on.
#include <string>
#include <string_view>

namespace vt {

// The system language as one English word or compound ("German", "Vietnamese",
// "ChineseTraditional"), read from the locale (LC_ALL, else LC_MESSAGES, else
// LANG). "Unknown" when the locale names no language we know (or is "C").
std::string SystemLanguageName();

// The same mapping for one locale text: "de_DE.UTF-8" -> "German",
// "zh_TW" -> "ChineseTraditional", "pt-BR" -> "Portuguese".
std::string LanguageNameFromLocale(std::string_view locale);

}  // namespace vt
