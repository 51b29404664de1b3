// `vantorel autoplay`: the real play, headless and as fast as it runs, with a
// bot for the player, through the end panel and the reward tracks when the
// bot dies (--revive none|gold|video, --offers refuse|take); prints the
// result as one JSON object. --record-trace keeps the finger's path;
// --trace replays a kept path in place of the bot, at --fps with an optional
// 100-ms --hitch-every, so one hand can be tried at every frame rate. The
// JSON's "stopped" says why the play ended: "passes" (--passes done), "died",
// "seconds" (--seconds of song played) or "maxSeconds" (the game-time cap,
// --max-seconds, also said on stderr).
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "app/Autoplay.h"
#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "app/PlayChoice.h"
#include "platform/Log.h"

namespace vt {
namespace {

CommandRegistration reg{Command{
    "autoplay", "Play a song headless with a bot and print the result as JSON",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto args = std::make_shared<AutoplayOptions>();
      args->choice.AddOptions(sub);
      sub.add_option("--skill", args->skill, "How well the bot plays, 0 (never aims) to 1 (takes every node)")
          ->check(CLI::Range(0.0, 1.0));
      sub.add_option("--player", args->player,
                     "random: the skill bot; human: a bot with a hand's limits (the --hand-* options)")
          ->transform(CLI::CheckedTransformer(
              std::map<std::string, AutoplayPlayer>{{"random", AutoplayPlayer::Random}, {"human", AutoplayPlayer::Human}},
              CLI::ignore_case));
      sub.add_option("--hand-speed", args->hand.topSpeed, "The human bot's top cross-hair speed, lanes a second")
          ->check(CLI::PositiveNumber);
      sub.add_option("--hand-acceleration", args->hand.acceleration,
                     "The human bot's cross-hair acceleration, lanes a second squared")
          ->check(CLI::PositiveNumber);
      sub.add_option("--reaction", args->hand.reaction, "The human bot's reaction time, seconds")
          ->check(CLI::Range(0.0, 5.0));
      sub.add_option("--aim-noise", args->hand.aimNoise, "The human bot's aim spread, lanes (one standard deviation)")
          ->check(CLI::Range(0.0, 3.0));
      sub.add_option("--passes", args->passes, "Passes through the song before the bot stops")->check(CLI::PositiveNumber);
      sub.add_option("--seed", args->seed, "Seed of every random draw; the same seed plays the same game");
      sub.add_option("--revive", args->revive, "How the bot answers the revive panel: none, gold or video")
          ->transform(CLI::CheckedTransformer(
              std::map<std::string, AutoplayRevive>{
                  {"none", AutoplayRevive::None}, {"gold", AutoplayRevive::Gold}, {"video", AutoplayRevive::Video}},
              CLI::ignore_case));
      sub.add_option("--offers", args->offers, "What the bot does with the reward offers: refuse or take")
          ->transform(CLI::CheckedTransformer(
              std::map<std::string, AutoplayOffers>{{"refuse", AutoplayOffers::Refuse}, {"take", AutoplayOffers::Take}},
              CLI::ignore_case));
      sub.add_option("--seconds", args->songSeconds, "Stop after this many seconds of the song")
          ->check(CLI::PositiveNumber);
      sub.add_option("--max-seconds", args->maxSeconds,
                     "Stop after this many seconds of game time, whatever is left to play (3600)")
          ->check(CLI::PositiveNumber);
      sub.add_option("--fps", args->framesPerSecond, "Frames a second the play runs at (60)")
          ->check(CLI::Range(10.0, 1000.0));
      sub.add_option("--hitch-every", args->hitchEverySeconds, "A 100-ms frame every this many seconds of play")
          ->check(CLI::NonNegativeNumber);
      auto recordPath = std::make_shared<std::string>();
      auto tracePath = std::make_shared<std::string>();
      sub.add_option("--record-trace", *recordPath, "Write the finger's path to FILE (JSON)");
      auto handSpeed = std::make_shared<double>(0);
      sub.add_option("--record-hand-speed", *handSpeed,
                     "With --record-trace: keep the recorded aim to a hand moving at most this many cross-hair units a second")
          ->check(CLI::PositiveNumber);
      CLI::Option* trace = sub.add_option("--trace", *tracePath,
                                          "Replay the finger's path in FILE (its song, mode and seed) instead of the bot");
      // The trace names its own song, mode and seed.
      for (const char* kept : {"--song", "--mode", "--file", "--level", "--seed"}) trace->excludes(sub.get_option(kept));
      return [args, recordPath, tracePath, handSpeed]() {
        SetLogToStderr(false);
        AutoplayResult result;
        std::string error;
        std::optional<InputTrace> replay;
        if (!tracePath->empty()) {
          replay = InputTrace::Load(*tracePath, &error);
          if (!replay) return CommandFailure("autoplay", error, "record one with --record-trace FILE");
          args->choice.songId = replay->song;
          args->choice.mode = replay->mode;
          args->seed = replay->seed;
          args->replay = &*replay;
        }
        if (const int refused = args->choice.RefuseUnknownSong("autoplay")) return refused;
        InputTrace record;
        if (!recordPath->empty()) {
          record.song = args->choice.songId.value_or(0);
          record.mode = args->choice.mode;
          record.seed = args->seed;
          args->record = &record;
        }
        const bool ran = RunAutoplay(*args, result, &error);
        args->replay = nullptr;
        args->record = nullptr;
        if (ran && *handSpeed > 0) record = record.HandLimited(*handSpeed);
        if (ran && !recordPath->empty() && !record.Save(*recordPath, &error))
          return CommandFailure("autoplay", error, "give --record-trace a file in a writable folder");
        if (!ran) return CommandFailure("autoplay", error);
        std::printf("%s\n", result.ToJson().c_str());
        if (result.stopped == AutoplayStop::TimeCap) {
          char cap[32];
          std::snprintf(cap, sizeof cap, "%g", args->maxSeconds);
          PrintCommandError("autoplay",
                            std::string("stopped at the cap of ") + cap + " game-seconds after " +
                                std::to_string(result.passes) + " of " + std::to_string(args->passes) + " passes",
                            "give --max-seconds to play longer");
        }
        return 0;
      };
    }}};

}  // namespace
}  // namespace vt
