#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioProbe.h"
#include "platform/audio/AudioWriter.h"
#include "platform/audio/MpegReader.h"
#include "platform/backends/audio/SongFileOpen.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder and removes it afterwards, so tests may reuse file names.
class AudioDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folder.
    // Clearing it first removes what a crashed run with the same id may have left.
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
        // Each channel sounds 110 Hz above the one before, 440 and 550 Hz in stereo. The peak of
        // 0.4 gives an RMS of 0.4 / sqrt(2), about 0.283, which the tests measure after decoding.
        clip.samples[i * channels + c] = 0.4f * static_cast<float>(std::sin(2 * M_PI * (440 + 110 * c) * i / rate));
      }
    }
    return clip;
  }

  // A failed write is reported but the path is still returned, since gtest's ASSERT macros cannot
  // be used in a function that returns a value.
  fs::path Write(const std::string& name, const AudioClip& clip, AudioFileFormat format) {
    const fs::path path = dir_ / name;
    std::string error;
    EXPECT_TRUE(WriteAudioFile(clip, path, format, &error)) << error;
    return path;
  }

  fs::path WriteBytes(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the path is handed out.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path dir_;
};

// A RIFF/WAVE header for 8-bit PCM (or another codec tag) announcing `dataBytes`.
std::string WavHeader(int rate, std::uint32_t dataBytes, std::uint16_t codec = 1, std::uint16_t channels = 1) {
  std::string h;
  // WAV numbers are little-endian; writing byte by byte keeps that order on any machine.
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) h += static_cast<char>((v >> (8 * i)) & 0xff); };
  auto u16 = [&](std::uint16_t v) { h += static_cast<char>(v & 0xff), h += static_cast<char>(v >> 8); };
  h += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the sound
  // data.
  u32(36 + dataBytes);
  h += "WAVEfmt ";
  u32(16);
  u16(codec);
  u16(channels);
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second. With 8-bit samples a frame has as many bytes as channels, which is also why
  // the next field is just `channels`.
  u32(static_cast<std::uint32_t>(rate) * channels);
  u16(channels);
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
    // Stops with a clear failure if the writer does not support a combination, before the decoder
    // could be blamed for it.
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
      // Allows 5 % of the one-second tone, 2205 frames at 44.1 kHz.
      EXPECT_NEAR(static_cast<double>(clip->FrameCount()), source.FrameCount(), 0.05 * c.rate);
    }
    double squares = 0;
    for (float s : clip->samples) squares += static_cast<double>(s) * s;
    // The level over the whole clip shows wrong sample scaling or long silent gaps, which the
    // length alone would not.
    EXPECT_NEAR(std::sqrt(squares / clip->samples.size()), 0.4 / std::sqrt(2.0), 0.04);
    EXPECT_EQ(clip->name, fs::path(c.name).stem().string());
  }
}

