#pragma once

namespace engine {

// Makes the camera and what it draws known to content.
void RegisterRender();

}  // namespace engine
