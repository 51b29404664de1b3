#pragma once
// The localization component: the game's language list, the current language
// and the translations of the texts laid out in the scenes.
//
// A language has a name (what CurrentLanguage() returns and what the message
// table and the settings buttons compare against) and the system-language
// names a device may report for it ("Arabic" selects "ara"). HasLanguage and
// SetCurrentLanguage accept either, exactly, or with a region part dropped
// ("Portuguese (Brazil)", "en-US" style suffixes); disabled languages never match.
//
// The player's choice is stored by the component itself under CURRENT_LANGUAGE_KEY
// through a LanguageStorage (the settings store for GetInstance(); a component
// built without one keeps the choice in memory).
// With nothing stored the current language is "English".
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

struct LanguageInfo {
  std::string name;
  // The language's name in itself, for the settings screen's buttons.
  std::string nativeName;
  std::vector<std::string> systemNames;
  bool enabled = true;
};

// The 17 languages of the message table, in its slot order.
const std::vector<LanguageInfo>& DefaultLanguageList();

// Where the component keeps the player's choice (the key-value store in the game).
class LanguageStorage {
 public:
  virtual ~LanguageStorage() = default;
  // Empty text when nothing is stored.
  virtual std::string ReadLanguage() = 0;
  // Stores and flushes.
  virtual void WriteLanguage(const std::string& name) = 0;
};

// The game's settings store (PlayerPrefs) under Localization::CURRENT_LANGUAGE_KEY.
std::unique_ptr<LanguageStorage> MakePrefsLanguageStorage();

class Localization {
 public:
  // Our own stored key (not one of the inherited save keys): the name of the
  // language the player chose, or the first-start choice.
  static constexpr const char* CURRENT_LANGUAGE_KEY = "currentlanguage";
  static constexpr const char* DEFAULT_LANGUAGE = "English";

  explicit Localization(std::vector<LanguageInfo> languages = DefaultLanguageList(),
                        std::unique_ptr<LanguageStorage> storage = nullptr);

  // The game's component: the default language list over the settings store,
  // whose stored choice is read on the first call.
  static Localization& GetInstance();

  // Replaces the storage and re-reads the stored choice from it (a stored
  // name that is no longer a known language is ignored).
  void AttachStorage(std::unique_ptr<LanguageStorage> storage);

  const std::vector<LanguageInfo>& Languages() const { return languages_; }

  // The name of the enabled language that `name` selects, if any.
  std::optional<std::string> FindLanguage(std::string_view name) const;
  bool HasLanguage(std::string_view name) const { return FindLanguage(name).has_value(); }

  const std::string& CurrentLanguage() const { return current_; }

  // Makes the language `name` selects current, stores it and tells the
  // listeners (only when it changed). Unknown names: false, logged, no change.
  bool SetCurrentLanguage(std::string_view name);

  bool SetLanguageEnabled(std::string_view name, bool enabled);

  using ChangeListener = std::function<void(const std::string& language)>;
  std::size_t AddChangeListener(ChangeListener listener);
  void RemoveChangeListener(std::size_t id);

  // Scene texts: key -> language name -> text. Translate returns the current
  // language's text, else the English one, else the key itself (logged).
  void SetSceneText(const std::string& key, const std::string& language, std::string text);
  // Reads {"key": {"English": "...", "German": "..."}, ...}; false and logged when
  // the file is missing or malformed (texts loaded earlier stay).
  bool LoadSceneTexts(const std::filesystem::path& file);
  std::string Translate(std::string_view key) const;

 private:
  const LanguageInfo* Match(std::string_view name) const;
  void ReadStoredChoice();

  std::vector<LanguageInfo> languages_;
  std::unique_ptr<LanguageStorage> storage_;
  std::string current_ = DEFAULT_LANGUAGE;
  std::vector<std::pair<std::size_t, ChangeListener>> listeners_;
  std::size_t nextListenerId_ = 1;
  std::map<std::string, std::map<std::string, std::string>, std::less<>> sceneTexts_;
};

// Drops a trailing region part: "Portuguese (Brazil)" -> "Portuguese",
// "en-US" / "en_US" -> "en". Returns the name unchanged when it has none.
std::string_view WithoutRegion(std::string_view name);

}  // namespace vt
