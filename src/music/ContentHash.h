#pragma once
// 64-bit XXH3 hashes of content, for telling songs apart in the analysis
// cache (not for security). The digest does not depend on how the bytes were
// split across Update calls.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Xxh3.h"
#include "platform/audio/AudioClip.h"

namespace vt {

class ContentHasher {
 public:
  void Update(const void* data, std::size_t bytes) { stream_.Update(data, bytes); }
  std::uint64_t Digest() const { return stream_.Digest(); }

 private:
  Xxh3Stream stream_;
};

std::uint64_t HashBytes(const void* data, std::size_t bytes);
// The bytes of a file, read in blocks; none when it cannot be read whole.
std::optional<std::uint64_t> HashFile(const std::filesystem::path& path);
// A decoded clip: its sample rate, channel count and sample values.
std::uint64_t HashClip(const AudioClip& clip);

// The same two readings for any hasher with Update and Digest (the cache's
// older key uses them too).
template <class Hasher>
std::optional<std::uint64_t> HashFileWith(const std::filesystem::path& path) {
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  Hasher hasher;
  std::vector<unsigned char> block(1 << 20);
  for (;;) {
    const std::size_t got = std::fread(block.data(), 1, block.size(), file.get());
    hasher.Update(block.data(), got);
    if (got < block.size()) break;
  }
  if (std::ferror(file.get())) return std::nullopt;
  return hasher.Digest();
}

template <class Hasher>
std::uint64_t HashClipWith(const AudioClip& clip) {
  Hasher hasher;
  const std::int64_t header[3] = {clip.sampleRate, clip.channels, static_cast<std::int64_t>(clip.samples.size())};
  hasher.Update(header, sizeof header);
  hasher.Update(clip.samples.data(), clip.samples.size() * sizeof(float));
  return hasher.Digest();
}

}  // namespace vt
