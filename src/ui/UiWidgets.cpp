#include "ui/UiWidgets.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "ui/RectTransform.h"
#include "ui/RichText.h"
#include "ui/Utf8.h"

namespace vt {
namespace {

// A glow is a stack of faint, growing copies of the shape; more steps band less.
constexpr int kGlowSteps = 8;
constexpr float kGlowStepAlpha = 0.055f;

// The part of a rounded rectangle that lies between its corner arcs, where
// it is sure to cover every pixel.
Rect InsideCorners(Rect rect, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
  return {rect.x + radius, rect.y + radius, rect.w - 2 * radius, rect.h - 2 * radius};
}

Color Multiply(Color a, Color b, float alpha) {
  auto m = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x * y / 255); };
  Color c{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
  return WithAlpha(c, std::clamp(alpha, 0.0f, 1.0f));
}

// The filled part of a rect for the straight fills.
Rect FilledRect(const Rect& r, FillMethod method, float amount, Rect& uv) {
  uv = {0, 0, 1, 1};
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (method == FillMethod::Horizontal) {
    uv.w = amount;
    return {r.x, r.y, r.w * amount, r.h};
  }
  if (method == FillMethod::Vertical) {
    uv.y = 1 - amount;
    uv.h = amount;
    return {r.x, r.y + r.h * (1 - amount), r.w, r.h * amount};
  }
  return r;
}

void DrawQuad(Renderer& renderer, Rect r, Rect uv, Color color, ImageId image, const Rect& clip) {
  Rect c;
  if (!ClipRect(r, clip, c)) return;
  if (r.w > 0 && r.h > 0) {
    uv = {uv.x + (c.x - r.x) / r.w * uv.w, uv.y + (c.y - r.y) / r.h * uv.h, c.w / r.w * uv.w, c.h / r.h * uv.h};
  }
  const Vertex2D tl{{c.x, c.y}, color, {uv.x, uv.y}}, tr{{c.x + c.w, c.y}, color, {uv.x + uv.w, uv.y}};
  const Vertex2D bl{{c.x, c.y + c.h}, color, {uv.x, uv.y + uv.h}};
  const Vertex2D br{{c.x + c.w, c.y + c.h}, color, {uv.x + uv.w, uv.y + uv.h}};
  const Vertex2D v[6] = {tl, tr, br, tl, br, bl};
  renderer.DrawTriangles(v, image, BlendMode::Alpha);
}

// Clockwise pie from the top over the ellipse of r, `amount` of a full turn.
void DrawPie(Renderer& renderer, const Rect& r, float amount, Color color, ImageId image, bool inscribed = false) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  const int segments = std::max(3, static_cast<int>(std::ceil(64 * amount)));
  const Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  // The ellipse spans the rect's corners so a full pie covers the whole image;
  // an inscribed one (a round dial) stays inside the rect's circle.
  const float reach = inscribed ? 1.0f : 1.4143f;
  const float rx = r.w * 0.5f * reach, ry = r.h * 0.5f * reach;
  std::vector<Vertex2D> v;
  auto at = [&](float turn) {
    const float a = turn * 6.2831853f;
    Vec2 p{c.x + std::sin(a) * rx, c.y - std::cos(a) * ry};
    p.x = std::clamp(p.x, r.x, r.x + r.w);
    p.y = std::clamp(p.y, r.y, r.y + r.h);
    Vec2 uv{r.w > 0 ? (p.x - r.x) / r.w : 0, r.h > 0 ? (p.y - r.y) / r.h : 0};
    return Vertex2D{p, color, uv};
  };
  const Vertex2D centre{c, color, {0.5f, 0.5f}};
  for (int i = 0; i < segments; ++i) {
    v.push_back(centre);
    v.push_back(at(amount * i / segments));
    v.push_back(at(amount * (i + 1) / segments));
  }
  renderer.DrawTriangles(v, image, BlendMode::Alpha);
}

Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// A heart filling the square centred in r: two lobes over a point.
void DrawHeart(Renderer& renderer, const Rect& r, Color color, BlendMode blend = BlendMode::Alpha) {
  const float side = std::min(r.w, r.h);
  const float x = r.x + (r.w - side) * 0.5f, y = r.y + (r.h - side) * 0.5f;
  const float lobe = side * 0.26f;
  const Vec2 left{x + side * 0.28f, y + side * 0.34f}, right{x + side * 0.72f, y + side * 0.34f};
  renderer.FillCircle(left, lobe, color, blend);
  renderer.FillCircle(right, lobe, color, blend);
  const Vertex2D v[6] = {{{x + side * 0.03f, y + side * 0.42f}, color, {}},
                         {{x + side * 0.97f, y + side * 0.42f}, color, {}},
                         {{x + side * 0.5f, y + side * 0.95f}, color, {}},
                         {{left.x, y + side * 0.30f}, color, {}},
                         {{right.x, y + side * 0.30f}, color, {}},
                         {{x + side * 0.5f, y + side * 0.60f}, color, {}}};
  renderer.DrawTriangles(v, ImageId{}, blend);
}

