#include "music/OwnSongTags.h"

#include "platform/Utf8Text.h"
#include "platform/audio/SongTags.h"

namespace vt {
namespace {

// U+0080..U+009F, as UTF-8 (C2 80 .. C2 9F).
bool IsC1Control(std::string_view text, std::size_t at) {
  return at + 1 < text.size() && static_cast<unsigned char>(text[at]) == 0xC2 &&
         static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

}  // namespace

std::string CleanTagText(std::string_view text) {
  const std::string showable = ShowableUtf8(text);
  std::string out;
  out.reserve(showable.size());
  for (std::size_t i = 0; i < showable.size(); ++i) {
    const auto byte = static_cast<unsigned char>(showable[i]);
    if (byte < 0x20 || byte == 0x7F) {
      out.push_back(' ');
    } else if (IsC1Control(showable, i)) {
      out.push_back(' ');
      ++i;
    } else {
      out.push_back(showable[i]);
    }
  }
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string FileNameOfPath(const std::string& path) {
  auto lastPiece = [&](char separator) -> std::string {
    const auto at = path.rfind(separator);
    return at == std::string::npos ? std::string() : path.substr(at + 1);
  };
  if (path.find('/') != std::string::npos) return lastPiece('/');
  if (path.find('\\') != std::string::npos) return lastPiece('\\');
  return path;
}

std::string FileTitleOfPath(const std::string& path) {
  const std::string name = FileNameOfPath(path);
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return name;
  return name.substr(0, dot);
}

OwnSongFacts ReadOwnSongFacts(const std::string& path) {
  OwnSongFacts facts;
  if (const std::optional<SongTags> tags = ReadSongTags(path)) {
    facts.title = CleanTagText(tags->title);
    facts.artist = CleanTagText(tags->artist);
    facts.album = CleanTagText(tags->album);
    facts.lengthMs = tags->lengthMs > 0 ? tags->lengthMs : 0;
  }
  if (facts.title.empty()) facts.title = CleanTagText(FileTitleOfPath(path));
  return facts;
}

}  // namespace vt
