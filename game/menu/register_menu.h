#pragma once

namespace Prototypes {

void RegisterMenu();

}  // namespace Prototypes
