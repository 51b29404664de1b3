#pragma once
// The real play, headless on a simulated clock, as fast as it runs, with a bot
// for the player: it touches the start prompt, then drags the cross-hair
// towards the node due next. Skill 1 goes for every node; a lower skill lets
// a share of them go by (1 - skill), chosen by the seed, so the same seed
// always gives the same play.
//
// A play that loses its last heart goes on to its end as a player's would:
// the bot answers the revive panel (no revive, gold or a video), the end
// panel stores the result and pays the star bonus, and the reward tracks run
// with their offers taken or refused; the run stops once the reward panel has
// been quiet for a few seconds.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/HandModel.h"
#include "app/InputTrace.h"
#include "app/PlayChoice.h"
#include "core/PlayRequest.h"
#include "core/PlayResult.h"

namespace vt {

class GameSession;

enum class AutoplayRevive { None, Gold, Video };
enum class AutoplayOffers { Refuse, Take };
// Random: the skill bot (AutoplayBot); Human: a hand's limits (HumanPlayerBot).
enum class AutoplayPlayer { Random, Human };
// Why a headless play stopped: the passes asked for were done, the last heart
// went, the --seconds of song were played, the game-time cap was reached, or
// a match ended.
enum class AutoplayStop { Passes, Died, SongSeconds, TimeCap, MatchOver };
const char* AutoplayStopName(AutoplayStop stop);

struct AutoplayOptions {
  PlayChoice choice;
  AutoplayPlayer player = AutoplayPlayer::Random;
  double skill = 1.0;       // the random bot's
  HandLimits hand;          // the human bot's
  int passes = 1;           // stop once this many passes through the song are done
  std::uint64_t seed = 1;
  double maxSeconds = 3600;  // of game time, a safety stop (--max-seconds)
  // Stop once this many seconds of the song have been played (0: no stop);
  // the last frame is cut short to end there exactly.
  double songSeconds = 0;
  AutoplayRevive revive = AutoplayRevive::None;
  AutoplayOffers offers = AutoplayOffers::Refuse;
  // The display's frame rate the play runs at, and a 100-ms hitch every
  // `hitchEverySeconds` of play (0: none).
  double framesPerSecond = 60;
  double hitchEverySeconds = 0;
  // When set, the finger steers the aim along this recorded hand instead of the bot.
  const InputTrace* replay = nullptr;
  // When set, the aim's path (the bot's or the replayed one) is recorded here.
  InputTrace* record = nullptr;
  // When set, builds the play in the started session instead of `choice`
  // (a match); false with a message when it cannot.
  std::function<std::optional<PlayRequest>(GameSession&, std::string*)> request;
};

struct AutoplayResult {
  int points = 0;
  int stars = 0;
  int maxCombo = 0;
  int misses = 0;
  int hits = 0;
  int nodes = 0;
  int passes = 0;
  int hearts = 0;
  bool died = false;   // the play ended with the last heart (no revive left or taken)
  AutoplayStop stopped = AutoplayStop::TimeCap;
  double seconds = 0;  // game seconds played
  double secondsAlive = 0;  // until the last heart went (all of `seconds` when it did not)
  int goldBefore = 0;
  int goldAfter = 0;
  int revives = 0;
  int goldPicked = 0;  // gold of the gold objects shot in the play
  // The song mode's stored best after the play (own music: its stored score).
  int storedStars = 0;
  int storedPoints = 0;
  // The play's result as the game manager made it (none before an end).
  std::optional<PlayResult> played;
  std::optional<LeagueRoundOutcome> leagueRound;

  std::string ToJson() const;
};

// False (with a message in *error) when the play could not start.
bool RunAutoplay(const AutoplayOptions& options, AutoplayResult& result, std::string* error);

}  // namespace vt
