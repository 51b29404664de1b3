#pragma once
// The authored placement of the in-game scene. The numbers are chosen so that
// a node handed out `kTargetOffset` frames early reaches the goal marker on
// its own frame at every speed scale and pitch:
//   a node covers 5.8 × k(s) / 30 units per analysis frame, k(s) = 1.185 s − 0.185,
//   whatever the sample rate and pitch (the node multiplies in the pitch that
//   also speeds up the frames); the camera stands at r + (z0 − r) s + 0.9 s − 1
//   and the goal 4.46 beyond it. Equating spawn − T × 5.8 k(s) / 30 with the
//   goal for every s gives z0 − r = −(T × 5.8 × 1.185 / 30) − 0.9 and
//   spawn = r + 3.46 − T × 5.8 × 0.185 / 30.
namespace vt::ingame_layout {

inline constexpr int kTargetOffset = 60;          // look-ahead of charts and onsets, frames
// The play stands far down the world's z axis. Nodes glide into their lanes
// by spherical interpolation about the world origin, which bends their path
// towards or away from the origin; a kilometre away that bend is a few
// hundredths of a unit, so a node's depth stays on its frame's schedule.
inline constexpr float kReferenceDepth = 1000.0f;  // the camera reference's z
inline constexpr float kUnitsPerFrameAtScale1 = 5.8f / 30.0f;
inline constexpr float kCameraDepth =
    kReferenceDepth - kTargetOffset * kUnitsPerFrameAtScale1 * 1.185f - 0.9f;  // r − 14.646
inline constexpr float kSpawnDepth = kReferenceDepth + 3.46f - kTargetOffset * kUnitsPerFrameAtScale1 * 0.185f;  // r + 1.314
// Where the theme's scenery stands, behind the lanes.
inline constexpr float kThemeDepth = kReferenceDepth + 40.0f;
inline constexpr float kCameraHeight = 3.0f;
inline constexpr float kCameraPitchDegrees = 9.0f;  // looking down the lanes
inline constexpr float kCameraFieldOfView = 60.0f;
inline constexpr float kLaneHeight = 1.0f;        // nodes fly at this height
inline constexpr float kGroundHeight = 0.0f;      // shadows lie here
inline constexpr int kLaneCount = 7;
inline constexpr float kLaneSpacing = 1.25f;
// How far the cross-hair reaches sideways at the goal depth, world units:
// just past the outer lanes.
inline constexpr float kAimReach = (kLaneCount / 2) * kLaneSpacing + 0.3f;
// Each node pool holds a play's worst case, so no node object is made during
// play: a long node's trail puts a bead on every frame of the look-ahead, and
// nodes stay out a few frames past the goal.
inline constexpr int kNodePoolSize = kTargetOffset + 24;
inline constexpr int kFxPoolSize = 6;

// Gold picked up in play: one gold object after every kGoldComboStep hits in a
// row, each worth kGoldPerPickup gold.
inline constexpr int kGoldComboStep = 20;
inline constexpr int kGoldPerPickup = 25;

inline float LaneX(int lane) { return (lane - kLaneCount / 2) * kLaneSpacing; }

}  // namespace vt::ingame_layout
