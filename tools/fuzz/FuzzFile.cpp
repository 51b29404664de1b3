/*
 * Gives the fuzz targets one temporary folder and writes their inputs to files. The first
 * WorkFolder call creates it, later calls share it, and normal process exit deletes it. Failing to
 * create the folder or write an input aborts.
 */
#include "FuzzFile.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vt::fuzz {

namespace {
std::filesystem::path MakeFolder() {
  std::error_code ec;
  std::filesystem::path base = "/dev/shm";
  if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
  std::string pattern = (base / "vt-fuzz-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern then holds the real name.
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern;
}

struct Folder {
  std::filesystem::path path = MakeFolder();
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};
}  // namespace

const std::filesystem::path& WorkFolder() {
  static Folder folder;
  return folder.path;
}

void WriteInput(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) std::abort();
  if (size && std::fwrite(data, 1, size, out) != size) std::abort();
  std::fclose(out);
}

}  // namespace vt::fuzz
