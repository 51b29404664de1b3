#include "ingame/rules/NodeSpawnRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/Log.h"

namespace vt {

NodeSpawnRules::NodeSpawnRules(std::vector<LanePoint> lanesIn, int levelIn, RandomSource& random,
                               std::function<double()> songTime)
    : lanes(std::move(lanesIn)), level(levelIn), random_(random), songTime_(std::move(songTime)) {
  const int count = LaneCount();
  idFirstLane = count / 2;
  minBetweenNode = 16 - 2 * level;
  deltaLane = level + 5;
  firstLane = level == 0 ? 2 : (level == 1 ? 1 : 0);
  lastLane = level == 0 ? count - 1 : count;
  lastIdLane = count / 2;
  endLeftLane = count / 2;
  isLeft = random_.Range(0, 2) == 1;
  multiplesCurve = level == 1 ? 30 : (level == 2 ? 15 : 8);
  if (count == 0) LogError("NodeCreator: the scene has no lanes; no node will be spawned");
}

const LanePoint& NodeSpawnRules::LaneAnchor(int lane) const {
  static const LanePoint kNoLane{};
  if (lanes.empty()) return kNoLane;
  return lanes[static_cast<std::size_t>(std::clamp(lane, 0, LaneCount() - 1))];
}

int NodeSpawnRules::RandomLeftRight() {
  const bool wasLeft = isLeft;
  isLeft = !isLeft;
  if (wasLeft) return random_.Range(endLeftLane + 1, lastLane);
  return random_.Range(firstLane, endLeftLane);
}

int NodeSpawnRules::UpdateLaneNearNode(int index, int rdIndex) {
  if (!CheckNearNode(index)) return rdIndex;
  const double now = songTime_ ? songTime_() : 0.0;
  if (std::fmod(now, 6.0) >= 2.0) return rdIndex;
  lastIdLane += randomDirectComboLeft ? -1 : 1;
  if (lastIdLane <= 0) {
    randomDirectComboLeft = !randomDirectComboLeft;
    lastIdLane = 1;
    return 1;
  }
  if (lastIdLane >= LaneCount() - 1) {
    randomDirectComboLeft = !randomDirectComboLeft;
    lastIdLane = LaneCount() - 2;
    return LaneCount() - 2;
  }
  return lastIdLane;
}

int NodeSpawnRules::PickLane(int index) {
  int rd = RandomLeftRight();
  int attempts = 1;
  while (std::abs(rd - lastIdLane) > deltaLane) {
    if (attempts == MAX_PICK_ATTEMPTS) {
      // Only a broken random source gets here: the previous node's own half
      // always holds a lane within reach.
      LogWarning("NodeCreator: no lane within " + std::to_string(deltaLane) + " of lane " +
                 std::to_string(lastIdLane) + " after " + std::to_string(attempts) + " draws");
      rd = std::clamp(rd, lastIdLane - deltaLane, lastIdLane + deltaLane);
      break;
    }
    rd = RandomLeftRight();
    ++attempts;
  }
  const int lane = UpdateLaneNearNode(index, rd);
  return lanes.empty() ? lane : std::clamp(lane, 0, LaneCount() - 1);
}

bool NodeSpawnRules::CheckNodeCurve() const {
  return multiplesCurve > 0 && countNode % multiplesCurve == 0;
}

int NodeSpawnRules::TakeLane(int index, int laneHint) {
  int lane = 0;
  if (laneHint >= 0 && laneHint < LaneCount()) {
    lane = laneHint;
    if (lane != endLeftLane) isLeft = lane < endLeftLane;  // true: the next pick is on the right
  } else {
    lane = PickLane(index);
  }
  lastIndex = index;
  lastIdLane = lane;
  ++countNode;
  return lane;
}

void NodeSpawnRules::CreateNode(int index, float speed, int space, NodeSpawnOutput& out, int laneHint) {
  if (lanes.empty()) return;
  const bool curve = CheckNodeCurve();
  const int lane = TakeLane(index, laneHint);
  const LanePoint& target = LaneAnchor(lane);
  out.SpawnNode(NodeSpawnOrder{NodeTemplate::Node, LaneAnchor(idFirstLane),
                               NodeInitArgs{index, space, speed, idFirstLane, target.x, target.y,
                                            NodeType::Normal, curve}});
}

void NodeSpawnRules::CreateLongNode(int index, float speed, int time, int /*space*/, NodeSpawnOutput& out) {
  if (lanes.empty()) return;
  const int lane = PickLane(index);
  referencerNode = LongNode{LaneAnchor(idFirstLane), index, speed, idFirstLane};
  const LanePoint& target = LaneAnchor(lane);
  out.SpawnNode(NodeSpawnOrder{NodeTemplate::Node, LaneAnchor(idFirstLane),
                               NodeInitArgs{index, 0, speed, idFirstLane, target.x, target.y,
                                            NodeType::Long, false}});
  indexEndLongNode = index + time;
  indexFirstLongNode = index;
  lastIndex = index;
  lastIdLane = lane;
  ++countNode;
}

void NodeSpawnRules::CreateTrailLongNode(int index, float speed, NodeSpawnOutput& out) {
  if (lanes.empty()) return;
  const float up = random_.Range(-3.0f, 3.0f);
  const float left = random_.Range(-3.0f, 3.0f);
  const LanePoint& anchor = LaneAnchor(lastIdLane);
  // World up is +y and world left is -x.
  const LanePoint spawn{anchor.x - left, anchor.y + up, anchor.z};
  out.SpawnNode(NodeSpawnOrder{NodeTemplate::TrailLongNode, spawn,
                               NodeInitArgs{index, 0, speed, lastIdLane, anchor.x, anchor.y,
                                            NodeType::Trail, false}});
}

void NodeSpawnRules::OnTiming(int nowIndex, NodeSpawnOutput& out) {
  if (nowIndex == indexTiming) return;
  // A long frame of the display can pass several frames of the song at once:
  // each of them still gets its bead (the nodes make up for coming late), so
  // the trail and the draws after it do not depend on the frame rate. A jump
  // back (a new pass of the song) starts counting again.
  const int from = nowIndex > indexTiming && indexTiming >= 0 ? indexTiming + 1 : nowIndex;
  indexTiming = nowIndex;
  for (int frame = from; frame <= nowIndex; ++frame) {
    isLongNodeTime = indexFirstLongNode + 1 < frame && frame < indexEndLongNode;
    if (isLongNodeTime) CreateTrailLongNode(frame, referencerNode.speed, out);
  }
}

}  // namespace vt
