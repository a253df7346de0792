#pragma once

#include <vector>

#include "game/combat/abilities/abilities_data_holder.h"

namespace engine {
class Image;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// One place in a bar of abilities, taken or free.
class ActiveAbilitiesBarSlot : public Component {
 public:
  void SetWeaponBackground();
  // `_isFinal`: the ability is at its last level.
  void SetAbilityData(const AbilityData& _data, bool _isFinal);
  void SetEmptyAbilityData() { Show(false); }
  void Hide() { graphics->SetActive(false); }

 private:
  void Show(bool _isTaken);

  Ref<Object> graphics;
  Ref<Image> frameRenderer;
  Ref<Image> iconRenderer;
  Color activeSlotColor;
  Color inactiveSlotColor;
  Sprite weaponSprite;
  BOOST_DESCRIBE_CLASS(ActiveAbilitiesBarSlot, (Component), (), (),
                       (graphics, frameRenderer, iconRenderer, activeSlotColor, inactiveSlotColor, weaponSprite))
};

// The hero's weapons, or passives, and the room left for more. It looks them up whenever it is enabled.
class ActiveAbilitiesBar : public Component {
 private:
  void OnEnable() override { ShowSlots(); }
  void OnDisable() override { HideSlots(); }
  void ShowSlots();
  void HideSlots();
  void PrepareSlots(int _requiredSlotsAmount);

  AbilityType abilitiesType = AbilityType::Weapon;
  Ref<ActiveAbilitiesBarSlot> slotPrefab;
  Ref<Transform> slotsParent;
  std::vector<Ref<ActiveAbilitiesBarSlot>> spawnedSlots;
  BOOST_DESCRIBE_CLASS(ActiveAbilitiesBar, (Component), (), (), (abilitiesType, slotPrefab, slotsParent))
};

}  // namespace Prototypes::Duvodoved::Gameplay
