#pragma once
// The home scene's start logic and title panel. When the home scene starts:
// on the very first start (GameManager.FirstLogin) it runs the first-login
// set-up and plays the first catalogue song (lowest id) in mode 0 at once;
// on later starts it pushes the song map
// "MusicMapUIPnl" and, once per day (the stored login day differs from
// today), opens the daily reward popup "LoginRewardUIPnl" when the scene has one.
// The first song's play goes to `startPlay` as a request, like the song list's.
// On the first start, while the tutorial has not been shown, the
// first-start play waits for `beginTutorial` instead (the tutorial ends in
// its teaching play).
// The first start then asks the player's name once (InsertNameUI's
// first-name question), after the tutorial, after its skip (on the home that
// the skip reloads) or before the first song when there is no tutorial;
// the daily reward waits until it is answered.
#include <functional>

#include "core/PlayRequest.h"
#include "ui/PanelCore.h"

namespace vt {

class SongItemInfo;

class MainUI : public PanelCore {
 public:
  static constexpr const char* LOGIN_REWARD_POPUP = "LoginRewardUIPnl";

  void Start() override;
  void PlaySong(const SongItemInfo& song);
  // The title panel's play button.
  void OnClickPlay();

  // Runs `then` once the first start's name question is answered, at
  // once when there is none to ask (or no name entry in the scene).
  void AskFirstNameThen(std::function<void()> then);

  // The first start is over once its play begins (or the tutorial is
  // skipped); until then every start runs the guide, the name question and
  // the teaching play again, so quitting halfway loses none of them.
  static void FinishFirstStart();

  std::function<void(const PlayRequest&)> startPlay;
  std::function<void()> beginTutorial;  // ours

 private:
  void OpenDailyReward();
};

}  // namespace vt
