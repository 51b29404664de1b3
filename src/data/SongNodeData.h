#pragma once
// A parsed chart ("sign-node" text) with its read cursor.
//
// The text is a ","-separated list of entries, each `index` (a plain node) or
// `index:length` (a long node lasting `length` frames); both are decimal
// integers with optional surrounding white space and sign, and any further
// ":" parts are ignored. A piece that is not such an entry (an empty piece
// from a trailing ",", a word, a number out of range) is skipped with one
// warning line naming it; the rest of the chart still loads.
// Entries keep file order; the cursor starts at the first one and only moves
// forward.
#include <optional>
#include <string_view>
#include <vector>

#include "data/NodeData.h"

namespace vt {

class SongNodeData {
 public:
  // `source` names the chart in warnings ("song mode 12"); `warn` false parses
  // quietly (a chart already reported once).
  explicit SongNodeData(std::string_view text, std::string_view source = "chart", bool warn = true);

  int GetListNodeCount() const { return static_cast<int>(listNode.size()); }
  // The entry at the cursor, or none past the end.
  std::optional<NodeData> GetNextNode() const;
  void NextNode() { ++currIdNode; }

  std::vector<NodeData> listNode;
  int currIdNode = 0;
};

// Reads one decimal integer as the chart format allows it (white space around,
// optional sign, nothing else); none when the text is not exactly that or does
// not fit in 32 bits.
std::optional<int> ParseChartInt(std::string_view text);

}  // namespace vt
