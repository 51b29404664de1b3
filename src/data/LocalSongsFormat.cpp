#include "data/LocalSongsFormat.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Utf8Text.h"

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

bool ReadInt64(const Json& value, std::int64_t& out) {
  if (value.is_null()) {
    out = 0;
    return true;
  }
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
    out = static_cast<std::int64_t>(v);
    return true;
  }
  if (!value.is_number_integer()) return false;
  out = value.get<std::int64_t>();
  return true;
}

bool ReadRecord(const Json& object, LocalItemInfo& item, std::string& why) {
  if (!object.is_object()) {
    why = "a record is not an object";
    return false;
  }
  std::optional<std::string> urlBytes;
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
    } else if (SameNameIgnoringCase(name, "artist")) {
      ok = ReadString(value, item.artist);
    } else if (SameNameIgnoringCase(name, "album")) {
      ok = ReadString(value, item.album);
    } else if (SameNameIgnoringCase(name, "length")) {
      ok = ReadInt(value, item.lengthMs);
    } else if (SameNameIgnoringCase(name, "played")) {
      ok = ReadInt64(value, item.played);
    } else if (SameNameIgnoringCase(name, "urlBytes")) {
      std::string escaped;
      ok = ReadString(value, escaped);
      if (ok) urlBytes = UnescapeBytes(escaped);
    }
    if (!ok) {
      why = "member \"" + name + "\" has the wrong type: " + value.dump();
      return false;
    }
  }
  if (urlBytes) item.url = std::move(*urlBytes);
  return true;
}

}  // namespace

std::string WriteLocalSongs(const std::vector<LocalItemInfo>& list) {
  Json array = Json::array();
  bool replaced = false;
  for (const auto& item : list) {
    const bool titleOk = IsUtf8(item.title);
    const bool urlOk = IsUtf8(item.url);
    const bool artistOk = IsUtf8(item.artist);
    const bool albumOk = IsUtf8(item.album);
    replaced = replaced || !titleOk || !urlOk || !artistOk || !albumOk;
    Json object = Json::object();
    object["title"] = titleOk ? item.title : ShowableUtf8(item.title);
    object["url"] = urlOk ? item.url : ShowableUtf8(item.url);
    object["point"] = item.point;
    object["star"] = item.star;
    if (!item.artist.empty()) object["artist"] = artistOk ? item.artist : ShowableUtf8(item.artist);
    if (!item.album.empty()) object["album"] = albumOk ? item.album : ShowableUtf8(item.album);
    if (item.lengthMs != 0) object["length"] = item.lengthMs;
    if (item.played != 0) object["played"] = item.played;
    if (!urlOk) object["urlBytes"] = EscapeBytes(item.url);
    array.push_back(std::move(object));
  }
  if (replaced) {
    LogWarning("Own-song record with text that is not UTF-8: its title is stored with replacements, its location "
               "as escaped bytes");
  }
  return array.dump(-1, ' ', false, Json::error_handler_t::replace);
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
