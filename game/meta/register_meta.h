#pragma once

namespace Prototypes {

void RegisterMeta();

}  // namespace Prototypes
