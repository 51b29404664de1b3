#include "ui/MusicInfoUI.h"

#include "core/GameEventManager.h"
#include "core/GameExtend.h"
#include "core/Wallet.h"
#include "core/GameSetting.h"
#include "core/PlayerInfo.h"
#include "core/PrefsKey.h"
#include "core/SettingsFile.h"
#include "data/DataManager.h"
#include "ingame/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "ui/ManagerUI.h"
#include "ui/StorePage.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

void OpenPopup(const char* name) {
  if (ManagerUI* ui = ManagerUI::GetInstance()) ui->PushPopupPanel(name);
}

}  // namespace

void MusicInfoUI::OnEnable() {
  RefreshAvatar();
  EnableBGMusic(true);
  GameEventManager::ActiveBGSound.AddListener(this, &MusicInfoUI::ActiveBGSound);
  GameEventManager::BGMusicPVP.AddListener(this, &MusicInfoUI::BGMusicPVP);
  GameEventManager::ActionEquimentItemEvent.AddListener(this, &MusicInfoUI::RefreshAvatar);
  GameEventManager::PlayerChangedName.AddListener(this, &MusicInfoUI::OnPlayerChangedName);
}

void MusicInfoUI::OnDisable() {
  EnableBGMusic(false);
  GameEventManager::ActiveBGSound.RemoveListener(this, &MusicInfoUI::ActiveBGSound);
  GameEventManager::BGMusicPVP.RemoveListener(this, &MusicInfoUI::BGMusicPVP);
  GameEventManager::ActionEquimentItemEvent.RemoveListener(this, &MusicInfoUI::RefreshAvatar);
  GameEventManager::PlayerChangedName.RemoveListener(this, &MusicInfoUI::OnPlayerChangedName);
  GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
}

void MusicInfoUI::Start() {
  GameManager* gm = RequireInstance<GameManager>("the player info needs the game manager");
  const int total = gm && gm->playerInfo ? gm->playerInfo->TotalPoint() : 0;
  if (txtTotalPoint) txtTotalPoint->text = GameExtend::ToMoney(total);
  if (txtName) txtName->text = PlayerInfo::StoredName();
  if (gm && gm->leaderboard) gm->leaderboard(GameManager::LEADERBOARD, total);
  RefreshGold();
}

void MusicInfoUI::Update() {
  if (Time::unscaledTime() - lastUpdateTime < timeUpdate) return;
  RefreshGold();
}

void MusicInfoUI::RefreshGold() {
  lastUpdateTime = Time::unscaledTime();
  if (txtGold) txtGold->text = GameExtend::ToMoney(Wallet::Gold());  // another process's change too
  if (animQuest) {
    GameManager* gm = RequireInstance<GameManager>("the quest mark needs the game manager");
    animQuest->SetActive(gm && gm->QuestFinishCount() >= 1);
  }
}

void MusicInfoUI::RefreshAvatar() {
  if (!imgAvatar) return;
  DataManager* dm = RequireInstance<DataManager>("the player avatar needs the catalogue (DataManager)");
  if (!dm) return;
  if (AvatarItemInfo* avatar = dm->GetAvatar()) imgAvatar->sprite = avatar->icon;
}

void MusicInfoUI::OnPlayerChangedName(const std::string& name) {
  if (txtName) txtName->text = name;
}

void MusicInfoUI::Play(const AudioClip* clip) {
  if (!playLoop || clip == playing_) return;
  playLoop(clip, kMusicGain);
  playing_ = clip;
}

void MusicInfoUI::EnableBGMusic(bool enable) {
  if (!enable || GameSetting::isMute()) {
    Play(nullptr);
    return;
  }
  // Restart from the beginning, as the music does each time the bar opens.
  Play(nullptr);
  Play(pvp_ && bgPvpClip ? bgPvpClip.get() : bgClip.get());
}

void MusicInfoUI::BGMusicPVP(bool on) {
  pvp_ = on;
  if (isActiveAndEnabled()) EnableBGMusic(true);
}

void MusicInfoUI::SetBgClip(AudioClipPtr clip) {
  bgClip = std::move(clip);
  if (isActiveAndEnabled()) EnableBGMusic(true);
}

void MusicInfoUI::OnClickDailyGift() { OpenPopup("LoginRewardUIPnl"); }
void MusicInfoUI::OnClickGemShop() { OpenPopup("CashGemShopPnl"); }
void MusicInfoUI::OnClickSpin() { OpenPopup("SpinUIPnl"); }
void MusicInfoUI::OnClickQuest() { OpenPopup("QuestUIPnl"); }
void MusicInfoUI::OnClickAvatar() { OpenPopup("AvatarSelectPnl"); }
void MusicInfoUI::OnClickSetting() { OpenPopup("SettingUIPnl"); }

void MusicInfoUI::OnClickShop(int) {
  if (GameManager* gm = GameManager::GetInstance()) gm->AnalyticsLog("OPEN_SHOP");
  OpenPopup("ShopUIPnl");
}

void MusicInfoUI::OnClickLeaderBoard() {
  GameManager* gm = GameManager::GetInstance();
  if (gm && gm->leaderboard) {
    LogInfo("Leaderboard " + std::string(GameManager::LEADERBOARD));
    return;
  }
  // No game service on the desktop: the player's own records instead.
  if (showRecords) showRecords();
}

void MusicInfoUI::RateNow() { OpenStorePage(StorePageAddress(SettingsFile::LoadFromDataDir()), storePage); }

}  // namespace vt
