#pragma once

namespace Prototypes {

void RegisterRun();

}  // namespace Prototypes
