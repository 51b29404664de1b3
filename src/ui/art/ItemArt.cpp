#include "ui/art/ItemArt.h"

#include <array>
#include <charconv>

#include "ui/art/ArtCanvas.h"
#include "ui/art/ItemArtParts.h"

namespace vt {

using namespace art;

Color ArtRgb(unsigned rgb) {
  return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), 255};
}

ArtKind ArtKindOfName(std::string_view name) {
  struct Prefix {
    std::string_view text;
    ArtKind kind;
  };
  static constexpr Prefix kPrefixes[] = {
      {"aircraft/", ArtKind::AirCraft}, {"glint/", ArtKind::Glint},     {"crosshair/", ArtKind::CrossHair},
      {"node/", ArtKind::NodeSkin},     {"background/", ArtKind::Theme}, {"theme/", ArtKind::Theme},
      {"avatar/", ArtKind::Avatar},     {"cover/", ArtKind::Cover},      {"reward/", ArtKind::Reward},
      {"spin/", ArtKind::Spin},         {"quest/", ArtKind::Quest},      {"hint/", ArtKind::Hint},
      {"glass_break", ArtKind::GlassBreak}};
  for (const Prefix& p : kPrefixes)
    if (name.substr(0, p.text.size()) == p.text) return p.kind;
  return ArtKind::Unknown;
}

int ArtNumberOfName(std::string_view name) {
  std::size_t slash = name.rfind('/');
  if (slash == std::string_view::npos) return 0;
  int n = 0;
  std::from_chars(name.data() + slash + 1, name.data() + name.size(), n);
  return n;
}

std::vector<std::uint8_t> DrawArtRGBA(std::string_view name, int size, const ArtSpec& look) {
  ArtKind kind = look.kind == ArtKind::Auto ? ArtKindOfName(name) : look.kind;
  int variant = look.variant >= 0 ? look.variant : ArtNumberOfName(name);
  Canvas c(size);
  switch (kind) {
    case ArtKind::AirCraft: DrawAirCraftIcon(c, variant, look); break;
    case ArtKind::Glint: DrawGlint(c, variant); break;
    case ArtKind::CrossHair: DrawCrossHairArt(c, variant, look); break;
    case ArtKind::NodeSkin: DrawNodeSkin(c, variant, look); break;
    case ArtKind::Theme: DrawTheme(c, variant, look); break;
    case ArtKind::Avatar: DrawAvatar(c, variant); break;
    case ArtKind::Cover: DrawCover(c, variant, look); break;
    case ArtKind::Reward: DrawRewardIcon(c, variant, look); break;
    case ArtKind::Spin: DrawSpinIcon(c, variant, look); break;
    case ArtKind::Quest: DrawQuestIcon(c, variant, look); break;
    case ArtKind::Hint: DrawTapHint(c); break;
    case ArtKind::GlassBreak: DrawGlassBreak(c); break;
    case ArtKind::Auto:
    case ArtKind::Unknown: DrawTile(c, Color{40, 44, 70, 255}); break;
  }
  return c.Take();
}

}  // namespace vt
