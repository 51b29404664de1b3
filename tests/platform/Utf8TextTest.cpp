/*
 * Checks, by one table of byte strings, the functions that test text for valid UTF-8, make it
 * showable and escape it reversibly. Each row goes through all of them, so the shown form may lose
 * bytes while the escaped form must give them back.
 */
#include "platform/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace vt {
namespace {

// The explicit size keeps bytes after a NUL, where a plain literal would be cut.
std::string Bytes(const char* text, std::size_t size) { return std::string(text, size); }

TEST(Utf8Text, MalformedBytesAreShownAsReplacementsAndEscapedLosslessly) {
  struct Case {
    const char* what;
    std::string bytes;
    bool utf8;
    std::string shown;
    std::string escaped;
  };
  // U+FFFD in UTF-8. One stands for each bad byte, so the cut pair E6 9B shows two.
  const std::string fffd = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"plain", "/music/a b.mp3", true, "/music/a b.mp3", "/music/a b.mp3"},
      {"percent sign", "100%.mp3", true, "100%.mp3", "100%25.mp3"},
      {"non-Latin", "\xE6\x9B\xB2 \xF0\x9F\x8E\xB5", true, "\xE6\x9B\xB2 \xF0\x9F\x8E\xB5",
       "\xE6\x9B\xB2 \xF0\x9F\x8E\xB5"},
      {"stray byte", "a\xFF" "b", false, "a" + fffd + "b", "a%FFb"},
      {"Latin-1", "caf\xE9", false, "caf" + fffd, "caf%E9"},
      {"cut sequence", "\xE6\x9B", false, fffd + fffd, "%E6%9B"},
      {"overlong slash", "\xC0\xAF", false, fffd + fffd, "%C0%AF"},
      {"surrogate", "\xED\xA0\x80", false, fffd + fffd + fffd, "%ED%A0%80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false, fffd + fffd + fffd + fffd, "%F4%90%80%80"},
      {"NUL kept", Bytes("a\0b", 3), true, Bytes("a\0b", 3), Bytes("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsUtf8(c.bytes), c.utf8);
    EXPECT_EQ(ShowableUtf8(c.bytes), c.shown);
    EXPECT_TRUE(IsUtf8(ShowableUtf8(c.bytes)));
    EXPECT_EQ(EscapeBytes(c.bytes), c.escaped);
    EXPECT_TRUE(IsUtf8(EscapeBytes(c.bytes)));
    // Works because a literal percent is itself escaped, as %25.
    EXPECT_EQ(UnescapeBytes(EscapeBytes(c.bytes)), c.bytes);
  }
  // Lone percent, one digit, a non-hex digit, and a percent where a digit belongs.
  for (const char* bad : {"%", "%F", "a%G0", "%%"}) EXPECT_FALSE(UnescapeBytes(bad)) << bad;
}

}  // namespace
}  // namespace vt
