#pragma once
// The node objects of the play's pools. A node object is: the Node component,
// a sphere collider, the tag "Node", a child "Renderer" with the node's Visual
// (coloured by the equipped node skin when the catalogue is loaded), a child
// "Shadow" and the name of the high-score marker template. Plain and long
// nodes share the pool "Nodes"; trail beads come from NodeCreator's trail pool.
//
// CreateNodePools registers the marker template and creates both pools with
// `count` objects each under `parent` (the active scene when null). `play`
// must outlive every node of the pools. False when a live pool of either name
// already exists.
#include "ingame/NodePlay.h"
#include "ingame/NodeType.h"
#include "platform/engine/PoolManager.h"

namespace vt {

class GameObject;

inline constexpr const char* kNoticeHighScoreTemplate = "NoticeHighScore";
// Reach of a node's collider: how far from its centre the aim ray takes it.
inline constexpr float kNodeColliderRadius = 0.6f;

// `kind` Trail builds a trail bead, anything else a plain/long node.
PoolTemplate MakeNodeTemplate(NodePlay& play, NodeType kind);
void RegisterNoticeHighScoreTemplate();
bool CreateNodePools(NodePlay& play, int count, GameObject* parent = nullptr);

}  // namespace vt
