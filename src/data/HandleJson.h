#pragma once
// The player's own-song list: loaded once from the settings store (key
// "localsongsdata"), held in memory for the run and written back whole, and
// flushed, after every change. Callers get the list itself and must change it
// only through these calls. Main thread only.
//
// Stored text that cannot be read is logged ("Cann't deserialize json ") and
// the list reads empty; the text stays as it is until a save, which first keeps
// a copy of it under UNREADABLE_SAVE so the player's records are not lost.
#include <cstdint>
#include <string>
#include <vector>

#include "data/LocalItemInfo.h"

namespace vt {

class HandleJson {
 public:
  static constexpr const char* LOCAL_SONG_SAVE = "localsongsdata";
  // Our own key: the last stored text that could not be read, kept when a
  // save replaced it.
  static constexpr const char* UNREADABLE_SAVE = "localsongsdataunreadable";

  // The in-memory list, loaded from the store first while it is empty.
  static std::vector<LocalItemInfo>& GetListLocalSong();

  // Appends the record unless its title is already listed, then stores the
  // list. True when it was added and stored.
  static bool SaveNewMyMusicSong(const LocalItemInfo& newLocalSong);

  // Some record of `list` has exactly newItem's title (case-sensitive).
  static bool CheckDuplicate(const std::vector<LocalItemInfo>& list, const LocalItemInfo& newItem);

  // Makes `list` the in-memory list, stores it and flushes. False when the
  // store could not be written (the in-memory list is still replaced).
  static bool SaveNewList(std::vector<LocalItemInfo> list);

  // Raises the best points of the first record at `pathSong` to newPoint if
  // higher and stores the list; `star` is not used. No record: nothing happens.
  static void UpdateNewScoreMyMusicSong(std::int32_t newPoint, std::int32_t star,
                                        const std::string& pathSong);

  // Best points of the first in-memory record at `path`, 0 when none. Does not
  // load the list: own songs are played from the own-music list, which has.
  static std::int32_t GetScoreByPath(const std::string& path);

  // Removes every record at `url` and stores the list; nothing happens when
  // no record has that location.
  static void DeleteLocalSong(const std::string& url);

  // The stored text, or "[]" when nothing (or empty text) is stored.
  static std::string LoadJson();

  // Forgets the in-memory list so the next read loads the store again (when
  // the store itself has been replaced).
  static void Unload();
};

}  // namespace vt
