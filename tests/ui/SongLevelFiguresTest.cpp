// The mode picker's difficulty figures: worked out from the song file, one
// per level, rising from Easy to Legend, with the analysis stored for the
// play that follows; a file that is no song gives none.
#include "ui/SongLevelFigures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "music/AnalysisCache.h"
#include "music/analysis/SynthSongs.h"
#include "platform/DataDir.h"
#include "platform/audio/AudioWriter.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

using namespace synth;

// Kick on 1 and 3, snare on 2 and 4, hi-hat eighths at 120 a minute, with a
// fill of sixteenths in every fourth bar.
AudioClip Groove(double seconds) {
  AudioClip clip = Silence(44100, seconds);
  Noise noise;
  int beat = 0;
  for (double t = 0.5; t < seconds - 1.0; t += 0.5, ++beat) {
    if (beat % 2 == 0) Kick(clip, t); else Snare(clip, t, noise);
    HiHat(clip, t + 0.25, noise);
    if ((beat / 4) % 4 == 3)
      for (double s : {0.125, 0.375}) Snare(clip, t + s, noise, 0.25f);
  }
  return clip;
}

TEST(SongLevelFigures, EachLevelHasAFigureRisingFromEasyToLegend) {
  test::ScopedTempDir dir("vt-figures");
  ASSERT_TRUE(SetDataDir(dir.path() / "data"));
  const auto song = dir.path() / "groove.wav";
  std::string error;
  const AudioClip clip = Groove(40.0);
  ASSERT_TRUE(WriteAudioFile(clip, song, AudioFileFormat::Wav16, &error)) << error;

  const auto figures = SongLevelDifficulties(song, 7);
  ASSERT_TRUE(figures.has_value());
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level);
    EXPECT_GT((*figures)[level], 0.5);
    EXPECT_GT((*figures)[level + 1], (*figures)[level]);
  }
  // The analysis is stored, for the play that follows.
  std::size_t stored = 0;
  for (const auto& entry : std::filesystem::directory_iterator(AnalysisCache().dir()))
    stored += entry.path().extension() == ".bin";
  EXPECT_EQ(stored, 1u);

  const auto notSong = dir.path() / "notes.wav";
  std::ofstream(notSong) << "not a song";
  EXPECT_FALSE(SongLevelDifficulties(notSong, 7).has_value());
}

}  // namespace
}  // namespace vt
