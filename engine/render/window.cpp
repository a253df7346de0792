#include "engine/render/window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/viewport.h"
#include "engine/render/device/gpu_device.h"
#include "engine/render/device/sdl_surface.h"
#include "engine/render/device/software_device.h"
#include "engine/render/textures/atlas.h"

namespace engine {
namespace {

// Sizes are whole multiples of this, so that the proportions are exact.
const glm::ivec2 PROPORTIONS{9, 16};
constexpr int MIN_MULTIPLE = 20;
constexpr int USUAL_MULTIPLE = 60;
// The least and the most of the desktop's height that a new window takes.
constexpr float MIN_SHARE = 0.7f;
constexpr float MAX_SHARE = 0.94f;

glm::ivec2 ChooseSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return PROPORTIONS * USUAL_MULTIPLE;
  const auto multipleAt = [&](float _share) { return static_cast<int>(desktop.h * _share) / PROPORTIONS.y; };
  return PROPORTIONS * std::max(std::clamp(USUAL_MULTIPLE, multipleAt(MIN_SHARE), multipleAt(MAX_SHARE)), MIN_MULTIPLE);
}

// Where there is no screen, the library falls back on a driver whose windows nobody can see.
bool IsScreenMissing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

std::unique_ptr<Device> CreateDevice(SDL_Window& _window) {
  if (std::unique_ptr<Device> device = TryCreateGpuDevice(_window)) return device;
  Log::Warning("There is no usable graphics driver, so drawing will be slow");
  return std::make_unique<SoftwareDevice>(&_window);
}

}  // namespace

Window::Window(const std::string& _title) {
  // A small window has no business switching the desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("Cannot open a window");
  if (IsScreenMissing()) throw std::runtime_error("Cannot open a window: there is no display");

  const glm::ivec2 size = ChooseSize();
  window.reset(SDL_CreateWindow(_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window) ThrowSdlError("Cannot open a window");

  // Choosing a driver may make the window anew, so it is shown only afterwards.
  device = CreateDevice(*window);
  SDL_SetWindowMinimumSize(window.get(), PROPORTIONS.x * MIN_MULTIPLE, PROPORTIONS.y * MIN_MULTIPLE);
  SDL_ShowWindow(window.get());
  SyncSize();
}

Window::~Window() = default;

void Window::Closer::operator()(SDL_Window* _window) const {
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const Bitmap& _picture) { SDL_SetWindowIcon(window.get(), CopyAsStraightAlpha(_picture).get()); }

void Window::Present() {
  device->Draw(Compose(), GetBackground());
  device->Show();
}

Bitmap Window::Capture() {
  device->Draw(Compose(), GetBackground());
  return device->ReadPixels();
}

void Window::SyncSize() {
  glm::ivec2 pixels;
  SDL_GetWindowSizeInPixels(window.get(), &pixels.x, &pixels.y);
  Viewport::SetPixelSize(pixels);
}

void Window::RecoverDevice() { Atlas::Clear(); }

Vec2 Window::ToScreen(const Vec2& _windowPoint) const {
  glm::ivec2 points;
  SDL_GetWindowSize(window.get(), &points.x, &points.y);
  const Vec2 fraction = _windowPoint / Vec2(glm::max(points, 1));
  return Vec2(fraction.x, 1 - fraction.y) * Viewport::GetSize();
}

int Window::GetRefreshRate() const {
  SDL_DisplayMode mode;
  const bool isKnown = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0;
  return isKnown && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

}  // namespace engine
