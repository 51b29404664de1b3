#pragma once
// What to play, as one value: a catalogue song at a difficulty mode, or the
// player's own file at a difficulty level, the game type and, once decoded,
// the clip. Every way into a play (the song list, the own-music list, the
// command line, the end panel's replay and next song) builds one with the
// helpers below and hands it to the play start, so every way plays alike.
//
// `mode` is the difficulty of the play whatever its source: the catalogue
// song's mode index, or the own file's level (CustomLevel). The game manager
// takes it as idMode, which the node rules read as the level 0 to 3.
#include <cstdint>
#include <optional>
#include <string>

#include "core/ModePlay.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/PendingClip.h"

namespace vt {

// A match's simulated opponent (PvP, Champion): its name and avatar picture,
// whether a record-driven opponent is set to beat the player, its fixed
// strength when the player has no record on the song, and the seed of its
// draws.
struct MatchOpponent {
  std::string name;
  std::string avatar;
  bool isWin = false;
  int enemyLevel = 0;  // 0..2
  std::uint64_t seed = 1;
};

struct PlayRequest {
  ModePlay gameType = ModePlay::Normal;
  int songId = 0;         // catalogue song (every game type but LocalFile)
  int mode = 0;           // 0..3, see above
  std::string location;   // own file: "file://" + full path (LocalFile)
  std::string title;      // own file: the title its record shows (LocalFile)
  AudioClipPtr clip;      // none until loaded; the play start loads a missing one
  // The song file decoding while the play's scene shows its start prompt
  // (ClipLoad::InScene), in place of `clip`.
  PendingClipPtr pendingClip;
  std::optional<MatchOpponent> opponent;  // a match (PvP, Champion)
  int stake = 0;          // gold held for a versus match (PvP)
  // The tutorial's teaching play: slow nodes, a steering hint on
  // screen and hearts that go slowly, so a newcomer has time to learn.
  bool teaching = false;
  // A practice play: no hearts to lose, no gold to pick up, nothing
  // stored or paid at its end, the music at `practiceSpeed` (0.75 or 1) and,
  // when loopTo > loopFrom, the section between those shares of the song
  // (0..1) played over and over.
  bool practice = false;
  float practiceSpeed = 1.0f;
  float loopFrom = 0.0f;
  float loopTo = 0.0f;
  static constexpr float kPracticeSpeeds[] = {1.0f, 0.75f};

  static PlayRequest Catalogue(int songId, int mode) {
    PlayRequest request;
    request.songId = songId;
    request.mode = mode;
    return request;
  }
  static PlayRequest Teaching(int songId) {
    PlayRequest request = Catalogue(songId, 0);
    request.teaching = true;
    return request;
  }
  static PlayRequest OwnFile(std::string location, std::string title, CustomLevel level) {
    PlayRequest request;
    request.gameType = ModePlay::LocalFile;
    request.location = std::move(location);
    request.title = std::move(title);
    request.mode = static_cast<int>(level);
    return request;
  }

  static PlayRequest Versus(int songId, int mode, int stake, MatchOpponent opponent) {
    PlayRequest request = Catalogue(songId, mode);
    request.gameType = ModePlay::PvP;
    request.stake = stake;
    request.opponent = std::move(opponent);
    return request;
  }
  // A league round: the stake is the league's, held when it opened.
  static PlayRequest LeagueRound(int songId, int mode, MatchOpponent opponent) {
    PlayRequest request = Catalogue(songId, mode);
    request.gameType = ModePlay::Champion;
    request.opponent = std::move(opponent);
    return request;
  }

  // The same play as a practice at `speed` (held to 0.75..1); a match
  // cannot be practised and stays as it is.
  PlayRequest AsPractice(float speed) const {
    PlayRequest request = *this;
    if (IsMatch()) return request;
    request.practice = true;
    request.teaching = false;
    request.practiceSpeed = speed < 0.75f ? 0.75f : (speed > 1.0f ? 1.0f : speed);
    return request;
  }
  bool HasLoop() const { return practice && loopTo > loopFrom && loopFrom >= 0.0f && loopTo <= 1.0f; }

  bool IsMatch() const { return gameType == ModePlay::PvP || gameType == ModePlay::Champion; }
  bool IsOwnFile() const { return gameType == ModePlay::LocalFile; }
  CustomLevel Level() const { return static_cast<CustomLevel>(mode); }
  // The same play again: the same song and difficulty, the clip kept so it
  // is not decoded a second time.
  PlayRequest Replay() const { return *this; }
  // Whether two requests ask for the same play (the clip aside).
  bool SamePlay(const PlayRequest& other) const {
    return gameType == other.gameType && songId == other.songId && mode == other.mode &&
           location == other.location && title == other.title && teaching == other.teaching &&
           practice == other.practice && practiceSpeed == other.practiceSpeed && loopFrom == other.loopFrom &&
           loopTo == other.loopTo;
  }
};

}  // namespace vt
