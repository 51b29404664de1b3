#pragma once
// The champions league screens: the league panel (a stake to enter with
// while no league is open, else the bracket of eight slots with the lines
// each slot has advanced along and the next match), the slot view and the
// pairing screen that introduces the player's next opponent before the
// round's song starts.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/PlayRequest.h"
#include "core/RandomSource.h"
#include "data/ChampionLeague.h"
#include "platform/engine/Task.h"
#include "ui/PanelCore.h"
#include "ui/UiElement.h"

namespace vt {

class GameObject;
class UiButton;
class UiImage;
class UiText;

// One bracket slot: placeholder, then after its delay the entry's avatar and
// name, the knocked-out marker, and the lines of its path lit for each match
// won. Shown again for another entry, it shows that entry's lines, dark ones
// included.
class ChampionUI2 : public Component {
 public:
  void Init(const ChampionInfo2& entry, int delayAppearMs);
  // The lines of slot s's path: its first-round line, its pair's second-round
  // line and its half's final line; none for a slot outside 0..7.
  static std::vector<int> PathOf(int slot);

  UiImage* imgIcon = nullptr;
  UiText* txtName = nullptr;
  SpriteRef none{"avatar/unknown"};
  GameObject* goLose = nullptr;
  ChampionInfo2 info;
  std::vector<GameObject*> AllLine;
  std::vector<GameObject*> myLine;

 private:
  Task Appear(int delayMs, int generation);
  int generation_ = 0;
};

class ChampionShowEnemy : public Component {
 public:
  static constexpr int kShowMs = 4000;
  void Init(std::function<void()> action, const ChampionInfo2& player, const ChampionInfo2& opponent);

  UiImage* imgIconP = nullptr;
  UiImage* imgIconO = nullptr;
  UiText* txtNameP = nullptr;
  UiText* txtNameO = nullptr;

 private:
  Task Show(std::function<void()> action);
};

class ChampionLeagueUI : public ChampionsLeagueUIPnl2, public UiDialogKeys {
 public:
  static constexpr int kStakes[3] = {100, 200, 500};

  void Show();
  void SelectStake(int index);
  void OnClickEnter();
  // The pairing screen, then the round's song.
  void OnClickNextMatch();
  void Close();
  void OnDialogSubmit() override;
  void OnDialogCancel() override { Close(); }

  UiText* txtTitle = nullptr;
  UiText* txtInfo = nullptr;
  GameObject* goStake = nullptr;
  GameObject* goBracket = nullptr;
  std::vector<UiImage*> stakeBoxes;
  std::vector<UiButton*> stakeButtons;
  UiButton* btnEnter = nullptr;
  UiButton* btnNext = nullptr;
  std::vector<ChampionUI2*> slots;
  ChampionShowEnemy* showEnemy = nullptr;
  std::function<void(const PlayRequest&)> startPlay;
  // The song a round is played on: the last one played, else the first.
  std::function<int()> roundSong;
  std::shared_ptr<RandomSource> random = std::make_shared<SeededRandom>();

 private:
  int stake_ = 0;
  bool pairing_ = false;
};

}  // namespace vt
