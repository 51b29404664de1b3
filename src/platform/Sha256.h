#pragma once
// SHA-256 of bytes and of files, as lowercase hex: the catalogue names the
// digest of each downloadable song file so a download that is not that file
// is refused. OpenSSL's libcrypto does the hashing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

std::string Sha256Hex(std::string_view bytes);
// None when the file cannot be read.
std::optional<std::string> Sha256OfFile(const std::filesystem::path& path);

}  // namespace vt
