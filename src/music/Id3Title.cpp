#include "music/Id3Title.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/Log.h"

namespace vt {
namespace {

constexpr long kTagBytes = 128;
constexpr std::size_t kTitleOffset = 3;
constexpr std::size_t kTitleBytes = 30;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void AppendLatin1(std::string& out, unsigned char byte) {
  if (byte < 0x80) {
    out.push_back(static_cast<char>(byte));
    return;
  }
  out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
  out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
}

}  // namespace

std::string DecodeId3v1Field(std::string_view field) {
  std::string out;
  out.reserve(field.size() * 2);
  for (char c : field) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) break;
    const bool control = byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte < 0xA0);
    AppendLatin1(out, control ? static_cast<unsigned char>(' ') : byte);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string FileNameOfPath(const std::string& path) {
  auto lastPiece = [&](char separator) -> std::string {
    const auto at = path.rfind(separator);
    return at == std::string::npos ? std::string() : path.substr(at + 1);
  };
  if (path.find('/') != std::string::npos) return lastPiece('/');
  if (path.find('\\') != std::string::npos) return lastPiece('\\');
  return path;
}

std::string GetTitleNArtist(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  std::array<char, kTagBytes> tail{};
  if (!file || std::fseek(file.get(), -kTagBytes, SEEK_END) != 0 ||
      std::fread(tail.data(), 1, tail.size(), file.get()) != tail.size()) {
    LogWarning("Cannot read the tag of " + path);
    return path;
  }
  if (tail[0] == 'T' && tail[1] == 'A' && tail[2] == 'G') {
    return DecodeId3v1Field(std::string_view(tail.data() + kTitleOffset, kTitleBytes));
  }
  return std::filesystem::path(path).filename().string();
}

}  // namespace vt
