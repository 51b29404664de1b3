#include "data/HandleJson.h"

#include <algorithm>

#include "data/LocalSongsFormat.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace vt {

namespace {

std::vector<LocalItemInfo>& listLocal() {
  static std::vector<LocalItemInfo> list;
  return list;
}

}  // namespace

std::string HandleJson::LoadJson() {
  std::string text = PlayerPrefs::GetString(LOCAL_SONG_SAVE);
  return text.empty() ? std::string("[]") : text;
}

std::vector<LocalItemInfo>& HandleJson::GetListLocalSong() {
  auto& list = listLocal();
  if (!list.empty()) return list;
  std::string why;
  if (auto read = ReadLocalSongs(LoadJson(), &why)) {
    list = std::move(*read);
  } else {
    LogError("Cann't deserialize json " + why);
    list.clear();
  }
  return list;
}

bool HandleJson::CheckDuplicate(const std::vector<LocalItemInfo>& list, const LocalItemInfo& newItem) {
  return std::any_of(list.begin(), list.end(),
                     [&](const LocalItemInfo& item) { return item.title == newItem.title; });
}

bool HandleJson::SaveNewMyMusicSong(const LocalItemInfo& newLocalSong) {
  auto& list = GetListLocalSong();
  if (CheckDuplicate(list, newLocalSong)) return false;
  std::vector<LocalItemInfo> next = list;
  next.push_back(newLocalSong);
  return SaveNewList(std::move(next));
}

bool HandleJson::SaveNewList(std::vector<LocalItemInfo> list) {
  listLocal() = std::move(list);
  // A text we could not read may still hold the player's songs: keep it aside
  // before it is overwritten.
  const std::string previous = PlayerPrefs::GetString(LOCAL_SONG_SAVE);
  if (!previous.empty() && !ReadLocalSongs(previous)) {
    PlayerPrefs::SetString(UNREADABLE_SAVE, previous);
    LogWarning(std::string("Unreadable own-song list kept under ") + UNREADABLE_SAVE);
  }
  PlayerPrefs::SetString(LOCAL_SONG_SAVE, WriteLocalSongs(listLocal()));
  return PlayerPrefs::Save();
}

void HandleJson::UpdateNewScoreMyMusicSong(std::int32_t newPoint, std::int32_t /*star*/,
                                           const std::string& pathSong) {
  auto& list = GetListLocalSong();
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const LocalItemInfo& item) { return item.url == pathSong; });
  if (it == list.end()) return;
  it->point = std::max(it->point, newPoint);
  SaveNewList(list);
}

std::int32_t HandleJson::GetScoreByPath(const std::string& path) {
  for (const auto& item : listLocal()) {
    if (item.url == path) return item.point;
  }
  return 0;
}

void HandleJson::DeleteLocalSong(const std::string& url) {
  // Loaded first: storing a list that was never loaded would wipe the store.
  auto next = GetListLocalSong();
  if (std::erase_if(next, [&](const LocalItemInfo& item) { return item.url == url; }) == 0) return;
  SaveNewList(std::move(next));
}

void HandleJson::Unload() { listLocal().clear(); }

}  // namespace vt
