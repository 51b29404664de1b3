#include "music/ContentHash.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace vt {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::uint64_t HashBytes(const void* data, std::size_t bytes) { return Xxh3Of(data, bytes); }

std::optional<std::uint64_t> HashFile(const std::filesystem::path& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  ContentHasher hasher;
  std::vector<unsigned char> block(1 << 20);
  for (;;) {
    const std::size_t got = std::fread(block.data(), 1, block.size(), file.get());
    hasher.Update(block.data(), got);
    if (got < block.size()) break;
  }
  if (std::ferror(file.get())) return std::nullopt;
  return hasher.Digest();
}

std::uint64_t HashClip(const AudioClip& clip) {
  ContentHasher hasher;
  const std::int64_t header[3] = {clip.sampleRate, clip.channels, static_cast<std::int64_t>(clip.samples.size())};
  hasher.Update(header, sizeof header);
  hasher.Update(clip.samples.data(), clip.samples.size() * sizeof(float));
  return hasher.Digest();
}

}  // namespace vt
