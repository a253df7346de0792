#pragma once

namespace Prototypes {

// Makes the framework's components and assets known to content.
void RegisterFramework();

}  // namespace Prototypes
