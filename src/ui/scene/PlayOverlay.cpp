#include "ui/scene/PlayOverlay.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace vt {
namespace {

const Color kCyan{40, 230, 255, 255};
const Color kPink{255, 60, 200, 255};
const Color kGold{255, 200, 80, 255};
const Color kPanel{10, 6, 30, 150};
const Color kWhite{255, 255, 255, 255};

void GlowText(Renderer& r, std::string_view text, Vec2 at, const TextStyle& style, Color glow) {
  TextStyle halo = style;
  halo.color = WithAlpha(glow, 0.35f);
  for (Vec2 d : {Vec2{-2, 0}, Vec2{2, 0}, Vec2{0, -2}, Vec2{0, 2}}) r.DrawText(text, at + d, halo);
  r.DrawText(text, at, style);
}

void Heart(Renderer& r, Vec2 c, float s, Color color) {
  r.FillCircle({c.x - s * 0.5f, c.y}, s * 0.55f, color);
  r.FillCircle({c.x + s * 0.5f, c.y}, s * 0.55f, color);
  const std::array<Vertex2D, 3> tip{{{{c.x - s * 1.03f, c.y + s * 0.15f}, color, {}},
                                     {{c.x + s * 1.03f, c.y + s * 0.15f}, color, {}},
                                     {{c.x, c.y + s * 1.25f}, color, {}}}};
  r.DrawTriangles(tip, {}, BlendMode::Alpha);
}

}  // namespace

std::string PlayOverlay::FormatPoints(int points) {
  std::string digits = std::to_string(points < 0 ? -static_cast<long long>(points) : static_cast<long long>(points));
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return points < 0 ? "-" + out : out;
}

void PlayOverlay::Draw(Renderer& r, int points, int combo, int hearts, float progress, std::string_view banner) {
  const Vec2 size = r.OutputSize();
  const float u = size.y / 720.0f;
  hearts = std::clamp(hearts, 0, kMaxHearts);
  progress = std::clamp(progress, 0.0f, 1.0f);

  r.FillRoundedRect({20 * u, 18 * u, 250 * u, 92 * u}, 16 * u, kPanel);
  r.DrawText("SCORE", {40 * u, 28 * u}, {16 * u, Color{170, 160, 230, 255}, TextAlign::Left, true});
  GlowText(r, FormatPoints(points), {40 * u, 48 * u}, {44 * u, kWhite, TextAlign::Left, true}, kCyan);

  const float right = size.x - 44 * u;
  for (int i = 0; i < kMaxHearts; ++i) {
    // Counted from the right: a lost heart darkens on the left.
    bool full = i < hearts;
    Heart(r, {right - static_cast<float>(i) * 46 * u, 44 * u}, 14 * u, full ? kPink : Color{60, 34, 80, 255});
  }
  if (combo > 1) {
    GlowText(r, "x" + std::to_string(combo) + " COMBO", {size.x - 24 * u, 76 * u},
             {30 * u, kGold, TextAlign::Right, true}, kGold);
  }

  const Rect bar{size.x * 0.5f - 300 * u, size.y - 30 * u, 600 * u, 10 * u};
  r.FillRoundedRect(bar, 5 * u, kPanel);
  if (progress > 0) {
    Rect done = bar;
    done.w = std::max(bar.h, bar.w * progress);
    r.FillRoundedRect(done, 5 * u, kCyan);
    r.FillCircle({done.x + done.w - 5 * u, done.y + 5 * u}, 9 * u, WithAlpha(kCyan, 0.35f), BlendMode::Additive);
  }

  if (!banner.empty()) {
    GlowText(r, banner, {size.x * 0.5f, size.y * 0.17f}, {54 * u, kWhite, TextAlign::Center, true}, kPink);
  }
}

}  // namespace vt
