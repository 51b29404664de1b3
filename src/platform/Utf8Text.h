#pragma once
// The game's one UTF-8 reader. Texts that come from the system as bytes (file
// names, tags) may not be UTF-8: a check, the form to show (each malformed
// byte as U+FFFD), and a lossless escape for storing the bytes in text that
// must be UTF-8. Decoding reads every byte that is not part of a well-formed
// sequence as one U+FFFD of its own, so drawing, measuring and editing a text
// all count the same characters.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

// Length of the well-formed sequence at s[i]; 0 when the byte there starts
// none (or i is past the end).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i);

// The code point at s[i], moving i past it: U+FFFD and one byte for a byte
// that starts no well-formed sequence. i must be inside the text.
char32_t DecodeCodePoint(std::string_view s, std::size_t& i);

std::u32string DecodeUtf8(std::string_view utf8);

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
