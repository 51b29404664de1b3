#pragma once
// One catalogue song: where its audio comes from (built in, or the bucket's
// folder/fileName downloaded once into the song cache), what the song list
// shows, and its difficulty modes (at least four; entries 0 to 3 are played).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/MusicGenre.h"
#include "data/ShopItemInfo.h"
#include "data/Song.h"

namespace vt {

class SongItemInfo {
 public:
  std::string folder = "Music";
  std::string fileName = ".mp3";
  // Built-in audio: a file shipped with the game (rendered by the build); empty
  // when the song must be downloaded into the cache first.
  std::filesystem::path audioClip;
  int id = 0;
  std::string title;
  std::string singer;
  SpriteRef imgCover;
  std::vector<Song> mode;
  MusicGenre genre = MusicGenre::EDM;
  float beatTimming = 0.f;
  float volume = 1.f;
  int pointPopular = 0;
  bool isNewSong = false;
  bool isRemoveSong = false;
  // What a download must be, when the catalogue says: the file's size in bytes
  // (0: not said) and its SHA-256 in lowercase hex (empty: not said).
  std::int64_t fileBytes = 0;
  std::string fileSha256;

  bool HasBuiltInClip() const { return !audioClip.empty(); }
  // Whether fileName is in the local song cache.
  bool IsDownloaded() const;
};

}  // namespace vt
