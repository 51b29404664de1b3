#pragma once
// Reading a file a content folder names (a catalogue's chart, its
// catalogue.json): the file must be a regular file inside the folder once
// every ".." and symlink is resolved, and no larger than a limit, so a
// catalogue cannot make the game read /dev/zero or a file outside it.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace vt {

// The text of `folder / relative`, or none with `problem` saying why
// ("is outside the catalogue folder", "is a folder, not a file", ...).
std::optional<std::string> ReadFileInsideFolder(const std::filesystem::path& folder, const std::string& relative,
                                                std::size_t maxBytes, std::string& problem);

}  // namespace vt
