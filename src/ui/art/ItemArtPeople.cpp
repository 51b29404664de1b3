// Avatars (eight faces, each with its own hair, headgear and colours) and song
// covers (a genre pattern under the title's initial).
#include <array>
#include <cmath>

#include "ui/art/ItemArtParts.h"

namespace vt::art {
namespace {

const Color kWhite{255, 255, 255, 255};
const Color kInk{24, 18, 40, 255};

struct Look {
  Color badge, skin, hair, outfit, extra;
};

const std::array<Look, 8> kLooks{{
    {{32, 170, 190, 255}, {241, 200, 170, 255}, {40, 30, 30, 255}, {60, 70, 110, 255}, {90, 230, 255, 255}},
    {{240, 140, 40, 255}, {200, 150, 110, 255}, {70, 45, 30, 255}, {30, 40, 90, 255}, {255, 215, 80, 255}},
    {{150, 70, 220, 255}, {250, 215, 190, 255}, {255, 90, 170, 255}, {40, 30, 60, 255}, {40, 40, 50, 255}},
    {{210, 60, 60, 255}, {225, 175, 140, 255}, {120, 70, 30, 255}, {110, 80, 40, 255}, {120, 220, 255, 255}},
    {{40, 60, 150, 255}, {245, 220, 205, 255}, {210, 215, 240, 255}, {70, 60, 140, 255}, {255, 240, 150, 255}},
    {{60, 170, 80, 255}, {170, 120, 85, 255}, {30, 25, 20, 255}, {220, 90, 40, 255}, {255, 255, 255, 255}},
    {{70, 160, 240, 255}, {255, 225, 200, 255}, {30, 40, 80, 255}, {240, 240, 255, 255}, {255, 255, 255, 255}},
    {{220, 50, 150, 255}, {150, 100, 70, 255}, {250, 200, 60, 255}, {40, 20, 60, 255}, {255, 240, 120, 255}},
}};

}  // namespace

void DrawAvatar(Canvas& c, int variant) {
  const int v = ((variant % 8) + 8) % 8;
  const Look& k = kLooks[static_cast<std::size_t>(v)];
  auto badge = [](P p) { return Circle(p, {0, 0}, 0.95f); };
  c.Paint(badge, [&](P p) { return Mix(Shade(k.badge, 1.3f), Shade(k.badge, 0.7f), (p.y + 1) * 0.5f); });
  auto in = [&](auto sdf) { return [=](P p) { return Intersect(sdf(p), badge(p)); }; };
  const P head{0, 0.02f};
  // Hair that falls behind the head.
  if (v == 2 || v == 4 || v == 7)
    c.Fill(in([=](P p) { return Box(p, {0, 0.2f}, {0.5f, 0.45f}, 0.3f); }), k.hair);
  if (v == 6) c.Fill([](P p) { return Circle(p, {0, -0.55f}, 0.17f); }, k.hair);
  // Shoulders and neck.
  c.Fill(in([](P p) { return Circle(p, {0, 1.2f}, 0.75f); }), k.outfit);
  c.Fill([](P p) { return Box(p, {0, 0.45f}, {0.12f, 0.12f}); }, Shade(k.skin, 0.85f));
  c.Fill([=](P p) { return Circle(p, head, 0.4f); }, k.skin);
  // Hair or headgear on top.
  switch (v) {
    case 0:  // flight helmet with a visor
      c.Fill([=](P p) { return Intersect(Circle(p, head, 0.46f), p.y + 0.02f); }, k.outfit);
      c.Fill([=](P p) { return Box(p, {0, -0.06f}, {0.36f, 0.09f}, 0.08f); }, k.extra);
      c.Fill([](P p) { return Box(p, {-0.15f, -0.09f}, {0.1f, 0.02f}, 0.02f); }, kWhite, 0.7f);
      break;
    case 1:  // captain's cap with a badge
      c.Fill([=](P p) { return Box(p, {0, -0.3f}, {0.42f, 0.14f}, 0.1f); }, k.outfit);
      c.Fill([=](P p) { return Box(p, {0.05f, -0.15f}, {0.5f, 0.04f}, 0.03f); }, Shade(k.outfit, 0.6f));
      c.Fill([=](P p) { return Star(p, {0, -0.3f}, 0.09f, 0.04f, 5); }, k.extra);
      break;
    case 2:  // fringe and headphones
      c.Fill([=](P p) { return Intersect(Circle(p, head, 0.42f), p.y + 0.12f); }, k.hair);
      c.Fill([=](P p) { return Ring(p, head, 0.48f, 0.07f) + (p.y > -0.05f ? 1.0f : 0.0f); }, k.extra);
      for (float x : {-0.46f, 0.46f}) c.Fill([=](P p) { return Box(p, {x, 0.02f}, {0.08f, 0.14f}, 0.06f); }, k.extra);
      break;
    case 3:  // goggles pushed up and a scarf
      c.Fill([=](P p) { return Intersect(Circle(p, head, 0.42f), p.y + 0.18f); }, k.hair);
      for (float x : {-0.14f, 0.14f}) {
        c.Fill([=](P p) { return Circle(p, {x, -0.24f}, 0.12f); }, Shade(k.outfit, 0.8f));
        c.Fill([=](P p) { return Circle(p, {x, -0.24f}, 0.08f); }, k.extra);
      }
      c.Fill(in([](P p) { return Box(p, {0, 0.5f}, {0.32f, 0.07f}, 0.06f); }), kWhite);
      break;
    case 4:  // long silver hair with a crescent moon
      c.Fill([=](P p) { return Intersect(Circle(p, head, 0.43f), p.y + 0.05f - 0.1f * std::fabs(p.x)); }, k.hair);
      c.Fill([](P p) { return Subtract(Circle(p, {0.3f, -0.36f}, 0.13f), Circle(p, {0.36f, -0.41f}, 0.11f)); }, k.extra);
      break;
    case 5:  // spiky hair
      c.Fill([=](P p) { return Intersect(Star(p, {0, -0.25f}, 0.42f, 0.25f, 7), p.y + 0.1f); }, k.hair);
      break;
    case 6:  // bun and wing emblem
      c.Fill([=](P p) { return Intersect(Circle(p, head, 0.42f), p.y + 0.14f); }, k.hair);
      for (float s : {-1.0f, 1.0f}) {
        std::array<P, 3> wing{{{0.04f * s, 0.72f}, {0.32f * s, 0.6f}, {0.12f * s, 0.8f}}};
        c.Fill([wing](P p) { return Polygon(p, wing.data(), 3); }, k.extra);
      }
      break;
    default:  // golden ponytail and a star band
      c.Fill([=](P p) { return Intersect(Circle(p, head, 0.42f), p.y + 0.14f); }, k.hair);
      c.Fill([=](P p) { return Box(p, {0, -0.2f}, {0.4f, 0.04f}, 0.03f); }, Shade(k.outfit, 1.3f));
      c.Fill([](P p) { return Star(p, {0, -0.2f}, 0.1f, 0.045f, 5); }, k.extra);
      break;
  }
  // Eyes and smile (the helmet's visor covers the eyes).
  if (v != 0) {
    for (float x : {-0.14f, 0.14f}) c.Fill([=](P p) { return Circle(p, {x, 0.02f}, 0.045f); }, kInk);
  }
  c.Fill([](P p) { return Intersect(Ring(p, {0, 0.08f}, 0.16f, 0.035f), 0.16f - p.y); }, kInk);
  c.Fill([](P p) { return Ring(p, {0, 0}, 0.93f, 0.035f); }, kWhite, 0.5f);
}

void DrawCover(Canvas& c, int variant, const ArtSpec& look) {
  Color a = look.primary, b = look.secondary;
  auto tile = [](P p) { return Box(p, {0, 0}, {0.98f, 0.98f}, 0.12f); };
  c.Paint(tile, [&](P p) { return Mix(Shade(a, 0.35f), Shade(b, 0.55f), (p.x + p.y + 2) * 0.25f); });
  auto in = [&](auto sdf) { return [=](P p) { return Intersect(sdf(p), tile(p)); }; };
  switch (look.genre) {
    case ArtGenre::EDM:
      if (variant % 2 == 0) {  // equaliser bars
        for (int i = 0; i < 9; ++i) {
          float x = -0.8f + 0.2f * static_cast<float>(i);
          float h = 0.2f + 0.5f * std::fabs(std::sin(static_cast<float>(i + variant) * 1.9f));
          c.Fill(in([=](P p) { return Box(p, {x, 0.9f - h}, {0.07f, h}, 0.03f); }), Mix(a, b, static_cast<float>(i) / 8), 0.55f);
        }
      } else {  // a grid running to a glowing horizon
        for (int i = -5; i <= 5; ++i) {
          float x = static_cast<float>(i) * 0.3f;
          c.Fill(in([=](P p) { return Intersect(Segment(p, {x * 0.1f, 0.1f}, {x, 1.0f}, 0.012f), 0.1f - p.y); }), b, 0.7f);
        }
        for (float y : {0.2f, 0.35f, 0.58f, 0.9f}) c.Fill(in([=](P p) { return std::fabs(p.y - y) - 0.01f; }), b, 0.6f);
        c.Glow(in([](P p) { return std::fabs(p.y - 0.1f) - 0.01f; }), a, 0.3f, 0.6f);
      }
      break;
    case ArtGenre::Piano:  // keys along the bottom
      for (int i = 0; i < 8; ++i) {
        float x = -0.875f + 0.25f * static_cast<float>(i);
        c.Fill(in([=](P p) { return Box(p, {x, 0.62f}, {0.115f, 0.36f}, 0.02f); }), Color{240, 240, 250, 255}, 0.9f);
      }
      for (int i : {0, 1, 3, 4, 5}) {
        float x = -0.75f + 0.25f * static_cast<float>(i);
        c.Fill(in([=](P p) { return Box(p, {x, 0.46f}, {0.07f, 0.2f}, 0.02f); }), kInk);
      }
      for (int i = 0; i < 6; ++i) {  // rain on the window
        P d{-0.7f + 0.27f * static_cast<float>(i), -0.8f + 0.19f * static_cast<float>((i * 5) % 4)};
        c.Fill(in([=](P p) { return Segment(p, d, d + P{-0.05f, 0.18f}, 0.015f); }), Mix(b, kWhite, 0.5f), 0.6f);
      }
      break;
    case ArtGenre::Pop:  // bubbles
      for (int i = 0; i < 9; ++i) {
        P o{-0.7f + 0.35f * static_cast<float>(i % 5), -0.6f + 0.5f * static_cast<float>(i / 5) + 0.1f * static_cast<float>(i % 2)};
        float r = 0.1f + 0.08f * static_cast<float>((i * 3 + variant) % 3);
        c.Fill(in([=](P p) { return Circle(p, o, r); }), i % 2 ? a : b, 0.45f);
        c.Fill(in([=](P p) { return Circle(p, o + P{-r * 0.35f, -r * 0.35f}, r * 0.25f); }), kWhite, 0.5f);
      }
      break;
    case ArtGenre::Rock: {  // a lightning bolt over jagged stripes
      std::array<P, 6> bolt{{{0.15f, -0.95f}, {-0.35f, 0.1f}, {-0.02f, 0.1f}, {-0.2f, 0.95f}, {0.4f, -0.15f}, {0.06f, -0.15f}}};
      for (int i = 0; i < 4; ++i) {
        float y = -0.6f + 0.4f * static_cast<float>(i);
        c.Fill(in([=](P p) { return std::fabs(p.y - y - 0.08f * std::fabs(std::fmod(p.x * 5 + 10, 2.0f) - 1)) - 0.03f; }), b, 0.45f);
      }
      c.Glow(in([bolt](P p) { return Polygon(p, bolt.data(), 6); }), a, 0.3f, 0.7f);
      c.Fill(in([bolt](P p) { return Polygon(p, bolt.data(), 6); }), Mix(a, kWhite, 0.3f), 0.5f);
      break;
    }
    case ArtGenre::RnB:  // slow waves
      for (int i = 0; i < 6; ++i) {
        float y = -0.7f + 0.28f * static_cast<float>(i);
        c.Fill(in([=](P p) { return std::fabs(p.y - y - 0.1f * std::sin(p.x * 4 + static_cast<float>(i))) - 0.025f; }), i % 2 ? a : b, 0.6f);
      }
      break;
    case ArtGenre::Traditional:  // a lattice of diamonds
      for (int i = -3; i <= 3; ++i) {
        float o = static_cast<float>(i) * 0.5f;
        c.Fill(in([=](P p) { return std::fabs(p.x + p.y - o) - 0.02f; }), b, 0.5f);
        c.Fill(in([=](P p) { return std::fabs(p.x - p.y - o) - 0.02f; }), b, 0.5f);
      }
      break;
    case ArtGenre::None:
      for (int i = 1; i < 5; ++i) c.Fill(in([=](P p) { return Ring(p, {0, 0}, 0.2f * static_cast<float>(i), 0.02f); }), b, 0.5f);
      break;
  }
  // The title's initial, glowing in the middle.
  char initial = '?';
  for (char ch : look.label) {
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) {
      initial = ch;
      break;
    }
  }
  auto letter = [initial](P p) { return Glyph(p, initial, {0, -0.08f}, 0.9f, 0.075f); };
  c.Fill([](P p) { return Circle(p, {0, -0.08f}, 0.62f); }, Color{0, 0, 0, 255}, 0.35f);
  c.Glow(letter, a, 0.3f, 0.9f);
  c.Fill(letter, Mix(a, kWhite, 0.6f));
}

}  // namespace vt::art
