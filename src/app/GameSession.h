#pragma once
// One run of the game: the engine, the audio output, the catalogue and the
// managers that live from the first scene to the end (game settings,
// catalogue access, game manager, sound, rewarded videos), and the scenes the
// game can load. The play command, the autoplay and tests all start here, so
// a headless run takes the same path as a player's.
//
// Start returns null, after printing why, when the game cannot run (a broken
// catalogue, no data dir); a missing sound card falls back to a silent device.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/PlayStart.h"
#include "core/PlayRequest.h"
#include "data/GameDataScriptable.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundToolkit.h"
#include "platform/engine/Engine.h"

namespace vt {

class GameManager;
class DataManager;

struct GameSessionOptions {
  // A null audio device, advanced by the game's own clock (autoplay, tests).
  bool headlessAudio = false;
  // Seed of every random draw of the play (lanes, themes, glides); 0 draws one.
  std::uint64_t seed = 0;
};

class GameSession {
 public:
  static std::unique_ptr<GameSession> Start(const GameSessionOptions& options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Engine& engine() { return *engine_; }
  AudioOutput& audio() { return *audio_; }
  GameDataScriptable& catalogue() { return *catalogue_; }
  bool headlessAudio() const { return options_.headlessAudio; }
  std::uint64_t seed() const { return seed_; }

  // The one play start (see PlayStart): false with a message the player can
  // act on when the request cannot be played.
  bool Play(PlayRequest request, ClipLoad load, std::string* error);
  // The play the in-game scene is built for.
  const PlayRequest& CurrentPlay() const { return plays_.Current(); }

  // The command line's requests, played with the clip loaded at once (or,
  // with ClipLoad::InScene, decoding while the play's start prompt shows): a
  // catalogue song at a difficulty mode 0..3, or the player's own file at a
  // level (0 Easy .. 3 Legend), which joins the own-music list first so its
  // best score is kept.
  // `practice` set: the play is a practice at that speed (PlayRequest::AsPractice).
  bool StartCataloguePlay(int songId, int mode, std::string* error, std::optional<float> practice = {},
                          ClipLoad load = ClipLoad::Now);
  bool StartOwnMusicPlay(const std::filesystem::path& file, int level, std::string* error,
                         std::optional<float> practice = {}, ClipLoad load = ClipLoad::Now);

  // Set when the settings leave for the calibration screen: the home it goes
  // back to opens with the settings over it, where the player came from.
  bool homeOpensSettings = false;

 private:
  GameSession() = default;
  GameSessionOptions options_;
  std::uint64_t seed_ = 0;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<SoundToolkit> sounds_;
  std::shared_ptr<GameDataScriptable> catalogue_;
  PlayStart plays_;
};

}  // namespace vt
