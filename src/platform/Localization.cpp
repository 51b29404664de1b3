/*
 * Keeps the current language and the table of scene texts, and looks texts up in that language.
 * Names from outside, whether stored or requested, go through Match, which resolves them to an
 * enabled entry of the language list, so current_ takes that entry's own name rather than an
 * alias. A change made through SetCurrentLanguage is written to the attached storage first and
 * then told to the listeners. Translate reads current_ at each call, so texts fetched earlier must
 * be fetched again after a change.
 */
#include "platform/Localization.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace vt {

namespace {

// Remembers the choice for the run only; used until the settings store is attached.
class MemoryLanguageStorage final : public LanguageStorage {
 public:
  std::string ReadLanguage() override { return value_; }
  void WriteLanguage(const std::string& name) override { value_ = name; }

 private:
  // Empty until the first write, which ReadStoredChoice takes as no choice made.
  std::string value_;
};

class PrefsLanguageStorage final : public LanguageStorage {
 public:
  std::string ReadLanguage() override {
    return PlayerPrefs::GetString(Localization::CURRENT_LANGUAGE_KEY);
  }
  // Saves at once, so the choice does not wait for some later Save.
  void WriteLanguage(const std::string& name) override {
    PlayerPrefs::SetString(Localization::CURRENT_LANGUAGE_KEY, name);
    PlayerPrefs::Save();
  }
};

}  // namespace

std::unique_ptr<LanguageStorage> MakePrefsLanguageStorage() {
  return std::make_unique<PrefsLanguageStorage>();
}

const std::vector<LanguageInfo>& DefaultLanguageList() {
  // Names are those the message table selects slots by; system names are the
  // platform's language enumeration spellings and the ISO codes a desktop
  // locale reports. "Portuguese2" and "SpanishLatin" are reached from the
  // settings screen only.
  static const std::vector<LanguageInfo> list = {
      {"English", "English", {"English", "en"}},
      {"Vietnamese", "Tiếng Việt", {"Vietnamese", "vi"}},
      {"ara", "العربية", {"Arabic", "ar"}},
      {"Chinese (Simplified)", "简体中文", {"Chinese", "ChineseSimplified", "zh", "zh-CN", "zh-Hans", "zh_CN"}},
      {"Chinese (Traditional)", "繁體中文",
       {"ChineseTraditional", "zh-TW", "zh-HK", "zh-MO", "zh-Hant", "zh_TW", "zh_HK"}},
      {"German", "Deutsch", {"German", "de"}},
      {"Hindi", "हिन्दी", {"Hindi", "hi"}},
      {"Japanese", "日本語", {"Japanese", "ja"}},
      {"Korean", "한국어", {"Korean", "ko"}},
      {"Malay", "Bahasa Melayu", {"Malay", "ms"}},
      {"French", "Français", {"French", "fr"}},
      {"Portuguese", "Português (Brasil)", {"Portuguese", "pt"}},
      {"Portuguese2", "Português (Portugal)", {}},
      {"Russian", "Русский", {"Russian", "ru"}},
      {"SpanishLatin", "Español (Latinoamérica)", {}},
      {"Spanish", "Español (España)", {"Spanish", "es"}},
      {"Thai", "ไทย", {"Thai", "th"}},
  };
  return list;
}

// Cuts a region off in either of two spellings: "Spanish (Mexico)" gives "Spanish", and "pt-BR"
// gives "pt". A name with neither comes back unchanged, which Match uses to tell that there is
// nothing more to try. The result is a view into the argument and lives no longer than its text.
std::string_view WithoutRegion(std::string_view name) {
  if (const auto paren = name.find(" ("); paren != std::string_view::npos && name.ends_with(')')) {
    return name.substr(0, paren);
  }
  // Requiring sep > 0 keeps a name that starts with a separator whole instead of reducing it to an
  // empty one.
  if (const auto sep = name.find_first_of("-_"); sep != std::string_view::npos && sep > 0) {
    return name.substr(0, sep);
  }
  return name;
}

Localization::Localization(std::vector<LanguageInfo> languages,
                           std::unique_ptr<LanguageStorage> storage)
    : languages_(std::move(languages)) {
  AttachStorage(storage ? std::move(storage) : std::make_unique<MemoryLanguageStorage>());
}

// Built on the first call, which also reads the stored choice through PlayerPrefs at that moment.
Localization& Localization::GetInstance() {
  static Localization instance(DefaultLanguageList(), MakePrefsLanguageStorage());
  return instance;
}

