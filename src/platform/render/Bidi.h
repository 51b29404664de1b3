#pragma once
// Text that mixes right-to-left scripts (Arabic, Hebrew) with left-to-right
// words and numbers, laid out by the Unicode bidirectional algorithm (FriBidi,
// in the backends). A paragraph is broken into lines first, in reading order;
// then each line is cut into runs of one direction and the runs are put in the
// order they stand on screen. Each run keeps its characters in reading order:
// the shaper draws a right-to-left run from the right (mirroring its brackets).
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/render/RenderTypes.h"  // TextDirection

namespace vt {

// Whether a paragraph reads right to left: its first strong letter is
// Arabic or Hebrew (digits and signs do not count; none at all reads left to right).
bool ParagraphReadsRightToLeft(std::string_view utf8);

// True when `direction` (Auto resolved on `utf8`) reads right to left.
bool ReadsRightToLeft(std::string_view utf8, TextDirection direction);

struct BidiRun {
  std::size_t begin = 0;  // byte range in the line, in reading order
  std::size_t end = 0;
  bool rightToLeft = false;
};

// The line [lineBegin, lineEnd) of a paragraph that reads
// `paragraphRightToLeft`, as runs of one direction from the left edge to the
// right, in byte ranges of the paragraph. The directions are worked out on
// the whole paragraph (a comma between two Latin words on two lines is
// Latin), then the line is put in order; blanks at its end take the
// paragraph's direction. Empty for an empty line.
std::vector<BidiRun> VisualRuns(std::string_view paragraph, std::size_t lineBegin, std::size_t lineEnd,
                                bool paragraphRightToLeft);
// A paragraph of one line.
std::vector<BidiRun> VisualRuns(std::string_view line, bool paragraphRightToLeft);

}  // namespace vt
