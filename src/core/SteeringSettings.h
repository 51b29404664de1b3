#pragma once
// How a desktop player steers, stored under the PrefsKey steering keys.
// The mouse's position places the cross-hair (pointer, the default) or a
// button-held drag moves it (drag, as a finger does); each direction has two
// keys that step one lane a tap and glide lane by lane while held (Left/A and
// Right/D until the player binds others); the glide rate is in lanes a
// second; a pad's stick places the cross-hair by its tilt or steps lanes.
// Values read back out of range (a damaged store) fall back to the defaults.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Input.h"

namespace vt {

enum class SteeringMode { Pointer = 0, Drag = 1 };
enum class StickMode { Place = 0, Step = 1 };
enum class SteerSide { Left = 0, Right = 1 };

class SteeringSettings {
 public:
  static constexpr float kDefaultGlideRate = 8.0f;
  static constexpr float kMinGlideRate = 3.0f;
  static constexpr float kMaxGlideRate = 20.0f;
  static constexpr int kKeysPerSide = 2;
  using Keys = std::array<Key, kKeysPerSide>;

  static SteeringMode Mode();
  static void SetMode(SteeringMode mode);
  static StickMode Stick();
  static void SetStick(StickMode mode);
  static float GlideRate();
  static void SetGlideRate(float lanesPerSecond);  // clamped to the range
  // The keys of a side, slot 0 first; Key::Unknown in a slot left unbound.
  static Keys KeysOf(SteerSide side);
  // Binds `key` to slot `slot` of `side`. A key bound elsewhere leaves that
  // slot, so one key never steers both ways. False (nothing changes) for a
  // key the game keeps for itself (Escape, Enter, P, ...).
  static bool Bind(SteerSide side, int slot, Key key);
  static void ResetKeys();
  static bool CanBind(Key key);

  // The stored name of a key ("Left", "A", "Num1") and back.
  static std::string KeyName(Key key);
  static std::optional<Key> KeyFromName(std::string_view name);
  // What a player reads for a key: "←", "→", "A", "1", "Space" ...
  static std::string KeyLabel(Key key);
  // The side's bound keys for a hint, "← / A"; a side with none reads "-".
  static std::string SideLabel(SteerSide side);
};

}  // namespace vt
