/*
 * Computes SHA-256 digests with OpenSSL and returns them as lowercase hex, for bytes in memory or
 * for a file read in pieces so that its size does not matter.
 */
#include "platform/Sha256.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

namespace vt {
namespace {

struct DigestContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;

DigestContext StartSha256() {
  DigestContext context(EVP_MD_CTX_new());
  // A context that cannot be initialised is freed, leaving one null test to the callers.
  if (context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) context.reset();
  return context;
}

std::optional<std::string> FinishHex(EVP_MD_CTX* context) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(context, digest.data(), &size) != 1) return std::nullopt;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: the byte 0xa7 becomes "a7", so 32 bytes give 64 digits.
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

}  // namespace

// An empty result means failure; empty input still has a 64-digit digest.
std::string Sha256Hex(std::string_view bytes) {
  DigestContext context = StartSha256();
  if (!context || EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1) return {};
  return FinishHex(context.get()).value_or(std::string{});
}

std::optional<std::string> Sha256OfFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  DigestContext context = StartSha256();
  if (!in || !context) return std::nullopt;
  std::array<char, 1 << 16> buffer{};
  while (in) {
    in.read(buffer.data(), buffer.size());
    // The last read usually comes up short and fails the stream, yet its bytes count.
    if (in.gcount() > 0 && EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(in.gcount())) != 1)
      return std::nullopt;
  }
  // Stopping before the end means a read error, so no digest of partial content is returned.
  if (!in.eof()) return std::nullopt;
  return FinishHex(context.get());
}

}  // namespace vt
