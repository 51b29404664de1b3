#pragma once
// The mode picker of the song screen: the song's title and artist and one
// option per difficulty mode (at least four), each with its stars and its
// play button. Init shows it for a song; choosing an option calls the
// picker's action with the mode index and hides it. Escape closes it.
// Every song mode counts as unlocked, so the video and gold marks stay hidden.
// Each option shows its level's difficulty figure once it is worked out on a
// worker (SongLevelFigures) for a song whose file is here (built in or
// downloaded); until then, and for other songs, none.
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"
#include "ui/UiElement.h"

namespace vt {

class GameObject;
class Song;
class SongItemInfo;
class UiText;

class ItemSongSelect : public Component {
 public:
  GameObject* goPlay = nullptr;
  GameObject* goVid = nullptr;
  GameObject* goGold = nullptr;
  UiText* tmpGold = nullptr;
  UiText* tmpStatus = nullptr;
  UiText* tmpDifficulty = nullptr;  // hidden until the figure is known
  std::vector<GameObject*> stars;
  Song* song = nullptr;
  std::function<void(int)> action;
  std::function<void(int)> versusAction;

  void Init(std::function<void(int)> action, Song* song);
  // The option's play button; option i passes i.
  void OnSelectThis(int mode);
  // The option's versus button.
  void OnVersusThis(int mode);
};

class SongSelector : public Component, public UiDialogKeys {
 public:
  UiText* tmpTitle = nullptr;
  UiText* tmpArtist = nullptr;
  std::vector<ItemSongSelect*> itemOption;
  std::function<void(int)> selectMode;
  SongItemInfo* songItemInfo = nullptr;
  int laneCount = 7;  // of the play's lane row, for the difficulty figures

  // A versus match of the song at a mode (the VERSUS button); unset, the
  // buttons do nothing.
  std::function<void(SongItemInfo*, int)> versus;

  void Init(std::function<void(int)> action, SongItemInfo* songItemInfo);
  void Selected(int mode);
  void Versus(int mode);
  void Close();

  void OnDialogSubmit() override {}
  void OnDialogCancel() override { Close(); }

 private:
  Task ShowDifficulties(std::filesystem::path song);
  CoroutineId figures_ = 0;
};

// "Easy", "Normal", "Hard", "All" or "Legend".
const char* SongLevelName(int level);

}  // namespace vt
