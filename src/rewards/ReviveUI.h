#pragma once
// The revive panel, shown when the last heart is lost. It freezes the play
// (time scale 0, song paused) and gives the player a few seconds of real time
// to revive by a rewarded video (5 s when one is ready, else 3) or by paying
// 100 gold; a revive counts 3, 2, 1, 0 in real time and then resumes the play
// with OnPlayerRevive(true). Three revives per in-game scene. Letting the time
// run out (the counter's last second ends the play; no "0" is held),
// skipping the video, declining (the decline button, Escape or N),
// cancelling the not-enough-gold alert or having no revive left declines the
// revive instead: the panel tells the play's session, which ends the play and
// stores its result, then the end panel opens to show it.
//
// The gold is checked before anything changes: with too little gold the
// shortage alert shows, the decision counter holds while it is open, and
// after OK the panel counts on and every choice stays open.
#include <string>

#include "platform/engine/Component.h"

namespace vt {

class AlertInGame;
class GameObject;
class UiButton;
class UiText;

class ReviveUI : public Component {
 public:
  void OnEnable() override;

  void OnClickVideoRevive();
  void OnclickCashRevive();
  // The player ends the play here (the decline button, Escape or N).
  void OnClickDecline();

  UiText* txtCounter = nullptr;
  GameObject* goEndPnl = nullptr;
  UiButton* btnReviveVid = nullptr;
  UiButton* btnReviveCash = nullptr;
  UiText* txtCounterRevive = nullptr;
  UiButton* btnDecline = nullptr;  // ours
  GameObject* goMain = nullptr;
  AlertInGame* alertInGame = nullptr;
  int cashPrice = 100;
  int numRevive = 3;
  int time = 5;
  int timeToRevive = 3;
  bool isRevive = false;
  bool isViewVideo = false;

  // Whether the revive countdown is running (the play resumes at its end).
  bool isReviving() const { return reviving_; }
  // Whether the not-enough-gold alert is open over the panel.
  bool isShortageShown() const;

 private:
  Task CountDown(int seconds);
  Task ReviveCountdown();
  void GameOver();
  void ShowCounter(int seconds);
  void StartRevive();

  bool reviving_ = false;
  bool shortageOpen_ = false;
};

}  // namespace vt
