#include "ui/Utf8.h"

#include "platform/Utf8Text.h"

namespace vt::utf8 {
namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::size_t CodePointLength(std::string_view s, std::size_t i) {
  if (i >= s.size()) return 0;
  // The same characters the renderer draws: a byte of no well-formed sequence is one.
  const std::size_t n = Utf8SequenceLength(s, i);
  return n == 0 ? 1 : n;
}

std::size_t Next(std::string_view s, std::size_t i) {
  if (i >= s.size()) return s.size();
  return i + CodePointLength(s, i);
}

std::size_t Prev(std::string_view s, std::size_t i) {
  if (i == 0) return 0;
  if (i > s.size()) i = s.size();
  // Step back over up to three continuation bytes, then check that the lead
  // byte really spans up to i; otherwise the byte before i stands alone.
  std::size_t j = i - 1;
  for (int k = 0; k < 3 && j > 0 && IsContinuation(static_cast<unsigned char>(s[j])); ++k) --j;
  return j + CodePointLength(s, j) == i ? j : i - 1;
}

std::size_t CodePointCount(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i = Next(s, i)) ++n;
  return n;
}

std::string StripControl(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char ch : s) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) continue;
    out.push_back(ch);
  }
  return out;
}

}  // namespace vt::utf8
