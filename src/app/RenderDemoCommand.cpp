// `vantorel render-demo` (hidden): a still play field drawn through the renderer
// to check the look: a dusk sky, neon lanes fading into haze, glowing nodes with
// shadows, the aircraft, the cross-hair and the HUD texts.
#include <cmath>
#include <memory>
#include <vector>

#include "app/CommandRegistry.h"
#include "app/RunFlags.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldBatch.h"

namespace vt {
namespace {

constexpr int kLanes = 5;
constexpr float kLaneWidth = 1.6f;
constexpr float kNear = -9.0f, kFar = 140.0f;

const Color kSkyTop{6, 4, 22, 255};
const Color kSkyMid{38, 10, 64, 255};
const Color kHorizon{120, 34, 110, 255};
const Color kFog{52, 16, 72, 255};
const Color kCyan{40, 230, 255, 255};
const Color kPink{255, 60, 200, 255};
const Color kGold{255, 200, 80, 255};

// Square RGBA images drawn at start-up: a soft glow, a lit orb, a shadow blot.
std::vector<std::uint8_t> Radial(int size, auto&& pixel) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float u = (x + 0.5f) / size * 2 - 1, v = (y + 0.5f) / size * 2 - 1;
      Color c = pixel(u, v, std::sqrt(u * u + v * v));
      std::size_t i = static_cast<std::size_t>((y * size + x) * 4);
      rgba[i] = c.r;
      rgba[i + 1] = c.g;
      rgba[i + 2] = c.b;
      rgba[i + 3] = c.a;
    }
  }
  return rgba;
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); }

struct Art {
  ImageId glow, orb, shadow, sun, vignette;
  explicit Art(Renderer& r) {
    constexpr int n = 64;
    glow = r.CreateImage(n, n, Radial(n, [](float, float, float d) {
      float a = std::pow(std::max(0.0f, 1 - d), 2.2f);
      return Color{255, 255, 255, Byte(a)};
    }));
    orb = r.CreateImage(n, n, Radial(n, [](float u, float v, float d) {
      float z = std::sqrt(std::max(0.0f, 1 - d * d));
      float light = std::max(0.0f, -0.45f * u - 0.55f * v + 0.7f * z);
      float rim = std::pow(1 - z, 3.0f);
      float b = 0.35f + 0.65f * light + 0.8f * rim;
      float edge = std::clamp((1 - d) * 24, 0.0f, 1.0f);
      return Color{Byte(b), Byte(b), Byte(b), Byte(edge)};
    }));
    shadow = r.CreateImage(n, n, Radial(n, [](float, float, float d) {
      return Color{0, 0, 0, Byte(std::pow(std::max(0.0f, 1 - d), 1.6f) * 0.75f)};
    }));
    vignette = r.CreateImage(n, n, Radial(n, [](float, float, float d) {
      return Color{0, 0, 8, Byte(std::pow(std::clamp((d - 0.55f) / 0.9f, 0.0f, 1.0f), 1.5f) * 0.8f)};
    }));
    // The banded sun: warm at the top, pink below, cut by widening stripes.
    sun = r.CreateImage(256, 256, Radial(256, [](float, float v, float d) {
      float edge = std::clamp((1 - d) * 128, 0.0f, 1.0f);
      float rel = (v + 1) * 0.5f;
      if (rel > 0.5f) {
        float band = std::fmod((rel - 0.5f) * 9.0f, 1.0f);
        float gap = 0.12f + 0.5f * (rel - 0.5f);
        edge *= std::clamp((band - gap) * 60.0f, 0.0f, 1.0f);
      }
      Color c = Lerp(Color{255, 236, 130, 255}, Color{255, 40, 160, 255}, rel);
      c.a = Byte(edge);
      return c;
    }));
  }
};

float LaneX(int lane) { return (lane - (kLanes - 1) * 0.5f) * kLaneWidth; }

