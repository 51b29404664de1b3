#pragma once
// The home song map, the stacked panel "MusicMapUIPnl" a returning player
// lands on. Each time it is shown it runs the rating schedule and opens the
// popup "RateUIPnl" when the schedule says so. The first instance registers;
// a later live one destroys its own object.
#include "platform/engine/SingleInstance.h"
#include "ui/PanelCore.h"

namespace vt {

class MusicMapUIPanel : public PanelCore {
 public:
  static constexpr const char* REWARD_COUNT = "rewardcount";
  static constexpr const char* PANEL_NAME = "MusicMapUIPnl";
  static constexpr const char* RATE_POPUP = "RateUIPnl";

  ~MusicMapUIPanel() override;
  static MusicMapUIPanel* GetInstance();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  // Opens the rating popup when due; returns whether it did.
  bool RunRatingSchedule();

 private:
  static inline SingleInstance<MusicMapUIPanel> instance{"MusicMapUIPanel"};
};

}  // namespace vt
