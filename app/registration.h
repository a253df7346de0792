#pragma once

namespace app {

// Makes every component and data asset of the program known to content. It has no other effect.
void RegisterContentTypes();

}  // namespace app
