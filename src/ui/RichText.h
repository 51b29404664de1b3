#pragma once
// Rich-text colour tags as the game's texts use them ("<color=white>..</color>",
// "<color=#ff0000>..</color>", also #rgb and #rrggbbaa, and <b>..</b>), and the
// line layout of such a text inside a width. Tags nest; a closing tag without
// its opening one, an unknown tag or a colour that does not parse stays in the
// text as written, so a message never loses characters.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace vt {

struct RichRun {
  std::string text;
  Color color;
  bool bold = false;
};

// Named colours ("white", "red", "cyan", ...) and #rgb / #rrggbb / #rrggbbaa.
std::optional<Color> ParseColorName(std::string_view value);

// Runs of the text with their colours; `base` is the colour outside any tag.
std::vector<RichRun> ParseRichText(std::string_view text, Color base, bool baseBold = false);

// The text without its tags.
std::string StripRichText(std::string_view text);

struct RichPiece {
  std::string text;
  Color color;
  bool bold = false;
  float x = 0;  // from the line's left edge
  float width = 0;
  // Which way the piece reads when drawn: each piece is one run of one
  // direction, and the pieces stand in screen order from the left.
  TextDirection direction = TextDirection::LeftToRight;
};

struct RichLine {
  std::vector<RichPiece> pieces;
  float width = 0;
  bool rightToLeft = false;  // the line's paragraph reads right to left
};

// Width of a text drawn plain or bold.
using MeasureFn = std::function<float(std::string_view text, bool bold)>;

// Breaks at blanks and at "\n", and between the characters of Chinese and
// Japanese (never before a closing mark such as "。" or "」", never after an
// opening one); a word wider than maxWidth is broken between characters.
// maxWidth <= 0 never wraps. Lines are broken in reading order, then each
// line's pieces are put in screen order by the bidirectional layout, in the
// direction of its paragraph (the text between two "\n").
std::vector<RichLine> LayoutRichText(const std::vector<RichRun>& runs, float maxWidth,
                                     const MeasureFn& measure);

}  // namespace vt
