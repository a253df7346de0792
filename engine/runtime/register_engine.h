#pragma once

namespace engine {

// Makes the engine's own components and assets known to content.
void RegisterEngine();

}  // namespace engine
