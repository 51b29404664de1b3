#pragma once
// The renderer of the desktop window, on SDL_Renderer: shapes and 3D batches
// as SDL_RenderGeometry triangles, images from SDL2_image cached by path, text
// from SDL2_ttf with per-run font fallback. Each distinct (text, size, weight)
// is rasterised once and kept while it is drawn; entries unused for a few
// seconds are dropped at Present. Create returns null after logging when SDL
// cannot make a renderer for the window.
#include <memory>

#include "platform/render/Renderer.h"

namespace vt {

class SdlWindow;

class SdlRenderer final : public Renderer {
 public:
  static std::unique_ptr<SdlRenderer> Create(SdlWindow& window, bool vsync);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  Vec2 OutputSize() const override;
  void Clear(Color color) override;
  void DrawTriangles(std::span<const Vertex2D> vertices, ImageId image, BlendMode blend) override;
  ImageId LoadImage(const std::string& path) override;
  ImageId CreateImage(int width, int height, std::span<const std::uint8_t> rgba) override;
  bool UpdateImage(ImageId image, std::span<const std::uint8_t> rgba) override;
  Vec2 ImageSize(ImageId image) const override;
  void DrawText(std::string_view utf8, Vec2 position, const TextStyle& style) override;
  Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
  bool SaveScreenshot(const std::string& path) override;

  // Shows the frame and ages the text cache.
  void Present();
  bool HasVsync() const;
  std::size_t CachedTextCount() const;

  struct Impl;

 private:
  explicit SdlRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace vt
