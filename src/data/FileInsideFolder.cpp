/*
 * Turns a folder and a relative name into the file's text through ordered checks: the name, the
 * resolved location, the kind, the size and then the read. The first failed check fills `problem`
 * and returns none; on success `problem` is left untouched. Filesystem errors arrive through `ec`
 * instead of as exceptions.
 */
#include "data/FileInsideFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vt {
namespace {

// Compares whole path components, not characters: /data/cat holds /data/cat/a.json but not
// /data/catalogue/a.json, since "cat" differs from "catalogue". It does not touch the disk, so
// both paths must be resolved beforehand. The folder itself does not count as inside.
bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
  auto f = file.begin();
  for (auto d = folder.begin(); d != folder.end(); ++d, ++f) {
    if (d->empty()) continue;  // the trailing "" of a folder path ending in '/'
    if (f == file.end() || *f != *d) return false;
  }
  return f != file.end();
}

}  // namespace

std::optional<std::string> ReadFileInsideFolder(const std::filesystem::path& folder, const std::string& relative,
                                                std::size_t maxBytes, std::string& problem) {
  std::error_code ec;
  if (relative.empty()) {
    problem = "has an empty name";
    return std::nullopt;
  }
  // Must come before the join below, because joining an absolute path with `/` discards the folder
  // on the left.
  if (std::filesystem::path(relative).is_absolute()) {
    problem = "must be a path inside the catalogue folder, not an absolute path";
    return std::nullopt;
  }
  const std::filesystem::path root = std::filesystem::weakly_canonical(folder, ec);
  if (ec) {
    problem = "the catalogue folder cannot be resolved: " + ec.message();
    return std::nullopt;
  }
  // Resolves "..", and every symlink that exists, so a link pointing out of
  // the folder is caught by the prefix check.
  const std::filesystem::path file = std::filesystem::weakly_canonical(root / relative, ec);
  if (ec) {
    problem = "cannot be resolved: " + ec.message();
    return std::nullopt;
  }
  if (!IsInside(file, root)) {
    problem = "is outside the catalogue folder";
    return std::nullopt;
  }
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) {
    problem = "cannot be read: " + (ec ? ec.message() : std::string("no such file"));
    return std::nullopt;
  }
  if (std::filesystem::is_directory(status)) {
    problem = "is a folder, not a file";
    return std::nullopt;
  }
  // Tested before opening, as opening a named pipe can block until something writes to it.
  if (!std::filesystem::is_regular_file(status)) {
    problem = "is not a regular file";
    return std::nullopt;
  }
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    problem = "cannot be read: " + ec.message();
    return std::nullopt;
  }
  if (size > maxBytes) {
    problem = "is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "cannot be read";
    return std::nullopt;
  }
  // Bounded again while reading, in case the file grew after the size check.
  std::string text;
  // The spare byte reveals growth: with a limit of 100 and a size of 100, 101 bytes are requested,
  // and getting all 101 means the file is now too large.
  text.resize(static_cast<std::size_t>(size) + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  const auto got = static_cast<std::size_t>(in.gcount());
  if (got > maxBytes) {
    problem = "is more than the " + std::to_string(maxBytes) + " bytes allowed";
    return std::nullopt;
  }
  // Reaching the end early sets the eof and fail flags, which is normal with the spare byte, so
  // only bad() counts as an error.
  if (in.bad()) {
    problem = "cannot be read";
    return std::nullopt;
  }
  text.resize(got);
  return text;
}

}  // namespace vt
