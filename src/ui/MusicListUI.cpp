#include "ui/MusicListUI.h"

#include <algorithm>

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "core/StringDictionary.h"
#include "core/TextFold.h"
#include "data/DataManager.h"
#include "data/HandleJson.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/GameObject.h"
#include "ui/DictionaryText.h"
#include "ui/ItemSongUI.h"
#include "ui/LocalItemUI.h"
#include "ui/UiScrollView.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

void ScrollToTop(UiListView* list) {
  if (!list) return;
  if (auto* scroll = list->gameObject()->GetComponent<UiScrollView>()) {
    scroll->StopMovement();
    scroll->SetOffset({0, 0});
  }
}

// The records of `now` that were added after `before`, or none (-1) when
// `now` is not `before` with records appended.
int AppendedFrom(const std::vector<LocalItemInfo>& before, const std::vector<LocalItemInfo>& now) {
  if (now.size() < before.size()) return -1;
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!(before[i] == now[i])) return -1;
  return static_cast<int>(before.size());
}

}  // namespace

void MusicListUI::Start() {
  const int stored = PlayerPrefs::GetInt(PrefsKey::OWN_SONG_SORT, 0);
  ownSort = stored >= 0 && stored < kOwnSongSortCount ? static_cast<OwnSongSort>(stored) : OwnSongSort::Added;
  if (txtSort) {
    txtSort->key = OwnSongSortKey(ownSort);
    txtSort->Refresh();
  }
}

void MusicListUI::OnEnable() {
  GameEventManager::GenalSelectEvent.AddListener(this, &MusicListUI::OnGenalSelected);
  GameEventManager::OnChangeLocalSongList.AddListener(this, &MusicListUI::OnChangeLocalSongList);
}

void MusicListUI::OnDisable() {
  GameEventManager::GenalSelectEvent.RemoveListener(this, &MusicListUI::OnGenalSelected);
  GameEventManager::OnChangeLocalSongList.RemoveListener(this, &MusicListUI::OnChangeLocalSongList);
}

void MusicListUI::OnGenalSelected(int genal) {
  DataManager* dm = RequireInstance<DataManager>("the song list needs the catalogue (DataManager)");
  showsOwn_ = false;
  if (songsScroller) songsScroller->gameObject()->SetActive(true);
  if (goOwnMusic) goOwnMusic->SetActive(false);
  if (goEmptyTab) goEmptyTab->SetActive(false);
  if (goSort) goSort->SetActive(false);
  if (!dm) return;
  switch (static_cast<MusicGenal>(genal)) {
    case MusicGenal::None: LoadList(dm->GetPopularSong()); break;
    case MusicGenal::MyMusic:
      showsOwn_ = true;
      if (goOwnMusic) goOwnMusic->SetActive(true);
      if (songsScroller) songsScroller->gameObject()->SetActive(false);
      if (goSort) goSort->SetActive(true);
      InitLocalMusic();
      ScrollToTop(ownScroller);
      break;
    case MusicGenal::All: LoadList(dm->GetListSong()); break;
    default: LoadList(dm->GetListSongByGenal(static_cast<MusicGenal>(genal))); break;
  }
}

void MusicListUI::InitLocalMusic() {
  if (txtAlert) txtAlert->text = StringDictionary::Get("VT_OWN_MUSIC_HINT");
  // Copied: a row's handlers may change the stored list while rows are filled.
  std::vector<LocalItemInfo> songs = HandleJson::GetListLocalSong();
  const int appendedFrom = ownOrder_.size() == ownSongs_.size() ? AppendedFrom(ownSongs_, songs) : -1;
  if (appendedFrom < 0) {
    ownOrder_.Reset(songs);
  } else {
    for (std::size_t i = static_cast<std::size_t>(appendedFrom); i < songs.size(); ++i) ownOrder_.Append(songs[i]);
  }
  ownSongs_ = std::move(songs);
  if (goOwnEmpty) goOwnEmpty->SetActive(ownSongs_.empty());
  ShowOwn();
}

void MusicListUI::ShowOwn() {
  ownShown_ = ownOrder_.Query(search_, ownSort);
  if (showsOwn_) ShowNoMatch(!ownSongs_.empty() && ownShown_.empty());
  if (!ownScroller) return;
  if (!itemLocalSong) {
    LogError("The own-music list has no row template");
    return;
  }
  ownScroller->dataSource = this;
  ownScroller->ReloadData();
}

void MusicListUI::ShowNoMatch(bool empty) {
  if (!txtNoMatch) return;
  txtNoMatch->gameObject()->SetActive(empty);
  if (empty) txtNoMatch->text = StringDictionary::Format("VT_SEARCH_NO_MATCH", {search_});
}

void MusicListUI::LoadList(std::vector<SongItemInfo*> songs) {
  tabSongs_ = std::move(songs);
  ScrollToTop(songsScroller);
  ShowCatalogue();
}

