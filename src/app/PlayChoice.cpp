#include "app/PlayChoice.h"

#include <algorithm>

#include "app/CommandMessage.h"
#include "app/GameSession.h"
#include "data/Catalogue.h"

namespace vt {

void PlayChoice::AddOptions(CLI::App& app) {
  CLI::Option* song = app.add_option("--song", songId, "Catalogue song id (vantorel catalogue lists them)");
  CLI::Option* songMode =
      app.add_option("--mode", mode, "Difficulty mode of the song, 0 (easy) to 3 (legend)")->check(CLI::Range(0, 3));
  CLI::Option* own = app.add_option("--file", file, "Play your own audio file (mp3, wav, flac, ogg, opus)");
  CLI::Option* ownLevel = app.add_option("--level", level, "Difficulty of your own file: easy, normal, hard or legend")
                              ->check(CLI::IsMember({"easy", "normal", "hard", "legend"}));
  app.add_option("--practice", practice,
                 "Play as a practice at this speed (1 or 0.75): no hearts lost, nothing stored or paid")
      ->check(CLI::Range(0.75f, 1.0f));
  // A catalogue song has modes, an own file has levels: a mix of the two
  // would quietly drop one of them.
  song->excludes(own);
  songMode->excludes(own);
  ownLevel->excludes(song)->excludes(songMode)->needs(own);
}

std::optional<int> LevelNumberOf(const std::string& name) {
  static const char* names[] = {"easy", "normal", "hard", "legend"};
  for (int i = 0; i < 4; ++i)
    if (name == names[i]) return i;
  return std::nullopt;
}

int PlayChoice::RefuseUnknownSong(const char* command) const {
  if (!songId) return 0;
  const std::shared_ptr<GameDataScriptable> data = LoadGameCatalogue();
  if (!data) return 0;  // the game's start says what is wrong with the catalogue
  for (const SongItemInfo& song : data->ListSong) {
    if (song.id != *songId) continue;
    const int modes = static_cast<int>(song.mode.size());
    if (mode < modes) return 0;
    return UsageError(command, "song " + std::to_string(*songId) + " has modes 0 to " + std::to_string(modes - 1),
                      "give --mode 0 to " + std::to_string(modes - 1));
  }
  return UsageError(command, "there is no song with id " + std::to_string(*songId),
                    "`vantorel catalogue` lists the songs");
}

bool PlayChoice::Start(GameSession& session, std::string* error, ClipLoad load) const {
  if (!file.empty()) {
    auto number = LevelNumber();
    if (!number) {
      *error = "--level must be easy, normal, hard or legend";
      return false;
    }
    return session.StartOwnMusicPlay(file, *number, error, practice, load);
  }
  int id = 0;
  if (songId) {
    id = *songId;
  } else {
    const auto& songs = session.catalogue().ListSong;
    id = std::min_element(songs.begin(), songs.end(), [](auto& a, auto& b) { return a.id < b.id; })->id;
  }
  return session.StartCataloguePlay(id, mode, error, practice, load);
}

}  // namespace vt
