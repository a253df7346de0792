#pragma once

namespace engine {

// Makes the interface's components known to content, and its canvases to the display.
void RegisterUi();

}  // namespace engine
