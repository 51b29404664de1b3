#pragma once
// The versus popup: the player picks a stake they can afford, then the
// matchmaking screen pretends to search for an opponent: a count up from 0,
// one step a second, to a drawn 5 to 8; at the last step the opponent's name
// and a random avatar appear, and 2 seconds later the match starts.
// A second search asked for while one runs is refused, so a match never
// starts twice; closing the popup calls the search off.
#include <functional>
#include <memory>
#include <vector>

#include "core/PlayRequest.h"
#include "core/RandomSource.h"
#include "data/ShopItemInfo.h"
#include "platform/engine/Task.h"
#include "ui/PanelCore.h"
#include "ui/UiElement.h"

namespace vt {

class GameObject;
class SongItemInfo;
class UiButton;
class UiImage;
class UiText;

class FindOpponentUI : public PvpUIPnl, public UiDialogKeys {
 public:
  static constexpr int kStakes[4] = {50, 100, 200, 500};
  static constexpr int kRevealMs = 2000;

  // Opens the stake step for a song mode.
  void Open(SongItemInfo* song, int mode);
  void SelectStake(int index);
  // Starts matchmaking with the chosen stake; the match starts when it ends.
  void OnClickFind();
  // Matchmaking: true when it started, false while one already runs.
  bool Init(std::function<void()> onFound);
  bool Searching() const { return searching_; }
  void Close();
  int Stake() const { return stake_; }

  void OnDialogSubmit() override { OnClickFind(); }
  void OnDialogCancel() override { Close(); }

  UiText* txtTitle = nullptr;
  UiText* txtInfo = nullptr;
  GameObject* goStake = nullptr;
  GameObject* goSearch = nullptr;
  std::vector<UiButton*> stakeButtons;
  std::vector<UiImage*> stakeBoxes;
  UiButton* btnFind = nullptr;
  UiImage* iconPlayer = nullptr;
  UiImage* iconOpponent = nullptr;
  UiText* txtPName = nullptr;
  UiText* txtOName = nullptr;
  UiText* txtTimer = nullptr;
  SpriteRef spriteOrigin{"avatar/unknown"};
  std::function<void()> action;
  std::function<void(const PlayRequest&)> startPlay;
  std::shared_ptr<RandomSource> random = std::make_shared<SeededRandom>();

 private:
  Task Search(int seconds, int generation);
  void StartMatch();

  SongItemInfo* song_ = nullptr;
  int mode_ = 0;
  int stake_ = 0;
  bool searching_ = false;
  int generation_ = 0;
  MatchOpponent opponent_;
};

}  // namespace vt
