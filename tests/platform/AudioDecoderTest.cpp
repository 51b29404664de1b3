#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioWriter.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

class AudioDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vt-decoder-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static AudioClip Tone(int rate, int channels, double seconds) {
    AudioClip clip;
    clip.sampleRate = rate;
    clip.channels = channels;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    clip.samples.resize(frames * channels);
    for (std::size_t i = 0; i < frames; ++i) {
      for (int c = 0; c < channels; ++c) {
        clip.samples[i * channels + c] = 0.4f * static_cast<float>(std::sin(2 * M_PI * (440 + 110 * c) * i / rate));
      }
    }
    return clip;
  }

  fs::path Write(const std::string& name, const AudioClip& clip, AudioFileFormat format) {
    const fs::path path = dir_ / name;
    std::string error;
    EXPECT_TRUE(WriteAudioFile(clip, path, format, &error)) << error;
    return path;
  }

  fs::path WriteBytes(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path dir_;
};

// A RIFF/WAVE header for 8-bit mono PCM (or another codec tag) announcing `dataBytes`.
std::string WavHeader(int rate, std::uint32_t dataBytes, std::uint16_t codec = 1) {
  std::string h;
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) h += static_cast<char>((v >> (8 * i)) & 0xff); };
  auto u16 = [&](std::uint16_t v) { h += static_cast<char>(v & 0xff), h += static_cast<char>(v >> 8); };
  h += "RIFF";
  u32(36 + dataBytes);
  h += "WAVEfmt ";
  u32(16);
  u16(codec);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate));
  u16(1);
  u16(8);
  h += "data";
  u32(dataBytes);
  return h;
}

TEST_F(AudioDecoderTest, EveryGameFormatDecodesAtItsOwnRateAndChannels) {
  struct Case {
    const char* name;
    AudioFileFormat format;
    int rate;
    int channels;
    bool exactLength;  // lossy codecs may pad or trim a few samples
  };
  const Case cases[] = {
      {"mono22.wav", AudioFileFormat::Wav16, 22050, 1, true},
      {"six48.wav", AudioFileFormat::Wav16, 48000, 6, true},
      {"stereo44.flac", AudioFileFormat::Flac, 44100, 2, true},
      {"stereo44.ogg", AudioFileFormat::OggVorbis, 44100, 2, false},
      {"stereo48.opus", AudioFileFormat::OggOpus, 48000, 2, false},
      {"stereo44.mp3", AudioFileFormat::Mp3, 44100, 2, false},
      {"mono22.mp3", AudioFileFormat::Mp3, 22050, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(CanWriteAudioFormat(c.format, c.rate, c.channels));
    const AudioClip source = Tone(c.rate, c.channels, 1.0);
    const fs::path path = Write(c.name, source, c.format);
    std::string error;
    const AudioClipPtr clip = LoadAudioClip(path, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->sampleRate, c.rate);
    EXPECT_EQ(clip->channels, c.channels);
    if (c.exactLength) {
      EXPECT_EQ(clip->FrameCount(), source.FrameCount());
    } else {
      EXPECT_NEAR(static_cast<double>(clip->FrameCount()), source.FrameCount(), 0.05 * c.rate);
    }
    double squares = 0;
    for (float s : clip->samples) squares += static_cast<double>(s) * s;
    EXPECT_NEAR(std::sqrt(squares / clip->samples.size()), 0.4 / std::sqrt(2.0), 0.04);
    EXPECT_EQ(clip->name, fs::path(c.name).stem().string());
  }
}

TEST_F(AudioDecoderTest, BadFilesAreRefusedWithASentenceNotACrash) {
  const AudioClip tone = Tone(44100, 2, 1.0);
  auto cut = [&](const std::string& name, AudioFileFormat format) {
    const fs::path path = Write(name, tone, format);
    fs::resize_file(path, fs::file_size(path) / 2);
    return path;
  };
  std::string header = WavHeader(8000, 0);
  // 30 min and 1 s at 1 kHz, 8-bit mono: a real header over a small file.
  std::string overlong = WavHeader(1000, 1801 * 1000) + std::string(1801 * 1000, '\x80');
  struct Case {
    const char* what;
    fs::path path;
    const char* message;
  };
  const Case cases[] = {
      {"missing file", dir_ / "nowhere.mp3", "Cannot find"},
      {"folder", dir_, "is a folder"},
      {"empty file", WriteBytes("empty.mp3", ""), "is empty"},
      {"text, not audio", WriteBytes("notes.mp3", std::string(4000, 'x')), "is not an audio file"},
      {"no frames", WriteBytes("silent.wav", header), "contains no sound"},
      {"unsupported codec", WriteBytes("odd.wav", WavHeader(8000, 800, 0x1234) + std::string(800, '\0')),
       "not an audio file"},
      {"cut wav", cut("cut.wav", AudioFileFormat::Wav16), "incomplete"},
      {"cut flac", cut("cut.flac", AudioFileFormat::Flac), "incomplete"},
      {"cut ogg", cut("cut.ogg", AudioFileFormat::OggVorbis), "incomplete"},
      {"cut mp3", cut("cut.mp3", AudioFileFormat::Mp3), "incomplete"},
      {"longer than 30 minutes", WriteBytes("long.wav", overlong), "longer than 30 minutes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(LoadAudioClip(c.path, &error), nullptr);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST_F(AudioDecoderTest, LengthLimitHoldsForEveryFormat) {
  const AudioClip tone = Tone(44100, 1, 2.0);
  for (auto [name, format] : {std::pair{"a.wav", AudioFileFormat::Wav16}, std::pair{"a.mp3", AudioFileFormat::Mp3},
                              std::pair{"a.ogg", AudioFileFormat::OggVorbis}}) {
    SCOPED_TRACE(name);
    const fs::path path = Write(name, tone, format);
    std::string error;
    EXPECT_EQ(LoadAudioClipLimited(path, &error, 1.5), nullptr);
    EXPECT_NE(error.find("longer than 2 seconds"), std::string::npos) << error;
    EXPECT_NE(LoadAudioClipLimited(path, &error, 3.0), nullptr);
  }
}

}  // namespace
}  // namespace vt
