/*
 * Builds a weapon ability from its data and hands the same two shared records to the shooter, the
 * stat changers and the level-up settings, so a change written through one of them is seen by the
 * others. Init must come before GetStatsChanger, which reads an optional that is empty until then.
 */
#include "game/combat/weapons/weapon_ability_base.h"

#include "game/combat/abilities/level_uppers.h"
#include "game/combat/battlefield.h"
#include "game/combat/player/player.h"

namespace Prototypes::Duvodoved::Gameplay {

void GameplayWeaponAbilityBase::Init(const std::shared_ptr<AbilityData>& _abilityData) {
  // With data of the wrong kind it can still be owned and levelled up, but never shoots.
  const auto* data = ToTypeConverter::TryConvertToType<WeaponAbilityData>(_abilityData.get());
  projectileSettings = data ? data->GetProjectileSettings() : std::make_shared<ProjectileSettings>();
  // The default records keep the dereferences at the end of Init valid when the data is of the
  // wrong kind.
  weaponSettings = data ? data->GetWeaponSettings() : std::make_shared<WeaponSettings>();

  AbilityBase::Init(_abilityData);
  SetToPlayerWeaponsAbilitiesParent();
  if (data) InitProjectileShooter();
  // Comes after AbilityBase::Init because it reads abilityData, which belongs to the base class.
  statsChanger.emplace(WeaponAbilityStatsChangersHolder::Settings{
      *this, *weaponSettings, *projectileSettings, abilityData->GetLevelUppersHolder(), passiveAbilitiesStatsToIgnore});
}

void GameplayWeaponAbilityBase::SetToPlayerWeaponsAbilitiesParent() {
  GetTransform().SetParent(Battlefield::GetHero()->GetAbilityWeaponsParent());
  GetTransform().SetLocalPosition(Vec3(0));
}

std::shared_ptr<WeaponAbilityLevelUpSettings> GameplayWeaponAbilityBase::GetWeaponLevelUpSettings() const {
  auto records = std::make_shared<WeaponAbilityLevelUpSettings>();
  // Shares the pointers rather than copying the records, so level-ups reach the running shooter.
  records->ProjectileSettings = projectileSettings;
  records->WeaponSettings = weaponSettings;
  return records;
}

std::shared_ptr<SettingsBase> GameplayWeaponAbilityBase::GetAbilityLevelUpSettings() const {
  return GetWeaponLevelUpSettings();
}

ProjectilesShooter::Settings GameplayWeaponAbilityBase::GetProjectileShooterSettings() const {
  ProjectilesShooter::Settings shooter;
  shooter.ProjectilePrefab = projectilePrefab;
  shooter.ProjectileSettings = projectileSettings;
  shooter.ProjectileSpawnPosition = projectileSpawnPosition;
  shooter.WeaponSettings = weaponSettings;
  // The hero must already be on the battlefield here.
  shooter.AttackableDetector = Battlefield::GetHero()->GetClosestEnemyDetector();
  return shooter;
}

}  // namespace Prototypes::Duvodoved::Gameplay
