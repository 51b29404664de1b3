#pragma once
// Where the game's fonts are: a fallback list tried glyph by glyph. DejaVu Sans
// covers Latin (Vietnamese included) and Cyrillic; Noto Sans CJK covers Hangul,
// kana and ideographs. Files under AssetsDir()/fonts win over the system ones.
#include <string>
#include <vector>

namespace vt {

struct FontFace {
  std::string path;
  int faceIndex = 0;  // face inside a .ttc collection
};

// The regular (or bold) faces that exist on this machine, in fallback order.
std::vector<FontFace> FindFontFallbacks(bool bold);

}  // namespace vt
