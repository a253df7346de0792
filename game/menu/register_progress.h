#pragma once

namespace Prototypes {

// What both the menu and a run use: items, the inventory, rewards and the shop's catalogue.
void RegisterProgress();

}  // namespace Prototypes
