#pragma once

namespace Prototypes {

void RegisterFrameworkUi();

}  // namespace Prototypes