// A ground strip from z0 to z1 cut into slices, so fog and perspective hold along it.
void GroundStrip(WorldBatch& batch, float x0, float x1, float z0, float z1, float y, Color color,
                 BlendMode blend, int layer) {
  constexpr int kSlices = 24;
  for (int i = 0; i < kSlices; ++i) {
    // Slices grow with distance: near ones are short where perspective changes fastest.
    float t0 = std::pow(static_cast<float>(i) / kSlices, 2.0f);
    float t1 = std::pow(static_cast<float>(i + 1) / kSlices, 2.0f);
    float za = z0 + (z1 - z0) * t0, zb = z0 + (z1 - z0) * t1;
    batch.AddQuad({{x0, y, za}, color, {}}, {{x1, y, za}, color, {}}, {{x1, y, zb}, color, {}},
                  {{x0, y, zb}, color, {}}, {}, blend, layer);
  }
}

struct Node {
  int lane;
  float z;
  Color color;
};

void DrawWorld(Renderer& r, const Camera& cam, const Art& art, double t) {
  WorldBatch batch;
  batch.SetFog({true, kFog, 8.0f, 120.0f});

  // Lane floors, alternating shades, then neon dividers with a wide soft halo.
  float left = LaneX(0) - kLaneWidth / 2, right = LaneX(kLanes - 1) + kLaneWidth / 2;
  GroundStrip(batch, left - 400, right + 400, kNear, kFar * 3, -0.02f, Color{10, 6, 26, 255},
              BlendMode::Alpha, -1);
  for (int lane = 0; lane < kLanes; ++lane) {
    Color floor = lane % 2 == 0 ? Color{20, 12, 44, 255} : Color{26, 14, 54, 255};
    GroundStrip(batch, LaneX(lane) - kLaneWidth / 2, LaneX(lane) + kLaneWidth / 2, kNear, kFar,
                0.0f, floor, BlendMode::Alpha, 0);
  }
  // Cross bars that scroll towards the player give the sense of speed.
  float scroll = static_cast<float>(std::fmod(t * 12.0, 6.0));
  for (float z = kNear + 6 - scroll; z < kFar; z += 6) {
    batch.AddQuad({{left, 0.01f, z}, WithAlpha(kPink, 0.25f), {}},
                  {{right, 0.01f, z}, WithAlpha(kPink, 0.25f), {}},
                  {{right, 0.01f, z + 0.08f}, WithAlpha(kPink, 0.25f), {}},
                  {{left, 0.01f, z + 0.08f}, WithAlpha(kPink, 0.25f), {}}, {}, BlendMode::Additive,
                  1);
  }
  for (int i = 0; i <= kLanes; ++i) {
    float x = left + i * kLaneWidth;
    bool edge = i == 0 || i == kLanes;
    Color c = edge ? kPink : kCyan;
    GroundStrip(batch, x - 0.35f, x + 0.35f, kNear, kFar, 0.015f, WithAlpha(c, 0.18f),
                BlendMode::Additive, 1);
    GroundStrip(batch, x - 0.05f, x + 0.05f, kNear, kFar, 0.02f, WithAlpha(c, 0.95f),
                BlendMode::Additive, 1);
  }
  // The goal line where nodes meet the player.
  float goalZ = -5.5f;
  GroundStrip(batch, left, right, goalZ - 0.5f, goalZ + 0.5f, 0.025f, WithAlpha(kCyan, 0.2f),
              BlendMode::Additive, 1);
  GroundStrip(batch, left, right, goalZ - 0.06f, goalZ + 0.06f, 0.03f, kCyan, BlendMode::Additive,
              1);

  // Nodes flying in, each with its shadow on the lane below.
  const Node nodes[] = {{1, 4.0f, kCyan},  {3, 12.0f, kPink}, {0, 22.0f, kGold},
                        {2, 30.0f, kCyan}, {4, 44.0f, kPink}, {1, 60.0f, kGold},
                        {3, 80.0f, kCyan}, {2, 100.0f, kPink}};
  float travel = static_cast<float>(std::fmod(t * 6.0, 8.0));
  for (const Node& n : nodes) {
    float z = n.z - travel;
    float bob = 1.1f + 0.12f * std::sin(static_cast<float>(t) * 3 + n.z);
    Vec3 at{LaneX(n.lane), bob, z};
    float s = 1.1f;
    Color shade{0, 0, 0, 255};
    batch.AddQuad({{at.x - s, 0.04f, z - s * 0.6f}, shade, {0, 0}},
                  {{at.x + s, 0.04f, z - s * 0.6f}, shade, {1, 0}},
                  {{at.x + s, 0.04f, z + s * 0.6f}, shade, {1, 1}},
                  {{at.x - s, 0.04f, z + s * 0.6f}, shade, {0, 1}}, art.shadow, BlendMode::Alpha,
                  2);
    batch.AddBillboard(cam, at, 3.4f, WithAlpha(n.color, 0.55f), art.glow, BlendMode::Additive, 3);
    batch.AddBillboard(cam, at, 0.95f, n.color, art.orb, BlendMode::Alpha, 3);
    batch.AddBillboard(cam, at, 0.5f, Color{255, 255, 255, 180}, art.glow, BlendMode::Additive, 3);
  }

  // Sparks of a node just hit in front of the player.
  Vec3 burst{LaneX(2), 1.2f, -2.0f};
  for (int i = 0; i < 14; ++i) {
    float a = i * 2.399f;
    float rad = 0.4f + 0.9f * std::fmod(i * 0.618f, 1.0f);
    Vec3 p = burst + Vec3{std::cos(a) * rad, std::sin(a) * rad * 0.7f, 0};
    batch.AddBillboard(cam, p, 0.35f, i % 2 ? kGold : kCyan, art.glow, BlendMode::Additive, 4);
  }
  batch.AddBillboard(cam, burst, 2.6f, WithAlpha(kGold, 0.6f), art.glow, BlendMode::Additive, 4);

  // The aircraft: a low dart above the goal line, with its engine glow.
  Vec3 ship{LaneX(2) * 0.66f, 0.55f, -6.2f};
  Color hull{70, 90, 150, 255}, hullLit{150, 200, 255, 255}, wing{36, 40, 90, 255};
  auto P = [&](float x, float y, float z) { return ship + Vec3{x, y, z}; };
  batch.AddTriangle({P(0, 0.12f, 1.1f), hullLit, {}}, {P(-0.28f, 0, -0.4f), hull, {}},
                    {P(0.28f, 0, -0.4f), hull, {}}, {}, BlendMode::Alpha, 5);
  batch.AddTriangle({P(0, 0.02f, 0.5f), wing, {}}, {P(-1.1f, -0.05f, -0.55f), hull, {}},
                    {P(-0.2f, 0, -0.45f), wing, {}}, {}, BlendMode::Alpha, 5);
  batch.AddTriangle({P(0, 0.02f, 0.5f), wing, {}}, {P(0.2f, 0, -0.45f), wing, {}},
                    {P(1.1f, -0.05f, -0.55f), hull, {}}, {}, BlendMode::Alpha, 5);
  batch.AddTriangle({P(-1.1f, -0.05f, -0.55f), WithAlpha(kCyan, 0.9f), {}},
                    {P(-0.9f, -0.05f, -0.58f), WithAlpha(kCyan, 0.9f), {}},
                    {P(-0.2f, 0.01f, -0.46f), WithAlpha(kCyan, 0.0f), {}}, {}, BlendMode::Additive,
                    6);
  batch.AddTriangle({P(1.1f, -0.05f, -0.55f), WithAlpha(kCyan, 0.9f), {}},
                    {P(0.2f, 0.01f, -0.46f), WithAlpha(kCyan, 0.0f), {}},
                    {P(0.9f, -0.05f, -0.58f), WithAlpha(kCyan, 0.9f), {}}, {}, BlendMode::Additive,
                    6);
  batch.AddBillboard(cam, P(0, 0.02f, -0.5f), 0.9f, kPink, art.glow, BlendMode::Additive, 6);

  batch.Flush(r, cam);
}

