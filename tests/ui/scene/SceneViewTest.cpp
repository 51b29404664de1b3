#include "ui/scene/SceneView.h"

#include <gtest/gtest.h>

#include "ingame/Visual.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/render/CameraComponent.h"
#include "platform/render/HeadlessRenderer.h"
#include "ui/art/ArtCache.h"

namespace vt {
namespace {

// A camera at the origin looking down +z, and helpers to place visuals.
struct SceneViewTest : ::testing::Test {
  Engine engine;
  HeadlessRenderer renderer{1280, 720};
  SceneView view;
  GameObject* cameraObject = nullptr;

  void SetUp() override {
    cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = CameraComponent::kMainCameraTag;
    cameraObject->AddComponent<CameraComponent>(60.0f, 0.1f, 200.0f);
    engine.Step(1, 0.016);
  }

  Visual* Place(const std::string& name, VisualShape shape, Vec3 at, float size = 1.0f) {
    GameObject* obj = GameObject::Create(name);
    obj->transform().SetPosition(at);
    return obj->AddComponent<Visual>(shape, Vec3{size, size, size}, Color{40, 230, 255, 255},
                                     Color{255, 60, 200, 255});
  }
};

TEST(SceneViewNodeFade, NodesFadeInWithDistanceOnlyNearTheHorizon) {
  const std::pair<float, float> cases[] = {{-5.0f, 1.0f}, {5.0f, 1.0f}, {22.0f, 1.0f}, {28.0f, 0.5f},
                                           {34.0f, 0.0f}, {80.0f, 0.0f}};
  for (auto [depth, fade] : cases) EXPECT_FLOAT_EQ(SceneView::NodeFade(depth), fade) << depth;
}

TEST_F(SceneViewTest, MarksWhatTheMainCameraSees) {
  struct Case {
    const char* what;
    Vec3 at;
    float size;
    bool visible;
  };
  const Case cases[] = {
      {"straight ahead", {0, 0, 10}, 1, true},
      {"behind the camera", {0, 0, -10}, 1, false},
      {"far off to the right", {60, 0, 10}, 1, false},
      {"far above", {0, 40, 10}, 1, false},
      {"beyond the far plane", {0, 0, 260}, 1, false},
      {"centre off screen but its edge inside", {11.5f, 0, 10}, 4, true},
      {"small and just off the side", {12, 0, 10}, 0.2f, false},
      {"just behind yet large enough to reach past the near plane", {0, 0, -0.5f}, 2, true},
  };
  std::vector<Visual*> visuals;
  for (const Case& c : cases) visuals.push_back(Place(c.what, VisualShape::Orb, c.at, c.size));
  std::size_t expected = 0;
  for (const Case& c : cases) expected += c.visible ? 1 : 0;
  EXPECT_EQ(view.UpdateVisibility(engine, {1280, 720}), expected);
  for (std::size_t i = 0; i < visuals.size(); ++i) EXPECT_EQ(visuals[i]->isVisible, cases[i].visible) << cases[i].what;
}

TEST_F(SceneViewTest, FollowsTheCameraAndForgetsWhatIsPutAway) {
  Visual* node = Place("node", VisualShape::Orb, {0, 0, 10});
  view.UpdateVisibility(engine, {1280, 720});
  ASSERT_TRUE(node->isVisible);

  // The camera turns round: the node is now behind it.
  cameraObject->transform().SetEulerAngles({0, 180, 0});
  view.UpdateVisibility(engine, {1280, 720});
  EXPECT_FALSE(node->isVisible);

  // Back again, then the node goes back to its pool (inactive): not seen.
  cameraObject->transform().SetEulerAngles({0, 0, 0});
  node->gameObject()->SetActive(false);
  view.UpdateVisibility(engine, {1280, 720});
  EXPECT_FALSE(node->isVisible);
}

TEST_F(SceneViewTest, WithoutAMainCameraNothingIsSeen) {
  Visual* node = Place("node", VisualShape::Orb, {0, 0, 10});
  view.UpdateVisibility(engine, {1280, 720});
  ASSERT_TRUE(node->isVisible);

  cameraObject->tag = "Untagged";  // another camera, not the main one
  EXPECT_EQ(CameraComponent::Main(engine), nullptr);
  EXPECT_EQ(view.UpdateVisibility(engine, {1280, 720}), 0u);
  EXPECT_FALSE(node->isVisible);
  EXPECT_FALSE(view.hasCamera());
}

TEST_F(SceneViewTest, MainCameraIsTheActiveTaggedOne) {
  GameObject* second = GameObject::Create("Second Camera");
  second->tag = CameraComponent::kMainCameraTag;
  auto* secondCamera = second->AddComponent<CameraComponent>();
  engine.Step(1, 0.016);
  EXPECT_EQ(CameraComponent::Main(engine), cameraObject->GetComponent<CameraComponent>());

  cameraObject->SetActive(false);
  EXPECT_EQ(CameraComponent::Main(engine), secondCamera);

  GameObject::Destroy(second);
  engine.Step(1, 0.016);
  EXPECT_EQ(CameraComponent::Main(engine), nullptr);

  // The pose is the object's world transform, the lens its own.
  cameraObject->SetActive(true);
  cameraObject->transform().SetPosition({1, 2, 3});
  Camera cam = CameraComponent::Main(engine)->ToCamera(640, 480);
  EXPECT_EQ(cam.position, (Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(cam.farPlane, 200.0f);
  EXPECT_FLOAT_EQ(cam.ViewportWidth(), 640.0f);
}

TEST_F(SceneViewTest, DrawsSkyThenWorldThenOverlay) {
  Visual* sky = Place("sky", VisualShape::Sprite, {0, 0, 0});
  sky->layer = VisualLayer::Background;
  sky->color = Color{11, 7, 36, 255};
  sky->glow = Color{58, 15, 79, 255};
  Visual* lane = Place("lane", VisualShape::Lane, {0, -1, 50});
  lane->size = {1.6f, 0.1f, 100};
  Place("node", VisualShape::Orb, {0, 0, 10});
  Place("gem", VisualShape::Diamond, {1, 0, 12});
  Place("cube", VisualShape::Cube, {-1, 0, 12});
  Place("ship", VisualShape::Aircraft, {0, -0.5f, 3}, 2.2f);
  Place("aim", VisualShape::CrossHair, {0, 0, 8}, 0.5f);
  Visual* behind = Place("behind", VisualShape::Orb, {0, 0, -20});

  view.Draw(engine, renderer);

  const auto& calls = renderer.Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().kind, DrawKind::Clear);
  EXPECT_EQ(calls.front().color, (Color{11, 7, 36, 255}));  // the sky's top colour
  // The sky gradient comes before any world triangles; the cross-hair's ring after them.
  auto first = [&](DrawKind kind) {
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].kind == kind) return i;
    return calls.size();
  };
  auto last = [&](DrawKind kind) {
    for (std::size_t i = calls.size(); i-- > 0;)
      if (calls[i].kind == kind) return i;
    return calls.size();
  };
  EXPECT_LT(first(DrawKind::Gradient), first(DrawKind::Triangles));
  EXPECT_GT(last(DrawKind::Ring), last(DrawKind::Triangles));
  EXPECT_GT(view.lastTriangles(), 100u);
  EXPECT_FALSE(behind->isVisible);
}

TEST_F(SceneViewTest, EffectsDrawOnlyDuringTheirBurst) {
  GameObject* fxObject = GameObject::Create("explosion");
  fxObject->transform().SetPosition({0, 0, 10});
  auto* fx = fxObject->AddComponent<ParticleEffect>("explosion");
  engine.Step(1, 0.016);

  view.Draw(engine, renderer);
  const std::size_t idle = view.lastTriangles();

  fx->Play();
  engine.Step(5, 0.016);
  view.Draw(engine, renderer);
  EXPECT_GT(view.lastTriangles(), idle + 20);

  engine.Step(60, 0.016);  // about a second later the burst is over
  view.Draw(engine, renderer);
  EXPECT_EQ(view.lastTriangles(), idle);

  fx->Play();  // a restart shows it again; a stop ends it at once
  view.Draw(engine, renderer);
  EXPECT_GT(view.lastTriangles(), idle);
  fx->Stop();
  view.Draw(engine, renderer);
  EXPECT_EQ(view.lastTriangles(), idle);
}

TEST_F(SceneViewTest, SpritesComeFromTheArtCacheOncePerName) {
  ArtCache art(32);
  view.SetArt(&art);
  for (float x : {-1.0f, 0.0f, 1.0f}) {
    Visual* v = Place("glass", VisualShape::Sprite, {x, 0, 10});
    v->sprite = "glass_break";
    v->layer = VisualLayer::Overlay;
  }
  view.Draw(engine, renderer);
  view.Draw(engine, renderer);
  EXPECT_EQ(art.imageCount(), 1u);
  std::size_t images = 0;
  for (const DrawCall& call : renderer.Calls())
    if (call.kind == DrawKind::Image && call.image == art.Get(renderer, "glass_break")) ++images;
  EXPECT_EQ(images, 3u);
}

// A spinning cube in a shop cell once swept its corners out of the picture
// and over the item's name: at every turn its faces stay in the box.
TEST_F(SceneViewTest, ASpinningCubeDrawnAloneStaysInItsBox) {
  Visual* cube = Place("Cube", VisualShape::Cube, {0, 0, 0});
  const Rect box{100, 100, 150, 92};
  for (double time = 0; time < 4.0; time += 0.1) {
    SCOPED_TRACE(time);
    renderer.Clear({});
    view.DrawAlone(renderer, *cube, box, time);
    int faces = 0;
    for (const DrawCall& call : renderer.CallsOf(DrawKind::Triangles)) {
      if (call.blend != BlendMode::Alpha) continue;  // the soft glow may spill
      ++faces;
      EXPECT_GE(call.rect.x, box.x - 1);
      EXPECT_GE(call.rect.y, box.y - 1);
      EXPECT_LE(call.rect.x + call.rect.w, box.x + box.w + 1);
      EXPECT_LE(call.rect.y + call.rect.h, box.y + box.h + 1);
    }
    EXPECT_GT(faces, 0);
  }
}

}  // namespace
}  // namespace vt
