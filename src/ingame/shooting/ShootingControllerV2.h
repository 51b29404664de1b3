#pragma once
// The player's aim (one per in-game scene, GetInstance()). A sideways drag of
// any finger moves the cross-hair by moveX × currSpeed local units (clamped to
// ±0.31 × the screen width read at start) and the aircraft to 0.66 of the
// cross-hair's x. On the desktop the steering (SteeringInput, the player's
// SteeringSettings) adds the mouse's position (pointer mode: the mouse no longer
// drags, touches still do), the steering keys and a pad's d-pad stepping lane
// by lane, and the pad's stick; the lane centres come from the scene's lanes
// (laneWorldX) in cross-hair units. Every fixed step a ray from the camera through
// the cross-hair, swept from where it stood at the step before, takes the
// nearest object it met within 100 units: a "Node" is
// despawned (the node itself reports the hit), a "Gold" is despawned and pays
// ComboRewardEvent(combo). It also plays the muzzle effect 80 ms (real time)
// after each OnAirCraftShipShoot, the explosion where a node broke and the
// glass-break effect (pool "Fxs") at the cross-hair on every miss.
// The cross-hair's units meet the world through its CrossHairCanvas parent.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Task.h"
#include "platform/device/Vibrate.h"
#include "core/SteeringSettings.h"
#include "ingame/shooting/SteeringInput.h"

namespace vt {

class GameObject;
class ParticleEffect;

class ShootingControllerV2 : public Component {
 public:
  static constexpr const char* StrNode = "Node";
  static constexpr const char* StrPoolName = "Nodes";  // unused
  static constexpr const char* StrGold = "Gold";
  static constexpr const char* NamePoolFx = "Fxs";
  // The mouse's finger: in pointer mode its position steers, not its drag.
  static constexpr int kMouseFinger = 0;

  ShootingControllerV2();
  ~ShootingControllerV2() override;

  static ShootingControllerV2* GetInstance() { return instance.Get(); }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void OnCloseSettingSensitive();
  void OnFingerSet(const Finger& finger);
  // The steering of one finger update that moved `pixels` sideways.
  void Steer(float pixels);
  // Reads the steering settings again (mode, keys, glide, stick) and
  // the lane centres for the screen width read at start.
  void ReloadSteering();
  const SteeringInput& steering() const { return steering_; }
  void OnShoot();
  void OnPlayerMissNode();
  void OnHitNode(Vec3 position);
  // One aim-ray step (what FixedUpdate runs).
  void Aim();

  GameObject* imgCrossHair = nullptr;
  // Template of the miss effect: the pool that hands it out.
  std::string prefabGlassBreak = NamePoolFx;
  GameObject* parentGlassBreak = nullptr;
  std::vector<ParticleEffect*> fxShoots;
  std::vector<ParticleEffect*> fxExplosions;
  ParticleEffect* fxConfetti = nullptr;  // unused: no rule of the play fires it
  GameObject* imgSpaceShip = nullptr;
  // The pause panel's sensitivity slider value; unset reads the stored value.
  std::function<float()> sliderSensitive;
  GameObject* camReference = nullptr;
  std::int32_t widthDevice = 0;
  float moveX = 0;
  Vec3 crossHairPos{};
  float currX = 0;
  float newX = 0;
  float currSpeed = 1.8f;
  float originSpeed = 1.8f;
  float edgeLeftDevice = 0;
  float edgeRightDevice = 0;
  float moveScaleSpeed = 0.66f;
  float originSensitiveScale = 0.5f;  // unused: nothing reads it
  std::int32_t timeDelay = 80;
  std::int32_t timeVibrate = 20;
  std::optional<RaycastHit> hit;
  float raycastDistance = 100.0f;
  std::int32_t combo = 1;

  // The vibrator (milliseconds); the device's by default: on the desktop a
  // connected gamepad's rumble, nothing without one.
  std::function<void(int)> vibrate = [](int ms) { Vibrate::AndroidVibrate(ms); };
  // The scene's main camera, if any (replaces camReference at start).
  std::function<GameObject*()> mainCamera;
  // The lanes' x at the goal, world units, and the world half-width the
  // cross-hair's edge stands for (the aim canvas' reach). Without them the
  // keys step over seven lanes spread evenly across the reach.
  std::vector<float> laneWorldX;
  float reachHalfWidth = 0;

 private:
  Task ShootTask();
  void MoveCrossHair(float x);
  std::vector<float> LaneCentres() const;

  static inline SingleInstance<ShootingControllerV2> instance{"ShootingControllerV2"};
  bool listening_ = false;
  SteeringInput steering_;
  SteeringMode mode_ = SteeringMode::Pointer;
  SteeringSettings::Keys leftKeys_{};
  SteeringSettings::Keys rightKeys_{};
  std::optional<Vec3> sweptFrom_;  // the aim's direction where the next sweep starts
  std::optional<Vec3> lastAim_;    // where the last step aimed (world)
  double lastAimTime_ = 0;         // and its game time
  Vec3 frameAimFrom_{};            // where this frame's stretch of the aim's path starts
  double frameAimSince_ = 0;       // and its game time
  std::uint64_t aimFrame_ = 0;
};

}  // namespace vt