// Replaces the storage and takes over the choice it holds. A null storage becomes one in memory,
// so storage_ can be used elsewhere without a check. Listeners are not called, and the current
// choice is not copied into the new storage.
void Localization::AttachStorage(std::unique_ptr<LanguageStorage> storage) {
  storage_ = storage ? std::move(storage) : std::make_unique<MemoryLanguageStorage>();
  ReadStoredChoice();
}

// An empty or unknown stored name leaves current_ as it was, and the stored text is not
// overwritten.
void Localization::ReadStoredChoice() {
  const std::string stored = storage_->ReadLanguage();
  if (stored.empty()) return;
  if (const auto* language = Match(stored)) {
    current_ = language->name;
  } else {
    LogWarning("Unknown stored language " + stored + ", keeping " + current_);
  }
}

// Tries the full name first and the name without its region second. The order matters: "zh-TW" is
// an alias of the traditional entry, while its base "zh" belongs to the simplified one. The
// pointer returned points into languages_; null means no enabled entry fits.
const LanguageInfo* Localization::Match(std::string_view name) const {
  auto exact = [this](std::string_view wanted) -> const LanguageInfo* {
    for (const auto& language : languages_) {
      // A disabled language is skipped with its aliases, so it can be neither chosen nor restored
      // from storage.
      if (!language.enabled) continue;
      if (language.name == wanted) return &language;
      for (const auto& alias : language.systemNames) {
        if (alias == wanted) return &language;
      }
    }
    return nullptr;
  };
  if (name.empty()) return nullptr;
  if (const auto* language = exact(name)) return language;
  const std::string_view base = WithoutRegion(name);
  // Without this check, a name that has no region would be searched for twice.
  if (base != name) return exact(base);
  return nullptr;
}

std::optional<std::string> Localization::FindLanguage(std::string_view name) const {
  if (const auto* language = Match(name)) return language->name;
  return std::nullopt;
}

bool Localization::SetCurrentLanguage(std::string_view name) {
  const auto* language = Match(name);
  if (!language) {
    LogWarning("Unknown language " + std::string(name));
    return false;
  }
  // Compares the resolved name, so asking for "vi" while "Vietnamese" is current succeeds without
  // a write or a call to the listeners.
  if (language->name == current_) return true;
  current_ = language->name;
  storage_->WriteLanguage(current_);
  // Copied so a listener may add or remove listeners while being told.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) listener(current_);
  return true;
}

// Compares only the list's own names, without aliases or region trimming. It does not go through
// Match, which skips disabled entries and so could not find one to enable again.
bool Localization::SetLanguageEnabled(std::string_view name, bool enabled) {
  for (auto& language : languages_) {
    if (language.name == name) {
      language.enabled = enabled;
      return true;
    }
  }
  LogWarning("Unknown language " + std::string(name));
  return false;
}

std::size_t Localization::AddChangeListener(ChangeListener listener) {
  // Ids count up and are not reused after a removal, so an old id cannot remove a newer listener.
  const std::size_t id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Localization::RemoveChangeListener(std::size_t id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Localization::SetSceneText(const std::string& key, const std::string& language,
                                std::string text) {
  // Creates the key's table when needed; a text already there for the same key and language is
  // replaced.
  sceneTexts_[key][language] = std::move(text);
}

bool Localization::LoadSceneTexts(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    LogWarning("Cannot open scene texts " + file.string());
    return false;
  }
  // The false argument turns exceptions off: a syntax error gives a discarded value, tested below.
  const auto json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    LogWarning("Malformed scene texts " + file.string());
    return false;
  }
  // A bad entry is skipped rather than failing the load, so true means the file was parsed as an
  // object, not that each text was taken. Texts add to those already loaded.
  for (const auto& [key, texts] : json.items()) {
    if (!texts.is_object()) {
      LogWarning("Scene text " + key + " is not a table of languages");
      continue;
    }
    for (const auto& [language, text] : texts.items()) {
      if (text.is_string()) SetSceneText(key, language, text.get<std::string>());
    }
  }
  return true;
}

// Falls back from the current language to DEFAULT_LANGUAGE, then to the key itself, so a caller
// gets the key to show when no text exists. An empty text that is present counts as found and does
// not fall back.
std::string Localization::Translate(std::string_view key) const {
  const auto entry = sceneTexts_.find(key);
  if (entry != sceneTexts_.end()) {
    if (auto text = entry->second.find(current_); text != entry->second.end()) return text->second;
    if (auto text = entry->second.find(DEFAULT_LANGUAGE); text != entry->second.end()) {
      return text->second;
    }
  }
  LogWarning("No scene text " + std::string(key));
  return std::string(key);
}

}  // namespace vt
