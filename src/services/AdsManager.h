#pragma once
// The one place that talks to the ads client: keeps a rewarded video loaded,
// shows one on request and turns the client's answer into the hub's
// OnRewardVideoSuccessEvent / OnRewardVideoSkippedEvent. The screen that asked
// answers to the event (it clears the event's listeners and registers its own
// just before asking). Off Android every video counts as watched at once.
// Single instance kept across scene loads; a second one destroys its object.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/SingleInstance.h"
#include "services/AdsClient.h"

namespace vt {

class AdsManager : public Component {
 public:
  // `onAndroid`: whether videos really play (the client answers later) or
  // count as watched at once.
  explicit AdsManager(std::unique_ptr<AdsClient> client, bool onAndroid = false);
  ~AdsManager() override;

  // Optional for its callers: with none live no video is ready, and what would
  // wait on one goes ahead without it.
  static AdsManager* GetInstance() { return instance.Get(); }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // True when a video is ready; otherwise starts a load and returns false.
  bool CheckNLoadVideoReward();
  void ShowVideoReward();
  void LoadAd();

  AdsClient* adsClient() const { return adsClient_.get(); }

 private:
  void OnCompleted();
  void OnSkipped();

  static inline SingleInstance<AdsManager> instance{"AdsManager"};
  std::unique_ptr<AdsClient> adsClient_;
  bool onAndroid_;
};

}  // namespace vt
