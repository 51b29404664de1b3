#pragma once
// The song screen: listens to the genre bar (GenreSelectEvent) while active
// and fills the recycled list with the popular songs (None), all songs (All)
// or one genre, or shows the own-music view instead (MyMusic). Every cell is
// 125 units tall; cells are made by `makeCell` (an object carrying an
// ItemSongUI) and rebound with SetData as they scroll into view.
// The own-music view is a recycled list too (`ownScroller`, content
// `tfParent2`): only the rows in view exist, LocalItemUI rows made by
// `itemLocalSong` and rebound as they scroll, so thousands of own songs open
// and scroll at the catalogue's cost. Each time MyMusic is chosen and on
// OnChangeLocalSongList it reads the stored list; records added at its end
// (an import) are added to the search index one by one, anything else
// rebuilds it. Every row shares the one difficulty picker. Its two
// import buttons pay with a rewarded video or with gold (see ImportFlow); the
// scene points importFlow's file browser at the storage chooser.
// With no own songs the own-music view shows `goOwnEmpty` (how to add
// songs) instead of an empty column; a catalogue tab with no songs shows
// `goEmptyTab` instead of a blank list.
// A search (SetSearch) filters the list shown by title and artist,
// case- and accent-insensitive in every script (OwnSongOrder, TextFold); a
// search that finds nothing shows `txtNoMatch`. The own songs sort by
// `ownSort` (the stored setting PrefsKey::OWN_SONG_SORT); the catalogue tabs
// keep the catalogue's order. SubmitSearch opens the first song shown, as
// its play button would.
#include <functional>
#include <vector>

#include "core/PlayRequest.h"
#include "data/LocalItemInfo.h"
#include "data/OwnSongOrder.h"
#include "music/ImportFlow.h"
#include "platform/engine/Component.h"
#include "ui/UiListView.h"

namespace vt {

class DictionaryText;
class GameObject;
class MusicFolderPanel;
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
  void OnGenreSelected(int genre);
  void OnChangeLocalSongList() { InitLocalMusic(); }
  void InitLocalMusic();

  // Search and sort.
  UiText* txtNoMatch = nullptr;
  DictionaryText* txtSort = nullptr;  // the sort button's caption, in the player's language
  GameObject* goSort = nullptr;  // the sort button, shown on MY MUSIC only
  OwnSongSort ownSort = OwnSongSort::Added;
  const std::string& searchText() const { return search_; }
  void SetSearch(const std::string& text);
  // Clears a search; false when there was none (Escape then goes back).
  bool ClearSearch();
  void SubmitSearch();
  void SetOwnSort(OwnSongSort sort);
  void OnClickSort() { SetOwnSort(NextOwnSongSort(ownSort)); }
  bool ShowsOwnMusic() const { return showsOwn_; }
  // The own-song records in the order shown now (after search and sort).
  std::vector<const LocalItemInfo*> ShownOwnSongs() const;
  // The catalogue songs of the tab before the search.
  const std::vector<SongItemInfo*>& TabSongs() const { return tabSongs_; }

  // Own-music members: the hint label, the rows' container, the row template
  // (an object carrying a LocalItemUI, placed by its index in the list) and the
  // difficulty picker of every row.
  UiText* txtAlert = nullptr;
  GameObject* goOwnEmpty = nullptr;  // ours
  GameObject* tfParent2 = nullptr;
  std::function<GameObject*(GameObject* parent, int index)> itemLocalSong;
  SelectorCustomLevel* selectorCustomLevel = nullptr;
  UiListView* ownScroller = nullptr;
  // Asks before an own song leaves the list (title, then the answer); without
  // one the song goes at once.
  std::function<void(const std::string& title, std::function<void(bool)> answer)> confirmRemove;
  // Removes the record at `location` from the list (never the file), after confirmRemove.
  void RemoveOwnSong(const std::string& location);
  UiButton* btnUploadVideo = nullptr;
  UiButton* btnUploadCash = nullptr;
  MusicFolderPanel* musicFolderPanel = nullptr;
  ImportFlow importFlow;
  void OnClickUploadVideo() { importFlow.OnClickUploadVideo(); }
  void OnClickUploadCash() { importFlow.OnClickUploadCash(); }
  void LoadList(std::vector<SongItemInfo*> songs);

  static constexpr float OWN_ROW_SIZE = 96;
  int GetNumberOfCells(UiListView& list) override;
  float GetCellViewSize(UiListView& list, int) override;
  GameObject* CreateCellView(UiListView& list, GameObject* parent) override;
  void FillCellView(UiListView& list, GameObject* cell, int index) override;

  void Start() override;

 private:
  void ShowCatalogue();
  void ShowOwn();
  void ShowNoMatch(bool empty);
  bool IsOwn(const UiListView& list) const { return &list == ownScroller; }

  std::string search_;
  bool showsOwn_ = false;
  std::vector<SongItemInfo*> tabSongs_;
  std::vector<LocalItemInfo> ownSongs_;
  OwnSongOrder ownOrder_;
  std::vector<int> ownShown_;
};

}  // namespace vt
