// A frame of the in-game scene drawn by the scene view into the headless
// renderer: sky, five lanes, nodes with shadows, the aircraft, the cross-hair
// and bursting effects. Reports heap allocations per frame once warm
// (expected 0) and the triangles sent to the renderer.
#include <benchmark/benchmark.h>

#include <vector>

#include "HeapCounter.h"
#include "ingame/Visual.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/render/CameraComponent.h"
#include "platform/render/HeadlessRenderer.h"
#include "ui/scene/SceneView.h"

namespace {

// Places a new object and attaches its visual. The returned pointer lets the caller adjust the
// visual afterwards, as the sky does with its layer. Leaving out glow passes all zeros, alpha
// included.
vt::Visual* Add(const char* name, vt::VisualShape shape, vt::Vec3 at, vt::Vec3 size, vt::Color color,
                vt::Color glow = {0, 0, 0, 0}) {
  vt::GameObject* o = vt::GameObject::Create(name);
  o->transform().SetPosition(at);
  return o->AddComponent<vt::Visual>(shape, size, color, glow);
}

void BM_SceneViewFrame(benchmark::State& state) {
  vt::Engine engine;
  vt::HeadlessRenderer renderer(1280, 720);
  vt::GameObject* cam = vt::GameObject::Create("Main Camera");
  cam->tag = vt::CameraComponent::kMainCameraTag;
  cam->AddComponent<vt::CameraComponent>(58.0f, 0.1f, 300.0f);
  cam->transform().SetPosition({0, 3.2f, -11});
  cam->transform().SetEulerAngles({11, 0, 0});
  vt::Visual* sky = Add("sky", vt::VisualShape::Sprite, {}, {1, 1, 1}, {11, 7, 36, 255}, {58, 15, 79, 255});
  sky->layer = vt::VisualLayer::Background;
  // Lane centres fall at x = -3.2, -1.6, 0, 1.6 and 3.2; the spacing equals the lane's x size of
  // 1.6.
  for (int i = 0; i < 5; ++i)
    Add("lane", vt::VisualShape::Lane, {(i - 2) * 1.6f, 0, 65}, {1.6f, 0.1f, 150}, {20, 12, 44, 255},
        {40, 230, 255, 255});
  const int nodes = static_cast<int>(state.range(0));
  for (int i = 0; i < nodes; ++i) {
    // Nodes cycle through the same five x positions as the lanes, each 2 units further on in z: i
    // = 7 lands at x = 0, z = 18. With 200 nodes the last one is at z = 402.
    vt::Vec3 at{((i % 5) - 2) * 1.6f, 1.1f, 4.0f + static_cast<float>(i) * 2.0f};
    Add("node", i % 3 == 0 ? vt::VisualShape::Diamond : vt::VisualShape::Orb, at, {0.9f, 0.9f, 0.9f},
        {89, 243, 255, 255}, {42, 127, 255, 160});
    // Each node adds a second visual under it at the same x and z, so an argument of 40 means 80
    // visuals for nodes and shadows.
    Add("shadow", vt::VisualShape::Shadow, {at.x, 0.04f, at.z}, {0.9f, 0.05f, 0.9f}, {0, 0, 0, 110});
  }
  Add("ship", vt::VisualShape::Aircraft, {0, 0.55f, -6.2f}, {2.2f, 0.3f, 1.6f}, {159, 216, 255, 255},
      {255, 79, 163, 255});
  Add("aim", vt::VisualShape::CrossHair, {0.3f, 1.2f, 2}, {0.6f, 0.6f, 0.6f}, {40, 230, 255, 255});
  std::vector<vt::ParticleEffect*> effects;
  for (const char* name : {"muzzle", "explosion", "glassBreak", "slice", "confetti"}) {
    vt::GameObject* o = vt::GameObject::Create(name);
    o->transform().SetPosition({0, 1.2f, 0});
    effects.push_back(o->AddComponent<vt::ParticleEffect>(name));
  }
  vt::SceneView view;
  engine.Step(1, 1.0 / 60);
  // Effects start before the warm-up draws, so the view's buffers have already met their particles
  // when counting begins.
  for (auto* fx : effects) fx->Play();
  for (int i = 0; i < 3; ++i) view.Draw(engine, renderer);  // warm the buffers
  long drawAllocations = 0;
  std::size_t triangles = 0;
  long frame = 0;
  for (auto _ : state) {
    engine.Tick(1.0 / 60);
    // Restarting every 20 frames, a third of a second of engine time, keeps bursts recurring
    // through a long run. Tick and Play come before the allocation snapshot: their time is
    // measured, but their allocations are not counted.
    if (++frame % 20 == 0)
      for (auto* fx : effects) fx->Play();
    long before = gAllocations.load();  // only the view's own work is counted
    view.Draw(engine, renderer);
    drawAllocations += gAllocations.load() - before;
    // Overwritten each frame, so the reported triangle count is that of the last frame, not an
    // average.
    triangles = view.lastTriangles();
  }
  // Divided as doubles so that rare allocations still show: 5 over 1000 frames reads 0.005 rather
  // than 0.
  state.counters["allocs_per_frame"] =
      static_cast<double>(drawAllocations) / static_cast<double>(state.iterations());
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_SceneViewFrame)->Arg(40)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
