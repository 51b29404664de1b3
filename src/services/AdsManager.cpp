#include "services/AdsManager.h"

#include "core/GameEventManager.h"
#include "platform/engine/GameObject.h"

namespace vt {

AdsManager::AdsManager(std::unique_ptr<AdsClient> client, bool onAndroid)
    : adsClient_(client ? std::move(client) : std::make_unique<DesktopAdsClient>()), onAndroid_(onAndroid) {}

AdsManager::~AdsManager() { instance.Release(*this); }

void AdsManager::Awake() {
  if (instance.ClaimPersistent(*this)) adsClient_->Initialize();
}

void AdsManager::Start() {
  if (instance == this) LoadAd();
}

void AdsManager::OnEnable() {
  if (instance != this) return;
  adsClient_->onRewardedVideoCompleted = [this] { OnCompleted(); };
  adsClient_->onRewardedVideoSkipped = [this] { OnSkipped(); };
}

void AdsManager::OnDisable() {
  adsClient_->onRewardedVideoCompleted = nullptr;
  adsClient_->onRewardedVideoSkipped = nullptr;
}

bool AdsManager::CheckNLoadVideoReward() {
  if (adsClient_->IsRewardedVideoReady()) return true;
  LoadAd();
  return false;
}

void AdsManager::ShowVideoReward() {
  if (onAndroid_) {
    adsClient_->ShowRewardedVideo();
    return;
  }
  GameEventManager::OnRewardVideoSuccessEvent.Invoke();
}

void AdsManager::LoadAd() { adsClient_->LoadRewardedVideo(); }

void AdsManager::OnCompleted() {
  GameEventManager::OnRewardVideoSuccessEvent.Invoke();
  LoadAd();
}

void AdsManager::OnSkipped() {
  GameEventManager::OnRewardVideoSkippedEvent.Invoke();
  LoadAd();
}

}  // namespace vt
