#pragma once

namespace app {

// Makes every component and data asset of the program known to content. It has no other effect.
void RegisterContentTypes();

// Runs the game's load hooks, once, after the services are in place and before the first scene wakes.
void RunLoadHooks();

}  // namespace app
