#include "data/HandleJson.h"

#include <algorithm>

#include "data/LocalSongsFormat.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Utf8Text.h"

namespace vt {

namespace {

std::vector<LocalItemInfo>& listLocal() {
  static std::vector<LocalItemInfo> list;
  return list;
}

// The stored text the in-memory list was read from or written as (empty when
// unknown): a change finding it still stored starts from the list, unparsed.
std::string& listText() {
  static std::string text;
  return text;
}

}  // namespace

std::string HandleJson::LoadJson() {
  std::string text = PlayerPrefs::GetString(LOCAL_SONG_SAVE);
  return text.empty() ? std::string("[]") : text;
}

std::vector<LocalItemInfo>& HandleJson::GetListLocalSong() {
  auto& list = listLocal();
  const bool storedElsewhere = PlayerPrefs::Store().Refresh(LOCAL_SONG_SAVE);
  if (!list.empty() && !storedElsewhere) return list;
  std::string why;
  const std::string text = LoadJson();
  if (auto read = ReadLocalSongs(text, &why)) {
    list = std::move(*read);
    listText() = text;
  } else {
    LogError("Cann't deserialize json " + why);
    list.clear();
    listText().clear();
  }
  return list;
}

bool HandleJson::CheckDuplicate(const std::vector<LocalItemInfo>& list, const LocalItemInfo& newItem) {
  return std::any_of(list.begin(), list.end(),
                     [&](const LocalItemInfo& item) {
                       return item.url == newItem.url || (item.title == newItem.title && item.artist == newItem.artist);
                     });
}

bool HandleJson::Update(const std::function<bool(std::vector<LocalItemInfo>&)>& change) {
  std::vector<LocalItemInfo> list;
  bool changed = false;
  const bool stored = PlayerPrefs::Store().Transact([&](KeyValueStore::Transaction& store) {
    const std::string text = store.GetString(LOCAL_SONG_SAVE);
    bool unreadable = false;
    if (!text.empty() && text == listText()) {
      list = listLocal();
    } else {
      auto read = ReadLocalSongs(text.empty() ? "[]" : text);
      unreadable = !read;
      if (read) list = std::move(*read);
    }
    listText() = unreadable ? std::string() : text;
    changed = change(list);
    if (!changed) return false;
    // A text we could not read may still hold the player's songs: keep it
    // aside before it is overwritten.
    if (unreadable) {
      store.Set(UNREADABLE_SAVE, text);
      LogWarning(std::string("Unreadable own-song list kept under ") + UNREADABLE_SAVE);
    }
    std::string written = WriteLocalSongs(list);
    listText() = written;
    store.Set(LOCAL_SONG_SAVE, std::move(written));
    // What is listed in memory is what a reload will read: titles as stored.
    for (auto& item : list) {
      if (!IsUtf8(item.title)) item.title = ShowableUtf8(item.title);
    }
    return true;
  });
  listLocal() = std::move(list);
  if (!changed) return stored;
  const bool flushed = PlayerPrefs::Save();
  return stored && flushed;
}

bool HandleJson::SaveNewMyMusicSong(const LocalItemInfo& newLocalSong) {
  bool added = false;
  const bool stored = Update([&](std::vector<LocalItemInfo>& list) {
    if (CheckDuplicate(list, newLocalSong)) return false;
    list.push_back(newLocalSong);
    added = true;
    return true;
  });
  return added && stored;
}

bool HandleJson::SaveNewList(std::vector<LocalItemInfo> list) {
  return Update([&](std::vector<LocalItemInfo>& stored) {
    stored = std::move(list);
    return true;
  });
}

bool HandleJson::UpdateNewScoreMyMusicSong(std::int32_t newPoint, std::int32_t /*star*/,
                                           const std::string& pathSong) {
  bool listed = false;
  Update([&](std::vector<LocalItemInfo>& list) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const LocalItemInfo& item) { return item.url == pathSong; });
    if (it == list.end()) return false;
    listed = true;
    it->point = std::max(it->point, newPoint);
    std::int64_t latest = 0;
    for (const LocalItemInfo& item : list) latest = std::max(latest, item.played);
    it->played = latest + 1;
    return true;
  });
  return listed;
}

std::int32_t HandleJson::GetScoreByPath(const std::string& path) {
  for (const auto& item : listLocal()) {
    if (item.url == path) return item.point;
  }
  return 0;
}

bool HandleJson::DeleteLocalSong(const std::string& url) {
  bool removed = false;
  const bool stored = Update([&](std::vector<LocalItemInfo>& list) {
    removed = std::erase_if(list, [&](const LocalItemInfo& item) { return item.url == url; }) != 0;
    return removed;
  });
  return removed && stored;
}

void HandleJson::Unload() {
  listLocal().clear();
  listText().clear();
}

}  // namespace vt
