#pragma once
// SHA-256 of bytes and of files, as lowercase hex: the catalogue names the
// digest of each downloadable song file so a download that is not that file
// is refused.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

class Sha256 {
 public:
  Sha256();
  void Add(const void* data, std::size_t size);
  // The digest of everything added, as 64 lowercase hex digits. Ends the hash.
  std::string HexDigest();

 private:
  void Block(const std::uint8_t* block);
  std::uint32_t state_[8];
  std::uint8_t pending_[64];
  std::size_t pendingSize_ = 0;
  std::uint64_t totalBytes_ = 0;
};

std::string Sha256Hex(std::string_view bytes);
// None when the file cannot be read.
std::optional<std::string> Sha256OfFile(const std::filesystem::path& path);

}  // namespace vt
