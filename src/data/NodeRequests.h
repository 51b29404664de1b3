#pragma once
// What a song's chart and the note conductor ask of the node spawner: one
// plain node or the head of one long node, reaching the player on frame
// `index`. `space` is the gap in frames to the next chart entry (999 when
// there is none, 0 for onset nodes). The play's node spawner is the game's implementation.
namespace vt {

class NodeRequests {
 public:
  virtual ~NodeRequests() = default;
  virtual void CreateNode(int index, float speed, int space) = 0;
  virtual void CreateLongNode(int index, float speed, int time, int space) = 0;
  // An onset node (space 0) that a level has planned into `lane` of the lane
  // row; -1, or a spawner that plans no lanes, picks one as for CreateNode.
  virtual void CreateOnsetNode(int index, float speed, int lane) {
    (void)lane;
    CreateNode(index, speed, 0);
  }

  // The spawner the current scene holds, for chart calls that name none: the
  // play's node spawner puts itself here while it is the registered one.
  static NodeRequests* SceneSpawner() { return sceneSpawner_; }
  static void SetSceneSpawner(NodeRequests* spawner) { sceneSpawner_ = spawner; }
  static void ClearSceneSpawner(const NodeRequests* spawner) {
    if (sceneSpawner_ == spawner) sceneSpawner_ = nullptr;
  }

 private:
  static inline NodeRequests* sceneSpawner_ = nullptr;
};

}  // namespace vt