// A five-pointed star filling the square centred in r, one point up.
void DrawStar(Renderer& renderer, const Rect& r, Color color, BlendMode blend = BlendMode::Alpha) {
  const float side = std::min(r.w, r.h);
  const Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f + side * 0.04f};
  const float outer = side * 0.5f, inner = outer * 0.45f;
  auto at = [&](int k) {
    const float angle = static_cast<float>(k) * 3.14159265f / 5.0f;
    const float radius = k % 2 == 0 ? outer : inner;
    return Vertex2D{{c.x + std::sin(angle) * radius, c.y - std::cos(angle) * radius}, color, {}};
  };
  Vertex2D v[30];
  for (int k = 0; k < 10; ++k) {
    v[k * 3] = Vertex2D{c, color, {}};
    v[k * 3 + 1] = at(k);
    v[k * 3 + 2] = at(k + 1);
  }
  renderer.DrawTriangles(v, ImageId{}, blend);
}

}  // namespace

bool ClipRect(const Rect& r, const Rect& clip, Rect& out) {
  const float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
  const float x1 = std::min(r.x + r.w, clip.x + clip.w), y1 = std::min(r.y + r.h, clip.y + clip.h);
  if (x1 <= x0 || y1 <= y0) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

void UiImage::Draw(UiDrawContext& ctx, const RectTransform& rt) {
  const float a = ctx.alpha * alpha;
  if (a <= 0.004f) return;
  Renderer& r = ctx.renderer;
  const Color col = Multiply(color, tint, a);
  const float s = rt.scale.y;
  const ImageId image = ctx.sprites && !ShownSprite().empty() ? ctx.sprites(ShownSprite().name) : ImageId{};
  Rect uv;
  if (image) {
    if (fillMethod == FillMethod::Radial360) {
      DrawPie(r, rt.rect, fillAmount, col, image);
    } else {
      DrawQuad(r, FilledRect(rt.rect, fillMethod, fillAmount, uv), uv, col, image, ctx.clip);
    }
    return;
  }
  Rect clipped;
  if (!ClipRect(Grow(rt.rect, (glow + outline) * s), ctx.clip, clipped)) return;
  const bool whole = ClipRect(rt.rect, ctx.clip, clipped) && clipped.w >= rt.rect.w - 0.5f &&
                     clipped.h >= rt.rect.h - 0.5f;
  if (fillMethod == FillMethod::Radial360) {
    if (whole) DrawPie(r, rt.rect, fillAmount, col, ImageId{}, shape == ImageShape::Circle);
    return;
  }
  if (shape == ImageShape::Heart || shape == ImageShape::Star) {
    if (!whole) return;
    auto draw = shape == ImageShape::Heart ? DrawHeart : DrawStar;
    for (int k = kGlowSteps; k >= 1 && glow > 0; --k)
      draw(r, Grow(rt.rect, glow * s * k / kGlowSteps), WithAlpha(glowColor, a * kGlowStepAlpha), BlendMode::Additive);
    if (outline > 0) draw(r, Grow(rt.rect, outline * s), WithAlpha(glowColor, a), BlendMode::Alpha);
    draw(r, rt.rect, col, BlendMode::Alpha);
    return;
  }
  const Rect body = FilledRect(rt.rect, fillMethod, fillAmount, uv);
  if (body.w <= 0 || body.h <= 0) return;
  if (shape == ImageShape::Circle) {
    if (!whole) return;
    const Vec2 c{body.x + body.w * 0.5f, body.y + body.h * 0.5f};
    const float radius = std::min(body.w, body.h) * 0.5f;
    for (int k = kGlowSteps; k >= 1 && glow > 0; --k)
      r.FillCircle(c, radius + glow * s * k / kGlowSteps, WithAlpha(glowColor, a * kGlowStepAlpha),
                   BlendMode::Additive);
    if (outline > 0) r.FillCircle(c, radius + outline * s, WithAlpha(glowColor, a));
    r.FillCircle(c, radius, col);
    return;
  }
  const float radius = std::min(cornerRadius * s, std::min(body.w, body.h) * 0.5f);
  if (whole) {
    // The glow's middle lies under the outline (or the body) when that is
    // opaque: only the ring of it that shows is filled.
    const Color outlineColor = WithAlpha(glowColor, a);
    const Color bodyColor = col;
    std::optional<Rect> hidden;
    if (outline > 0 && outlineColor.a == 255) {
      hidden = InsideCorners(Grow(body, outline * s), radius + outline * s);
    } else if (bodyColor.a == 255) {
      hidden = InsideCorners(body, radius);
    }
    for (int k = kGlowSteps; k >= 1 && glow > 0; --k) {
      const float g = glow * s * k / kGlowSteps;
      const Color layer = WithAlpha(glowColor, a * kGlowStepAlpha);
      if (hidden)
        r.FillRoundedRectAround(Grow(body, g), radius + g, *hidden, layer, BlendMode::Additive);
      else
        r.FillRoundedRect(Grow(body, g), radius + g, layer, BlendMode::Additive);
    }
    if (outline > 0) r.FillRoundedRect(Grow(body, outline * s), radius + outline * s, WithAlpha(glowColor, a));
  }
  Rect part;
  if (!ClipRect(body, ctx.clip, part)) return;
  if (radius > 0.5f)
    r.FillRoundedRect(part, std::min(radius, std::min(part.w, part.h) * 0.5f), col);
  else
    r.FillRect(part, col);
}

const UiText::Layout& UiText::LayOut(Renderer& r, Rect box, float scaleY) {
  const float fontPx = std::max(1.0f, fontSize * scaleY);
  // Never below a pixel: a text scaled to nothing (a box popping in from 0)
  // would otherwise shrink its best fit towards zero forever.
  const float minPx = std::max(1.0f, std::min(fontPx, minFontSize * scaleY));
  Layout& l = layout_;
  const bool same = l.valid && l.renderer == &r && l.text == text && l.color == color && l.bold == bold &&
                    l.richText == richText && l.wrap == wrap && l.bestFit == bestFit && l.ellipsis == ellipsis &&
                    l.fontPx == fontPx &&
                    l.minPx == minPx && l.lineSpacing == lineSpacing && l.width == box.w && l.height == box.h;
  if (!same) {
    const std::vector<RichRun> runs =
        richText ? ParseRichText(text, color, bold) : std::vector<RichRun>{{text, color, bold}};
    float size = fontPx;
    for (;;) {
      const float px = size;
      MeasureFn measure = [&r, px](std::string_view t, bool b) {
        return r.MeasureText(t, TextStyle(px, {}, TextAlign::Left, b)).x;
      };
      l.lines = LayoutRichText(runs, wrap ? box.w : 0, measure);
      if (!bestFit || size <= minPx) break;
      float widest = 0;
      for (const RichLine& line : l.lines) widest = std::max(widest, line.width);
      if (l.lines.size() * size * lineSpacing <= box.h + 0.5f && widest <= box.w + 0.5f) break;
      size = std::max(minPx, size * 0.92f);
    }
    if (ellipsis && !wrap && l.lines.size() == 1 && l.lines[0].width > box.w + 0.5f) {
      const float px = size;
      MeasureFn measure = [&r, px](std::string_view t, bool b) {
        return r.MeasureText(t, TextStyle(px, {}, TextAlign::Left, b)).x;
      };
      // The longest head of the plain text that fits with the mark after it.
      std::string plain;
      for (const RichRun& run : runs) plain += run.text;
      const Color shown = runs.empty() ? color : runs.front().color;
      std::vector<std::size_t> cuts;
      for (std::size_t i = 0; i < plain.size(); i = utf8::Next(plain, i)) cuts.push_back(i);
      std::size_t lo = 0, hi = cuts.size();
      auto cut = [&](std::size_t n) {
        return LayoutRichText({{plain.substr(0, n < cuts.size() ? cuts[n] : plain.size()) + "\xE2\x80\xA6", shown, bold}},
                              0, measure);
      };
      while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        const std::vector<RichLine> lines = cut(mid);
        if (!lines.empty() && lines[0].width <= box.w + 0.5f) lo = mid;
        else hi = mid - 1;
      }
      l.lines = cut(lo);
    }
    l.text = text;
    l.color = color;
    l.bold = bold;
    l.richText = richText;
    l.wrap = wrap;
    l.bestFit = bestFit;
    l.ellipsis = ellipsis;
    l.fontPx = fontPx;
    l.minPx = minPx;
    l.lineSpacing = lineSpacing;
    l.width = box.w;
    l.height = box.h;
    l.renderer = &r;
    l.size = size;
    l.valid = true;
  }
  return l;
}

