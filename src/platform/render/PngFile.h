#pragma once
// Writes straight RGBA pixels (row by row, width * height * 4 bytes) to a PNG
// file. Returns false and logs when the size does not match or the file
// cannot be written.
#include <cstdint>
#include <span>
#include <string>

namespace vt {

bool SavePngRGBA(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace vt
