// `vantorel sounds [--out DIR] [--play NAME] [--song FILE --pitch P --seconds S]`:
// lists the game's sound items, writes them as wav files to listen to, plays
// one through the audio device, or plays a song at a pitch while printing the
// frame the game would see.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "music/analysis/MusicAnalyzer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioWriter.h"
#include "platform/audio/SoundToolkit.h"
#include "platform/Log.h"
#include "services/SoundItems.h"

namespace vt {
namespace {

struct SoundsOptions {
  std::string out;
  std::string play;
  std::string song;
  float pitch = 1.f;
  double seconds = 10.0;
};

int WriteItems(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  int failures = 0;
  for (const std::string& name : GameSoundItemNames()) {
    const std::filesystem::path path = std::filesystem::path(dir) / (name + ".wav");
    std::string error;
    if (WriteAudioFile(*MakeGameSound(name, 44100), path, AudioFileFormat::Wav16, &error)) {
      std::printf("%s\n", path.string().c_str());
    } else {
      PrintCommandError("sounds", error, "");
      ++failures;
    }
  }
  return failures ? 1 : 0;
}

void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

int PlaySong(const SoundsOptions& options) {
  std::string error;
  AudioClipPtr clip = LoadAudioClip(options.song, &error);
  if (!clip) {
    PrintCommandError("sounds", error, "");
    return 1;
  }
  auto output = AudioOutput::Open();
  if (!output) return 1;
  MusicAnalyzer analyzer(*output);
  analyzer.SetAudioClip(clip);
  analyzer.onSongLoaded.Subscribe([&] { analyzer.Play(); });
  analyzer.SetPitch(options.pitch);
  const auto start = std::chrono::steady_clock::now();
  for (int tick = 0;; ++tick) {
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (elapsed > options.seconds) break;
    analyzer.Tick(1 / 60.0);
    output->Advance(1 / 60.0);
    if (tick % 30 == 0 && analyzer.isPlaying())
      std::printf("%7.2f s  frame %6d / %d\n", elapsed, analyzer.currentFrame(), analyzer.totalFrames());
    Wait(1 / 60.0);
  }
  return 0;
}

CommandRegistration reg{Command{
    "sounds", "List, write or play the game's synthesised sound items; play a song at a pitch",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto options = std::make_shared<SoundsOptions>();
      sub.add_option("--out", options->out, "Write every sound item as DIR/<name>.wav");
      sub.add_option("--play", options->play, "Play one sound item through the audio device");
      sub.add_option("--song", options->song, "Play a song file through the audio device");
      sub.add_option("--pitch", options->pitch, "Playback rate of --song (speed and pitch together)");
      sub.add_option("--seconds", options->seconds, "How long to play --song");
      return [options]() {
        if (!options->song.empty()) return PlaySong(*options);
        if (!options->out.empty()) return WriteItems(options->out);
        if (!options->play.empty()) {
          auto output = AudioOutput::Open();
          if (!output) return 1;
          SoundToolkit toolkit(&output->mixer());
          RegisterGameSoundItems(toolkit, output->device().SampleRate());
          if (!toolkit.HasItem(options->play)) {
            PrintCommandError("sounds", "there is no sound item \"" + options->play + "\"",
                              "`vantorel sounds` lists them");
            return 1;
          }
          toolkit.Play(options->play);
          for (int i = 0; i < 150; ++i) {
            output->Advance(0.02);
            Wait(0.02);
          }
          return 0;
        }
        for (const std::string& name : GameSoundItemNames()) std::printf("%s\n", name.c_str());
        return 0;
      };
    },
    false, false}};

}  // namespace
}  // namespace vt
