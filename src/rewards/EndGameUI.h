#pragma once
// The end panel, opened by the revive panel when the play is over and its
// result stored by the game manager. Becoming active it shows that
// result: it raises FinishSong for its listeners (the reward panel starts its
// delay, nodes leave play, quests count), puts the time scale back to 1, raises the
// three-star quest event in Normal mode and the finish event of the play's
// difficulty (a catalogue song's mode, an own song's level), shows the title,
// points, best combo and the gold picked up in play, animates the stars with their sounds (1 s, 1.4 s,
// 1.8 s) and pays the star bonus, and shows the button row: at once by
// default, so a player who wants another try need not wait for the stars
// (a scene may set a delay in game time; half of it on the finish that asks
// for a rating).
//
// Beside the authored fields: the difficulty played, the hits and
// misses, "NEW BEST" with the best it beat (else the best to beat), and the
// gold picked up in play, shown even when none was.
#include <string>
#include <vector>

#include "core/PlayResult.h"
#include "platform/engine/Component.h"

namespace vt {

class EndGameBonus;
class GameObject;
class Song;
class UiText;

class EndGameUI : public Component {
 public:
  void Awake() override;
  void OnEnable() override;
  // Raises the end-of-play events the quests count.
  void CountTheEnd();

  // Whether the button row has been shown (its delay is over).
  bool buttonsShown() const { return buttonsShown_; }

  std::vector<GameObject*> Stars;
  std::vector<std::string> soundNames;
  UiText* txtTitleSong = nullptr;
  UiText* txtPoint = nullptr;
  UiText* txtCombo = nullptr;
  EndGameBonus* Bonus = nullptr;
  UiText* txtGoldPicked = nullptr;  // ours: the gold picked up in the play (already paid)
  GameObject* goPanelButton = nullptr;
  Song* songInfo = nullptr;
  float delayShowButtons = 0.0f;  // seconds of game time; 0: at once
  UiText* txtDifficulty = nullptr;  // ours
  UiText* txtBest = nullptr;        // ours
  UiText* txtHits = nullptr;        // ours
  UiText* txtMisses = nullptr;      // ours

  // The best line for a result, in the current language.
  static std::string BestText(const PlayResult& result);

 private:
  void RaiseFinishOnDifficulty(const PlayResult& result) const;
  void StarInit(int n);
  void ShowFigures(const PlayResult& result);
  void AnimateStar(GameObject* star, float delay);
  Task ShowButtons(float delay);
  bool registered_ = false;
  bool buttonsShown_ = false;
};

}  // namespace vt
