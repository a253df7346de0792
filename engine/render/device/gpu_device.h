#pragma once

#include <memory>

#include "engine/render/device/device.h"

struct SDL_Window;

namespace engine {

// Draws into the window through the graphics driver, one call for each batch. Null when there is no driver that can.
std::unique_ptr<Device> TryCreateGpuDevice(SDL_Window& _window);

}  // namespace engine
