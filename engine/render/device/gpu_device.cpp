/*
 * Draws a finished draw list through SDL's renderer, with a texture copy of its own for each
 * engine texture. Draw clears the window, converts the vertices once for the whole list, then
 * issues the batches in order. Upload runs just before a batch is drawn, so that patches waiting
 * in the texture reach the copy first. Show presents the result, while ReadPixels fetches it from
 * the renderer without presenting.
 */
#include "engine/render/device/gpu_device.h"

#include <SDL.h>

#include "engine/core/viewport.h"
#include "engine/render/device/sdl_surface.h"

namespace engine {
namespace {

struct SdlDeleter {
  void operator()(SDL_Renderer* _renderer) const { SDL_DestroyRenderer(_renderer); }
  void operator()(SDL_Texture* _texture) const { SDL_DestroyTexture(_texture); }
};
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;

SDL_BlendMode PremultipliedBlend() {
  // The result is source + target * (1 - source alpha), for colour and alpha alike. A source with
  // colour but zero alpha therefore adds light and hides nothing.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class GpuDevice : public Device {
 public:
  explicit GpuDevice(RendererHandle _renderer) : renderer(std::move(_renderer)) {}

  void Draw(const DrawList& _list, const Color& _background) override {
    const Pixel background = Pixel::From(_background.WithAlpha(1));
    SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer.get());

    const float scale = Viewport::GetScale();
    const float height = Viewport::GetPixelSize().y;
    vertices.clear();
    for (const auto& [position, uv, color] : _list.GetVertices()) {
      // The list's y grows upwards and SDL's downwards. With a scale of 1.5 and a height of 1080,
      // y = 100 becomes 1080 - 150 = 930.
      vertices.push_back(
          {{position.x * scale, height - position.y * scale}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    }

    textures.DropOrphans();
    for (const DrawList::Batch& batch : _list.GetBatches()) {
      // The library checks every vertex that it is given, so each call gets only the batch's own.
      const std::span<const int> used = std::span(_list.GetIndices()).subspan(batch.firstIndex, batch.indexCount);
      // Indices 40, 41, 42, 40, 42, 43 become 0, 1, 2, 0, 2, 3 over the four vertices from 40 on.
      // A batch must have indices for this; DrawList::AddFan opens one only when it has a triangle
      // to put in it.
      const auto [first, last] = std::ranges::minmax(used);
      indices.clear();
      for (const int index : used) indices.push_back(index - first);
      SDL_RenderGeometry(renderer.get(), Upload(*batch.texture), &vertices[first], last - first + 1, indices.data(),
                         batch.indexCount);
    }
  }

  void Show() override { SDL_RenderPresent(renderer.get()); }

  Bitmap ReadPixels() override {
    Bitmap frame(Viewport::GetPixelSize());
    const SDL_Rect area{0, 0, frame.size.x, frame.size.y};
    if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                             frame.size.x * sizeof(Pixel)) != 0) {
      ThrowSdlError("Cannot read the window's pixels");
    }
    return frame;
  }

 private:
  SDL_Texture* Upload(Texture& _texture) {
    TextureHandle& copy = textures.Of(_texture);
    // The blend and scale modes stay with the SDL texture, so they are set once, when it is made.
    // The pixels come from the patches below.
    if (!copy) {
      copy.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   _texture.GetSize().x, _texture.GetSize().y));
      if (!copy) ThrowSdlError("Cannot make a texture");
      SDL_SetTextureBlendMode(copy.get(), PremultipliedBlend());
      const bool isSmooth = _texture.GetFilter() == Texture::Filter::Smooth;
      SDL_SetTextureScaleMode(copy.get(), isSmooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    for (const auto& [corner, bitmap] : _texture.TakePatches()) {
      const SDL_Rect area{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
      SDL_UpdateTexture(copy.get(), &area, bitmap.pixels.data(), bitmap.size.x * sizeof(Pixel));
    }
    return copy.get();
  }

  RendererHandle renderer;  // Outlives the textures.
  TextureCopies<TextureHandle> textures;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace

std::unique_ptr<Device> TryCreateGpuDevice(SDL_Window& _window) {
  RendererHandle renderer(SDL_CreateRenderer(&_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // Without the premultiplied blend mode the colours would come out wrong, so a renderer that
  // refuses it is given up, just as if none had been made.
  if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) return nullptr;
  return std::make_unique<GpuDevice>(std::move(renderer));
}

}  // namespace engine
