#pragma once
// Texts that come from the system as bytes (file names, tags) and may not be
// UTF-8: a check, the form to show (each malformed byte as U+FFFD), and a
// lossless escape for storing the bytes in text that must be UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace vt {

// Well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsUtf8(std::string_view bytes);

// `bytes` with every byte that is not part of a well-formed sequence replaced
// by U+FFFD; unchanged when it is UTF-8.
std::string ShowableUtf8(std::string_view bytes);

// Percent-escapes '%' and every byte that is not part of a well-formed UTF-8
// sequence ("%FF"); the result is UTF-8, and UnescapeBytes gives `bytes` back.
std::string EscapeBytes(std::string_view bytes);
// None when `escaped` holds a '%' not followed by two hex digits.
std::optional<std::string> UnescapeBytes(std::string_view escaped);

}  // namespace vt
