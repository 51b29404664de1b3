#include "ui/MusicListUI.h"

#include "core/GameEventManager.h"
#include "data/DataManager.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/ItemSongUI.h"
#include "ui/UiScrollView.h"

namespace vt {

void MusicListUI::OnEnable() {
  GameEventManager::GenalSelectEvent.AddListener(this, &MusicListUI::OnGenalSelected);
  GameEventManager::OnChangeLocalSongList.AddListener(this, &MusicListUI::OnChangeLocalSongList);
}

void MusicListUI::OnDisable() {
  GameEventManager::GenalSelectEvent.RemoveListener(this, &MusicListUI::OnGenalSelected);
  GameEventManager::OnChangeLocalSongList.RemoveListener(this, &MusicListUI::OnChangeLocalSongList);
}

void MusicListUI::OnGenalSelected(int genal) {
  DataManager* dm = DataManager::GetInstance();
  if (songsScroller) songsScroller->gameObject()->SetActive(true);
  if (goOwnMusic) goOwnMusic->SetActive(false);
  if (!dm) return;
  switch (static_cast<MusicGenal>(genal)) {
    case MusicGenal::None: LoadList(dm->GetPopularSong()); break;
    case MusicGenal::MyMusic:
      if (goOwnMusic) goOwnMusic->SetActive(true);
      if (songsScroller) songsScroller->gameObject()->SetActive(false);
      break;
    case MusicGenal::All: LoadList(dm->GetListSong()); break;
    default: LoadList(dm->GetListSongByGenal(static_cast<MusicGenal>(genal))); break;
  }
}

void MusicListUI::LoadList(std::vector<SongItemInfo*> songs) {
  data = std::move(songs);
  if (!songsScroller) return;
  songsScroller->dataSource = this;
  if (auto* scroll = songsScroller->gameObject()->GetComponent<UiScrollView>()) {
    scroll->StopMovement();
    scroll->SetOffset({0, 0});
  }
  songsScroller->ReloadData();
}

GameObject* MusicListUI::CreateCellView(UiListView&, GameObject* parent) {
  if (!songCellView) {
    LogError("The song list has no cell template");
    return nullptr;
  }
  GameObject* cell = songCellView(parent);
  if (auto* item = cell ? cell->GetComponent<ItemSongUI>() : nullptr) item->startPlay = startPlay;
  return cell;
}

void MusicListUI::FillCellView(UiListView&, GameObject* cell, int index) {
  if (!cell || index < 0 || index >= static_cast<int>(data.size())) return;
  if (auto* item = cell->GetComponent<ItemSongUI>()) item->SetData(data[index], songSelector);
}

}  // namespace vt
