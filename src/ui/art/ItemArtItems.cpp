// Pictures of the equipment: aircraft, their glint and cross-hair, node skins
// and theme landscapes.
#include <array>
#include <cmath>

#include "ui/art/ItemArtParts.h"

namespace vt::art {
namespace {

const Color kWhite{255, 255, 255, 255};

// Mirrors the right half of a silhouette (points with x >= 0, nose first).
template <std::size_t N>
float Mirrored(P p, const std::array<P, N>& half, P centre, float scale) {
  std::array<P, N * 2> full{};
  for (std::size_t i = 0; i < N; ++i) full[i] = centre + half[i] * scale;
  for (std::size_t i = 0; i < N; ++i) {
    P h = half[N - 1 - i];
    full[N + i] = centre + P{-h.x, h.y} * scale;
  }
  return Polygon(p, full.data(), static_cast<int>(full.size()));
}

}  // namespace

void DrawTile(Canvas& c, Color base) {
  Color top = Shade(base, 1.25f), bottom = Shade(base, 0.55f);
  c.Paint([](P p) { return Box(p, {0, 0}, {0.96f, 0.96f}, 0.22f); },
          [&](P p) { return Mix(top, bottom, (p.y + 1) * 0.5f); });
  c.Fill([](P p) { return Subtract(Box(p, {0, 0}, {0.96f, 0.96f}, 0.22f), Box(p, {0, 0}, {0.9f, 0.9f}, 0.17f)); },
         Shade(base, 1.6f), 0.35f);
}

float AirCraftShape(P p, int variant, P o, float s) {
  switch (((variant % 6) + 6) % 6) {
    case 0: {  // swept dart with tail fins
      static const std::array<P, 6> half{{{0, -0.82f}, {0.16f, -0.2f}, {0.8f, 0.34f}, {0.8f, 0.46f}, {0.2f, 0.3f},
                                          {0.3f, 0.64f}}};
      return Union(Mirrored(p, half, o, s), Box(p, o + P{0, 0.45f} * s, P{0.08f, 0.15f} * s));
    }
    case 1: {  // broad delta
      static const std::array<P, 4> half{{{0, -0.86f}, {0.72f, 0.56f}, {0.26f, 0.4f}, {0.0f, 0.62f}}};
      return Mirrored(p, half, o, s);
    }
    case 2: {  // round cockpit pod on twin booms
      float pod = Circle(p, o + P{0, -0.2f} * s, 0.3f * s);
      float wing = Box(p, o + P{0, 0.05f} * s, P{0.85f, 0.09f} * s, 0.05f * s);
      float booms = Union(Box(p, o + P{-0.42f, 0.3f} * s, P{0.07f, 0.38f} * s, 0.05f * s),
                          Box(p, o + P{0.42f, 0.3f} * s, P{0.07f, 0.38f} * s, 0.05f * s));
      float tail = Box(p, o + P{0, 0.66f} * s, P{0.5f, 0.06f} * s, 0.03f * s);
      return Union(Union(pod, wing), Union(booms, tail));
    }
    case 3: {  // forward-swept fighter
      static const std::array<P, 8> half{{{0, -0.9f}, {0.12f, -0.35f}, {0.16f, -0.05f}, {0.78f, -0.3f},
                                          {0.84f, -0.16f}, {0.22f, 0.36f}, {0.34f, 0.66f}, {0.0f, 0.54f}}};
      return Mirrored(p, half, o, s);
    }
    case 4: {  // crescent wings
      static const std::array<P, 8> half{{{0, -0.72f}, {0.3f, -0.12f}, {0.9f, -0.38f}, {0.66f, 0.12f},
                                          {0.78f, 0.5f}, {0.36f, 0.3f}, {0.14f, 0.62f}, {0.0f, 0.5f}}};
      return Mirrored(p, half, o, s);
    }
    default: {  // stealth flying wing
      static const std::array<P, 5> half{{{0, -0.62f}, {0.9f, 0.28f}, {0.6f, 0.46f}, {0.32f, 0.26f}, {0.0f, 0.46f}}};
      return Mirrored(p, half, o, s);
    }
  }
}

void DrawAirCraftIcon(Canvas& c, int variant, const ArtSpec& look) {
  Color body = look.primary, accent = look.secondary;
  DrawTile(c, Mix(Color{14, 12, 40, 255}, accent, 0.22f));
  // Speed lines behind the ship.
  for (int i = 0; i < 5; ++i) {
    float x = -0.6f + 0.3f * static_cast<float>(i);
    c.Fill([x](P p) { return Segment(p, {x, 0.55f}, {x, 0.92f}, 0.012f); }, accent, 0.35f);
  }
  auto shape = [variant](P p) { return AirCraftShape(p, variant, {0, 0.02f}, 0.82f); };
  c.Glow(shape, accent, 0.28f, 0.7f);
  Color lit = Shade(body, 1.35f), dark = Shade(body, 0.55f);
  c.Paint(shape, [&](P p) { return Mix(Mix(lit, dark, std::clamp((p.y + 0.8f) / 1.5f, 0.0f, 1.0f)), dark, std::fabs(p.x) * 0.5f); });
  // Spine highlight, cockpit and engine.
  c.Fill([](P p) { return Segment(p, {0, -0.6f}, {0, 0.4f}, 0.025f); }, Shade(body, 1.6f), 0.6f);
  c.Fill([](P p) { return Circle(P{p.x * 1.8f, p.y}, {0, -0.28f}, 0.16f); }, Mix(accent, kWhite, 0.35f));
  c.Fill([](P p) { return Circle(P{p.x * 1.8f, p.y}, {-0.04f, -0.32f}, 0.05f); }, kWhite, 0.8f);
  c.Glow([](P p) { return Circle(p, {0, 0.58f}, 0.05f); }, accent, 0.22f, 1.0f);
}

void DrawGlint(Canvas& c, int variant) {
  float tilt = 0.5f + 0.1f * static_cast<float>(variant % 3);
  c.Glow([tilt](P p) { return Segment(p, {-0.8f, 0.8f * tilt}, {0.8f, -0.8f * tilt}, 0.04f); }, kWhite, 0.35f, 0.9f);
  c.Fill([tilt](P p) { return Segment(p, {-0.7f, 0.7f * tilt}, {0.7f, -0.7f * tilt}, 0.03f); }, kWhite, 0.9f);
}

void DrawCrossHairArt(Canvas& c, int variant, const ArtSpec& look) {
  Color ring = Mix(look.secondary, kWhite, 0.2f);
  int ticks = 3 + variant % 4;
  c.Glow([](P p) { return Ring(p, {0, 0}, 0.55f, 0.06f); }, ring, 0.25f, 0.6f);
  c.Fill([](P p) { return Ring(p, {0, 0}, 0.55f, 0.08f); }, ring);
  for (int i = 0; i < ticks; ++i) {
    float a = static_cast<float>(i) / static_cast<float>(ticks) * 6.2831853f;
    P d{std::sin(a), -std::cos(a)};
    c.Fill([d](P p) { return Segment(p, d * 0.35f, d * 0.9f, 0.045f); }, kWhite);
  }
  c.Fill([](P p) { return Circle(p, {0, 0}, 0.08f); }, kWhite);
}

void DrawNodeSkin(Canvas& c, int variant, const ArtSpec& look) {
  Color node = look.primary, glow = look.secondary;
  DrawTile(c, Mix(Color{10, 10, 34, 255}, glow, 0.18f));
  switch (((variant % 6) + 6) % 6) {
    case 0: {  // glowing orb
      c.Glow([](P p) { return Circle(p, {0, 0}, 0.5f); }, glow, 0.45f, 0.9f);
      c.Paint([](P p) { return Circle(p, {0, 0}, 0.52f); }, [&](P p) {
        float z = std::sqrt(std::max(0.0f, 1 - Dot(p, p) / 0.27f));
        float light = std::max(0.0f, -0.5f * p.x / 0.52f - 0.6f * p.y / 0.52f + 0.6f * z);
        return Shade(node, 0.45f + 0.9f * light + 0.6f * std::pow(1 - z, 3.0f));
      });
      c.Fill([](P p) { return Circle(p, {-0.18f, -0.2f}, 0.1f); }, kWhite, 0.85f);
      break;
    }
    case 1: {  // cut gem
      std::array<P, 6> g{{{-0.3f, -0.45f}, {0.3f, -0.45f}, {0.6f, -0.15f}, {0, 0.65f}, {-0.6f, -0.15f}, {-0.3f, -0.45f}}};
      auto gem = [&](P p) { return Polygon(p, g.data(), 5); };
      c.Glow(gem, glow, 0.4f, 0.8f);
      c.Paint(gem, [&](P p) { return Shade(node, p.y < -0.15f ? 1.35f : (p.x < 0 ? 1.0f : 0.65f)); });
      for (float x : {-0.3f, 0.3f}) c.Fill([x](P p) { return Segment(p, {x, -0.45f}, {0, 0.65f}, 0.012f); }, kWhite, 0.5f);
      c.Fill([](P p) { return Segment(p, {-0.6f, -0.15f}, {0.6f, -0.15f}, 0.012f); }, kWhite, 0.6f);
      break;
    }
    case 2: {  // sun with rays
      auto sun = [](P p) { return Union(Circle(p, {0, 0}, 0.36f), Star(p, {0, 0}, 0.78f, 0.4f, 12)); };
      c.Glow(sun, glow, 0.35f, 0.9f);
      c.Paint(sun, [&](P p) { return Mix(Shade(node, 1.4f), glow, std::clamp(Len(p) / 0.75f, 0.0f, 1.0f)); });
      c.Fill([](P p) { return Circle(p, {0, 0}, 0.22f); }, Shade(node, 1.7f));
      break;
    }
    case 3: {  // ice crystal: a hexagon with a snowflake
      std::array<P, 6> hex{};
      for (std::size_t i = 0; i < 6; ++i) {
        float a = static_cast<float>(i) * 1.0471976f;
        hex[i] = {std::cos(a) * 0.62f, std::sin(a) * 0.62f};
      }
      auto shape = [&](P p) { return Polygon(p, hex.data(), 6); };
      c.Glow(shape, glow, 0.35f, 0.8f);
      c.Paint(shape, [&](P p) { return Mix(Shade(node, 1.3f), Shade(glow, 0.7f), (p.y + 0.6f) / 1.2f); });
      for (std::size_t i = 0; i < 3; ++i) {
        P d = hex[i] * 0.8f;
        c.Fill([d](P p) { return Segment(p, d, d * -1.0f, 0.03f); }, kWhite, 0.9f);
        c.Fill([d](P p) { return Union(Segment(p, d * 0.55f, d * 0.55f + P{d.y, -d.x} * 0.25f, 0.022f),
                                       Segment(p, d * 0.55f, d * 0.55f - P{d.y, -d.x} * 0.25f, 0.022f)); }, kWhite, 0.8f);
      }
      break;
    }
    case 4: {  // cube seen from a corner
      P top{0, -0.62f}, l{-0.56f, -0.3f}, r{0.56f, -0.3f}, mid{0, 0.02f}, bl{-0.56f, 0.36f}, br{0.56f, 0.36f}, bot{0, 0.68f};
      std::array<P, 4> faceTop{{top, r, mid, l}}, faceL{{l, mid, bot, bl}}, faceR{{mid, r, br, bot}};
      c.Glow([&](P p) { return Polygon(p, std::array<P, 6>{{top, r, br, bot, bl, l}}.data(), 6); }, glow, 0.35f, 0.8f);
      c.Fill([&](P p) { return Polygon(p, faceTop.data(), 4); }, Shade(node, 1.4f));
      c.Fill([&](P p) { return Polygon(p, faceL.data(), 4); }, Shade(node, 0.95f));
      c.Fill([&](P p) { return Polygon(p, faceR.data(), 4); }, Shade(node, 0.6f));
      c.Fill([&](P p) { return Union(Segment(p, mid, bot, 0.015f), Union(Segment(p, mid, l, 0.015f), Segment(p, mid, r, 0.015f))); },
             Shade(glow, 1.4f), 0.8f);
      break;
    }
    default: {  // star
      auto star = [](P p) { return Star(p, {0, 0.05f}, 0.72f, 0.32f, 5); };
      c.Glow(star, glow, 0.4f, 0.9f);
      c.Paint(star, [&](P p) { return Mix(Shade(node, 1.35f), Shade(node, 0.7f), (p.y + 0.7f) / 1.4f); });
      c.Fill([](P p) { return Star(p, {0, 0.05f}, 0.36f, 0.16f, 5); }, kWhite, 0.35f);
      break;
    }
  }
}

void DrawTheme(Canvas& c, int variant, const ArtSpec& look) {
  Color lane = look.primary, bottom = look.secondary, top = look.tertiary;
  auto tile = [](P p) { return Box(p, {0, 0}, {0.96f, 0.96f}, 0.18f); };
  constexpr float horizon = 0.2f;
  c.Paint(tile, [&](P p) {
    if (p.y < horizon) return Mix(top, bottom, std::clamp((p.y + 1) / (horizon + 1), 0.0f, 1.0f));
    return Shade(Mix(bottom, top, 0.6f), 0.55f);
  });
  auto clipped = [&](auto sdf) { return [=](P p) { return Intersect(sdf(p), tile(p)); }; };
  switch (((variant % 4) + 4) % 4) {
    case 0: {  // neon city: banded sun over a skyline
      c.Paint(clipped([](P p) {
                float d = Circle(p, {0, -0.05f}, 0.45f);
                float band = std::fmod(p.y + 2.0f, 0.12f);
                return p.y > 0 ? Intersect(d, 0.03f - band) : Intersect(d, p.y - horizon);
              }),
              [&](P p) { return Mix(Color{255, 230, 130, 255}, lane, (p.y + 0.5f) / 0.7f); });
      for (int i = 0; i < 9; ++i) {
        float x = -0.9f + 0.21f * static_cast<float>(i), h = 0.12f + 0.22f * std::fabs(std::sin(static_cast<float>(i) * 2.3f));
        c.Fill(clipped([=](P p) { return Box(p, {x, horizon - h * 0.5f}, {0.08f, h * 0.5f}); }), Shade(top, 0.6f));
        c.Fill(clipped([=](P p) { return Box(p, {x, horizon - h + 0.02f}, {0.08f, 0.012f}); }), lane, 0.8f);
      }
      break;
    }
    case 1: {  // deep ocean: light shafts, bubbles and a sea floor
      for (int i = 0; i < 4; ++i) {
        float x = -0.6f + 0.4f * static_cast<float>(i);
        std::array<P, 4> ray{{{x - 0.05f, -1}, {x + 0.08f, -1}, {x + 0.3f, horizon}, {x + 0.05f, horizon}}};
        c.Fill(clipped([ray](P p) { return Polygon(p, ray.data(), 4); }), lane, 0.18f);
      }
      for (int i = 0; i < 10; ++i) {
        P b{-0.8f + 0.17f * static_cast<float>(i), -0.75f + 0.13f * static_cast<float>((i * 7) % 8)};
        float r = 0.025f + 0.02f * static_cast<float>(i % 3);
        c.Fill(clipped([=](P p) { return Ring(p, b, r, 0.012f); }), Mix(lane, kWhite, 0.5f), 0.8f);
      }
      c.Fill(clipped([](P p) { return horizon + 0.04f * std::sin(p.x * 9) - p.y; }), Shade(lane, 0.35f));
      break;
    }
    case 2: {  // desert: a low sun, dunes and pyramids
      c.Glow(clipped([](P p) { return Circle(p, {0.35f, -0.1f}, 0.28f); }), lane, 0.4f, 0.6f);
      c.Fill(clipped([](P p) { return Circle(p, {0.35f, -0.1f}, 0.28f); }), Mix(lane, kWhite, 0.3f));
      std::array<P, 3> pyr{{{-0.75f, horizon}, {-0.42f, -0.22f}, {-0.1f, horizon}}};
      c.Fill(clipped([pyr](P p) { return Polygon(p, pyr.data(), 3); }), Shade(bottom, 0.55f));
      std::array<P, 3> side{{{-0.42f, -0.22f}, {-0.1f, horizon}, {-0.3f, horizon}}};
      c.Fill(clipped([side](P p) { return Polygon(p, side.data(), 3); }), Shade(bottom, 0.35f));
      c.Fill(clipped([](P p) { return horizon + 0.05f + 0.08f * std::sin(p.x * 3.5f + 1) - p.y; }), Shade(bottom, 0.8f));
      c.Fill(clipped([](P p) { return 0.55f + 0.07f * std::sin(p.x * 4.5f) - p.y; }), Shade(lane, 0.6f));
      break;
    }
    default: {  // aurora over snowy peaks
      for (int i = 0; i < 24; ++i) {
        P s{-0.9f + 0.08f * static_cast<float>(i), -0.9f + 0.5f * std::fabs(std::sin(static_cast<float>(i) * 1.7f))};
        c.Fill(clipped([s](P p) { return Circle(p, s, 0.012f); }), kWhite, 0.8f);
      }
      for (int k = 0; k < 2; ++k) {
        float off = 0.18f * static_cast<float>(k);
        c.Glow(clipped([off](P p) { return std::fabs(p.y - (-0.45f + off + 0.12f * std::sin(p.x * 4 + off * 9))) - 0.02f; }),
               k == 0 ? lane : Mix(lane, Color{120, 90, 255, 255}, 0.6f), 0.14f, 0.8f);
      }
      std::array<P, 7> peaks{{{-1, horizon}, {-0.55f, -0.25f}, {-0.25f, 0.0f}, {0.15f, -0.38f}, {0.55f, -0.02f},
                              {1, -0.2f}, {1, horizon}}};
      c.Fill(clipped([peaks](P p) { return Polygon(p, peaks.data(), 7); }), Shade(bottom, 0.6f));
      std::array<P, 3> cap{{{0.15f, -0.38f}, {0.27f, -0.24f}, {0.03f, -0.24f}}};
      c.Fill(clipped([cap](P p) { return Polygon(p, cap.data(), 3); }), kWhite, 0.9f);
      std::array<P, 3> cap2{{{-0.55f, -0.25f}, {-0.46f, -0.15f}, {-0.64f, -0.15f}}};
      c.Fill(clipped([cap2](P p) { return Polygon(p, cap2.data(), 3); }), kWhite, 0.9f);
      break;
    }
  }
  // The lanes running to the horizon, in every theme.
  for (int i = -3; i <= 3; ++i) {
    float x = static_cast<float>(i) * 0.28f;
    c.Fill(clipped([x](P p) { return Intersect(Segment(p, {x * 0.15f, horizon}, {x, 1.0f}, 0.012f), horizon - p.y); }), lane, 0.85f);
  }
  c.Fill(clipped([](P p) { return std::fabs(p.y - horizon) - 0.008f; }), lane, 0.7f);
}

}  // namespace vt::art
