#pragma once
// Screenshots the window tests saved, read back pixel by pixel.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vt::test {

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
  std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

// The picture in a PNG; empty when it cannot be read.
Pixels ReadPng(const std::filesystem::path& path);

// The PNG of a screen tour whose name ends in "-<screen>.png", or an empty path.
std::filesystem::path ShotOf(const std::filesystem::path& dir, const std::string& screen);

}  // namespace vt::test
