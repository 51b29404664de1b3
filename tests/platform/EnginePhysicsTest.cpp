// Ray casts: nearest hit among active colliders within the distance.
#include <gtest/gtest.h>

#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"

namespace vt {
namespace {

GameObject* Node(const char* name, Vec3 at, float radius) {
  GameObject* o = GameObject::Create(name);
  o->tag = "Node";
  o->transform().SetPosition(at);
  o->AddComponent<SphereCollider>()->radius = radius;
  return o;
}

TEST(Raycast, NearestActiveHitWithinDistance) {
  Engine engine;
  GameObject* far = Node("far", {0, 0, 20}, 1);
  GameObject* near = Node("near", {0, 0, 10}, 1);
  Node("aside", {5, 0, 5}, 1);
  GameObject* gold = GameObject::Create("gold");
  gold->tag = "Gold";
  gold->transform().SetPosition({0, 0, 15});
  gold->transform().SetLocalEulerAngles({0, 45, 0});
  gold->AddComponent<BoxCollider>()->size = {2, 2, 2};

  auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, near);
  EXPECT_EQ(hit->gameObject->tag, "Node");
  EXPECT_NEAR(hit->distance, 9, 1e-4);
  EXPECT_NEAR(hit->point.z, 9, 1e-4);

  near->SetActive(false);
  hit = Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100);  // direction need not be unit length
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, gold);
  EXPECT_NEAR(hit->distance, 15 - std::sqrt(2.0f), 1e-3);  // the turned box's corner

  gold->GetComponent<BoxCollider>()->SetEnabled(false);
  hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, far);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 18.5f));  // out of reach
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 100));
}

TEST(Raycast, ScaledParentsAndDestroyedObjects) {
  Engine engine;
  GameObject* root = GameObject::Create("lanes");
  root->transform().SetLocalScale({3, 3, 3});
  GameObject* n = GameObject::Create("n", root);
  n->transform().SetLocalPosition({0, 0, 4});  // world z = 12, radius 1 → 3
  n->AddComponent<SphereCollider>()->radius = 1;
  auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 9, 1e-3);
  GameObject::Destroy(root);
  engine.Step(1, 0.02);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

}  // namespace
}  // namespace vt
