#include "ui/art/ArtCanvas.h"

#include <array>
#include <string_view>

namespace vt::art {

Canvas::Canvas(int size) : size_(std::max(1, size)), px_(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_) * 4, 0.0f) {}

void Canvas::Blend(int x, int y, Color c, float amount) {
  float a = amount * (c.a / 255.0f);
  float* d = &px_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x)) * 4];
  d[0] = d[0] * (1 - a) + c.r / 255.0f * a;
  d[1] = d[1] * (1 - a) + c.g / 255.0f * a;
  d[2] = d[2] * (1 - a) + c.b / 255.0f * a;
  d[3] = d[3] * (1 - a) + a;
}

void Canvas::Add(int x, int y, Color c, float amount) {
  float a = amount * (c.a / 255.0f);
  float* d = &px_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x)) * 4];
  d[0] += c.r / 255.0f * a;
  d[1] += c.g / 255.0f * a;
  d[2] += c.b / 255.0f * a;
  d[3] = std::min(1.0f, d[3] + a);
}

std::vector<std::uint8_t> Canvas::Take() const {
  std::vector<std::uint8_t> out(px_.size());
  for (std::size_t i = 0; i < px_.size(); i += 4) {
    float a = std::clamp(px_[i + 3], 0.0f, 1.0f);
    for (std::size_t k = 0; k < 3; ++k) {
      float v = a > 0 ? px_[i + k] / a : 0.0f;
      out[i + k] = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    out[i + 3] = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
  }
  return out;
}

float Polygon(P p, const P* v, int n) {
  float d = Dot(p - v[0], p - v[0]);
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    P e = v[j] - v[i], w = p - v[i];
    float h = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-8f), 0.0f, 1.0f);
    P b = w - e * h;
    d = std::min(d, Dot(b, b));
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

float Star(P p, P c, float outer, float inner, int points, float rotation) {
  std::array<P, 64> v{};
  int n = std::min(points * 2, 64);
  for (int i = 0; i < n; ++i) {
    float ang = rotation - 1.5707963f + static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
    float r = i % 2 == 0 ? outer : inner;
    v[static_cast<std::size_t>(i)] = {c.x + std::cos(ang) * r, c.y + std::sin(ang) * r};
  }
  return Polygon(p, v.data(), n);
}

namespace {

// Strokes on a 4 x 6 grid (y down): digit pairs are points of one polyline,
// spaces start a new polyline.
std::string_view Strokes(char ch) {
  switch (ch) {
    case 'A': return "062046 1434";
    case 'B': return "0006 003041423303 334445363606";
    case 'C': return "4130100105163645";
    case 'D': return "00062644422000";
    case 'E': return "40000646 0333";
    case 'F': return "400006 0333";
    case 'G': return "413010010516364543 4323";
    case 'H': return "0006 4046 0343";
    case 'I': return "0040 2026 0646";
    case 'J': return "4045361605";
    case 'K': return "0006 4004 1346";
    case 'L': return "000646";
    case 'M': return "0600234046";
    case 'N': return "06004640";
    case 'O': return "103041453616050110";
    case 'P': return "06003041423303";
    case 'Q': return "103041453616050110 2446";
    case 'R': return "06003041423303 2346";
    case 'S': return "413010010213334445361605";
    case 'T': return "0040 2026";
    case 'U': return "000516364540";
    case 'V': return "002640";
    case 'W': return "0016233640";
    case 'X': return "0046 4006";
    case 'Y': return "0023 4023 2326";
    case 'Z': return "00400646";
    case '0': return "103041453616050110 3115";
    case '1': return "112026 1636";
    case '2': return "01103041420646";
    case '3': return "01103041423313 334445361605";
    case '4': return "36300444";
    case '5': return "400003334445361605";
    case '6': return "30100105163645443303";
    case '7': return "004016";
    case '8': return "103041423313020110 1304051636454433";
    case '9': return "43130201103041453616";
    case '+': return "2125 0343";
    default: return "";
  }
}

}  // namespace

float Glyph(P p, char ch, P c, float h, float stroke) {
  if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  std::string_view s = Strokes(ch);
  float unit = h / 6.0f;
  P origin{c.x - 2 * unit, c.y - 3 * unit};
  float d = 1e9f;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t end = s.find(' ', i);
    if (end == std::string_view::npos) end = s.size();
    P prev{};
    bool first = true;
    for (std::size_t k = i; k + 1 < end; k += 2) {
      P q = origin + P{static_cast<float>(s[k] - '0'), static_cast<float>(s[k + 1] - '0')} * unit;
      d = first ? std::min(d, Circle(p, q, stroke)) : std::min(d, Segment(p, prev, q, stroke));
      prev = q;
      first = false;
    }
    i = end;
  }
  return d;
}

Color Mix(Color a, Color b, float t) { return Lerp(a, b, t); }

Color Shade(Color c, float factor) {
  if (factor <= 1) return Lerp(Color{0, 0, 0, c.a}, c, std::max(0.0f, factor));
  return Lerp(c, Color{255, 255, 255, c.a}, std::min(1.0f, factor - 1));
}

}  // namespace vt::art
