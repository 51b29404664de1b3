// The bidirectional layout of Bidi.h, by FriBidi.
#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "platform/Utf8Text.h"
#include "platform/render/Bidi.h"

namespace vt {
namespace {

struct Decoded {
  std::vector<FriBidiChar> chars;
  std::vector<std::size_t> offsets;  // byte offset of each character, then the text's size
};

Decoded Decode(std::string_view utf8) {
  Decoded d;
  d.chars.reserve(utf8.size());
  d.offsets.reserve(utf8.size() + 1);
  for (std::size_t i = 0; i < utf8.size();) {
    d.offsets.push_back(i);
    d.chars.push_back(static_cast<FriBidiChar>(DecodeCodePoint(utf8, i)));
  }
  d.offsets.push_back(utf8.size());
  return d;
}

std::vector<FriBidiCharType> TypesOf(const Decoded& d) {
  std::vector<FriBidiCharType> types(d.chars.size());
  fribidi_get_bidi_types(d.chars.data(), static_cast<FriBidiStrIndex>(d.chars.size()), types.data());
  return types;
}

// Whether the text may hold a right-to-left letter: Hebrew, Arabic, Syriac,
// Thaana, NKo and the rest up to U+08FF (lead bytes D6 to DF, E0 A0 to E0 A3),
// their presentation forms (EF AC to EF BB) or a right-to-left letter past
// U+FFFF (F0), or a direction mark, embedding or isolate (U+200F, U+202A to
// U+202E, U+2066 to U+2069). Most texts hold none, and are known to read left to right
// without a look-up: the renderer asks on every draw.
bool MayHoldRightToLeft(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0xD6) continue;
    const auto at = [&](std::size_t k) { return i + k < utf8.size() ? static_cast<unsigned char>(utf8[i + k]) : 0; };
    const unsigned next = at(1), third = at(2);
    if (b <= 0xDF || b == 0xF0 || (b == 0xE0 && next >= 0xA0 && next <= 0xA3) ||
        (b == 0xEF && next >= 0xAC && next <= 0xBB))
      return true;
    if (b == 0xE2 && ((next == 0x80 && (third == 0x8F || (third >= 0xAA && third <= 0xAE))) ||
                      (next == 0x81 && third >= 0xA6 && third <= 0xA9)))
      return true;
  }
  return false;
}

}  // namespace

bool ParagraphReadsRightToLeft(std::string_view utf8) {
  if (!MayHoldRightToLeft(utf8)) return false;
  const Decoded d = Decode(utf8);
  if (d.chars.empty()) return false;
  const std::vector<FriBidiCharType> types = TypesOf(d);
  return fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size())) == FRIBIDI_PAR_RTL;
}

bool ReadsRightToLeft(std::string_view utf8, TextDirection direction) {
  if (direction == TextDirection::Auto) return ParagraphReadsRightToLeft(utf8);
  return direction == TextDirection::RightToLeft;
}

std::vector<BidiRun> VisualRuns(std::string_view line, bool paragraphRightToLeft) {
  return VisualRuns(line, 0, line.size(), paragraphRightToLeft);
}

std::vector<BidiRun> VisualRuns(std::string_view paragraph, std::size_t lineBegin, std::size_t lineEnd,
                                bool paragraphRightToLeft) {
  lineEnd = std::min(lineEnd, paragraph.size());
  if (lineBegin >= lineEnd) return {};
  if (!paragraphRightToLeft && !MayHoldRightToLeft(paragraph)) return {{lineBegin, lineEnd, false}};
  const Decoded d = Decode(paragraph);
  const auto n = static_cast<FriBidiStrIndex>(d.chars.size());
  // The line's characters: from the one at lineBegin to the last before lineEnd.
  const auto first = static_cast<FriBidiStrIndex>(
      std::lower_bound(d.offsets.begin(), d.offsets.end() - 1, lineBegin) - d.offsets.begin());
  const auto end = static_cast<FriBidiStrIndex>(
      std::lower_bound(d.offsets.begin(), d.offsets.end() - 1, lineEnd) - d.offsets.begin());
  if (first >= end) return {};
  const std::vector<FriBidiCharType> types = TypesOf(d);
  std::vector<FriBidiBracketType> brackets(d.chars.size());
  fribidi_get_bracket_types(d.chars.data(), n, types.data(), brackets.data());
  std::vector<FriBidiLevel> levels(d.chars.size());
  FriBidiParType base = paragraphRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  std::vector<FriBidiStrIndex> map(d.chars.size());
  for (FriBidiStrIndex i = 0; i < n; ++i) map[static_cast<std::size_t>(i)] = i;
  const bool laidOut =
      fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) != 0 &&
      fribidi_reorder_line(0, types.data(), end - first, first, base, levels.data(), nullptr, map.data()) != 0;
  if (!laidOut) return {{lineBegin, lineEnd, paragraphRightToLeft}};  // out of memory: one run, unordered

  // Neighbours on screen that are neighbours in reading order, at one level, form a run.
  std::vector<BidiRun> runs;
  std::size_t from = 0, to = 0;  // the run's characters in reading order
  FriBidiLevel level = 0;
  for (auto v = static_cast<std::size_t>(first); v < static_cast<std::size_t>(end); ++v) {
    const auto at = static_cast<std::size_t>(map[v]);
    const bool rtl = (levels[at] & 1) != 0;
    const bool continues = v > static_cast<std::size_t>(first) && levels[at] == level && (rtl ? at + 1 == from : at == to + 1);
    if (continues) {
      from = std::min(from, at);
      to = std::max(to, at);
      continue;
    }
    if (v > static_cast<std::size_t>(first)) runs.push_back({d.offsets[from], d.offsets[to + 1], (level & 1) != 0});
    from = to = at;
    level = levels[at];
  }
  runs.push_back({d.offsets[from], d.offsets[to + 1], (level & 1) != 0});
  return runs;
}

}  // namespace vt
