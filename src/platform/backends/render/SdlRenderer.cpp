#include "platform/backends/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/Log.h"
#include "platform/render/Bidi.h"
#include "platform/render/FontSet.h"
#include "platform/render/TextRuns.h"
#include "platform/backends/window/SdlWindow.h"

namespace vt {

static_assert(sizeof(Color) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

namespace {

// Text entries not drawn for this many frames are freed once the cache is big.
constexpr std::uint64_t kTextIdleFrames = 180;
constexpr std::size_t kTextCacheSoftLimit = 64;
constexpr std::size_t kTextCacheHardLimit = 1024;

bool UvsInside(std::span<const Vertex2D> vertices) {
  for (const Vertex2D& v : vertices)
    if (v.uv.x < 0.0f || v.uv.x > 1.0f || v.uv.y < 0.0f || v.uv.y > 1.0f) return false;
  return true;
}

SDL_BlendMode ToSdl(BlendMode blend) {
  return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

struct ImageEntry {
  TexturePtr texture;
  int width = 0, height = 0;
  bool procedural = false;
};

struct TextPiece {
  TexturePtr texture;
  float x = 0, y = 0, w = 0, h = 0;
};

struct CachedText {
  std::vector<TextPiece> pieces;
  float width = 0, height = 0;
  std::uint64_t lastFrame = 0;
};

// One weight's fallback chain, opened lazily per pixel size.
class FontChain {
 public:
  explicit FontChain(bool bold) : faces_(FindFontFallbacks(bold)) {}
  bool Empty() const { return faces_.empty(); }
  void Close() { bySize_.clear(); }

  const std::vector<FontPtr>& At(int size) {
    auto it = bySize_.find(size);
    if (it != bySize_.end()) return it->second;
    std::vector<FontPtr>& fonts = bySize_[size];
    for (const FontFace& face : faces_) {
      TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), size, face.faceIndex);
      if (font == nullptr) LogWarning("Cannot open font " + face.path + ": " + TTF_GetError());
      if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
      fonts.emplace_back(font);
    }
    return fonts;
  }

 private:
  std::vector<FontFace> faces_;
  std::map<int, std::vector<FontPtr>> bySize_;
};

}  // namespace

struct SdlRenderer::Impl {
  SDL_Renderer* renderer = nullptr;
  bool vsync = false;
  bool ttfStarted = false;
  std::vector<ImageEntry> images;  // ImageId n is images[n - 1]
  std::map<std::string, ImageId> imagesByPath;
  FontChain regular{false};
  FontChain bold{true};
  bool warnedNoFonts = false;
  std::unordered_map<std::string, CachedText> texts;
  std::uint64_t frame = 1;
  std::vector<Vertex2D> clampedVertices;  // reused, so a clamped draw allocates once
  bool warnedRefusedDraw = false;

  ~Impl() {
    texts.clear();
    images.clear();
    regular.Close();
    bold.Close();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (ttfStarted) TTF_Quit();
    IMG_Quit();
  }

  ImageEntry* Find(ImageId id) {
    if (!id || id.value > images.size()) return nullptr;
    return &images[id.value - 1];
  }

  ImageId Add(ImageEntry entry) {
    images.push_back(std::move(entry));
    return ImageId{static_cast<std::uint32_t>(images.size())};
  }

