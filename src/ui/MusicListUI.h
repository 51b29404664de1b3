#pragma once
// The song screen: listens to the genre bar (GenalSelectEvent) while active
// and fills the recycled list with the popular songs (None), all songs (All)
// or one genre, or shows the own-music view instead (MyMusic). Every cell is
// 125 units tall; cells are made by `makeCell` (an object carrying an
// ItemSongUI) and rebound with SetData as they scroll into view.
// The own-music view lists one LocalItemUI row per own-song record, made by
// `itemLocalSong` under `tfParent2`, rebuilt each time MyMusic is chosen and on
// OnChangeLocalSongList; every row shares the one difficulty picker. Its two
// import buttons pay with a rewarded video or with gold (see ImportFlow); the
// scene points importFlow's file browser at the storage chooser.
// With no own songs the own-music view shows `goOwnEmpty` (how to add
// songs) instead of an empty column; a catalogue tab with no songs shows
// `goEmptyTab` instead of a blank list.
#include <functional>
#include <vector>

#include "core/PlayRequest.h"
#include "music/ImportFlow.h"
#include "platform/engine/Component.h"
#include "ui/UiListView.h"

namespace vt {

class GameObject;
class SdCardPanel;
class SelectorCustomLevel;
class SongItemInfo;
class SongSelector;
class UiButton;
class UiText;

class MusicListUI : public Component, public UiListDataSource {
 public:
  static constexpr float CELL_SIZE = 125;

  std::vector<SongItemInfo*> data;
  UiListView* songsScroller = nullptr;
  // Makes one cell under the list's content; the cell template of the scene.
  std::function<GameObject*(GameObject* parent)> songCellView;
  SongSelector* songSelector = nullptr;
  GameObject* goOwnMusic = nullptr;  // the own-music view
  GameObject* goEmptyTab = nullptr;  // ours
  // The play start, passed to every cell and own-music row: takes the
  // request of the song and difficulty the player chose.
  std::function<void(const PlayRequest&)> startPlay;

  void OnEnable() override;
  void OnDisable() override;
  void OnGenalSelected(int genal);
  void OnChangeLocalSongList() { InitLocalMusic(); }
  void InitLocalMusic();

  // Own-music members: the hint label, the rows' container, the row template
  // (an object carrying a LocalItemUI, placed by its index in the list) and the
  // difficulty picker of every row.
  UiText* txtAlert = nullptr;
  GameObject* goOwnEmpty = nullptr;  // ours
  GameObject* tfParent2 = nullptr;
  std::function<GameObject*(GameObject* parent, int index)> itemLocalSong;
  SelectorCustomLevel* selectorCustomLevel = nullptr;
  UiButton* btnUploadVideo = nullptr;
  UiButton* btnUploadCash = nullptr;
  SdCardPanel* sdCardPanel = nullptr;
  ImportFlow importFlow;
  void OnClickUploadVideo() { importFlow.OnClickUploadVideo(); }
  void OnClickUploadCash() { importFlow.OnClickUploadCash(); }
  void LoadList(std::vector<SongItemInfo*> songs);

  int GetNumberOfCells(UiListView&) override { return static_cast<int>(data.size()); }
  float GetCellViewSize(UiListView&, int) override { return CELL_SIZE; }
  GameObject* CreateCellView(UiListView& list, GameObject* parent) override;
  void FillCellView(UiListView& list, GameObject* cell, int index) override;
};

}  // namespace vt
