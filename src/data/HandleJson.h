#pragma once
// The player's own-song list, stored in the settings store under
// "localsongsdata" and held in memory. Several processes of the game may share
// one data folder, so every change is one read-modify-write inside a store
// transaction (Update): the stored list is read again, the one change is
// applied and the result written and flushed, so no other process's import,
// removal or score is lost. Reading the list picks up what another process
// stored since. Callers get the list itself and must change it only through
// these calls. Main thread only.
//
// Stored text that cannot be read is logged ("Cann't deserialize json ") and
// the list reads empty; the text stays as it is until a save, which first keeps
// a copy of it under UNREADABLE_SAVE so the player's records are not lost.
#include <cstdint>
#include <functional>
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

  // The in-memory list, loaded from the store first while it is empty or
  // when another process has stored a different list since.
  static std::vector<LocalItemInfo>& GetListLocalSong();

  // Every change of the list goes through here: `change` is run on the list as
  // stored now, inside one store transaction, and returns false when it
  // changed nothing (nothing is then written). The result becomes the
  // in-memory list and the store is flushed. False when the store could not
  // be written (the in-memory list is changed all the same).
  static bool Update(const std::function<bool(std::vector<LocalItemInfo>&)>& change);

  // Appends the record unless it is a duplicate (CheckDuplicate) of a stored
  // one. True when it was added and stored.
  static bool SaveNewMyMusicSong(const LocalItemInfo& newLocalSong);

  // Some record of `list` has exactly newItem's title and artist
  // (case-sensitive), or its location (the same file, named by the bytes of
  // its path). Songs of one title by different artists are different songs.
  static bool CheckDuplicate(const std::vector<LocalItemInfo>& list, const LocalItemInfo& newItem);

  // Replaces the whole stored list by `list` (through Update) and flushes.
  // False when the store could not be written (the in-memory list is still
  // replaced).
  static bool SaveNewList(std::vector<LocalItemInfo> list);

  // Raises the best points of the first stored record at `pathSong` to
  // newPoint if higher (through Update) and marks it the most recently
  // played own song; `star` is not used. No record: nothing happens. The
  // call to make when a play of an own song ends; returns whether the song is
  // listed.
  static bool UpdateNewScoreMyMusicSong(std::int32_t newPoint, std::int32_t star,
                                        const std::string& pathSong);

  // Best points of the first in-memory record at `path`, 0 when none. Does not
  // load the list: own songs are played from the own-music list, which has.
  static std::int32_t GetScoreByPath(const std::string& path);

  // Removes every stored record at `url` (through Update: one transaction,
  // so another process's changes stay); the file itself is never touched.
  // Nothing happens when no record has that location. True when a record
  // was removed and the store written.
  static bool DeleteLocalSong(const std::string& url);

  // The stored text, or "[]" when nothing (or empty text) is stored.
  static std::string LoadJson();

  // Forgets the in-memory list so the next read loads the store again (when
  // the store itself has been replaced).
  static void Unload();
};

}  // namespace vt
