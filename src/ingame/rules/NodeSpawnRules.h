#pragma once
// The node spawner's rules without the scene: which lane each node goes to,
// where it is spawned and what it is initialised with, long-node trails.
//
// Lanes are an ordered row of anchor points; lane L/2 is the centre and the
// spawn lane of plain and long nodes. Picks alternate between the left half
// [firstLane, L/2) and the right half (L/2, lastLane), never jump more than
// `deltaLane` lanes from the previous node, and when nodes follow closely
// (gap below `minBetweenNode` frames) during the first 2 s of every 6 s of
// the song they walk the lanes one step at a time, turning at 1 and L-2.
// The song's own clock decides, not the game's: the same song lays the same
// staircases however long the player waited at the prompt or paused.
// Settings depend on the difficulty level 0..3 given at construction.
//
// Every spawn becomes one NodeSpawnOrder handed to the output; the rules never
// touch the pool themselves. A lane that the rules pick outside the row (rows
// too short for the level) is clamped into it before its anchor is read.
#include <functional>
#include <vector>

#include "core/RandomSource.h"
#include "ingame/NodeType.h"

namespace vt {

struct LanePoint {
  float x = 0.f, y = 0.f, z = 0.f;
  bool operator==(const LanePoint&) const = default;
};

// Which template a spawned node is made from.
enum class NodeTemplate { Node, TrailLongNode };

// The arguments of Node::Init that the spawner decides.
struct NodeInitArgs {
  int index = 0;
  int space = 0;
  float speed = 0.f;
  int idLane = 0;
  float targetPosX = 0.f;
  float targetPosY = 0.f;
  NodeType nodeType = NodeType::Normal;
  bool curveNode = false;
};

struct NodeSpawnOrder {
  NodeTemplate prefab = NodeTemplate::Node;
  LanePoint position;  // spawn point, unrotated
  NodeInitArgs init;
};

class NodeSpawnOutput {
 public:
  virtual ~NodeSpawnOutput() = default;
  virtual void SpawnNode(const NodeSpawnOrder& order) = 0;
};

// The current long node: its spawn point, head frame, speed and spawn lane.
struct LongNode {
  LanePoint pos;
  int index = 0;
  float speed = 0.f;
  int idLane = 0;
};

class NodeSpawnRules {
 public:
  // `songTime` gives the seconds of the song played when a node is asked
  // for (it restarts with every pass).
  NodeSpawnRules(std::vector<LanePoint> lanes, int level, RandomSource& random,
                 std::function<double()> songTime);

  // `laneHint`: a lane of the row that the node takes instead of a pick (a
  // level's planned lane); out of the row, the rules pick as usual.
  void CreateNode(int index, float speed, int space, NodeSpawnOutput& out, int laneHint = -1);
  void CreateLongNode(int index, float speed, int time, int space, NodeSpawnOutput& out);
  void CreateTrailLongNode(int index, float speed, NodeSpawnOutput& out);
  // One timing report, `nowIndex` already including the look-ahead; lays the
  // trail of the current long node, one bead per new frame index.
  void OnTiming(int nowIndex, NodeSpawnOutput& out);

  int RandomLeftRight();
  int UpdateLaneNearNode(int index, int rdIndex);
  // RandomLeftRight until within deltaLane of the last lane, then the staircase.
  int PickLane(int index);
  // The lane of the next plain node on frame `index`: `laneHint` when it is a
  // lane of the row (the next pick then comes from the other half), else
  // PickLane. Moves the rules on as a created node does (lastIndex,
  // lastIdLane, countNode), so a level can plan its lanes without a scene.
  int TakeLane(int index, int laneHint = -1);
  bool CheckNodeCurve() const;
  bool CheckNearNode(int index) const { return index < minBetweenNode + lastIndex; }

  int LaneCount() const { return static_cast<int>(lanes.size()); }
  const LanePoint& LaneAnchor(int lane) const;

  static constexpr int MAX_PICK_ATTEMPTS = 256;

  std::vector<LanePoint> lanes;
  int level = 0;
  int endLeftLane = 0;
  int firstLane = 0;
  int lastLane = 0;
  int indexTiming = 0;
  int indexEndLongNode = 0;
  int indexFirstLongNode = 0;
  LongNode referencerNode;
  bool isLongNodeTime = false;
  bool isLeft = false;
  int minBetweenNode = 0;
  int lastIndex = 0;
  int lastIdLane = 0;
  int countNode = 0;
  int idFirstLane = 0;
  int multiplesCurve = 8;
  int deltaLane = 0;
  bool randomDirectComboLeft = true;

 private:
  RandomSource& random_;
  std::function<double()> songTime_;
};

}  // namespace vt
