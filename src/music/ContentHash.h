#pragma once
// A fast 64-bit hash of byte content, for telling songs apart in the analysis
// cache (not for security). Four 64-bit lanes mixed with multiply-rotate
// rounds, in the manner of xxHash; the digest does not depend on how the
// bytes were split across Update calls.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace vt {

class ContentHasher {
 public:
  ContentHasher();
  void Update(const void* data, std::size_t bytes);
  std::uint64_t Digest() const;

 private:
  void Consume(const unsigned char* block);
  std::uint64_t lanes_[4];
  unsigned char pending_[32];
  std::size_t pendingBytes_ = 0;
  std::uint64_t total_ = 0;
};

std::uint64_t HashBytes(const void* data, std::size_t bytes);
// The bytes of a file, read in blocks; none when it cannot be read whole.
std::optional<std::uint64_t> HashFile(const std::filesystem::path& path);
// A decoded clip: its sample rate, channel count and sample values.
std::uint64_t HashClip(const AudioClip& clip);

}  // namespace vt
