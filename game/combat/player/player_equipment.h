#pragma once

#include <vector>

#include "game/menu/equipment/items/gameplay_equipment.h"

namespace Prototypes::Duvodoved::Gameplay {

class AbilityData;
class GameplayWeaponAbilityBase;

// What a worn item becomes in a run: it hands the item's stats to the hero. Health and damage are left out, as the
// PlayerManager has counted them already.
class EquipmentActivator : public Equipment::GameplayEquipment {
 public:
  void Init(Equipment::EquipmentPtr _data) override;

 protected:
  virtual void IncreaseStats(const StatsValueData& _stats);

 private:
  void ApplyEquipmentStats();

  bool destroyAfterActivation = false;
  BOOST_DESCRIBE_CLASS(EquipmentActivator, (GameplayEquipment), (), (), (destroyAfterActivation))
};

// A weapon item also gives the run's first ability, which takes those of the item's stats that belong to weapons.
class WeaponAbilityActivator : public EquipmentActivator {
 public:
  void Init(Equipment::EquipmentPtr _data) override;
  const Ref<GameplayWeaponAbilityBase>& GetSpawnedAbilityWeapon() const { return spawnedAbilityWeapon; }
  bool IsWeaponAbilitySpawned() const { return static_cast<bool>(spawnedAbilityWeapon); }

 private:
  void IncreaseStats(const StatsValueData& _stats) override;
  void GiveAbility();
  bool TryApplyStatsToWeapon(const StatsValueData& _stats);

  std::shared_ptr<AbilityData> abilityData;
  Ref<GameplayWeaponAbilityBase> spawnedAbilityWeapon;
  BOOST_DESCRIBE_CLASS(WeaponAbilityActivator, (EquipmentActivator), (), (), (abilityData))
};

// The place on the hero for one kind of item.
class PlayerEquipmentSlot : public Component {
 public:
  void SetEquipment(Equipment::GameplayEquipment& _equipment, Equipment::EquipmentPtr _data);

  Equipment::EquipmentSlotType GetSlotType() const { return slotType; }
  const Ref<Equipment::GameplayEquipment>& GetEquipment() const { return equipment; }
  // The ability that its item gave. It outlasts an item that destroys itself.
  const Ref<GameplayWeaponAbilityBase>& GetWeapon() const { return weapon; }

 private:
  Equipment::EquipmentSlotType slotType{};
  Ref<Transform> equipmentParent;  // The slot itself unless one is given.
  Ref<Equipment::GameplayEquipment> equipment;
  Ref<GameplayWeaponAbilityBase> weapon;
  BOOST_DESCRIBE_CLASS(PlayerEquipmentSlot, (Component), (), (), (slotType, equipmentParent))
};

// Dresses the hero at the start of a run in what the player chose in the menu, with the default weapon if they chose
// none. An item that cannot be put on is logged and left out.
class PlayerEquipmentsController : public Component {
 public:
  void Init();
  Ref<PlayerEquipmentSlot> GetSlotByType(Equipment::EquipmentSlotType _type) const;

 private:
  static void TryGiveDefaultAbility(Equipment::EquipmentList& _items);
  void PutOn(const Equipment::EquipmentPtr& _item);

  std::vector<Ref<PlayerEquipmentSlot>> slots;
  bool isInitialized = false;
  BOOST_DESCRIBE_CLASS(PlayerEquipmentsController, (Component), (), (), (slots))
};

}  // namespace Prototypes::Duvodoved::Gameplay