UiText::Extent UiText::Measure(Renderer& renderer, Rect box, float scaleY) {
  if (text.empty()) return {};
  const Layout& l = LayOut(renderer, box, scaleY);
  Extent extent;
  extent.size = l.size;
  for (const RichLine& line : l.lines) extent.width = std::max(extent.width, line.width);
  if (!l.lines.empty())
    extent.height = l.size * lineSpacing * static_cast<float>(l.lines.size()) - l.size * (lineSpacing - 1);
  return extent;
}

void UiText::Draw(UiDrawContext& ctx, const RectTransform& rt) {
  const float a = ctx.alpha * alpha;
  if (a <= 0.004f || text.empty()) return;
  Renderer& r = ctx.renderer;
  const Rect box = rt.rect;
  const Layout& l = LayOut(r, box, rt.scale.y);
  const float size = l.size;
  const std::vector<RichLine>& lines = l.lines;
  drawnPixelSize = size;
  const float lineH = size * lineSpacing;
  const float total = lineH * static_cast<float>(lines.size());
  float y = box.y;
  if (verticalAlign == TextAnchor::Middle) y += (box.h - total) * 0.5f;
  if (verticalAlign == TextAnchor::Bottom) y += box.h - total;
  for (const RichLine& line : lines) {
    const float top = y + (lineH - size) * 0.5f;
    y += lineH;
    if (top < ctx.clip.y - 1 || top + size > ctx.clip.y + ctx.clip.h + 1) continue;
    TextAlign shown = align;
    if (ctx.mirrored && align != TextAlign::Center) shown = align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
    float x = box.x;
    if (shown == TextAlign::Center) x += (box.w - line.width) * 0.5f;
    if (shown == TextAlign::Right) x += box.w - line.width;
    for (const RichPiece& p : line.pieces) {
      TextStyle style(size, WithAlpha(p.color, a), TextAlign::Left, p.bold);
      style.direction = p.direction;
      if (glowColor.a > 0) {
        TextStyle halo = style;
        halo.color = WithAlpha(glowColor, a * 0.22f);
        const float o = std::max(1.0f, size * 0.035f);
        for (Vec2 d : {Vec2{-o, 0}, Vec2{o, 0}, Vec2{0, -o}, Vec2{0, o}})
          r.DrawText(p.text, {x + p.x + d.x, top + d.y}, halo);
      }
      r.DrawText(p.text, {x + p.x, top}, style);
    }
  }
}

}  // namespace vt
