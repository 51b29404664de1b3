#include "ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/Utf8Text.h"
#include "platform/render/Bidi.h"
#include "ui/Utf8.h"

namespace vt {
namespace {

struct NamedColor {
  const char* name;
  Color color;
};
constexpr NamedColor kNamed[] = {
    {"white", {255, 255, 255, 255}},  {"black", {0, 0, 0, 255}},       {"red", {255, 0, 0, 255}},
    {"green", {0, 255, 0, 255}},      {"blue", {0, 0, 255, 255}},      {"yellow", {255, 235, 4, 255}},
    {"cyan", {0, 255, 255, 255}},     {"magenta", {255, 0, 255, 255}}, {"orange", {255, 128, 0, 255}},
    {"purple", {160, 32, 240, 255}},  {"grey", {128, 128, 128, 255}},  {"gray", {128, 128, 128, 255}},
    {"lightblue", {173, 216, 230, 255}},
};

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Chinese and Japanese break between any two characters (Korean, like the
// Latin scripts, at blanks).
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Marks that never start a line (closing brackets, stops, the long-vowel
// mark, small kana) and that never end one (opening brackets).
bool NeverStartsALine(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"、。，．・：；？！）」』】〕〉》〙〗｝］｠ーゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々〻"
      U"),.!?:;%]}";
  return kClosing.find(c) != std::u32string_view::npos;
}
bool NeverEndsALine(char32_t c) {
  static constexpr std::u32string_view kOpening = U"「『（【〔〈《〘〖｛［｟([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// A word (text between blanks) cut where a line may break inside it:
// between two characters when either is Chinese or Japanese, unless the
// second may not start a line or the first may not end one.
std::vector<std::string> UnbreakableUnits(const std::string& word) {
  std::vector<std::string> units;
  std::size_t start = 0;
  char32_t before = 0;
  for (std::size_t i = 0; i < word.size();) {
    const std::size_t at = i;
    const char32_t c = DecodeCodePoint(word, i);
    if (at > 0 && (BreaksAnywhere(before) || BreaksAnywhere(c)) && !NeverStartsALine(c) && !NeverEndsALine(before)) {
      units.push_back(word.substr(start, at - start));
      start = at;
    }
    before = c;
  }
  units.push_back(word.substr(start));
  return units;
}

// A line's pieces, in reading order, cut where the direction changes and put
// in screen order. A run that reads right to left shows its pieces from the right.
void ReorderLine(RichLine& line, std::string_view paragraph, std::size_t lineStart, bool paragraphRightToLeft,
                 const MeasureFn& measure) {
  line.rightToLeft = paragraphRightToLeft;
  std::string text;
  std::vector<std::size_t> starts;
  for (const RichPiece& p : line.pieces) {
    starts.push_back(text.size());
    text += p.text;
  }
  // The line as it stands in its paragraph; the runs' offsets are made the line's own.
  std::vector<BidiRun> runs;
  if (lineStart <= paragraph.size() && paragraph.substr(lineStart, text.size()) == text) {
    runs = VisualRuns(paragraph, lineStart, lineStart + text.size(), paragraphRightToLeft);
    for (BidiRun& r : runs) {
      r.begin -= lineStart;
      r.end -= lineStart;
    }
  } else {
    runs = VisualRuns(text, paragraphRightToLeft);
  }
  const TextDirection only = paragraphRightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
  if (runs.size() <= 1 && (line.pieces.size() <= 1 || !paragraphRightToLeft)) {
    for (RichPiece& p : line.pieces) p.direction = only;
    return;
  }
  std::vector<RichPiece> shown;
  float x = 0;
  for (const BidiRun& run : runs) {
    std::vector<RichPiece> parts;
    for (std::size_t k = 0; k < line.pieces.size(); ++k) {
      const std::size_t begin = std::max(run.begin, starts[k]);
      const std::size_t end = std::min(run.end, starts[k] + line.pieces[k].text.size());
      if (begin >= end) continue;
      RichPiece part = line.pieces[k];
      part.text = text.substr(begin, end - begin);
      part.width = part.text.size() == line.pieces[k].text.size() ? part.width : measure(part.text, part.bold);
      part.direction = run.rightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
      parts.push_back(std::move(part));
    }
    if (run.rightToLeft) std::reverse(parts.begin(), parts.end());
    for (RichPiece& part : parts) {
      part.x = x;
      x += part.width;
      shown.push_back(std::move(part));
    }
  }
  line.pieces = std::move(shown);
  line.width = x;
}

}  // namespace

std::optional<Color> ParseColorName(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (v.empty()) return std::nullopt;
  if (v[0] == '#') {
    std::string_view h = v.substr(1);
    for (char c : h)
      if (Hex(c) < 0) return std::nullopt;
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(Hex(h[i]) * 16 + Hex(h[i + 1])); };
    auto nib = [&](std::size_t i) { return static_cast<std::uint8_t>(Hex(h[i]) * 17); };
    if (h.size() == 3) return Color{nib(0), nib(1), nib(2), 255};
    if (h.size() == 4) return Color{nib(0), nib(1), nib(2), nib(3)};
    if (h.size() == 6) return Color{byte(0), byte(2), byte(4), 255};
    if (h.size() == 8) return Color{byte(0), byte(2), byte(4), byte(6)};
    return std::nullopt;
  }
  const std::string name = Lower(v);
  for (const NamedColor& n : kNamed)
    if (name == n.name) return n.color;
  return std::nullopt;
}

std::vector<RichRun> ParseRichText(std::string_view text, Color base, bool baseBold) {
  std::vector<RichRun> runs;
  std::vector<Color> colors{base};
  int boldDepth = baseBold ? 1 : 0;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    if (!runs.empty() && runs.back().color == colors.back() && runs.back().bold == (boldDepth > 0))
      runs.back().text += current;
    else
      runs.push_back({current, colors.back(), boldDepth > 0});
    current.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        const std::string lower = Lower(tag);
        bool handled = true;
        if (lower.rfind("color=", 0) == 0) {
          if (auto c = ParseColorName(tag.substr(6))) {
            flush();
            colors.push_back(*c);
          } else {
            handled = false;
          }
        } else if (lower == "/color" && colors.size() > 1) {
          flush();
          colors.pop_back();
        } else if (lower == "b") {
          flush();
          ++boldDepth;
        } else if (lower == "/b" && boldDepth > (baseBold ? 1 : 0)) {
          flush();
          --boldDepth;
        } else {
          handled = false;
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    current.push_back(text[i]);
    ++i;
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const RichRun& r : ParseRichText(text, Color{})) out += r.text;
  return out;
}

std::vector<RichLine> LayoutRichText(const std::vector<RichRun>& runs, float maxWidth,
                                     const MeasureFn& measure) {
  std::vector<RichLine> lines(1);
  // The paragraphs (the text between two "\n") and whether each reads right
  // to left; a line is put in order within its paragraph, where `lineStart`
  // (a byte offset of the whole text) says it begins.
  std::string all;
  for (const RichRun& run : runs) all += run.text;
  struct Paragraph {
    std::size_t begin, end;
    bool rightToLeft;
  };
  std::vector<Paragraph> paragraphs;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(all.find('\n', start), all.size());
    paragraphs.push_back({start, end, ParagraphReadsRightToLeft(std::string_view(all).substr(start, end - start))});
    if (end == all.size()) break;
    start = end + 1;
  }
  std::size_t paragraph = 0;
  std::size_t lineStart = 0;
  float x = 0;
  auto place = [&](const std::string& t, const RichRun& run, std::size_t at) {
    const float w = measure(t, run.bold);
    RichLine& line = lines.back();
    if (line.pieces.empty()) lineStart = at;
    if (!line.pieces.empty() && line.pieces.back().color == run.color && line.pieces.back().bold == run.bold) {
      RichPiece& p = line.pieces.back();
      p.text += t;
      p.width += w;
    } else {
      line.pieces.push_back({t, run.color, run.bold, x, w});
    }
    x += w;
  };
  auto finishLine = [&] {
    RichLine& line = lines.back();
    // Blanks at the end of a wrapped line take no room.
    while (!line.pieces.empty()) {
      RichPiece& p = line.pieces.back();
      std::size_t end = p.text.find_last_not_of(' ');
      if (end == std::string::npos) {
        line.pieces.pop_back();
        continue;
      }
      if (end + 1 < p.text.size()) {
        p.text.resize(end + 1);
        p.width = measure(p.text, p.bold);
      }
      break;
    }
    line.width = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().width;
    const Paragraph& par = paragraphs[paragraph];
    ReorderLine(line, std::string_view(all).substr(par.begin, par.end - par.begin), lineStart - par.begin,
                par.rightToLeft, measure);
    lines.emplace_back();
    x = 0;
  };
  const bool wrap = maxWidth > 0;
  std::size_t runStart = 0;  // the run's offset in the whole text
  for (const RichRun& run : runs) {
    std::size_t i = 0;
    const std::string& s = run.text;
    while (i < s.size()) {
      if (s[i] == '\n') {
        finishLine();
        ++paragraph;
        ++i;
        continue;
      }
      if (s[i] == ' ') {
        if (!lines.back().pieces.empty() || !wrap) place(" ", run, runStart + i);
        ++i;
        continue;
      }
      const std::size_t wordStart = i;
      std::size_t end = s.find_first_of(" \n", i);
      if (end == std::string::npos) end = s.size();
      std::string word = s.substr(i, end - i);
      i = end;
      if (!wrap) {
        place(word, run, runStart + wordStart);
        continue;
      }
      std::size_t unitAt = runStart + wordStart;
      for (const std::string& unit : UnbreakableUnits(word)) {
        const float w = measure(unit, run.bold);
        if (x + w > maxWidth && !lines.back().pieces.empty()) finishLine();
        if (w <= maxWidth) {
          place(unit, run, unitAt);
          unitAt += unit.size();
          continue;
        }
        // Too wide for any line: break it between characters.
        std::size_t start = 0;
        while (start < unit.size()) {
          std::size_t cut = utf8::Next(unit, start);
          while (cut < unit.size()) {
            std::size_t next = utf8::Next(unit, cut);
            if (x + measure(std::string_view(unit).substr(start, next - start), run.bold) > maxWidth) break;
            cut = next;
          }
          place(unit.substr(start, cut - start), run, unitAt + start);
          start = cut;
          if (start < unit.size()) finishLine();
        }
        unitAt += unit.size();
      }
    }
    runStart += s.size();
  }
  finishLine();
  lines.pop_back();
  return lines;
}

}  // namespace vt
