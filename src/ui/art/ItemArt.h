#pragma once
// The game's pictures, drawn from code: every aircraft, node skin, theme,
// avatar, song cover and reward icon is a small procedural painting, distinct
// in colour and shape and readable at 64 px. DrawArtRGBA returns size x size
// straight RGBA pixels, row by row, for a named picture:
//   aircraft/N  glint/N  crosshair/N  background/N  cover/N  avatar/N  node/N
//   reward/N  spin/N  quest/N  hint/hand  glass_break
// What the name does not say (an "item/N" picture's kind, its colours, a
// cover's genre and title) comes in the ArtSpec; with kind Auto the kind is
// read from the name's prefix. Unknown names draw a neutral tile, never fail.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace vt {

enum class ArtKind {
  Auto, AirCraft, Glint, CrossHair, NodeSkin, Theme, Avatar, Cover, Reward, Spin, Quest, Hint, GlassBreak, Unknown
};

// Cover patterns by genre, matching the catalogue's genre values.
enum class ArtGenre { None = 0, Rock = 1, Piano = 2, EDM = 3, Pop = 4, Traditional = 6, RnB = 7 };

struct ArtSpec {
  ArtKind kind = ArtKind::Auto;
  int variant = -1;      // which design of the kind; -1: the name's number
  Color primary{159, 216, 255, 255};
  Color secondary{255, 79, 163, 255};
  Color tertiary{11, 7, 36, 255};
  std::string label;     // covers: the title (its initial is drawn); rewards: unused
  ArtGenre genre = ArtGenre::EDM;
  int amount = 0;        // rewards and spin prizes: gold, 0 for an item prize
};

// The kind a name's prefix stands for (Unknown when none matches).
ArtKind ArtKindOfName(std::string_view name);
// The number after the name's last '/', or 0.
int ArtNumberOfName(std::string_view name);

std::vector<std::uint8_t> DrawArtRGBA(std::string_view name, int size, const ArtSpec& look = {});

// 0xRRGGBB as an opaque colour.
Color ArtRgb(unsigned rgb);

}  // namespace vt
