#pragma once
// What a log line must not carry: the password of an address with
// credentials ("https://user:secret@host/" is logged as
// "https://user:***@host/"), and raw control bytes, which a terminal would
// obey (shown as \xNN; tabs stay).
#include <string>
#include <string_view>

namespace vt {

std::string RedactLogLine(std::string_view line);

// `text` with its control bytes (C0, DEL, and C1 as UTF-8 encodes them)
// shown as \xNN, tabs kept: what the log does to every line, for any text
// from outside (a file name) printed to a terminal.
std::string EscapeControlBytes(std::string_view text);

}  // namespace vt
