// `vantorel scene-demo` (hidden): a play field built from scene objects with
// Visual and ParticleEffect components and drawn by the scene view, with the
// play overlay on top: the reference for how the in-game scene's objects are
// dressed (a Background visual with the theme's sky colours, lanes, nodes with
// shadows, the aircraft, the cross-hair) and a check of the drawing.
#include <cmath>
#include <memory>
#include <vector>

#include "app/CommandRegistry.h"
#include "app/RunFlags.h"
#include "data/Catalogue.h"
#include "data/CatalogueLoader.h"
#include "ingame/Visual.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/Time.h"
#include "platform/render/CameraComponent.h"
#include "ui/art/ArtCache.h"
#include "ui/CatalogueArt.h"
#include "ui/scene/PlayOverlay.h"
#include "ui/scene/SceneView.h"

namespace vt {
namespace {

constexpr int kLanes = 5;
constexpr float kLaneWidth = 1.6f;
float LaneX(int lane) { return (static_cast<float>(lane) - (kLanes - 1) * 0.5f) * kLaneWidth; }

// Flies towards the player and starts again far away; the shadow follows on the ground.
class DemoNode : public Component {
 public:
  GameObject* shadow = nullptr;
  void Update() override {
    Vec3 p = transform().position();
    p.z -= 6.0f * Time::deltaTime();
    if (p.z < -6) p.z += 110;
    transform().SetPosition(p);
    if (shadow) shadow->transform().SetPosition({p.x, 0.04f, p.z});
  }
};

GameObject* WithVisual(const char* name, VisualShape shape, Vec3 at, Vec3 size, Color color, Color glow = {0, 0, 0, 0}) {
  GameObject* obj = GameObject::Create(name);
  obj->transform().SetPosition(at);
  obj->AddComponent<Visual>(shape, size, color, glow);
  return obj;
}

struct Demo {
  Engine engine;
  SceneView view;
  ArtCache art;
  std::vector<ParticleEffect*> effects;
  double nextBurst = 0.5;
  int burst = 0;

