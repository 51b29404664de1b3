// Icons of the reward screens: login days, spin prizes, quests, and the
// cracked glass of a miss.
#include <array>
#include <cmath>
#include <string>

#include "ui/art/ItemArtParts.h"

namespace vt::art {
namespace {

const Color kWhite{255, 255, 255, 255};
const Color kGold{255, 200, 60, 255};
const Color kInk{24, 18, 40, 255};

void Coin(Canvas& c, P o, float r) {
  c.Fill([=](P p) { return Circle(p, o + P{0, r * 0.12f}, r); }, Shade(kGold, 0.55f));
  c.Fill([=](P p) { return Circle(p, o, r); }, kGold);
  c.Fill([=](P p) { return Ring(p, o, r * 0.72f, r * 0.1f); }, Shade(kGold, 1.35f));
  c.Fill([=](P p) { return Box(p, o, P{r * 0.12f, r * 0.4f}, r * 0.05f); }, Shade(kGold, 0.7f));
}

void Heart(Canvas& c, P o, float s, Color col) {
  auto shape = [=](P p) {
    P q = (p - o) * (1 / s);
    float lobes = Union(Circle(q, {-0.5f, -0.2f}, 0.55f), Circle(q, {0.5f, -0.2f}, 0.55f));
    std::array<P, 3> tip{{{-1.02f, 0.0f}, {1.02f, 0.0f}, {0, 1.1f}}};
    return Union(lobes, Polygon(q, tip.data(), 3)) * s;
  };
  c.Glow(shape, col, 0.2f, 0.6f);
  c.Fill(shape, col);
}

void Flag(Canvas& c, Color col) {
  c.Fill([](P p) { return Segment(p, {-0.45f, -0.7f}, {-0.45f, 0.75f}, 0.05f); }, Color{220, 220, 230, 255});
  c.Paint([](P p) { return Box(p, {0.05f, -0.35f}, {0.48f, 0.32f}, 0.04f); },
          [&](P p) {
            bool check = (static_cast<int>(std::floor((p.x + 1) * 6)) + static_cast<int>(std::floor((p.y + 1) * 6))) % 2 == 0;
            return check ? col : Shade(col, 0.45f);
          });
}

}  // namespace

void DrawCoins(Canvas& c, P centre, float scale, int count) {
  count = std::clamp(count, 1, 6);
  for (int i = count - 1; i >= 0; --i) {
    float x = centre.x + (static_cast<float>(i % 3) - static_cast<float>(std::min(count, 3) - 1) * 0.5f) * 0.38f * scale;
    float y = centre.y - static_cast<float>(i / 3) * 0.3f * scale;
    Coin(c, {x, y}, 0.25f * scale);
  }
}

void DrawText(Canvas& c, std::string_view text, P centre, float height, Color colour) {
  float advance = height * 0.85f;
  float start = centre.x - advance * (static_cast<float>(text.size()) - 1) * 0.5f;
  auto sdf = [=](P p) {
    float d = 1e9f;
    for (std::size_t i = 0; i < text.size(); ++i)
      d = std::min(d, Glyph(p, text[i], {start + advance * static_cast<float>(i), centre.y}, height, height * 0.09f));
    return d;
  };
  c.Fill([sdf, height](P p) { return sdf(p) - height * 0.07f; }, kInk, 0.8f);
  c.Fill(sdf, colour);
}

void DrawNumber(Canvas& c, int value, P centre, float height, Color colour) {
  DrawText(c, std::to_string(value), centre, height, colour);
}

void DrawRewardIcon(Canvas& c, int variant, const ArtSpec& look) {
  // Each day of the week its own colour; the seventh shines brightest.
  static const std::array<Color, 7> days{{{60, 110, 200, 255}, {40, 150, 140, 255}, {120, 60, 190, 255}, {200, 110, 40, 255},
                                          {190, 50, 90, 255}, {60, 140, 60, 255}, {210, 160, 30, 255}}};
  const int day = std::clamp(variant, 1, 7);
  const Color tile = days[static_cast<std::size_t>(day - 1)];
  const bool gift = look.label == "gift";
  DrawTile(c, Shade(tile, 0.8f));
  if (day == 7) {
    c.Fill([](P p) { return Star(p, {0, -0.1f}, 0.85f, 0.45f, 12); }, Shade(tile, 1.5f), 0.6f);
  }
  c.Glow([](P p) { return Circle(p, {0, -0.1f}, 0.3f); }, gift ? Shade(tile, 1.6f) : kGold, 0.5f, 0.5f);
  if (gift) {
    Color box = Shade(Mix(tile, Color{255, 80, 150, 255}, 0.35f), 1.3f), ribbon = day == 7 ? kWhite : kGold;
    c.Fill([](P p) { return Box(p, {0, 0.05f}, {0.42f, 0.3f}, 0.04f); }, box);
    c.Fill([](P p) { return Box(p, {0, -0.3f}, {0.48f, 0.1f}, 0.04f); }, Shade(box, 1.2f));
    c.Fill([](P p) { return Box(p, {0, -0.08f}, {0.07f, 0.42f}); }, ribbon);
    c.Fill([](P p) { return Union(Ring(p, {-0.14f, -0.48f}, 0.11f, 0.05f), Ring(p, {0.14f, -0.48f}, 0.11f, 0.05f)); }, ribbon);
  } else {
    DrawCoins(c, {0, 0.12f}, 0.95f, day);
  }
  DrawText(c, "DAY" + std::to_string(day), {0, 0.68f}, 0.26f, kWhite);
}

void DrawSpinIcon(Canvas& c, int variant, const ArtSpec& look) {
  static const std::array<Color, 8> tiles{{{200, 60, 90, 255}, {230, 130, 40, 255}, {60, 150, 90, 255}, {40, 110, 200, 255},
                                           {110, 60, 200, 255}, {20, 140, 160, 255}, {200, 70, 170, 255}, {70, 70, 120, 255}}};
  DrawTile(c, tiles[static_cast<std::size_t>(((variant % 8) + 8) % 8)]);
  if (look.amount > 0) {
    int coins = look.amount >= 500 ? 5 : look.amount >= 200 ? 3 : look.amount >= 100 ? 2 : 1;
    DrawCoins(c, {0, -0.05f}, 1.0f, coins);
    DrawNumber(c, look.amount, {0, 0.64f}, 0.3f, kWhite);
    return;
  }
  const std::string& kind = look.label;
  if (kind.find("aircraft") != std::string::npos) {
    auto plane = [](P p) { return AirCraftShape(p, 0, {0, -0.05f}, 0.7f); };
    c.Glow(plane, kWhite, 0.2f, 0.5f);
    c.Fill(plane, Color{190, 230, 255, 255});
  } else if (kind.find("node") != std::string::npos) {
    c.Glow([](P p) { return Circle(p, {0, 0}, 0.4f); }, Color{90, 240, 255, 255}, 0.4f, 0.8f);
    c.Fill([](P p) { return Circle(p, {0, 0}, 0.4f); }, Color{90, 240, 255, 255});
    c.Fill([](P p) { return Circle(p, {-0.13f, -0.14f}, 0.09f); }, kWhite, 0.8f);
  } else if (kind.find("avatar") != std::string::npos) {
    c.Fill([](P p) { return Circle(p, {0, -0.36f}, 0.22f); }, Color{255, 225, 200, 255});
    c.Fill([](P p) { return Intersect(Circle(p, {0, 0.3f}, 0.42f), -0.04f - p.y); }, Color{255, 225, 200, 255});
  } else {  // a theme: mountains under a sun
    c.Fill([](P p) { return Circle(p, {0.25f, -0.3f}, 0.2f); }, kGold);
    std::array<P, 5> hills{{{-0.7f, 0.5f}, {-0.25f, -0.15f}, {0.05f, 0.2f}, {0.35f, -0.05f}, {0.7f, 0.5f}}};
    c.Fill([hills](P p) { return Polygon(p, hills.data(), 5); }, kWhite, 0.9f);
  }
  c.Fill([](P p) { return Box(p, {0, 0.68f}, {0.55f, 0.14f}, 0.1f); }, kInk, 0.6f);
  DrawText(c, "ITEM", {0, 0.68f}, 0.18f, kWhite);
}

void DrawQuestIcon(Canvas& c, int variant, const ArtSpec&) {
  static const std::array<Color, 5> difficulty{{{120, 120, 140, 255}, {60, 200, 90, 255}, {60, 140, 255, 255},
                                                {255, 140, 40, 255}, {190, 80, 255, 255}}};
  switch (variant) {
    case 1: case 2: case 3: case 4: {
      Color col = difficulty[static_cast<std::size_t>(variant)];
      DrawTile(c, Shade(col, 0.45f));
      Flag(c, col);
      DrawNumber(c, variant, {0.45f, 0.5f}, 0.4f, kWhite);
      break;
    }
    case 5:  // a song: a pair of eighth notes
      DrawTile(c, Color{170, 50, 120, 255});
      c.Fill([](P p) { return Union(Circle(P{p.x, p.y * 1.3f}, {-0.3f, 0.55f}, 0.18f), Circle(P{p.x, p.y * 1.3f}, {0.35f, 0.45f}, 0.18f)); }, kWhite);
      c.Fill([](P p) { return Union(Box(p, {-0.16f, -0.05f}, {0.04f, 0.45f}), Box(p, {0.49f, -0.12f}, {0.04f, 0.45f})); }, kWhite);
      c.Fill([](P p) { return Segment(p, {-0.16f, -0.5f}, {0.49f, -0.58f}, 0.08f); }, kWhite);
      break;
    case 6: {  // an aircraft
      DrawTile(c, Color{40, 90, 170, 255});
      auto plane = [](P p) { return AirCraftShape(p, 1, {0, 0}, 0.75f); };
      c.Glow(plane, Color{120, 220, 255, 255}, 0.2f, 0.6f);
      c.Fill(plane, Color{200, 235, 255, 255});
      break;
    }
    case 7: {  // a node skin
      DrawTile(c, Color{20, 120, 130, 255});
      std::array<P, 5> gem{{{-0.3f, -0.4f}, {0.3f, -0.4f}, {0.55f, -0.12f}, {0, 0.6f}, {-0.55f, -0.12f}}};
      c.Glow([gem](P p) { return Polygon(p, gem.data(), 5); }, Color{80, 255, 230, 255}, 0.3f, 0.7f);
      c.Paint([gem](P p) { return Polygon(p, gem.data(), 5); }, [](P p) { return p.y < -0.12f ? Color{190, 255, 245, 255} : Color{60, 220, 200, 255}; });
      break;
    }
    case 8:  // three stars
      DrawTile(c, Color{130, 90, 20, 255});
      for (int i = 0; i < 3; ++i) {
        P o{-0.5f + 0.5f * static_cast<float>(i), i == 1 ? -0.15f : 0.12f};
        c.Glow([o](P p) { return Star(p, o, 0.28f, 0.12f, 5); }, kGold, 0.15f, 0.6f);
        c.Fill([o](P p) { return Star(p, o, 0.28f, 0.12f, 5); }, kGold);
      }
      break;
    case 9:  // revive: a heart with a plus
      DrawTile(c, Color{150, 30, 60, 255});
      Heart(c, {0, -0.05f}, 0.5f, Color{255, 70, 110, 255});
      c.Fill([](P p) { return Union(Box(p, {0, 0.0f}, {0.06f, 0.2f}), Box(p, {0, 0.0f}, {0.2f, 0.06f})); }, kWhite);
      break;
    case 10:  // points: a trophy
      DrawTile(c, Color{70, 50, 130, 255});
      c.Fill([](P p) { return Union(Ring(p, {-0.42f, -0.38f}, 0.16f, 0.07f), Ring(p, {0.42f, -0.38f}, 0.16f, 0.07f)); }, Shade(kGold, 0.85f));
      c.Fill([](P p) { return Intersect(Circle(p, {0, -0.55f}, 0.44f), -0.55f - p.y); }, kGold);
      c.Fill([](P p) { return Box(p, {0, -0.57f}, {0.48f, 0.06f}, 0.03f); }, Shade(kGold, 1.3f));
      c.Fill([](P p) { return Box(p, {0, 0.05f}, {0.07f, 0.16f}); }, Shade(kGold, 0.8f));
      c.Fill([](P p) { return Box(p, {0, 0.3f}, {0.32f, 0.09f}, 0.03f); }, Shade(kGold, 0.7f));
      c.Fill([](P p) { return Star(p, {0, -0.33f}, 0.15f, 0.065f, 5); }, kWhite, 0.85f);
      break;
    case 11: {  // share, which a desktop does as a saved picture: a framed landscape
      DrawTile(c, Color{40, 80, 180, 255});
      c.Fill([](P p) { return Box(p, {0, 0}, {0.6f, 0.46f}, 0.06f); }, kWhite);
      c.Fill([](P p) { return Box(p, {0, 0}, {0.49f, 0.35f}); }, Color{20, 40, 110, 255});
      static constexpr std::array<P, 3> kFar{{{-0.49f, 0.35f}, {-0.12f, -0.12f}, {0.3f, 0.35f}}};
      static constexpr std::array<P, 3> kNear{{{-0.02f, 0.35f}, {0.24f, 0.04f}, {0.49f, 0.35f}}};
      c.Fill([](P p) { return Polygon(p, kFar.data(), 3); }, Color{120, 220, 255, 255});
      c.Fill([](P p) { return Polygon(p, kNear.data(), 3); }, Color{70, 160, 235, 255});
      c.Fill([](P p) { return Circle(p, {0.26f, -0.16f}, 0.09f); }, kGold);
      break;
    }
    default:  // a check mark
      DrawTile(c, Color{70, 70, 100, 255});
      c.Fill([](P p) { return Union(Segment(p, {-0.4f, 0.0f}, {-0.1f, 0.35f}, 0.09f), Segment(p, {-0.1f, 0.35f}, {0.45f, -0.35f}, 0.09f)); }, kWhite);
      break;
  }
}

void DrawGlassBreak(Canvas& c) {
  // Cracks running out from the impact, with a few rings.
  for (int i = 0; i < 9; ++i) {
    float a = static_cast<float>(i) * 0.698f + 0.2f * std::sin(static_cast<float>(i) * 3.1f);
    P mid{std::cos(a) * 0.45f, std::sin(a) * 0.45f};
    P end{std::cos(a + 0.12f) * 0.95f, std::sin(a + 0.12f) * 0.95f};
    c.Fill([=](P p) { return Union(Segment(p, {0, 0}, mid, 0.018f), Segment(p, mid, end, 0.012f)); }, kWhite, 0.9f);
  }
  for (float r : {0.22f, 0.5f}) c.Fill([r](P p) { return Ring(p, {0, 0}, r, 0.012f); }, kWhite, 0.6f);
  c.Glow([](P p) { return Circle(p, {0, 0}, 0.05f); }, kWhite, 0.3f, 0.8f);
}

void DrawTapHint(Canvas& c) {
  // A hand whose finger taps the screen, with the ripples of the tap.
  for (float r : {0.18f, 0.32f}) c.Fill([r](P p) { return Ring(p, {-0.05f, -0.62f}, r, 0.035f); }, kWhite, 0.7f);
  auto hand = [](P p) {
    float palm = Box(p, {0.1f, 0.35f}, {0.3f, 0.3f}, 0.16f);
    float finger = Segment(p, {-0.05f, -0.6f}, {-0.05f, 0.1f}, 0.11f);
    float knuckles = Union(Segment(p, {0.12f, 0.05f}, {0.12f, 0.2f}, 0.1f), Segment(p, {0.3f, 0.1f}, {0.3f, 0.25f}, 0.09f));
    float thumb = Segment(p, {-0.2f, 0.3f}, {-0.4f, 0.1f}, 0.09f);
    return Union(Union(palm, finger), Union(knuckles, thumb));
  };
  c.Fill([hand](P p) { return hand(p) - 0.05f; }, kInk, 0.8f);
  c.Fill(hand, kWhite);
  c.Fill([](P p) { return Segment(p, {-0.05f, -0.58f}, {-0.05f, -0.5f}, 0.06f); }, Color{220, 230, 240, 255});
}

}  // namespace vt::art
