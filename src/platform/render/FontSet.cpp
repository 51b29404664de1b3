/*
 * Builds the fallback list by looking for each candidate in the assets folder, then in its system
 * folders, and keeping the first file found. A candidate found nowhere is skipped, so the result
 * can be shorter than the chain, or empty, but its order stays.
 */
#include "platform/render/FontSet.h"

#include <filesystem>

#include "platform/DataDir.h"

namespace vt {

std::vector<FontFace> FindFontFallbacks(bool bold) {
  namespace fs = std::filesystem;
  struct Candidate {
    const char* file;
    std::vector<fs::path> systemDirs;
  };
  const std::vector<fs::path> dejavu = {"/usr/share/fonts/truetype/dejavu"};
  const std::vector<fs::path> noto = {"/usr/share/fonts/opentype/noto",
                                      "/usr/share/fonts/truetype/noto"};
  const Candidate chain[] = {
      {bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf", dejavu},
      {bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc", noto},
      // The scripts of the Hindi, Thai and Arabic language names and texts.
      {bold ? "NotoSansDevanagari-Bold.ttf" : "NotoSansDevanagari-Regular.ttf", noto},
      {bold ? "NotoSansThai-Bold.ttf" : "NotoSansThai-Regular.ttf", noto},
      {bold ? "NotoSansArabic-Bold.ttf" : "NotoSansArabic-Regular.ttf", noto},
  };
  std::vector<FontFace> faces;
  for (const Candidate& c : chain) {
    std::vector<fs::path> dirs = {AssetsDir() / "fonts"};
    dirs.insert(dirs.end(), c.systemDirs.begin(), c.systemDirs.end());
    for (const fs::path& dir : dirs) {
      // With an error code, a folder that cannot be read counts as not having the file instead of
      // throwing.
      std::error_code ec;
      fs::path file = dir / c.file;
      if (fs::is_regular_file(file, ec)) {
        // Face 0 is used for every file, the .ttc collections included.
        faces.push_back({file.string(), 0});
        break;
      }
    }
  }
  return faces;
}

}  // namespace vt
