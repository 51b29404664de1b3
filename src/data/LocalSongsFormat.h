#pragma once
// The stored text of the own-song list: a compact JSON array of objects with
// the members "title", "url", "point", "star", written in that order. Strings
// are escaped as JSON requires and otherwise written as they are (non-Latin
// text included). Reading matches member names without regard to case,
// ignores other members and reads a missing (or null) member as empty text or 0;
// anything else that is not this format fails with a reason.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LocalItemInfo.h"

namespace vt {

std::string WriteLocalSongs(const std::vector<LocalItemInfo>& list);

// `error`, when given, receives why the text was refused.
std::optional<std::vector<LocalItemInfo>> ReadLocalSongs(std::string_view text,
                                                         std::string* error = nullptr);

}  // namespace vt
