/*
 * Finds a saved screenshot by its screen name and decodes it into packed colours that tests can
 * compare.
 */
#include "support/ScreenshotPixels.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace vt::test {

Pixels ReadPng(const std::filesystem::path& path) {
  Pixels out;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return out;
  // A fixed byte order of R, G, B, A lets the loop ignore how the file stored its colours.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return out;
  out.width = rgba->w;
  out.height = rgba->h;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are pitch bytes apart, which can exceed width * 4.
    auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const std::uint8_t* p = row + x * 4;
      // Bytes 18, 52, 86 become 0x123456; alpha is dropped.
      out.rgb.push_back((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
    }
  }
  SDL_FreeSurface(rgba);
  return out;
}

std::filesystem::path ShotOf(const std::filesystem::path& dir, const std::string& screen) {
  const std::string tail = "-" + screen + ".png";
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // Something must precede the tail: "07-menu.png" matches "menu", "-menu.png" does not.
    if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
      return entry.path();
  }
  return {};
}

}  // namespace vt::test
