#include "rewards/GemShopPnl.h"

#include <chrono>
#include <ctime>

#include "core/GameExtend.h"
#include "core/StringDictionary.h"
#include "ingame/GameManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/GameObject.h"
#include "services/AdsManager.h"
#include "ui/AlertUIPanel.h"
#include "ui/UiButton.h"
#include "ui/UiWidgets.h"

namespace vt {

int LocalDateNumber() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

int GemShopPnl::CountGoldRewardVideo() const { return PlayerPrefs::GetInt(keyCount, 0); }
void GemShopPnl::CountGoldRewardVideo(int value) const { PlayerPrefs::SetInt(keyCount, value); }
int GemShopPnl::Day() const { return PlayerPrefs::GetInt(keyDay, -1); }
void GemShopPnl::Day(int value) const { PlayerPrefs::SetInt(keyDay, value); }

void GemShopPnl::CheckDay() {
  const int date = today ? today() : LocalDateNumber();
  if (Day() == date) return;
  CountGoldRewardVideo(0);
  Day(date);
}

int GemShopPnl::VideosLeft() const { return std::max(0, maxCount - CountGoldRewardVideo()); }

void GemShopPnl::Start() { CheckDay(); }

void GemShopPnl::OnEnable() {
  CheckDay();
  lastPaid_ = 0;
  Refresh();
}

void GemShopPnl::Update() { Refresh(); }

void GemShopPnl::CashFromVideoReward() {
  CheckDay();
  if (CountGoldRewardVideo() >= maxCount) return;
  AdsManager* ads = AdsManager::GetInstance();
  if (!ads || !ads->CheckNLoadVideoReward()) {
    if (AlertUIPanel* alert = AlertUIPanel::GetInstance()) alert->ShowText(StringDictionary::Get("VT_UI_NO_VIDEO"), nullptr, false, "white");
    return;
  }
  video_.Listen(this, [this] { OnGoldReward(); }, [] {});
  ads->ShowVideoReward();
}

void GemShopPnl::OnGoldReward() {
  CountGoldRewardVideo(CountGoldRewardVideo() + 1);
  if (!random) random = std::make_shared<SeededRandom>();
  lastPaid_ = random->Range(kMinGold, kMaxGold + 1);
  if (GameManager* gm = RequireInstance<GameManager>("free gold needs the game manager")) gm->AddGold(lastPaid_);
  Refresh();
}

void GemShopPnl::Refresh() {
  GameManager* gm = GameManager::GetInstance();
  if (txtGold) txtGold->text = GameExtend::ToMoney(gm ? gm->GetCurrGold() : 0);
  const int left = VideosLeft();
  if (txtLeft) txtLeft->text = std::to_string(left) + " / " + std::to_string(maxCount);
  if (txtLastPaid) txtLastPaid->text = lastPaid_ > 0 ? "+" + GameExtend::ToMoney(lastPaid_) : std::string();
  if (btnVideo) btnVideo->interactable = left > 0;
}

void GemShopPnl::OnDialogCancel() { ClosePopup(); }

}  // namespace vt
