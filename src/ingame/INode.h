#pragma once
// What the spawner and the high-score check call on a node in flight. The
// pooled `Node` component implements it; tests use fakes.
#include "ingame/NodeType.h"

namespace vt {

class INode {
 public:
  virtual ~INode() = default;
  // Sends a node just taken from the pool on its way; `rank`, `strength` and
  // `scaleFrequence` are accepted and unused.
  virtual void Init(int index, int space, float speed, int idLane, float targetPosX, float targetPosY,
                    NodeType nodeType, bool curveNode, int rank, float strength, float scaleFrequence) = 0;
  // Shows the high-score marker on the node unless it already has one.
  virtual void BecomeHighscoreNode() = 0;
};

}  // namespace vt