void MusicListUI::ShowCatalogue() {
  const std::string query = FoldForSearch(search_);
  data.clear();
  for (SongItemInfo* song : tabSongs_) {
    if (query.find_first_not_of(' ') == std::string::npos) {
      data.push_back(song);
      continue;
    }
    const std::string title = FoldForSearch(song->title);
    const std::string singer = FoldForSearch(song->singer);
    // Every word of the search in the title or the singer.
    bool all = true;
    for (std::size_t at = 0; all && at < query.size();) {
      const std::size_t start = query.find_first_not_of(' ', at);
      if (start == std::string::npos) break;
      const std::size_t stop = std::min(query.find(' ', start), query.size());
      const std::string word = query.substr(start, stop - start);
      all = title.find(word) != std::string::npos || singer.find(word) != std::string::npos;
      at = stop;
    }
    if (all) data.push_back(song);
  }
  const bool searching = !tabSongs_.empty() && data.empty();
  if (goEmptyTab) goEmptyTab->SetActive(tabSongs_.empty());
  if (!showsOwn_) ShowNoMatch(searching);
  if (!songsScroller) return;
  songsScroller->dataSource = this;
  songsScroller->ReloadData();
}

void MusicListUI::SetSearch(const std::string& text) {
  if (text == search_) return;
  search_ = text;
  if (showsOwn_) {
    ShowOwn();
    ScrollToTop(ownScroller);
  } else {
    ScrollToTop(songsScroller);
    ShowCatalogue();
  }
}

bool MusicListUI::ClearSearch() {
  if (search_.empty()) return false;
  SetSearch("");
  return true;
}

void MusicListUI::SubmitSearch() {
  if (showsOwn_) {
    if (ownShown_.empty() || !ownScroller) return;
    ownScroller->JumpToDataIndex(0);
    if (GameObject* cell = ownScroller->GetCellViewAtDataIndex(0))
      if (auto* row = cell->GetComponent<LocalItemUI>()) row->OnClickPlay();
    return;
  }
  if (data.empty() || !songsScroller) return;
  songsScroller->JumpToDataIndex(0);
  if (GameObject* cell = songsScroller->GetCellViewAtDataIndex(0))
    if (auto* item = cell->GetComponent<ItemSongUI>()) item->OnClickPlay();
}

void MusicListUI::SetOwnSort(OwnSongSort sort) {
  ownSort = sort;
  PlayerPrefs::SetInt(PrefsKey::OWN_SONG_SORT, static_cast<int>(sort));
  PlayerPrefs::Save();
  if (txtSort) {
    txtSort->key = OwnSongSortKey(sort);
    txtSort->Refresh();
  }
  ShowOwn();
  ScrollToTop(ownScroller);
}

std::vector<const LocalItemInfo*> MusicListUI::ShownOwnSongs() const {
  std::vector<const LocalItemInfo*> shown;
  shown.reserve(ownShown_.size());
  for (int index : ownShown_) shown.push_back(&ownSongs_[static_cast<std::size_t>(index)]);
  return shown;
}

void MusicListUI::RemoveOwnSong(const std::string& location) {
  const auto it = std::find_if(ownSongs_.begin(), ownSongs_.end(),
                               [&](const LocalItemInfo& song) { return song.url == location; });
  const std::string title = it != ownSongs_.end() ? it->title : location;
  auto remove = [location](bool yes) {
    if (!yes) return;
    if (HandleJson::DeleteLocalSong(location)) LogInfo("Own song " + location + " removed from the list; the file stays");
    GameEventManager::OnChangeLocalSongList.Invoke();
  };
  if (confirmRemove) confirmRemove(title, remove);
  else remove(true);
}

int MusicListUI::GetNumberOfCells(UiListView& list) {
  return static_cast<int>(IsOwn(list) ? ownShown_.size() : data.size());
}

float MusicListUI::GetCellViewSize(UiListView& list, int) { return IsOwn(list) ? OWN_ROW_SIZE : CELL_SIZE; }

GameObject* MusicListUI::CreateCellView(UiListView& list, GameObject* parent) {
  if (IsOwn(list)) {
    GameObject* row = itemLocalSong ? itemLocalSong(parent, 0) : nullptr;
    auto* item = row ? row->GetComponent<LocalItemUI>() : nullptr;
    if (!item) {
      LogError("The own-music row template makes no LocalItemUI");
      return row;
    }
    item->selector = selectorCustomLevel;
    item->startPlay = startPlay;
    item->remove = [this](const std::string& location) { RemoveOwnSong(location); };
    return row;
  }
  if (!songCellView) {
    LogError("The song list has no cell template");
    return nullptr;
  }
  GameObject* cell = songCellView(parent);
  if (auto* item = cell ? cell->GetComponent<ItemSongUI>() : nullptr) item->startPlay = startPlay;
  return cell;
}

void MusicListUI::FillCellView(UiListView& list, GameObject* cell, int index) {
  if (!cell || index < 0) return;
  if (IsOwn(list)) {
    if (index >= static_cast<int>(ownShown_.size())) return;
    if (auto* item = cell->GetComponent<LocalItemUI>())
      item->Init(ownSongs_[static_cast<std::size_t>(ownShown_[static_cast<std::size_t>(index)])]);
    return;
  }
  if (index >= static_cast<int>(data.size())) return;
  if (auto* item = cell->GetComponent<ItemSongUI>()) item->SetData(data[index], songSelector);
}

}  // namespace vt