TEST_F(AudioDecoderTest, BadFilesAreRefusedWithASentenceNotACrash) {
  const AudioClip tone = Tone(44100, 2, 1.0);
  // Keeps the first half of a valid file, so its start still reads as a good song and the fault
  // shows only further on.
  auto cut = [&](const std::string& name, AudioFileFormat format) {
    const fs::path path = Write(name, tone, format);
    fs::resize_file(path, fs::file_size(path) / 2);
    return path;
  };
  // A valid header that announces zero bytes of sound, so the file is not empty but has no frames.
  std::string header = WavHeader(8000, 0);
  // 30 min and 1 s at 8 kHz (the lowest rate a song may have), 8-bit mono.
  std::string overlong = WavHeader(8000, 1801 * 8000) + std::string(1801 * 8000, '\x80');
  struct Case {
    const char* what;
    fs::path path;
    const char* message;
  };
  // Each message is looked for as a part of the error text, so the wording around it may change
  // without breaking the test.
  const Case cases[] = {
      {"missing file", dir_ / "nowhere.mp3", "Cannot find"},
      {"name longer than the system allows", dir_ / (std::string(300, 'a') + ".mp3"),
       "longer than the system allows"},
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
      // Headers that would size the work by what they claim, over 176 KB of data.
      {"rate of 2^31 - 1 Hz", WriteBytes("fast.wav", WavHeader(2147483647, 176400) + std::string(176400, '\x80')),
       "sample rate of 2147483647 Hz"},
      {"rate of 500 MHz", WriteBytes("mhz.wav", WavHeader(500000000, 176400) + std::string(176400, '\x80')),
       "sample rate of 500000000 Hz"},
      {"rate of 4 kHz", WriteBytes("slow.wav", WavHeader(4000, 176400) + std::string(176400, '\x80')),
       "sample rate of 4000 Hz"},
      {"1000 channels", WriteBytes("wide.wav", WavHeader(8000, 176000, 1, 1000) + std::string(176000, '\x80')),
       "1000 channels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(LoadAudioClip(c.path, &error), nullptr);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // The check at import refuses what the header alone shows.
    if (std::string(c.what).find("rate") != std::string::npos || std::string(c.what).find("channels") != std::string::npos) {
      // Which cases come here depends on their description: it has to contain "rate" or
      // "channels". A new case with a bad header needs one of these words to be checked at import
      // as well.
      EXPECT_FALSE(CheckAudioFile(c.path, &error));
      EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
  }
}

TEST_F(AudioDecoderTest, APipeSocketOrDeviceIsNamedForWhatItIsWithoutWaiting) {
  const fs::path fifo = dir_ / "pipe.mp3";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path socketPath = dir_ / "socket.mp3";
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const struct {
    fs::path path;
    const char* kind;
  } cases[] = {{fifo, "is a named pipe"}, {socketPath, "is a socket"}, {"/dev/zero", "is a device"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    std::string error;
    // A pipe with no writer would block an open for ever: this returns at once.
    EXPECT_EQ(LoadAudioClip(c.path, &error), nullptr);
    EXPECT_NE(error.find(c.kind), std::string::npos) << error;
    EXPECT_FALSE(CheckAudioFile(c.path, &error));
    EXPECT_NE(error.find(c.kind), std::string::npos) << error;
    EXPECT_EQ(error.find("not supported"), std::string::npos) << error;
  }
  ::close(listener);
}

// Moves the granule position of an Ogg file's last page `extra` samples on,
// with the page's checksum made anew, as some encoders leave it.
void StretchLastOggPage(const fs::path& path, std::uint64_t extra) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Closed before the same path is opened again for writing below.
  in.close();
  // The last page is found by its capture pattern and taken to run to the end of the file; the
  // checksum loop below relies on that.
  const std::size_t page = bytes.rfind("OggS");
  ASSERT_NE(page, std::string::npos);
  std::uint64_t granule = 0;
  // The granule position is 8 bytes, little-endian, from byte 6 of the page. Reading from the
  // highest byte down lets each step shift the earlier ones up.
  for (int i = 7; i >= 0; --i) granule = granule << 8 | static_cast<unsigned char>(bytes[page + 6 + i]);
  granule += extra;
  for (int i = 0; i < 8; ++i) bytes[page + 6 + i] = static_cast<char>(granule >> (8 * i) & 0xFF);
  // The checksum covers the page with its own field set to zero, so the old value has to go before
  // the sum is made.
  for (int i = 0; i < 4; ++i) bytes[page + 22 + i] = 0;
  std::uint32_t crc = 0;
  for (std::size_t i = page; i < bytes.size(); ++i) {
    // Ogg's CRC takes the highest bit first, starts from 0 and has no final inversion. The common
    // zlib crc32 differs in these points and would give a page that decoders reject.
    crc ^= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
  }
  for (int i = 0; i < 4; ++i) bytes[page + 22 + i] = static_cast<char>(crc >> (8 * i) & 0xFF);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(AudioDecoderTest, OggEndTrimIsNotACutButAMissingSecondIs) {
  const AudioClip tone = Tone(44100, 2, 2.0);
  const fs::path trimmed = Write("trimmed.ogg", tone, AudioFileFormat::OggVorbis);
  // About 0.13 s at 44.1 kHz, small enough to count as an end trim.
  StretchLastOggPage(trimmed, 5806);  // what a real recording's last page counts past its sound
  std::string error;
  const AudioClipPtr clip = LoadAudioClip(trimmed, &error);
  ASSERT_NE(clip, nullptr) << error;
  // The clip must keep its real length. Filled up to the stretched position it would have about
  // 88200 + 5806 = 94006 frames, outside the tolerance of 4410.
  EXPECT_NEAR(clip->samples.size() / 2, 88200, 4410);

  const fs::path cut = Write("cut-second.ogg", tone, AudioFileFormat::OggVorbis);
  // A full second more than the two seconds of sound the file holds, which has to count as a cut.
  StretchLastOggPage(cut, 44100);
  EXPECT_EQ(LoadAudioClip(cut, &error), nullptr);
  EXPECT_NE(error.find("incomplete"), std::string::npos) << error;
}

// The tests run as root, whom no file permission stops: a failing open
// stands in for a file the player may not read.
int RefuseWithPermissionDenied(const char*) {
  // Behaves like a failing open(): errno carries the reason and -1 reports the failure. The
  // expected text ends with the system's words for EACCES.
  errno = EACCES;
  return -1;
}

TEST_F(AudioDecoderTest, AFileThatCannotBeReadSaysSoAndWhy) {
  const fs::path path = Write("locked.wav", Tone(44100, 1, 0.5), AudioFileFormat::Wav16);
  SF_INFO info{};
  std::string problem;
  // The file exists and is a valid song, so the refusal can come only from the opener passed in.
  EXPECT_EQ(OpenSongFile(path, info, problem, &RefuseWithPermissionDenied), nullptr);
  EXPECT_EQ(problem, "Cannot read the song file " + path.string() + ": Permission denied");
}

// Encoders of mp3 on the machine; the tests make their files with them.
constexpr const char* kLame = "/usr/bin/lame";
constexpr const char* kSox = "/usr/bin/sox";

// mp3s as common encoders write them: with and without a Xing/LAME length
// header (whose absence leaves only an estimate of the length), CBR and VBR,
// an ID3v2 tag with a picture, mono, 8 to 48 kHz. Each decodes whole.
TEST_F(AudioDecoderTest, EveryCommonMp3DecodesWhole) {
  // A missing encoder fails the test rather than skipping it, so these cases cannot drop out
  // unnoticed.
  ASSERT_TRUE(fs::exists(kLame) && fs::exists(kSox)) << "lame and sox are needed (scripts/install-deps)";
  // A 1x1 PNG for the tag's picture.
  const unsigned char png[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
                               0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
                               0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x08,
                               0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18, 0xDD, 0x8D,
                               0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  // Built from a pair of iterators because the picture contains zero bytes, at which a C string
  // would end.
  const fs::path picture = WriteBytes("cover.png", std::string(std::begin(png), std::end(png)));
  struct Case {
    const char* name;
    int rate;
    int channels;
    std::vector<std::string> encoder;  // program and options; the input and output paths follow
  };
  const Case cases[] = {
      {"sox.mp3", 44100, 2, {kSox}},
      {"cbr.mp3", 44100, 2, {kLame, "--quiet", "-b", "128"}},
      {"cbr-no-xing.mp3", 44100, 2, {kLame, "--quiet", "-t", "-b", "128"}},
      {"vbr.mp3", 44100, 2, {kLame, "--quiet", "-V", "4"}},
      {"vbr-no-xing.mp3", 44100, 2, {kLame, "--quiet", "-t", "-V", "4"}},
      {"id3v2-picture.mp3", 44100, 2, {kLame, "--quiet", "--ti", picture.string(), "--tt", "Cover"}},
      {"mono-8k.mp3", 8000, 1, {kLame, "--quiet", "-t", "-m", "m"}},
      {"mono-22k-vbr-no-xing.mp3", 22050, 1, {kLame, "--quiet", "-t", "-V", "6", "-m", "m"}},
      {"stereo-48k-vbr-no-xing.mp3", 48000, 2, {kLame, "--quiet", "-t", "-V", "2"}},
      {"sox-mono-16k.mp3", 16000, 1, {kSox}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double seconds = 2.0;
    const fs::path wav = Write(std::string(c.name) + ".wav", Tone(c.rate, c.channels, seconds), AudioFileFormat::Wav16);
    const fs::path mp3 = dir_ / c.name;
    // Copies the options and appends input and output, giving for example "sox in.wav out.mp3";
    // sox picks mp3 from the file extension.
    std::vector<std::string> argv = c.encoder;
    argv.push_back(wav.string());
    argv.push_back(mp3.string());
    const test::CommandRun run = test::RunCommand(argv);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::string error;
    EXPECT_TRUE(CheckAudioFile(mp3, &error)) << error;
    const AudioClipPtr clip = LoadAudioClip(mp3, &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->sampleRate, c.rate);
    EXPECT_EQ(clip->channels, c.channels);
    const auto frames = static_cast<std::int64_t>(clip->FrameCount());
    // No frame of the source may be lost. Encoder delay and padding can only add frames, up to the
    // slack allowed on the next line.
    EXPECT_GE(frames, static_cast<std::int64_t>(seconds * c.rate));
    EXPECT_LE(frames, static_cast<std::int64_t>(seconds * c.rate) + MpegReader::kCodingSlackFrames);
    // The tone sounds to the end: the last tenth of a second is not silence.
    double squares = 0;
    const std::size_t tail = static_cast<std::size_t>(c.rate / 10) * c.channels;
    // Counted from the source length, not from the end of the clip, so padding after the tone
    // stays out of the window. For stereo at 44.1 kHz it covers samples 167580 to 176400.
    const std::size_t end = static_cast<std::size_t>(seconds * c.rate) * c.channels;
    for (std::size_t i = end - tail; i < end; ++i) squares += clip->samples[i] * clip->samples[i];
    // The full tone measures about 0.28, so 0.1 leaves room for coding loss yet fails on silence.
    EXPECT_GT(std::sqrt(squares / tail), 0.1);
  }
}

// A song with megabytes of junk in its middle (a bad copy, a broken tag
// writer) is not "cut short": the stream goes on after the junk, with or
// without a length header, and the song plays to its end.
TEST_F(AudioDecoderTest, AnMp3WithJunkInTheMiddlePlaysOn) {
  ASSERT_TRUE(fs::exists(kLame)) << "lame is needed (scripts/install-deps)";
  const double seconds = 6.0;
  const fs::path wav = Write("junk.wav", Tone(44100, 2, seconds), AudioFileFormat::Wav16);
  for (const char* header : {"xing", "no-xing"}) {
    SCOPED_TRACE(header);
    const fs::path clean = dir_ / (std::string(header) + ".mp3");
    std::vector<std::string> argv = {kLame, "--quiet", "-b", "128"};
    if (std::string(header) == "no-xing") argv.push_back("-t");
    argv.push_back(wav.string());
    argv.push_back(clean.string());
    ASSERT_EQ(test::RunCommand(argv).exitCode, 0);
    std::ifstream in(clean, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string junk(5u << 20, '\0');
    std::uint32_t state = 12345;  // no frame header in it: no 0xFF byte
    for (char& c : junk) {
      state = state * 1103515245u + 12345u;
      c = static_cast<char>((state >> 16) % 255);
    }
    const std::size_t middle = bytes.size() / 2;
    const fs::path damaged = WriteBytes(std::string(header) + "-junk.mp3", bytes.substr(0, middle) + junk + bytes.substr(middle));

    std::string error;
    EXPECT_TRUE(CheckAudioFile(damaged, &error)) << error;
    const AudioClipPtr clip = LoadAudioClip(damaged, &error);
    ASSERT_NE(clip, nullptr) << error;
    const auto frames = static_cast<std::int64_t>(clip->FrameCount());
    EXPECT_GE(frames, static_cast<std::int64_t>((seconds - 0.1) * 44100)) << "the second half plays too";
    EXPECT_LE(frames, static_cast<std::int64_t>(seconds * 44100) + MpegReader::kCodingSlackFrames);
  }
}

// Bytes that look like the start of an mp3 and then lie or stop: refused (or,
// when a frame decodes, played) without reading past what the file holds.
TEST_F(AudioDecoderTest, Mp3HeadersThatLieOrStopShortAreSafe) {
  const std::string frameHeader = "\xFF\xFB\x90\x64";  // MPEG 1 layer III, 128 kbit/s, 44.1 kHz
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The ID3 strings are given a length of 10 because they contain zero bytes. Tag sizes use 7 bits
  // per byte: four times 0x7F is 2^28 - 1, about 256 MB, while 0, 0, 2, 0 is 2 * 128 = 256 bytes,
  // just what follows in the second case.
  const Case cases[] = {
      {"ID3v2 tag claiming 256 MB", std::string("ID3\x04\x00\x00\x7F\x7F\x7F\x7F", 10) + std::string(600, '\0')},
      {"ID3v2 tag and nothing after", std::string("ID3\x03\x00\x00\x00\x00\x02\x00", 10) + std::string(256, 'x')},
      {"a frame header at the very end", std::string(700, '\0') + frameHeader},
      {"Xing tag cut inside", frameHeader + std::string(32, '\0') + "Xing\x00"},
      {"VBRI tag cut inside", frameHeader + std::string(32, '\0') + "VB"},
      {"frame headers without data", frameHeader + frameHeader + frameHeader + std::string(500, '\xFF')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = WriteBytes("lie.mp3", c.bytes);
    std::string error;
    const AudioClipPtr clip = LoadAudioClip(path, &error);
    // Both outcomes are accepted, but neither may be half done: a clip must have frames, and a
    // refusal must give a reason.
    if (clip) {
      EXPECT_GT(clip->FrameCount(), 0);
    } else {
      EXPECT_FALSE(error.empty());
    }
    // The answer is left open on purpose; what counts is that the check returns on such bytes.
    CheckAudioFile(path, &error);
    EXPECT_FALSE(HasMpegLengthHeader(path));  // no complete length header in any of them
  }
}

// An mp3 is frames of 576 samples at 8 kHz; one silent 72-byte frame of lame's
// repeated gives a file of any length without a length header. 30:00 of sound
// comes out a frame or two longer (the encoder's delay and padding) and is no
// longer than 30 minutes; a second more is.
TEST_F(AudioDecoderTest, UntaggedMp3OfThirtyMinutesIsAcceptedAndOneSecondMoreIsNot) {
  ASSERT_TRUE(fs::exists(kLame)) << "lame is needed (scripts/install-deps)";
  AudioClip silence;
  silence.sampleRate = 8000;
  silence.channels = 1;
  silence.samples.assign(16000, 0.f);
  const fs::path wav = Write("silence.wav", silence, AudioFileFormat::Wav16);
  const fs::path seed = dir_ / "seed.mp3";
  const test::CommandRun run =
      test::RunCommand({kLame, "--quiet", "-t", "--cbr", "-b", "8", "-m", "m", wav.string(), seed.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::ifstream in(seed, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // 720 bytes are ten frames of 72, so the file must hold at least eleven.
  ASSERT_GE(bytes.size(), 720u + 72u);
  // Takes the eleventh frame, clear of the start of the file. At 8 kbit/s a frame of 576 samples
  // lasts 72 ms and fills exactly 72 bytes, so the frames sit at multiples of 72.
  const std::string frame = bytes.substr(720, 72);
  // These two checks prove that the cut landed on a frame header; a shifted piece would make the
  // long files below meaningless.
  ASSERT_EQ(static_cast<unsigned char>(frame[0]), 0xFF);
  ASSERT_EQ(static_cast<unsigned char>(frame[1]), 0xE3);  // MPEG 2.5 layer III, one frame every 72 bytes

  auto repeated = [&](const std::string& name, int frames) {
    std::string file;
    file.reserve(frame.size() * static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) file += frame;
    return WriteBytes(name, file);
  };
  // 14,400,000 samples / 576 divides without remainder, so the limit falls on a frame boundary.
  constexpr int kThirtyMinutes = 30 * 60 * 8000 / 576;  // 25000 frames
  // Two frames more are 1152 samples, 0.144 s over the limit, as the encoder's delay and padding
  // would add.
  const fs::path thirty = repeated("thirty.mp3", kThirtyMinutes + 2);
  std::string error;
  EXPECT_TRUE(CheckAudioFile(thirty, &error)) << error;
  const AudioClipPtr clip = LoadAudioClip(thirty, &error);
  ASSERT_NE(clip, nullptr) << error;
  // The two frames over the limit must be kept in the clip, not trimmed: 25002 * 576 = 14,401,152.
  EXPECT_EQ(clip->FrameCount(), std::int64_t{kThirtyMinutes + 2} * 576);

  // Fourteen frames more are 8064 samples, 1.008 s at 8 kHz, the first whole number of frames past
  // one second.
  const fs::path longer = repeated("longer.mp3", kThirtyMinutes + 14);
  EXPECT_FALSE(CheckAudioFile(longer, &error));
  EXPECT_NE(error.find("longer than 30 minutes"), std::string::npos) << error;
  EXPECT_EQ(LoadAudioClip(longer, &error), nullptr);
  EXPECT_NE(error.find("longer than 30 minutes"), std::string::npos) << error;
}

TEST_F(AudioDecoderTest, LengthLimitHoldsForEveryFormat) {
  const AudioClip tone = Tone(44100, 1, 2.0);
  for (auto [name, format] : {std::pair{"a.wav", AudioFileFormat::Wav16}, std::pair{"a.mp3", AudioFileFormat::Mp3},
                              std::pair{"a.ogg", AudioFileFormat::OggVorbis}}) {
    SCOPED_TRACE(name);
    const fs::path path = Write(name, tone, format);
    std::string error;
    EXPECT_EQ(LoadAudioClipLimited(path, &error, 1.5), nullptr);
    // The limit of 1.5 s appears in the message as 2 seconds.
    EXPECT_NE(error.find("longer than 2 seconds"), std::string::npos) << error;
    // The same file loads under a higher limit, which shows that the refusal above came from its
    // length and not from the file itself.
    EXPECT_NE(LoadAudioClipLimited(path, &error, 3.0), nullptr);
  }
}

}  // namespace
}  // namespace vt
