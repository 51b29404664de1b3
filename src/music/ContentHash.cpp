#include "music/ContentHash.h"

namespace vt {

std::uint64_t HashBytes(const void* data, std::size_t bytes) { return Xxh3Of(data, bytes); }

std::optional<std::uint64_t> HashFile(const std::filesystem::path& path) { return HashFileWith<ContentHasher>(path); }

std::uint64_t HashClip(const AudioClip& clip) { return HashClipWith<ContentHasher>(clip); }

}  // namespace vt
