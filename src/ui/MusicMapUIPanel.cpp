/*
 * Runs the rating schedule each time the registered map is enabled. The rated flag, the finished
 * songs and the prompt count come from the prefs, RatingScheduleStep decides, and the result is
 * stored and shown here.
 */
#include "ui/MusicMapUIPanel.h"

#include "core/GameSetting.h"
#include "core/PrefsKey.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/GameObject.h"
#include "ui/ManagerUI.h"
#include "ui/RatingSchedule.h"

namespace vt {

MusicMapUIPanel::~MusicMapUIPanel() { instance.Release(*this); }

MusicMapUIPanel* MusicMapUIPanel::GetInstance() { return instance.Get(); }

void MusicMapUIPanel::Awake() { instance.ClaimOrDestroy(*this); }

void MusicMapUIPanel::OnDestroy() { instance.Release(*this); }

void MusicMapUIPanel::OnEnable() {
  // A duplicate instance must not run the schedule, or it could use up a prompt.
  if (GetInstance() == this) RunRatingSchedule();
}

bool MusicMapUIPanel::RunRatingSchedule() {
  static const std::vector<int> kDefault{3, 8, 13, 18};
  const GameSetting* setting = GameSetting::GetInstance();
  const std::vector<int>& require = setting ? setting->RequireFinishSong : kDefault;
  const int before = PlayerPrefs::GetInt(REWARD_COUNT, 0);
  const RatingDecision d = RatingScheduleStep(PlayerPrefs::GetInt(PrefsKey::PLAYER_RATE_GAME, 0) == 1,
                                              PlayerPrefs::GetInt(PrefsKey::FINISH_SONG_COUNT, 0), before, require);
  // With thresholds 3, 8 and 13, 4 finished songs and a count of 0 prompt and store 1; the next
  // showing at 4 songs then stays quiet.
  if (d.promptCount != before) {
    PlayerPrefs::SetInt(REWARD_COUNT, d.promptCount);
    PlayerPrefs::Save();
  }
  if (!d.prompt) return false;
  if (ManagerUI* ui = ManagerUI::GetInstance()) ui->PushPopupPanel(RATE_POPUP);
  return true;
}

}  // namespace vt