void DrawSky(Renderer& r, const Camera& cam, Vec2 size, const Art& art) {
  auto horizon = cam.WorldToScreen({0, 0, 2000});
  float hy = horizon ? horizon->y : size.y * 0.4f;
  r.FillGradient({0, 0, size.x, hy * 0.6f}, kSkyTop, kSkyMid, GradientDirection::Vertical);
  r.FillGradient({0, hy * 0.6f, size.x, hy * 0.4f + 1}, kSkyMid, kHorizon,
                 GradientDirection::Vertical);
  r.FillRect({0, hy, size.x, size.y - hy}, kFog);
  // Stars, placed by a fixed hash so every frame agrees.
  for (int i = 0; i < 90; ++i) {
    float x = std::fmod(i * 137.508f * 7.1f, size.x);
    float y = std::fmod(i * 91.37f * 3.3f, hy * 0.8f);
    float a = 0.25f + 0.6f * std::fmod(i * 0.618f, 1.0f);
    r.FillCircle({x, y}, i % 7 == 0 ? 1.8f : 1.0f, WithAlpha(Color{220, 210, 255, 255}, a));
  }
  // A banded neon sun sinking behind the lanes.
  Vec2 sun{size.x * 0.5f, hy - size.y * 0.09f};
  float radius = size.y * 0.2f;
  r.DrawImage(art.glow, {sun.x - radius * 3, sun.y - radius * 3, radius * 6, radius * 6},
              WithAlpha(kPink, 0.45f), BlendMode::Additive);
  r.DrawImage(art.sun, {sun.x - radius, sun.y - radius, radius * 2, radius * 2});
  r.FillGradient({0, hy - size.y * 0.06f, size.x, size.y * 0.06f}, WithAlpha(kHorizon, 0.0f),
                 WithAlpha(kPink, 0.35f), GradientDirection::Vertical, BlendMode::Additive);
  // Far hills on the horizon, with a pink rim where the sun catches them.
  std::vector<Vertex2D> hills;
  Color hill{22, 8, 40, 255}, rim{255, 80, 200, 255};
  const int steps = 48;
  auto height = [&](int i) {
    float t = static_cast<float>(i) / steps;
    float h = 0.5f + 0.3f * std::sin(t * 19.0f) + 0.2f * std::sin(t * 47.0f + 1.3f);
    float valley = std::clamp((std::fabs(t - 0.5f) - 0.08f) * 4.0f, 0.04f, 1.0f);  // lower behind the sun
    return size.y * 0.07f * h * valley;
  };
  for (int i = 0; i < steps; ++i) {
    float x0 = size.x * i / steps, x1 = size.x * (i + 1) / steps;
    float y0 = hy - height(i), y1 = hy - height(i + 1);
    hills.push_back({{x0, y0}, hill, {}});
    hills.push_back({{x1, y1}, hill, {}});
    hills.push_back({{x1, hy + 1}, kFog, {}});
    hills.push_back({{x0, y0}, hill, {}});
    hills.push_back({{x1, hy + 1}, kFog, {}});
    hills.push_back({{x0, hy + 1}, kFog, {}});
    r.DrawLine({x0, y0}, {x1, y1}, 1.5f, WithAlpha(rim, 0.55f), BlendMode::Additive);
  }
  r.DrawTriangles(hills, {}, BlendMode::Alpha);
}

