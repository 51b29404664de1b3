/*
 * Turns the locale settings of the environment into an English language name. SystemLanguageName
 * picks the variable and hands its text to LanguageNameFromLocale, which trims it, splits language
 * from region, lowercases both and looks the language code up in a fixed table. Chinese is settled
 * before the table, since there the region decides the name.
 */
#include "platform/Device.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace vt {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string LanguageNameFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier], with "-" accepted for "_".
  std::string_view rest = locale.substr(0, locale.find_first_of(".@"));
  const auto sep = rest.find_first_of("_-");
  // With no separator, sep is npos and substr takes the whole text, so "C.UTF-8" becomes "c",
  // which the table lacks, giving "Unknown".
  const std::string language = Lower(rest.substr(0, sep));
  const std::string region = sep == std::string_view::npos ? "" : Lower(rest.substr(sep + 1));

  if (language == "zh") {
    // rfind with position 0 is a prefix test, so "zh-Hant-TW", whose region is "hant-tw", still
    // counts as traditional.
    const bool traditional = region == "tw" || region == "hk" || region == "mo" || region.rfind("hant", 0) == 0;
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  static const std::map<std::string, std::string> names = {
      {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
      {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
      {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
      {"el", "Greek"},     {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},
      {"is", "Icelandic"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
      {"ko", "Korean"},    {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"ms", "Malay"},      {"nb", "Norwegian"},
      {"nn", "Norwegian"}, {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
      {"ru", "Russian"},   {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"},
      {"sk", "Slovak"},    {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},
      {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
  };
  auto it = names.find(language);
  return it == names.end() ? "Unknown" : it->second;
}

std::string SystemLanguageName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides, even when it maps to "Unknown"; later ones are not
    // tried.
    if (value && *value) return LanguageNameFromLocale(value);
  }
  return "Unknown";
}

}  // namespace vt
