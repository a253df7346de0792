/*
 * Declares the single call that registers the equipment tab's types.
 */
#pragma once

namespace Prototypes::Equipment {

void RegisterEquipmentTab();

}  // namespace Prototypes::Equipment