void DrawCrossHair(Renderer& r, Vec2 c, float scale) {
  for (float k : {3.0f, 2.0f}) {
    r.DrawCircle(c, 22 * scale, 6 * k * scale, WithAlpha(kCyan, 0.06f * k), BlendMode::Additive);
  }
  r.DrawCircle(c, 22 * scale, 2.5f * scale, kCyan, BlendMode::Additive);
  for (int i = 0; i < 4; ++i) {
    float dx = (i == 0 ? 1.f : i == 1 ? -1.f : 0.f), dy = (i == 2 ? 1.f : i == 3 ? -1.f : 0.f);
    r.DrawLine(c + Vec2{dx, dy} * (14 * scale), c + Vec2{dx, dy} * (34 * scale), 3 * scale,
               Color{220, 250, 255, 255}, BlendMode::Additive);
  }
  r.FillCircle(c, 3 * scale, Color{255, 255, 255, 255});
}

void DrawHeart(Renderer& r, Vec2 c, float s, Color color) {
  r.FillCircle({c.x - s * 0.5f, c.y}, s * 0.55f, color);
  r.FillCircle({c.x + s * 0.5f, c.y}, s * 0.55f, color);
  std::vector<Vertex2D> tri = {{{c.x - s * 1.03f, c.y + s * 0.15f}, color, {}},
                               {{c.x + s * 1.03f, c.y + s * 0.15f}, color, {}},
                               {{c.x, c.y + s * 1.25f}, color, {}}};
  r.DrawTriangles(tri, {}, BlendMode::Alpha);
}

