#pragma once
// Opening a song file for reading with libsndfile, for the engine's audio
// code only (it names libsndfile's types): a missing file, a folder, an empty
// or unreadable file, one libsndfile cannot open and one with no usable audio
// stream are refused with a sentence the player can act on.
#include <sndfile.h>

#include <filesystem>
#include <memory>
#include <string>

namespace vt {

struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

// Sample rates and channel counts a song may have; a header outside them is
// refused before anything is sized from it.
inline constexpr int kMinSongSampleRate = 8000;
inline constexpr int kMaxSongSampleRate = 384000;
inline constexpr int kMaxSongChannels = 16;

// Opens a file read-only: a descriptor, or -1 with errno set. The game uses
// open(2); tests stand in a failing one (they run as root, whom no file
// permission stops).
using OpenForReadingFn = int (*)(const char* path);
int OpenForReading(const char* path);

// Null with `problem` set (not logged) when the file cannot be played;
// otherwise the open file with `info` filled in.
SndfileHandle OpenSongFile(const std::filesystem::path& path, SF_INFO& info, std::string& problem,
                           OpenForReadingFn open = &OpenForReading);

// Some decoders (mp3 without a length tag) announce no frame count.
inline bool HasKnownLength(const SF_INFO& info) { return info.frames > 0 && info.frames < SF_COUNT_MAX / 2; }

}  // namespace vt
