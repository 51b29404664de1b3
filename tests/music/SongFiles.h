#pragma once
// Song files for the import tests, made in a temporary folder that goes with
// the object: short wav files (libsndfile through WriteAudioFile), an ID3v1
// block appended by hand, and files that are not audio at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioWriter.h"

namespace vt::testing {

// The literal's bytes, embedded NULs included.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

// Ticks the engine until `done` holds, letting worker threads run in real
// time between frames; gives up after `seconds` of real time.
template <typename Engine, typename Pred>
void TickUntilReal(Engine& engine, Pred done, double seconds = 30) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done() && std::chrono::steady_clock::now() < end) {
    engine.Tick(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

class SongFiles {
 public:
  SongFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vt-import-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  ~SongFiles() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  SongFiles(const SongFiles&) = delete;
  SongFiles& operator=(const SongFiles&) = delete;

  const std::filesystem::path& dir() const { return dir_; }

  // A mono 16-bit wav of `frames` samples of a sine at `hz`.
  std::string Wav(const std::string& name, int frames = 4410, float hz = 440.f, int sampleRate = 44100) {
    AudioClip clip;
    clip.sampleRate = sampleRate;
    clip.channels = 1;
    clip.samples.resize(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) clip.samples[i] = 0.5f * std::sin(6.2831853f * hz * i / sampleRate);
    const auto path = dir_ / name;
    std::string error;
    EXPECT_TRUE(WriteAudioFile(clip, path, AudioFileFormat::Wav16, &error)) << error;
    return path.string();
  }

  // Appends an ID3v1 block whose 30-byte title field holds `titleField`
  // (padded with NULs when shorter).
  static void AppendId3v1(const std::string& path, std::string_view titleField) {
    std::string tag(128, '\0');
    tag[0] = 'T';
    tag[1] = 'A';
    tag[2] = 'G';
    tag.replace(3, std::min<std::size_t>(titleField.size(), 30), titleField.substr(0, 30));
    tag.replace(33, 6, "Artist");
    std::ofstream(path, std::ios::binary | std::ios::app).write(tag.data(), static_cast<std::streamsize>(tag.size()));
  }

  std::string TaggedWav(const std::string& name, std::string_view titleField, int frames = 4410, float hz = 440.f) {
    const std::string path = Wav(name, frames, hz);
    AppendId3v1(path, titleField);
    return path;
  }

  std::string Text(const std::string& name, const std::string& content) {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace vt::testing
