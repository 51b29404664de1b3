#pragma once
// The designs behind DrawArtRGBA, one function per kind of picture.
#include "ui/art/ArtCanvas.h"
#include "ui/art/ItemArt.h"

namespace vt::art {

// A rounded tile with a soft top-lit gradient of `base`.
void DrawTile(Canvas& c, Color base);
// Silhouettes shared by several pictures (reward icons show a small plane).
float AirCraftShape(P p, int variant, P centre, float scale);
void DrawCoins(Canvas& c, P centre, float scale, int count);
void DrawNumber(Canvas& c, int value, P centre, float height, Color colour);
void DrawText(Canvas& c, std::string_view text, P centre, float height, Color colour);

void DrawAirCraftIcon(Canvas& c, int variant, const ArtSpec& look);
void DrawGlint(Canvas& c, int variant);
void DrawCrossHairArt(Canvas& c, int variant, const ArtSpec& look);
void DrawNodeSkin(Canvas& c, int variant, const ArtSpec& look);
void DrawTheme(Canvas& c, int variant, const ArtSpec& look);
void DrawAvatar(Canvas& c, int variant);
void DrawCover(Canvas& c, int variant, const ArtSpec& look);
void DrawRewardIcon(Canvas& c, int variant, const ArtSpec& look);
void DrawSpinIcon(Canvas& c, int variant, const ArtSpec& look);
void DrawQuestIcon(Canvas& c, int variant, const ArtSpec& look);
void DrawGlassBreak(Canvas& c);
void DrawTapHint(Canvas& c);

}  // namespace vt::art
