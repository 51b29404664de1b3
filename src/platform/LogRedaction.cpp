#include "platform/LogRedaction.h"

#include <cctype>
#include <string>

namespace vt {
namespace {

// Where the authority of an address starting at `scheme` ends ("/", "?", "#",
// a blank or the line's end).
std::size_t AuthorityEnd(std::string_view line, std::size_t from) {
  std::size_t end = from;
  while (end < line.size()) {
    const char c = line[end];
    if (c == '/' || c == '?' || c == '#' || c == ' ' || c == '"' || c == '\'' || c == '\t') break;
    ++end;
  }
  return end;
}

std::string HidePasswords(std::string_view line) {
  std::string out;
  std::size_t done = 0;
  for (std::size_t at = line.find("://"); at != std::string_view::npos; at = line.find("://", at + 3)) {
    const std::size_t start = at + 3;
    const std::size_t end = AuthorityEnd(line, start);
    const std::size_t atSign = line.rfind('@', end == 0 ? 0 : end - 1);
    if (atSign == std::string_view::npos || atSign < start || atSign >= end) continue;
    const std::size_t colon = line.find(':', start);
    if (colon == std::string_view::npos || colon >= atSign) continue;
    out.append(line.substr(done, colon + 1 - done));
    out += "***";
    done = atSign;
  }
  out.append(line.substr(done));
  return out;
}

}  // namespace

std::string EscapeControlBytes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  static const char* hex = "0123456789abcdef";
  auto escape = [&out](unsigned char byte) {
    out += "\\x";
    out += hex[byte >> 4];
    out += hex[byte & 0xf];
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool c1 = byte == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9f;
    if (c1) {
      escape(byte);
      escape(static_cast<unsigned char>(text[++i]));
    } else if ((byte < 0x20 && byte != '\t') || byte == 0x7f) {
      escape(byte);
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string RedactLogLine(std::string_view line) { return EscapeControlBytes(HidePasswords(line)); }

}  // namespace vt
