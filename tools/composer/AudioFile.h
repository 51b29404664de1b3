#pragma once
// Writes a rendered song to disk through libsndfile; the format follows the
// extension: .ogg (Vorbis), .mp3 (MPEG layer III) or .wav (float). Title,
// artist and genre go into the file's tags. Returns false and logs on failure.
#include <string>
#include <vector>

namespace vt::composer {

struct SongTags {
  std::string title, artist, genre;
};

bool WriteAudioFile(const std::string& path, const std::vector<float>& interleaved, const SongTags& tags);

}  // namespace vt::composer
