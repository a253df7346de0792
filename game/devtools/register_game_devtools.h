#pragma once

namespace Prototypes {

void RegisterGameDevTools();

}  // namespace Prototypes
