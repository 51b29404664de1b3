#pragma once
// The song screen: listens to the genre bar (GenalSelectEvent) while active
// and fills the recycled list with the popular songs (None), all songs (All)
// or one genre, or shows the own-music view instead (MyMusic). Every cell is
// 125 units tall; cells are made by `makeCell` (an object carrying an
// ItemSongUI) and rebound with SetData as they scroll into view.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "ui/UiListView.h"

namespace vt {

class GameObject;
class SongItemInfo;
class SongSelector;

class MusicListUI : public Component, public UiListDataSource {
 public:
  static constexpr float CELL_SIZE = 125;

  std::vector<SongItemInfo*> data;
  UiListView* songsScroller = nullptr;
  // Makes one cell under the list's content; the cell template of the scene.
  std::function<GameObject*(GameObject* parent)> songCellView;
  SongSelector* songSelector = nullptr;
  GameObject* goOwnMusic = nullptr;  // the own-music view
  // Passed to every cell: runs when a chosen song's clip is ready.
  std::function<void()> startPlay;

  void OnEnable() override;
  void OnDisable() override;
  void OnGenalSelected(int genal);
  void OnChangeLocalSongList() {}
  void LoadList(std::vector<SongItemInfo*> songs);

  int GetNumberOfCells(UiListView&) override { return static_cast<int>(data.size()); }
  float GetCellViewSize(UiListView&, int) override { return CELL_SIZE; }
  GameObject* CreateCellView(UiListView& list, GameObject* parent) override;
  void FillCellView(UiListView& list, GameObject* cell, int index) override;
};

}  // namespace vt
