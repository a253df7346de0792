#pragma once

#include <optional>

#include "game/combat/abilities/ability_base.h"
#include "game/combat/shooters/projectiles_shooter.h"
#include "game/combat/stats/weapon_stats_changers.h"

namespace Prototypes::Duvodoved::Gameplay {

struct WeaponAbilityLevelUpSettings;

// An ability that shoots. It owns one copy of its two records, which its shooter reads and its level-ups and stat
// changers write. Each kind only supplies the shooter.
class GameplayWeaponAbilityBase : public AbilityBase {
 public:
  void Init(const std::shared_ptr<AbilityData>& _abilityData) override;

  // The steps applied so far, which is 0 at the first level.
  int GetCurrentLevel() const { return abilitiesLevelUpController->GetCurrentLevel(); }
  std::shared_ptr<WeaponAbilityLevelUpSettings> GetWeaponLevelUpSettings() const;
  WeaponAbilityStatsChangersHolder& GetStatsChanger() { return *statsChanger; }

 protected:
  virtual void InitProjectileShooter() = 0;
  ProjectilesShooter::Settings GetProjectileShooterSettings() const;

  template <class Shooter>
  Shooter& AddShooter() {
    Shooter& shooter = GetObject().AddComponent<Shooter>();
    shooter.Init(GetProjectileShooterSettings());
    return shooter;
  }

  std::shared_ptr<ProjectileSettings> projectileSettings;
  std::shared_ptr<WeaponSettings> weaponSettings;

 private:
  std::shared_ptr<SettingsBase> GetAbilityLevelUpSettings() const override;
  void SetToPlayerWeaponsAbilitiesParent();

  Ref<ProjectileBase> projectilePrefab;
  Ref<Transform> projectileSpawnPosition;
  std::vector<StatsType> passiveAbilitiesStatsToIgnore;
  std::optional<WeaponAbilityStatsChangersHolder> statsChanger;
  BOOST_DESCRIBE_CLASS(GameplayWeaponAbilityBase, (AbilityBase), (), (),
                       (projectilePrefab, projectileSpawnPosition, passiveAbilitiesStatsToIgnore))
};

}  // namespace Prototypes::Duvodoved::Gameplay
