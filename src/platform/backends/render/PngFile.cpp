#include "platform/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "platform/Log.h"

namespace vt {

bool SavePngRGBA(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    LogError("Cannot write " + path + ": the picture's pixels do not match its size");
    return false;
  }
  // The surface only borrows the pixels; IMG_SavePNG reads them.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32, width * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      &SDL_FreeSurface);
  if (!surface) {
    LogError("Cannot write " + path + ": " + SDL_GetError());
    return false;
  }
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    LogError("Cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace vt
