/*
 * Shows the abilities of one type in a row of slots, with empty slots for the room left. ShowSlots
 * reads the current abilities, and PrepareSlots clones slots only when there are too few. Hidden
 * slots are kept in spawnedSlots and used again at the next showing.
 */
#include "game/run/hud/active_abilities_bar.h"

#include "engine/ui/image.h"
#include "game/combat/abilities/gameplay_abilities_controller.h"

namespace Prototypes::Duvodoved::Gameplay {

void ActiveAbilitiesBarSlot::SetWeaponBackground() { frameRenderer->SetSprite(weaponSprite); }

void ActiveAbilitiesBarSlot::SetAbilityData(const AbilityData& _data, bool _isFinal) {
  iconRenderer->SetSprite(_isFinal && _data.GetLastIcon() ? _data.GetLastIcon() : _data.GetIcon());
  Show(true);
}

void ActiveAbilitiesBarSlot::Show(bool _isTaken) {
  graphics->SetActive(true);
  iconRenderer->GetObject().SetActive(_isTaken);
  frameRenderer->SetColor(_isTaken ? activeSlotColor : inactiveSlotColor);
}

void ActiveAbilitiesBar::ShowSlots() {
  const Ref<GameplayAbilitiesController> abilities = GameplayAbilitiesController::Instance();
  if (!abilities) return;
  PrepareSlots(abilities->GetMaxAbilitiesActivationsAmount(abilitiesType));

  int taken = 0;
  for (const ActiveAbility& ability : abilities->GetCurrentAbilities()) {
    const AbilityData& data = *ability.AbilityData;
    if (!abilities->IsAbilityOfType(abilitiesType, data)) continue;
    // Makes room even when there are more abilities than the maximum asked for above.
    PrepareSlots(taken + 1);
    // The first activation uses no level-upper, so an ability with 4 of them is final at 5
    // activations.
    spawnedSlots[taken++]->SetAbilityData(data,
                                          ability.ActivationsCount == std::ssize(data.GetLevelUppersHolder()) + 1);
  }
  // With six slots and two taken, slots 2 to 5 are emptied, which also clears what an earlier
  // showing left there.
  for (size_t i = taken; i < spawnedSlots.size(); ++i) spawnedSlots[i]->SetEmptyAbilityData();
}

void ActiveAbilitiesBar::HideSlots() {
  for (const auto& slot : spawnedSlots) slot->Hide();
}

void ActiveAbilitiesBar::PrepareSlots(int _requiredSlotsAmount) {
  while (std::ssize(spawnedSlots) < _requiredSlotsAmount) {
    ActiveAbilitiesBarSlot& slot = Clone(slotPrefab, slotsParent);
    if (abilitiesType == AbilityType::Weapon) slot.SetWeaponBackground();
    spawnedSlots.push_back(slot);
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
