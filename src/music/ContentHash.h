#pragma once
// 64-bit XXH3 hashes of content, for telling songs apart in the analysis
// cache (not for security). The digest does not depend on how the bytes were
// split across Update calls.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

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

}  // namespace vt
