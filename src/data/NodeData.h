#pragma once
// One entry of a song mode's chart: the analysis frame on which its node
// reaches the player, and for a long node its length in frames (0 when plain).
namespace vt {

struct NodeData {
  int index = 0;
  bool isLong = false;
  int timeBySongFrame = 0;

  bool operator==(const NodeData&) const = default;
};

}  // namespace vt
