#pragma once

namespace Prototypes::Kingdom {

void RegisterKingdomData();

}  // namespace Prototypes::Kingdom
