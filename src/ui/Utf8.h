#pragma once
// Byte offsets of UTF-8 code points, for editing texts by character: a byte
// that is not part of a well-formed sequence counts as one character of its
// own (as platform/Utf8Text decodes it), so editing never loops.
#include <cstddef>
#include <string>
#include <string_view>

namespace vt::utf8 {

// Length in bytes of the code point starting at s[i] (1 for a stray byte).
std::size_t CodePointLength(std::string_view s, std::size_t i);
// Offset of the code point after / before the one at `i` (clamped to the text).
std::size_t Next(std::string_view s, std::size_t i);
std::size_t Prev(std::string_view s, std::size_t i);
std::size_t CodePointCount(std::string_view s);
// The text without control characters (newlines and tabs included).
std::string StripControl(std::string_view s);

}  // namespace vt::utf8