  CachedText* Text(std::string_view utf8, const TextStyle& style);
};

CachedText* SdlRenderer::Impl::Text(std::string_view utf8, const TextStyle& style) {
  int size = std::clamp(static_cast<int>(std::lround(style.size)), 4, 512);
  // Which way the line reads is part of the entry (a line that mixes
  // directions stands differently in each).
  const bool rightToLeft = ReadsRightToLeft(utf8, style.direction);
  std::string key = std::to_string(size) + (style.bold ? "b" : "r") + (rightToLeft ? "<:" : ">:");
  key.append(utf8);
  auto it = texts.find(key);
  if (it != texts.end()) {
    it->second.lastFrame = frame;
    return &it->second;
  }
  FontChain& chain = style.bold ? bold : regular;
  if (chain.Empty() || !ttfStarted) {
    if (!warnedNoFonts) LogWarning("No fonts found: text is not drawn");
    warnedNoFonts = true;
    return nullptr;
  }
  const std::vector<FontPtr>& fonts = chain.At(size);
  auto has = [&](int f, char32_t cp) {
    TTF_Font* font = fonts[static_cast<std::size_t>(f)].get();
    return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
  };
  // The line's runs of one direction from left to right, each cut further
  // into runs of one font; in a right-to-left run those stand from the right.
  struct Piece {
    TextRun run;
    bool rightToLeft;
  };
  std::vector<Piece> runs;
  for (const BidiRun& b : VisualRuns(utf8, rightToLeft)) {
    const std::string_view part = utf8.substr(b.begin, b.end - b.begin);
    std::vector<TextRun> byFont = SplitTextRuns(part, static_cast<int>(fonts.size()), has);
    if (b.rightToLeft) std::reverse(byFont.begin(), byFont.end());
    for (TextRun r : byFont) runs.push_back({{r.font, b.begin + r.begin, b.begin + r.end}, b.rightToLeft});
  }

  CachedText entry;
  entry.lastFrame = frame;
  int ascent = 0, descent = 0;
  for (const Piece& p : runs) {
    if (TTF_Font* font = fonts[static_cast<std::size_t>(p.run.font)].get()) {
      ascent = std::max(ascent, TTF_FontAscent(font));
      descent = std::max(descent, -TTF_FontDescent(font));
    }
  }
  float x = 0;
  for (const Piece& p : runs) {
    const TextRun& run = p.run;
    TTF_Font* font = fonts[static_cast<std::size_t>(run.font)].get();
    if (font == nullptr) font = fonts.front().get();
    if (font == nullptr) continue;
    std::string piece(utf8.substr(run.begin, run.end - run.begin));
    // Shaped in its own script and direction: Arabic letters join, Hindi
    // conjuncts form, brackets mirror (HarfBuzz needs both told; it guesses neither).
    TTF_SetFontScriptName(font, ScriptOf(piece).tag);
    TTF_SetFontDirection(font, p.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, piece.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) continue;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) continue;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    float w = static_cast<float>(surface->w), h = static_cast<float>(surface->h);
    float y = static_cast<float>(ascent - TTF_FontAscent(font));
    entry.pieces.push_back({std::move(texture), x, y, w, h});
    x += w;
  }
  entry.width = x;
  entry.height = static_cast<float>(ascent + descent);
  return &texts.emplace(std::move(key), std::move(entry)).first->second;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SdlWindow& window, bool vsync) {
  auto impl = std::make_unique<Impl>();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  impl->renderer = SDL_CreateRenderer(window.Handle(), -1, flags);
  if (impl->renderer == nullptr) {
    LogWarning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    impl->renderer = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_SOFTWARE);
  }
  if (impl->renderer == nullptr) {
    LogError(std::string("Cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(impl->renderer, &info) == 0) {
    impl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    LogInfo(std::string("Renderer: ") + info.name + (impl->vsync ? " with vsync" : ""));
  }
  if (TTF_Init() == 0) {
    impl->ttfStarted = true;
  } else {
    LogWarning(std::string("Cannot start the font renderer: ") + TTF_GetError());
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlRenderer::~SdlRenderer() = default;

Vec2 SdlRenderer::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Clear(Color c) {
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(impl_->renderer);
}

void SdlRenderer::DrawTriangles(std::span<const Vertex2D> vertices, ImageId image,
                                BlendMode blend) {
  if (vertices.size() < 3) return;
  SDL_Texture* texture = nullptr;
  if (ImageEntry* entry = impl_->Find(image)) {
    texture = entry->texture.get();
    SDL_SetTextureBlendMode(texture, ToSdl(blend));
  } else {
    SDL_SetRenderDrawBlendMode(impl_->renderer, ToSdl(blend));
  }
  // SDL refuses a whole textured draw when one texture coordinate lies outside
  // 0..1, and a picture clipped or scaled to a small size computes its edge as
  // 1.0000001 often enough: such a coordinate is the image's edge.
  if (texture != nullptr && !UvsInside(vertices)) {
    std::vector<Vertex2D>& inside = impl_->clampedVertices;
    inside.assign(vertices.begin(), vertices.end());
    for (Vertex2D& v : inside) {
      v.uv.x = std::clamp(v.uv.x, 0.0f, 1.0f);
      v.uv.y = std::clamp(v.uv.y, 0.0f, 1.0f);
    }
    vertices = inside;
  }
  const Vertex2D& first = vertices.front();
  constexpr int stride = sizeof(Vertex2D);
  if (SDL_RenderGeometryRaw(impl_->renderer, texture, &first.position.x, stride,
                            reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                            static_cast<int>(vertices.size() / 3 * 3), nullptr, 0, 0) != 0 &&
      !impl_->warnedRefusedDraw) {
    impl_->warnedRefusedDraw = true;
    LogWarning(std::string("A draw was refused: ") + SDL_GetError());
  }
}

ImageId SdlRenderer::LoadImage(const std::string& path) {
  if (auto it = impl_->imagesByPath.find(path); it != impl_->imagesByPath.end()) return it->second;
  SurfacePtr surface(IMG_Load(path.c_str()));
  if (!surface) {
    LogWarning("Cannot load image " + path + ": " + IMG_GetError());
    return {};
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(impl_->renderer, surface.get()));
  if (!texture) {
    LogWarning("Cannot upload image " + path + ": " + SDL_GetError());
    return {};
  }
  ImageId id = impl_->Add({std::move(texture), surface->w, surface->h, false});
  impl_->imagesByPath[path] = id;
  return id;
}

ImageId SdlRenderer::CreateImage(int width, int height, std::span<const std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    LogWarning("CreateImage: pixel buffer does not match the size");
    return {};
  }
  TexturePtr texture(SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, rgba.data(), width * 4) != 0) {
    LogWarning(std::string("Cannot create an image: ") + SDL_GetError());
    return {};
  }
  return impl_->Add({std::move(texture), width, height, true});
}

bool SdlRenderer::UpdateImage(ImageId image, std::span<const std::uint8_t> rgba) {
  ImageEntry* entry = impl_->Find(image);
  if (entry == nullptr || !entry->procedural ||
      rgba.size() !=
          static_cast<std::size_t>(entry->width) * static_cast<std::size_t>(entry->height) * 4) {
    LogWarning("UpdateImage: not a drawn image of that size");
    return false;
  }
  return SDL_UpdateTexture(entry->texture.get(), nullptr, rgba.data(), entry->width * 4) == 0;
}

Vec2 SdlRenderer::ImageSize(ImageId image) const {
  ImageEntry* entry = impl_->Find(image);
  if (entry == nullptr) return {};
  return {static_cast<float>(entry->width), static_cast<float>(entry->height)};
}

void SdlRenderer::DrawText(std::string_view utf8, Vec2 position, const TextStyle& style) {
  if (utf8.empty() || style.color.a == 0) return;
  CachedText* text = impl_->Text(utf8, style);
  if (text == nullptr) return;
  float x = position.x;
  if (style.align == TextAlign::Center) x -= std::round(text->width * 0.5f);
  if (style.align == TextAlign::Right) x -= text->width;
  for (const TextPiece& piece : text->pieces) {
    SDL_SetTextureColorMod(piece.texture.get(), style.color.r, style.color.g, style.color.b);
    SDL_SetTextureAlphaMod(piece.texture.get(), style.color.a);
    SDL_FRect dst{x + piece.x, position.y + piece.y, piece.w, piece.h};
    SDL_RenderCopyF(impl_->renderer, piece.texture.get(), nullptr, &dst);
  }
}

Vec2 SdlRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
  if (utf8.empty()) return {0, style.size * 1.2f};
  CachedText* text = impl_->Text(utf8, style);
  if (text == nullptr) return {0, 0};
  return {text->width, text->height};
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  Vec2 size = OutputSize();
  int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
  if (!surface ||
      SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                           surface->pitch) != 0) {
    LogError("Cannot read the frame for " + path + ": " + SDL_GetError());
    return false;
  }
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    LogError("Cannot write screenshot " + path + ": " + IMG_GetError());
    return false;
  }
  LogInfo("Screenshot saved to " + path);
  return true;
}

void SdlRenderer::Present() {
  SDL_RenderPresent(impl_->renderer);
  ++impl_->frame;
  auto& texts = impl_->texts;
  if (texts.size() <= kTextCacheSoftLimit) return;
  std::uint64_t now = impl_->frame;
  std::uint64_t idle = texts.size() > kTextCacheHardLimit ? 1 : kTextIdleFrames;
  std::erase_if(texts, [&](const auto& item) { return item.second.lastFrame + idle < now; });
}

bool SdlRenderer::HasVsync() const { return impl_->vsync; }
std::size_t SdlRenderer::CachedTextCount() const { return impl_->texts.size(); }

}  // namespace vt