void GlowText(Renderer& r, std::string_view text, Vec2 at, TextStyle style, Color glow) {
  TextStyle halo = style;
  halo.color = WithAlpha(glow, 0.35f);
  for (Vec2 d : {Vec2{-2, 0}, Vec2{2, 0}, Vec2{0, -2}, Vec2{0, 2}}) r.DrawText(text, at + d, halo);
  r.DrawText(text, at, style);
}

void DrawHud(Renderer& r, Vec2 size, double t) {
  float u = size.y / 720.0f;
  r.FillRoundedRect({20 * u, 18 * u, 250 * u, 92 * u}, 16 * u, Color{10, 6, 30, 150});
  r.DrawText("SCORE", {40 * u, 28 * u}, {16 * u, Color{170, 160, 230, 255}, TextAlign::Left, true});
  GlowText(r, "12,480", {40 * u, 48 * u}, {44 * u, Color{255, 255, 255, 255}, TextAlign::Left, true},
           kCyan);

  float cx = size.x - 44 * u;
  for (int i = 0; i < 3; ++i) {
    DrawHeart(r, {cx - i * 46 * u, 44 * u}, 14 * u, i < 2 ? kPink : Color{60, 34, 80, 255});
  }
  GlowText(r, "x24 COMBO", {size.x - 24 * u, 76 * u},
           {30 * u, kGold, TextAlign::Right, true}, kGold);

  float pulse = 0.75f + 0.25f * static_cast<float>(std::sin(t * 4));
  GlowText(r, "ENDLESS MODE", {size.x * 0.5f, size.y * 0.17f},
           {54 * u, WithAlpha(Color{255, 255, 255, 255}, pulse), TextAlign::Center, true}, kPink);

  r.FillRoundedRect({size.x * 0.5f - 330 * u, size.y - 58 * u, 660 * u, 40 * u}, 20 * u,
                    Color{10, 6, 30, 150});
  r.DrawText("Neon Drift  ·  Xin chào  ·  Привет  ·  안녕하세요  ·  音楽",
             {size.x * 0.5f, size.y - 52 * u}, {22 * u, Color{200, 200, 240, 255}, TextAlign::Center});
}

struct Demo {
  std::unique_ptr<Art> art;
  void Frame(FrameContext& frame) {
    Renderer& r = frame.renderer;
    if (!art) art = std::make_unique<Art>(r);
    Vec2 size = r.OutputSize();
    Camera cam;
    cam.position = {0, 3.2f, -11.0f};
    cam.rotation = Quat::Euler({11.0f, 0, 0});
    cam.fieldOfView = 58.0f;
    cam.SetViewport(size.x, size.y);

    r.Clear(kSkyTop);
    DrawSky(r, cam, size, *art);
    DrawWorld(r, cam, *art, frame.runSeconds);

    // The aim ray through the cross-hair, as the shooting controller casts it.
    auto aim = cam.WorldToScreen({LaneX(2) * 0.66f + 0.3f, 1.2f, 2.0f});
    Vec2 cross = aim ? Vec2{aim->x, aim->y} : size * 0.5f;
    Ray ray = cam.ScreenPointToRay(cross.x, cross.y);
    auto from = cam.WorldToScreen({LaneX(2) * 0.66f, 0.6f, -5.2f});
    auto to = cam.WorldToScreen(ray.PointAt(30.0f));
    if (from && to) {
      r.DrawLine({from->x, from->y}, {to->x, to->y}, 6, WithAlpha(kCyan, 0.15f), BlendMode::Additive);
      r.DrawLine({from->x, from->y}, {to->x, to->y}, 1.5f, WithAlpha(kCyan, 0.6f), BlendMode::Additive);
    }
    r.DrawImage(art->vignette, {-size.x * 0.1f, -size.y * 0.1f, size.x * 1.2f, size.y * 1.2f});
    DrawCrossHair(r, cross, size.y / 720.0f);
    DrawHud(r, size, frame.runSeconds);
  }
};

CommandRegistration reg{Command{
    "render-demo", "Draw a sample play field (renderer check)",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      sub.group("");
      auto options = std::make_shared<RunOptions>();
      options->window.title = "Vantorel - render demo";
      AddRunFlags(sub, *options);
      return [options] {
        Demo demo;
        return RunWindowedLoop(*options, [&demo](FrameContext& f) { demo.Frame(f); });
      };
    },
}};

}  // namespace
}  // namespace vt
