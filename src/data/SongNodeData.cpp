#include "data/SongNodeData.h"

#include <cctype>
#include <charconv>
#include <string>

#include "platform/Log.h"

namespace vt {
namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Splits at every `sep`, keeping empty pieces.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace

std::optional<int> ParseChartInt(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

SongNodeData::SongNodeData(std::string_view text, std::string_view source, bool warn) {
  const std::vector<std::string_view> pieces = Split(text, ',');
  listNode.reserve(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::vector<std::string_view> parts = Split(pieces[i], ':');
    const std::optional<int> index = ParseChartInt(parts[0]);
    std::optional<int> length = 0;
    if (parts.size() >= 2) length = ParseChartInt(parts[1]);
    if (!index || !length) {
      if (warn) {
        LogWarning(std::string(source) + ": piece " + std::to_string(i + 1) + " \"" + std::string(pieces[i]) +
                   "\" is not a frame number; skipped");
      }
      continue;
    }
    listNode.push_back(NodeData{*index, parts.size() >= 2, *length});
  }
}

std::optional<NodeData> SongNodeData::GetNextNode() const {
  if (currIdNode < 0 || currIdNode >= GetListNodeCount()) return std::nullopt;
  return listNode[static_cast<std::size_t>(currIdNode)];
}

}  // namespace vt
