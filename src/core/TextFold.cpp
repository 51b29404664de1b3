#include "core/TextFold.h"

#include <algorithm>
#include <cstdint>

#include "core/TextFoldTable.h"

namespace vt {
namespace {

// The code point starting at `at`, or none (-1) for a malformed sequence;
// `at` moves past what was read.
std::int32_t NextCodePoint(std::string_view s, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(s[at++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  std::int32_t cp = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return -1;
  }
  for (int i = 0; i < extra; ++i) {
    if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (static_cast<unsigned char>(s[at++]) & 0x3F);
  }
  static constexpr std::int32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

void Append(std::string& out, std::int32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::int32_t Fold(std::int32_t cp) {
  if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp - 'A' + 'a' : cp;
  if (cp > 0xFFFF) return cp;
  const TextFoldPair* end = kTextFoldPairs + kTextFoldPairCount;
  const TextFoldPair* it = std::lower_bound(kTextFoldPairs, end, cp,
                                            [](const TextFoldPair& p, std::int32_t v) { return p.from < v; });
  return it != end && it->from == cp ? it->to : cp;
}

}  // namespace

std::string FoldForSearch(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::int32_t cp = NextCodePoint(utf8, at);
    if (cp < 0) continue;
    const std::int32_t folded = Fold(cp);
    if (folded != 0) Append(out, folded);
  }
  return out;
}

bool FoldedMatches(std::string_view text, std::string_view query) {
  std::size_t at = 0;
  while (at < query.size()) {
    const std::size_t start = query.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    std::size_t stop = query.find(' ', start);
    if (stop == std::string_view::npos) stop = query.size();
    if (text.find(query.substr(start, stop - start)) == std::string_view::npos) return false;
    at = stop;
  }
  return true;
}

}  // namespace vt
