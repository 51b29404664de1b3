#include "app/PlayChoice.h"

#include <algorithm>

#include "app/GameSession.h"

namespace vt {

void PlayChoice::AddOptions(CLI::App& app) {
  app.add_option("--song", songId, "Catalogue song id (vantorel catalogue lists them)");
  app.add_option("--mode", mode, "Difficulty mode of the song, 0 (easy) to 3 (legend)")->check(CLI::Range(0, 3));
  app.add_option("--file", file, "Play your own audio file (mp3, wav, flac, ogg, opus)");
  app.add_option("--level", level, "Difficulty of your own file: easy, normal, hard or legend");
  app.add_option("--practice", practice,
                 "Play as a practice at this speed (1 or 0.75): no hearts lost, nothing stored or paid")
      ->check(CLI::Range(0.75f, 1.0f));
}

std::optional<int> LevelNumberOf(const std::string& name) {
  static const char* names[] = {"easy", "normal", "hard", "legend"};
  for (int i = 0; i < 4; ++i)
    if (name == names[i]) return i;
  return std::nullopt;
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
