#pragma once
// The stored text of the own-song list: a compact JSON array of objects with
// the members "title", "url", "point", "star", written in that order, then
// ours, each written only when it is set (so a list without them reads the
// same to an older game): "artist", "album", "length" (milliseconds) and
// "played" (the play order of the song's last play). Strings
// are escaped as JSON requires and otherwise written as they are (non-Latin
// text included). A file location is the bytes the system gave, which need not
// be UTF-8: such a record shows it in "url" with U+FFFD for each bad byte and
// keeps the bytes in one more member, "urlBytes" (percent-escaped, see
// EscapeBytes), which readers that do not know it ignore; a title that is not
// UTF-8 is stored with U+FFFD. Reading matches member names without regard to case,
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
