#include "ingame/NodeTemplate.h"

#include "data/DataManager.h"
#include "data/ShopItemInfo.h"
#include "ingame/ItemLooks.h"
#include "ingame/Node.h"
#include "ingame/NodeCreator.h"
#include "ingame/Visual.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefabs.h"

namespace vt {

namespace {

NodeLook EquippedSkin() {
  // Optional: without a catalogue (node tests, tools) nodes keep the default look.
  DataManager* data = DataManager::GetInstance();
  return LookOfNodeSkin(data ? data->GetCurrNodeSkin() : nullptr);
}

}  // namespace

PoolTemplate MakeNodeTemplate(NodePlay& play, NodeType kind) {
  return [&play, kind](GameObject& obj) {
    const bool bead = kind == NodeType::Trail;
    const NodeLook colours = EquippedSkin();
    obj.tag = "Node";
    GameObject* shape = GameObject::Create("Renderer", &obj);
    const float size = bead ? 0.45f : kNodeShapeSize;
    shape->AddComponent<Visual>(bead ? VisualShape::Bead : colours.shape, Vec3{size, size, size}, colours.node,
                                colours.glow);
    GameObject* shadow = GameObject::Create("Shadow", &obj);
    shadow->AddComponent<Visual>(VisualShape::Shadow, Vec3{size, 0.05f, size}, Color{0, 0, 0, 110});
    auto* collider = obj.AddComponent<SphereCollider>();
    collider->radius = bead ? kNodeColliderRadius * 0.75f : kNodeColliderRadius;
    auto* node = obj.AddComponent<Node>(&play);
    node->renderer = shape;
    node->tfShadow = shadow;
    node->prefabNoticeHighScore = kNoticeHighScoreTemplate;
  };
}

void RegisterNoticeHighScoreTemplate() {
  Prefabs::Register(kNoticeHighScoreTemplate, [](GameObject& obj) {
    obj.AddComponent<Visual>(VisualShape::Ring, Vec3{1.4f, 1.4f, 1.4f}, Color{255, 214, 64, 255},
                             Color{255, 180, 0, 140});
  });
}

bool CreateNodePools(NodePlay& play, int count, GameObject* parent) {
  RegisterNoticeHighScoreTemplate();
  const bool nodes = PoolManager::CreatePool(NodeCreator::NAME_POOL_NODE, MakeNodeTemplate(play, NodeType::Normal),
                                             count, parent);
  const bool trail = PoolManager::CreatePool(NodeCreator::NAME_POOL_TRAIL_NODE,
                                             MakeNodeTemplate(play, NodeType::Trail), count, parent);
  return nodes && trail;
}

}  // namespace vt
