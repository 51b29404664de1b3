#pragma once
// The ways into a play that the play and autoplay commands share:
//   --song ID --mode 0..3          a catalogue song at a difficulty mode
//   --file PATH --level LEVEL      the player's own file at easy|normal|hard|legend
// Neither: the first catalogue song (lowest id) at mode 0.
//   --practice SPEED               either as a practice at 1 or 0.75 times the speed
#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>

#include "app/PlayStart.h"

namespace vt {

class GameSession;

// The own-music level a command names: 0..3 for easy, normal, hard and
// legend; none for an unknown name.
std::optional<int> LevelNumberOf(const std::string& name);

struct PlayChoice {
  std::optional<int> songId;
  int mode = 0;
  std::string file;
  std::string level = "normal";
  std::optional<float> practice;

  void AddOptions(CLI::App& app);
  std::optional<int> LevelNumber() const { return LevelNumberOf(level); }
  // 0 when the chosen catalogue song and mode exist (or none is named);
  // otherwise says which songs there are, as a usage error of `command`, and
  // returns its exit code.
  int RefuseUnknownSong(const char* command) const;
  // Starts the chosen play in the session, its clip loaded as `load` says;
  // false with a message on failure.
  bool Start(GameSession& session, std::string* error, ClipLoad load = ClipLoad::Now) const;
};

}  // namespace vt
