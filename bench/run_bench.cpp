// Whole frames of a real run at its busiest. docs/performance.md has the budgets.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

#include "bench/busy_run.h"
#include "engine/core/viewport.h"
#include "engine/render/window.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

// A unique_ptr that calls the given SDL function to destroy what it holds.
template <class T>
using SdlHandle = std::unique_ptr<T, void (*)(T*)>;

// Skips the benchmark where there is no screen.
std::unique_ptr<Window> TryOpenWindow(benchmark::State& _state) {
  // Must be set before a renderer is created. Waiting for the screen's refresh would otherwise
  // hide what a frame costs.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  try {
    return std::make_unique<Window>("bench");
  } catch (const std::runtime_error& error) {
    _state.SkipWithError(error.what());
    return nullptr;
  }
}

// Without drawing.
void Run(benchmark::State& _state) {
  BusyRun run(_state.range(0));
  // Leaves out the enemies that the constructor spawned for the first crowd and during its ten
  // seconds.
  const size_t spawnedBefore = run.GetSpawnedAmount();
  std::vector<std::chrono::duration<double>> frames;
  for (auto _ : _state) {
    const auto start = std::chrono::steady_clock::now();
    run.Step();
    frames.push_back(std::chrono::steady_clock::now() - start);
  }

  std::ranges::sort(frames);
  // Of 1,800 sorted frames this divides number 1,782 by number 900, counting from zero. A result
  // near 1 means an even pace; hitches raise it.
  _state.counters["slowestInHundredToMedian"] = frames[frames.size() * 99 / 100] / frames[frames.size() / 2];
  // The crowd's size is constant, so a spawn stands for an enemy that fell. At 60 frames to a game
  // second, 900 spawns in 1,800 frames make 30 kills per second.
  _state.counters["killsPerSecond"] =
      60.0 * static_cast<double>(run.GetSpawnedAmount() - spawnedBefore) / frames.size();
}
BENCHMARK(Run)->Arg(300)->Iterations(BusyRun::FRAMES)->Unit(benchmark::kMillisecond);

// Drawn into a window.
void Frame(benchmark::State& _state) {
  const std::unique_ptr<Window> window = TryOpenWindow(_state);
  if (!window) return;
  // The callback uses the window, which is declared first and so outlives the run.
  BusyRun run(_state.range(0), [&] { window->Present(); });
  for (auto _ : _state) run.Step();
}
// Real time also counts the waits in the graphics driver, which the processor time of this thread
// would miss.
BENCHMARK(Frame)->Arg(300)->Iterations(BusyRun::FRAMES)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the library alone takes for the triangles of the middle one of those frames, with blank textures.
void BareSprites(benchmark::State& _state) {
  const std::unique_ptr<Window> window = TryOpenWindow(_state);
  if (!window) return;
  const DrawList* list = nullptr;
  // Composes without presenting. The pointer leads into the window's own list, which stays as it
  // is once the run is no longer stepped.
  BusyRun run(_state.range(0), [&] { list = &window->Compose(); });
  // Stops after 900 of the 1,800 frames; the timed loop below repeats that one picture.
  for (int i = 0; i < BusyRun::FRAMES / 2; ++i) run.Step();

  const glm::ivec2 size = Viewport::GetPixelSize();
  const SdlHandle<SDL_Window> bare(SDL_CreateWindow("bare", 0, 0, size.x, size.y, 0), SDL_DestroyWindow);
  // Declared after its window so that it is destroyed first, and its textures with it. The hint
  // set in TryOpenWindow turns off its vertical sync too.
  const SdlHandle<SDL_Renderer> renderer(SDL_CreateRenderer(bare.get(), -1, 0), SDL_DestroyRenderer);

  // The colours already contain their alpha, so the source is added whole: 0.5 at alpha 0.5 over
  // 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  struct Call {
    SDL_Texture* texture;  // The renderer's to destroy.
    std::vector<SDL_Vertex> vertices;
  };
  std::vector<Call> calls;
  std::map<const Texture*, SDL_Texture*> textures;
  for (const DrawList::Batch& batch : list->GetBatches()) {
    // A new key starts as null, so a blank texture is made once for each distinct picture and
    // shared by its batches. Sharing keeps the texture switches of the real frame.
    SDL_Texture*& texture = textures[batch.texture];
    if (!texture) {
      texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  batch.texture->GetSize().x, batch.texture->GetSize().y);
      SDL_SetTextureBlendMode(texture, premultiplied);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    Call& call = calls.emplace_back(texture);
    // Writes the indexed vertices out in full, so that the timed loop can draw without an index
    // array. Two triangles that share an edge become six vertices instead of four.
    for (const int index : std::span(list->GetIndices()).subspan(batch.firstIndex, batch.indexCount)) {
      const auto& [position, uv, color] = list->GetVertices()[index];
      const Vec2 pixel = position * Viewport::GetScale();
      // The list's y grows upwards and SDL's downwards: in a window 800 pixels high, 100 becomes
      // 700.
      call.vertices.push_back({{pixel.x, size.y - pixel.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    }
  }

  // All conversion is done by now, so the loop times SDL's calls and little else.
  for (auto _ : _state) {
    SDL_RenderClear(renderer.get());
    for (const auto& [texture, vertices] : calls) {
      SDL_RenderGeometry(renderer.get(), texture, vertices.data(), std::ssize(vertices), nullptr, 0);
    }
    SDL_RenderPresent(renderer.get());
  }
  _state.counters["drawCalls"] = static_cast<double>(calls.size());
  _state.counters["triangles"] = static_cast<double>(list->GetIndices().size() / 3);
}
BENCHMARK(BareSprites)->Arg(300)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Prototypes::Duvodoved::Gameplay
