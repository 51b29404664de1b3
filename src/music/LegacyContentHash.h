#pragma once
// The hash the analysis cache was keyed and checked by before XXH3: four
// 64-bit lanes mixed with multiply-rotate rounds. Kept only to find and
// check cache files written by older versions of the game, so a player's
// cached analyses survive the change of key; nothing new is written with it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/audio/AudioClip.h"

namespace vt {

class LegacyContentHasher {
 public:
  LegacyContentHasher();
  void Update(const void* data, std::size_t bytes);
  std::uint64_t Digest() const;

 private:
  void Consume(const unsigned char* block);
  std::uint64_t lanes_[4];
  unsigned char pending_[32];
  std::size_t pendingBytes_ = 0;
  std::uint64_t total_ = 0;
};

std::uint64_t LegacyHashBytes(const void* data, std::size_t bytes);
std::optional<std::uint64_t> LegacyHashFile(const std::filesystem::path& path);
std::uint64_t LegacyHashClip(const AudioClip& clip);

}  // namespace vt
