#pragma once

namespace Prototypes::Kingdom {

void RegisterKingdom();

}  // namespace Prototypes::Kingdom