  explicit Demo(int themeIndex) {
    // The theme's colours from the catalogue (its pictures too), the first theme's when unreadable.
    Color skyTop{11, 7, 36, 255}, skyBottom{58, 15, 79, 255}, laneColor{255, 63, 209, 255};
    std::string background = "background/21", scenery = "theme/21";
    auto catalogue = LoadCatalogue(CatalogueDir(), {});
    if (catalogue.data && !catalogue.data->themes.empty()) {
      RegisterCatalogueArt(*catalogue.data, art);
      const auto& themes = catalogue.data->themes;
      const ThemeInfo& theme = *themes[static_cast<std::size_t>(themeIndex) % themes.size()];
      skyTop = ArtRgb(theme.skyTop);
      skyBottom = ArtRgb(theme.skyBottom);
      laneColor = ArtRgb(theme.laneColor);
      background = theme.textureBG.name;
      scenery = theme.prefabTheme;
    }
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = CameraComponent::kMainCameraTag;
    cam->AddComponent<CameraComponent>(58.0f, 0.1f, 300.0f);
    cam->transform().SetPosition({0, 3.2f, -11});
    cam->transform().SetEulerAngles({11, 0, 0});

    // The theme: sky top and bottom on the background, lane colour on the lanes.
    GameObject* sky = WithVisual("Background", VisualShape::Scenery, {}, {1, 1, 1}, skyTop, skyBottom);
    sky->GetComponent<Visual>()->layer = VisualLayer::Background;
    sky->GetComponent<Visual>()->sprite = background;
    Color floor = Lerp(skyTop, Color{0, 0, 0, 255}, 0.3f);
    floor.a = 235;
    for (int i = 0; i < kLanes; ++i) {
      Color edge = i == kLanes / 2 ? Color{120, 240, 255, 255} : laneColor;
      WithVisual("Lane", VisualShape::Lane, {LaneX(i), 0, 65}, {kLaneWidth * 0.82f, 0.02f, 150}, floor, edge);
    }
    // A wide band of scenery: the view lines the track with the theme's decorations.
    GameObject* band = WithVisual("Scenery", VisualShape::Scenery, {0, 0, 0}, {60, 8, 1}, skyBottom, laneColor);
    band->GetComponent<Visual>()->sprite = scenery;
    const Color colours[] = {{89, 243, 255, 255}, {255, 59, 107, 255}, {255, 200, 80, 255}};
    const Color glows[] = {{42, 127, 255, 160}, {255, 154, 176, 160}, {255, 109, 0, 160}};
    for (int i = 0; i < 12; ++i) {
      const int lane = (i * 3) % kLanes;
      Vec3 at{LaneX(lane), 1.1f, 4.0f + static_cast<float>(i) * 9.0f};
      VisualShape shape = i % 4 == 3 ? VisualShape::Diamond : (i % 5 == 4 ? VisualShape::Cube : VisualShape::Orb);
      GameObject* node = WithVisual("Node", shape, at, {0.9f, 0.9f, 0.9f}, colours[i % 3], glows[i % 3]);
      node->AddComponent<DemoNode>()->shadow =
          WithVisual("Shadow", VisualShape::Shadow, {at.x, 0.04f, at.z}, {0.9f, 0.05f, 0.9f}, {0, 0, 0, 110});
    }
    for (int i = 0; i < 6; ++i) {
      WithVisual("Trail", VisualShape::Bead, {LaneX(3), 1.1f, 30.0f + i * 1.2f}, {0.45f, 0.45f, 0.45f},
                 colours[0], glows[0]);
    }
    WithVisual("High score", VisualShape::Ring, {LaneX(1), 1.1f, 40}, {1.4f, 1.4f, 1.4f}, {255, 214, 64, 255},
               {255, 180, 0, 140});
    WithVisual("Goal", VisualShape::Ring, {0, 0.03f, -5.5f}, {kLanes * kLaneWidth, 0.05f, 0.5f}, {120, 240, 255, 200},
               {120, 240, 255, 160});
    WithVisual("Aircraft", VisualShape::Aircraft, {LaneX(2) * 0.66f, 0.55f, -6.2f}, {2.2f, 0.3f, 1.6f},
               {159, 216, 255, 255}, {255, 79, 163, 255});
    WithVisual("CrossHair", VisualShape::CrossHair, {0.3f, 1.2f, 2.0f}, {0.6f, 0.6f, 0.6f}, {40, 230, 255, 255});
    struct Fx {
      const char* name;
      Vec3 at;
    };
    for (const Fx& fx : {Fx{"muzzle", {0, 0.7f, -5.2f}}, Fx{"explosion", {LaneX(2), 1.2f, -2}},
                         Fx{"slice", {LaneX(1), 1.2f, 0}}, Fx{"glassBreak", {0.3f, 1.2f, 2}},
                         Fx{"confetti", {0, 2.5f, 6}}}) {
      GameObject* o = GameObject::Create(fx.name);
      o->transform().SetPosition(fx.at);
      effects.push_back(o->AddComponent<ParticleEffect>(fx.name));
    }
    view.SetArt(&art);
    engine.Step(1, 0.0);
  }

  void Frame(FrameContext& frame) {
    engine.Tick(frame.realDeltaSeconds);
    if (engine.clock().time >= nextBurst) {
      effects[static_cast<std::size_t>(burst % 5)]->Play();
      effects[0]->Play();
      ++burst;
      nextBurst = engine.clock().time + 0.35;
    }
    view.Draw(engine, frame.renderer);
    float progress = static_cast<float>(std::fmod(engine.clock().time / 30.0, 1.0));
    PlayOverlay::Draw(frame.renderer, 12480, 24, 2, progress, "ENDLESS MODE");
  }
};

CommandRegistration reg{Command{
    "scene-demo", "Draw a sample play field from scene objects (scene view check)",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      sub.group("");
      auto options = std::make_shared<RunOptions>();
      auto theme = std::make_shared<int>(0);
      options->window.title = "Vantorel - scene demo";
      AddRunFlags(sub, *options);
      sub.add_option("--theme", *theme, "Which catalogue theme dresses the field (0 = the first)");
      return [options, theme] {
        Demo demo(*theme);
        return RunWindowedLoop(*options, [&demo](FrameContext& f) { demo.Frame(f); });
      };
    },
}};

}  // namespace
}  // namespace vt
