#include "music/LegacyContentHash.h"

#include "music/ContentHash.h"

#include <algorithm>
#include <cstring>

namespace vt {
namespace {

constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kP2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kP3 = 0x165667B19E3779F9ULL;
constexpr std::uint64_t kP4 = 0x85EBCA77C2B2AE63ULL;
constexpr std::uint64_t kP5 = 0x27D4EB2F165667C5ULL;

constexpr std::uint64_t Rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

std::uint64_t Round(std::uint64_t acc, std::uint64_t input) {
  acc += input * kP2;
  acc = Rotl(acc, 31);
  return acc * kP1;
}

std::uint64_t Merge(std::uint64_t acc, std::uint64_t lane) {
  acc ^= Round(0, lane);
  return acc * kP1 + kP4;
}

std::uint64_t Read64(const unsigned char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace

LegacyContentHasher::LegacyContentHasher() : lanes_{kP1 + kP2, kP2, 0, 0 - kP1} {}

void LegacyContentHasher::Consume(const unsigned char* block) {
  for (int i = 0; i < 4; ++i) lanes_[i] = Round(lanes_[i], Read64(block + 8 * i));
}

void LegacyContentHasher::Update(const void* data, std::size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  total_ += bytes;
  if (pendingBytes_ > 0) {
    const std::size_t take = std::min(bytes, sizeof pending_ - pendingBytes_);
    std::memcpy(pending_ + pendingBytes_, p, take);
    pendingBytes_ += take;
    p += take;
    bytes -= take;
    if (pendingBytes_ < sizeof pending_) return;
    Consume(pending_);
    pendingBytes_ = 0;
  }
  while (bytes >= 32) {
    Consume(p);
    p += 32;
    bytes -= 32;
  }
  std::memcpy(pending_, p, bytes);
  pendingBytes_ = bytes;
}

std::uint64_t LegacyContentHasher::Digest() const {
  std::uint64_t h = Rotl(lanes_[0], 1) + Rotl(lanes_[1], 7) + Rotl(lanes_[2], 12) + Rotl(lanes_[3], 18);
  for (std::uint64_t lane : lanes_) h = Merge(h, lane);
  h += total_;
  std::size_t i = 0;
  for (; i + 8 <= pendingBytes_; i += 8) h = Rotl(h ^ Round(0, Read64(pending_ + i)), 27) * kP1 + kP4;
  for (; i < pendingBytes_; ++i) h = Rotl(h ^ (pending_[i] * kP5), 11) * kP1;
  h ^= h >> 33;
  h *= kP2;
  h ^= h >> 29;
  h *= kP3;
  h ^= h >> 32;
  return h;
}

std::uint64_t LegacyHashBytes(const void* data, std::size_t bytes) {
  LegacyContentHasher hasher;
  hasher.Update(data, bytes);
  return hasher.Digest();
}

std::optional<std::uint64_t> LegacyHashFile(const std::filesystem::path& path) {
  return HashFileWith<LegacyContentHasher>(path);
}

std::uint64_t LegacyHashClip(const AudioClip& clip) { return HashClipWith<LegacyContentHasher>(clip); }

}  // namespace vt
