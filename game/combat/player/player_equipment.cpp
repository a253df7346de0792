/*
 * Turns the items equipped in the menu into objects on the hero and hands over their stats. The
 * controller's Init collects the items, adds the default weapon where none is worn, and has PutOn
 * clone each item's prefab into the slot for its type. The slot parents the clone and then calls
 * its Init, which applies the stats. A weapon activator spawns its ability before that, so that
 * weapon stats have somewhere to go.
 */
#include "game/combat/player/player_equipment.h"

#include "game/combat/abilities/abilities_controller.h"
#include "game/combat/battlefield.h"
#include "game/combat/player/player.h"
#include "game/combat/stats/player_manager.h"
#include "game/combat/stats/player_stats_changers.h"
#include "game/combat/weapons/weapon_ability_base.h"
#include "game/menu/equipment/inventory/equipment_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

using boost::describe::enum_to_string;
using namespace Equipment;

void EquipmentActivator::Init(EquipmentPtr _data) {
  GameplayEquipment::Init(std::move(_data));
  ApplyEquipmentStats();
  // Comes last, because the stats must be handed over before the object goes.
  if (destroyAfterActivation) GetObject().Destroy();
}

void EquipmentActivator::ApplyEquipmentStats() {
  for (const StatsValueData& stats : data->GetAllStats()) {
    if (stats.StatsType != StatsType::Health && stats.StatsType != StatsType::Damage) IncreaseStats(stats);
  }
}

// A stat type that the hero's changer does not know is logged and dropped; the item's other stats
// still apply.
void EquipmentActivator::IncreaseStats(const StatsValueData& _stats) {
  PlayerStatsChangeController& playerStatsChanger = Battlefield::GetHero()->GetStatsChanger();
  if (playerStatsChanger.IsPlayerStats(_stats.StatsType)) {
    playerStatsChanger.ApplyToStats(_stats);
  } else {
    Log::Error(fmt::format("Stats not applied: {}", enum_to_string(_stats.StatsType, "?")));
  }
}

// The ability has to exist before the base class applies the stats: that step calls the
// IncreaseStats override below, which would find no weapon and pass everything to the hero.
void WeaponAbilityActivator::Init(EquipmentPtr _data) {
  GiveAbility();
  EquipmentActivator::Init(std::move(_data));
}

void WeaponAbilityActivator::GiveAbility() {
  const ActiveAbility& ability = AbilitiesController::Instance()->ActivateAbility(abilityData);
  spawnedAbilityWeapon = ability.SpawnedAbility.As<GameplayWeaponAbilityBase>();
  if (!spawnedAbilityWeapon) {
    Log::Error("Ability activator using equipment: detected an incorrect ability type, weapon ability was expected " +
               abilityData->GetTitle());
  }
  // A count above 1 means that something had activated this ability before the item did. That is
  // only logged, and the item's stats still go to the spawned weapon.
  if (ability.ActivationsCount > 1) {
    Log::Error(
        "Error encountered when attempting to activate weapon ability using weapon equipment, ability was already "
        "active " +
        abilityData->GetTitle());
  }
}

void WeaponAbilityActivator::IncreaseStats(const StatsValueData& _stats) {
  // The weapon has the first claim on a stat. The hero gets it only if no weapon was spawned, or
  // the weapon does not know the type or fails to apply it.
  if (!TryApplyStatsToWeapon(_stats)) EquipmentActivator::IncreaseStats(_stats);
}

bool WeaponAbilityActivator::TryApplyStatsToWeapon(const StatsValueData& _stats) {
  if (!IsWeaponAbilitySpawned()) return false;
  WeaponAbilityStatsChangersHolder& changers = spawnedAbilityWeapon->GetStatsChanger();
  return changers.IsWeaponStats(_stats.StatsType) && changers.ApplyToStats(_stats);
}

void PlayerEquipmentSlot::SetEquipment(GameplayEquipment& _equipment, EquipmentPtr _data) {
  if (equipment) Log::Error(fmt::format("Slot already contains equipment {}", enum_to_string(slotType, "?")));
  equipment = _equipment;
  _equipment.GetTransform().SetParent(equipmentParent ? *equipmentParent : GetTransform());
  // Set after the parent, as zero here means the parent's own position.
  _equipment.GetTransform().SetLocalPosition(Vec3(0));
  _equipment.Init(std::move(_data));

  const auto activator = equipment.As<WeaponAbilityActivator>();
  // Read only after Init, which is where the ability is spawned. Any item other than a weapon
  // activator leaves this null.
  weapon = activator ? activator->GetSpawnedAbilityWeapon() : nullptr;
}

void PlayerEquipmentsController::Init() {
  // The flag is set and tested in one step, so a second call puts nothing on twice.
  if (std::exchange(isInitialized, true)) return;
  EquipmentList items = EquipmentManager::Instance()->GetEquipmentData(EquipmentManager::DataType::Equipped);
  TryGiveDefaultAbility(items);
  for (const EquipmentPtr& item : items) PutOn(item);
}

void PlayerEquipmentsController::TryGiveDefaultAbility(EquipmentList& _items) {
  if (std::ranges::count(_items, EquipmentSlotType::Weapon, &EquipmentData::GetSlotType) > 0) return;
  const UniqueEquipmentData weapon = PlayerManager::Instance()->GetDefaultPlayerWeapon();
  EquipmentPtr item =
      EquipmentManager::Instance()->CreateNewEquipmentData(weapon.ConstantDataIndentifier, weapon.Rarity, weapon.Level);
  if (item) _items.push_back(std::move(item));
}

void PlayerEquipmentsController::PutOn(const EquipmentPtr& _item) {
  const Ref<PlayerEquipmentSlot> slot = GetSlotByType(_item->GetSlotType());
  if (!slot) return Log::Error(fmt::format("Slot not found: {}", enum_to_string(_item->GetSlotType(), "?")));

  const ConstantEquipmentData& definition = *_item->ConstantEquipmentData;
  const Ref<Object> prefab = definition.GetGameplayPrefab();
  if (!prefab) return Log::Error("The run template of an item is not loaded: " + definition.GetEquipmentName());
  const auto equipment = prefab->GetComponent<GameplayEquipment>();
  if (!equipment)
    return Log::Error("The run template of an item has no GameplayEquipment: " + definition.GetEquipmentName());
  // The slot gets a clone, so parenting and Init act on that and leave the prefab as it was.
  slot->SetEquipment(Clone(equipment), _item);
}

// The first slot of a matching type wins; null means the hero has none, which PutOn checks.
Ref<PlayerEquipmentSlot> PlayerEquipmentsController::GetSlotByType(EquipmentSlotType _type) const {
  for (const Ref<PlayerEquipmentSlot>& slot : slots) {
    if (slot->GetSlotType() == _type) return slot;
  }
  return nullptr;
}

}  // namespace Prototypes::Duvodoved::Gameplay
