// `vantorel texts`: the game's message texts and languages, for checking translations.
//   texts                        every message key in the current language, as JSON {key: text}
//   texts --language NAME        the same in NAME (a language or system-language name);
//                                the stored choice is not changed
//   texts --key KEY              that key only, printed as plain text
//   texts --languages            the languages as JSON [{name, nativeName, systemNames, current}]
//   texts --set-language NAME    makes NAME the player's language and stores it
// Exit 2 for an unknown language or key.
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "core/PrefsKey.h"
#include "core/StringDictionary.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

struct TextsOptions {
  std::string language;
  std::string key;
  std::string setLanguage;
  bool languages = false;
};

std::string Dump(const nlohmann::json& json) {
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

int ListLanguages(const Localization& localization) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& language : localization.Languages()) {
    out.push_back({{"name", language.name},
                   {"nativeName", language.nativeName},
                   {"systemNames", language.systemNames},
                   {"current", language.name == localization.CurrentLanguage()}});
  }
  std::printf("%s\n", Dump(out).c_str());
  return 0;
}

int UnknownLanguage(const std::string& name) {
  return UsageError("texts", "the game has no language \"" + name + "\"", "`vantorel texts --languages` lists them");
}

int Run(const TextsOptions& options) {
  Localization& localization = Localization::GetInstance();
  if (!options.setLanguage.empty()) {
    if (!localization.SetCurrentLanguage(options.setLanguage)) {
      return UnknownLanguage(options.setLanguage);
    }
    // A language chosen here is the player's choice: the first start keeps
    // it instead of taking the system's language over it.
    PlayerPrefs::SetInt(PrefsKey::LANGUAGE_FIRST_SETUP, 0);
    PlayerPrefs::Save();
    std::printf("%s\n", localization.CurrentLanguage().c_str());
    return 0;
  }
  if (options.languages) return ListLanguages(localization);

  std::string language = localization.CurrentLanguage();
  if (!options.language.empty()) {
    const auto found = localization.FindLanguage(options.language);
    if (!found) {
      return UnknownLanguage(options.language);
    }
    language = *found;
  }
  if (!options.key.empty()) {
    for (const auto& entry : StringDictionary::Entries()) {
      if (entry.key == options.key) {
        std::printf("%s\n", StringDictionary::Get(entry.key, language).c_str());
        return 0;
      }
    }
    return UsageError("texts", "there is no message key \"" + options.key + "\"",
                      "`vantorel texts` prints every key with its text");
  }
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["STRING_051"] = std::string(StringDictionary::STRING_051);
  for (const auto& entry : StringDictionary::Entries()) {
    out[std::string(entry.key)] = StringDictionary::Get(entry.key, language);
  }
  std::printf("%s\n", out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
  return 0;
}

const CommandRegistration reg{Command{
    "texts",
    "Print the message texts in a language, or list and choose the game's languages",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto options = std::make_shared<TextsOptions>();
      sub.add_option("--language", options->language, "Read in this language (not stored)");
      sub.add_option("--key", options->key, "Print this message key only, as plain text");
      sub.add_flag("--languages", options->languages, "List the languages as JSON");
      sub.add_option("--set-language", options->setLanguage, "Make this the player's language");
      return [options]() -> int {
        const int rc = Run(*options);
        PlayerPrefs::Close();
        return rc;
      };
    },
    false, false}};

}  // namespace
}  // namespace vt
