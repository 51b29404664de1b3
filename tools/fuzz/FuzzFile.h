#pragma once
// The readers under test take paths: each input is written to a file in a
// private folder (on a memory file system when there is one) first.
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace vt::fuzz {

// A fresh folder for this process, removed at exit.
const std::filesystem::path& WorkFolder();

// Replaces `path` with exactly `size` bytes of `data`.
void WriteInput(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size);

}  // namespace vt::fuzz
