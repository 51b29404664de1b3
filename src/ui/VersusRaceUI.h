#pragma once
// The simulated opponent of a match, racing the player in the play: it
// judges one node for every node the play creates, shows the opponent's
// name, avatar and running points on the HUD, and gives the play's session
// the opponent's side for the match's result. Once the session has ended the
// match it shows the two result cards; it never ends the match itself.
#include <memory>
#include <string>
#include <string_view>

#include "core/GameEvent.h"
#include "core/PlayResult.h"
#include "ingame/versus/OpponentRace.h"
#include "platform/engine/Component.h"

namespace vt {

class GameObject;
class PlayerPvPUI;
class PlaySession;
class UiImage;
class UiText;

// The headline over a league round's result cards: the round won, the
// round the player went out in, or the title.
std::string RoundHeadline(const LeagueRoundOutcome& round);
// A league round's name ("FIRST ROUND", "SEMI ROUND", "FINAL ROUND", in any
// case) as the player reads it in the current language.
std::string RoundLabel(std::string_view roundName);

class VersusRaceUI : public Component {
 public:
  void Start() override;
  void OnDestroy() override;
  void OnNodeCreate(int lane, int index);
  // Shows the result cards of the match that ended.
  void ShowResult();
  const OpponentRace* Race() const { return race_.get(); }

  UiText* txtName = nullptr;
  UiText* txtPoint = nullptr;
  UiImage* imgAvatar = nullptr;
  GameObject* goResult = nullptr;
  UiText* txtRound = nullptr;
  PlayerPvPUI* cardPlayer = nullptr;
  PlayerPvPUI* cardOpponent = nullptr;

 private:
  std::unique_ptr<OpponentRace> race_;
  PlaySession* play_ = nullptr;  // the match the race runs beside
  int lastIndex_ = -1;
  bool listening_ = false;
  ListenerKey endKey_ = 0;
  ListenerKey finishKey_ = 0;
};

}  // namespace vt
