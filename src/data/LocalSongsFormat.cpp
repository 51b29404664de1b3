#include "data/LocalSongsFormat.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace vt {

namespace {

using Json = nlohmann::ordered_json;

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

bool ReadString(const Json& value, std::string& out) {
  if (value.is_null()) {
    out.clear();
    return true;
  }
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

bool ReadInt(const Json& value, std::int32_t& out) {
  if (value.is_null()) {
    out = 0;
    return true;
  }
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
    out = static_cast<std::int32_t>(v);
    return true;
  }
  if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
      return false;
    }
    out = static_cast<std::int32_t>(v);
    return true;
  }
  return false;
}

bool ReadRecord(const Json& object, LocalItemInfo& item, std::string& why) {
  if (!object.is_object()) {
    why = "a record is not an object";
    return false;
  }
  for (const auto& [name, value] : object.items()) {
    bool ok = true;
    if (SameNameIgnoringCase(name, "title")) {
      ok = ReadString(value, item.title);
    } else if (SameNameIgnoringCase(name, "url")) {
      ok = ReadString(value, item.url);
    } else if (SameNameIgnoringCase(name, "point")) {
      ok = ReadInt(value, item.point);
    } else if (SameNameIgnoringCase(name, "star")) {
      ok = ReadInt(value, item.star);
    }
    if (!ok) {
      why = "member \"" + name + "\" has the wrong type: " + value.dump();
      return false;
    }
  }
  return true;
}

}  // namespace

std::string WriteLocalSongs(const std::vector<LocalItemInfo>& list) {
  Json array = Json::array();
  for (const auto& item : list) {
    Json object = Json::object();
    object["title"] = item.title;
    object["url"] = item.url;
    object["point"] = item.point;
    object["star"] = item.star;
    array.push_back(std::move(object));
  }
  try {
    return array.dump();
  } catch (const Json::type_error&) {
    // Bytes that are not UTF-8 cannot be JSON text: they are written as U+FFFD.
    LogWarning("Own-song record with text that is not UTF-8; stored with replacements");
    return array.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

std::optional<std::vector<LocalItemInfo>> ReadLocalSongs(std::string_view text, std::string* error) {
  std::string why;
  const auto fail = [&](std::string reason) -> std::optional<std::vector<LocalItemInfo>> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded()) return fail("not JSON");
  if (!json.is_array()) return fail("not a list of records");
  std::vector<LocalItemInfo> list;
  list.reserve(json.size());
  for (const auto& object : json) {
    LocalItemInfo item;
    if (!ReadRecord(object, item, why)) return fail(why);
    list.push_back(std::move(item));
  }
  return list;
}

}  // namespace vt
