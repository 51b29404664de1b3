// `vantorel prefs`: read and change the player's settings store from a shell.
//   prefs get KEY                         prints the value; exit 1 when absent
//   prefs set KEY int|float|string VALUE  stores and saves; exit 2 on a bad type or value
//   prefs dump                            every key as JSON: {"key": {"type": ..., "value": ...}}
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "platform/KeyValueStore.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

std::string FloatText(float value) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string ValueText(const PrefsValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) return FloatText(*f);
  return std::get<std::string>(value);
}

// Parses the whole text as a value of `type`; on failure `error` says why.
std::optional<PrefsValue> ParseValue(PrefsType type, const std::string& text, std::string& error) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (type == PrefsType::String) return PrefsValue(text);
  if (type == PrefsType::Int) {
    std::int32_t value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc::result_out_of_range) {
      error = "\"" + text + "\" is out of range for a 32-bit int (-2147483648 to 2147483647)";
      return std::nullopt;
    }
    if (ec != std::errc() || ptr != end || text.empty()) {
      error = "\"" + text + "\" is not a whole decimal number";
      return std::nullopt;
    }
    return PrefsValue(value);
  }
  float value = 0.0f;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec == std::errc::result_out_of_range) {
    error = "\"" + text + "\" is out of range for a 32-bit float";
    return std::nullopt;
  }
  if (ec != std::errc() || ptr != end || text.empty()) {
    error = "\"" + text + "\" is not a decimal number";
    return std::nullopt;
  }
  return PrefsValue(value);
}

nlohmann::json JsonValue(const PrefsValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  if (const auto* f = std::get_if<float>(&value)) {
    if (!std::isfinite(*f)) return nullptr;
    // Through the shortest float text, so 0.1f prints as 0.1, not 0.10000000149011612.
    return std::strtod(FloatText(*f).c_str(), nullptr);
  }
  return std::get<std::string>(value);
}

struct PrefsOptions {
  std::string key;
  std::string type;
  std::string value;
};

// A store file that exists but could not be opened holds values this process
// cannot see: saying "no value is stored" would be wrong.
bool ReportUnopenedStore(const KeyValueStore& store) {
  if (store.IsPersistent() || store.IsReadOnly() || store.Path().empty()) return false;
  PrintCommandError("prefs", "the settings store " + store.Path().string() + " cannot be opened, so its values cannot be read",
                    "vantorel.log says why");
  return true;
}

int RunGet(const PrefsOptions& options) {
  KeyValueStore& store = PlayerPrefs::Store();
  auto value = store.Get(options.key);
  if (!value) {
    if (!ReportUnopenedStore(store))
      PrintCommandError("prefs get", "no value is stored under key \"" + options.key + "\"",
                        "`vantorel prefs dump` lists the stored keys");
    return 1;
  }
  // Written whole: a stored string may hold NUL bytes.
  const std::string text = ValueText(*value) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

int RunSet(const PrefsOptions& options) {
  auto type = ParsePrefsType(options.type);
  if (!type) {
    return UsageError("prefs set", "unknown type \"" + options.type + "\"", "use int, float or string");
  }
  std::string error;
  auto value = ParseValue(*type, options.value, error);
  if (!value) {
    return UsageError("prefs set", "cannot store key \"" + options.key + "\" as " + options.type + ": " + error,
                      "give a value of that type");
  }
  KeyValueStore& store = PlayerPrefs::Store();
  store.Set(options.key, std::move(*value));
  if (!store.Save()) {
    return CommandFailure("prefs set", "could not save the settings store " + store.Path().string(),
                          "check that the data folder is writable and has space");
  }
  return 0;
}

int RunDump() {
  if (ReportUnopenedStore(PlayerPrefs::Store())) return 1;
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : PlayerPrefs::Store().Values())
    out[key] = {{"type", std::string(PrefsTypeName(TypeOf(value)))}, {"value", JsonValue(value)}};
  std::printf("%s\n", out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
  return 0;
}

const CommandRegistration reg{Command{
    "prefs",
    "Read or change the settings store (DATA_DIR/settings.db)",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto options = std::make_shared<PrefsOptions>();
      sub.require_subcommand(1);
      CLI::App* get = sub.add_subcommand("get", "Print the value stored under KEY (exit 1 when absent)");
      get->add_option("KEY", options->key, "Stored key")->required();
      CLI::App* set = sub.add_subcommand("set", "Store VALUE under KEY with the given type and save");
      set->add_option("KEY", options->key, "Stored key")->required();
      set->add_option("TYPE", options->type, "int, float or string")->required();
      set->add_option("VALUE", options->value, "Value, parsed whole as TYPE")->required();
      CLI::App* dump = sub.add_subcommand("dump", "Print every stored key as JSON: {key: {type, value}}");
      return [options, get, set, dump]() -> int {
        int rc = 0;
        if (get->parsed()) rc = RunGet(*options);
        else if (set->parsed()) rc = RunSet(*options);
        else if (dump->parsed()) rc = RunDump();
        PlayerPrefs::Close();
        return rc;
      };
    },
    false, false}};

}  // namespace
}  // namespace vt
