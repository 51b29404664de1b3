#pragma once
// Kind of a node in flight: a plain node, the head of a long node, or one bead
// of a long node's trail.
namespace vt {

enum class NodeType { Normal = 0, Long = 1, Trail = 2 };

}  // namespace vt
