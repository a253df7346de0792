#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/combat/projectiles/projectile_settings.h"

namespace Prototypes::Duvodoved::Gameplay {

class AbilityBase;

// One change that a level-up makes to an ability, and the line that announces it.
class AbilityLevelUpper : public DataAsset {
 public:
  // The settings are those that the ability offers for change; a passive has none.
  virtual void GiveLevelUp(AbilityBase& _ability, const SettingsBase* _levelUpSettings) const = 0;
  virtual std::string GetDescription() const = 0;

 protected:
  static float GetPercent(float _originalValue, float _percentToGet) { return _originalValue * _percentToGet / 100; }

 private:
  BOOST_DESCRIBE_CLASS(AbilityLevelUpper, (DataAsset), (), (), ())
};

// The step from one level of an ability to the next.
struct AbilityLevelUppersHolder {
  std::string LevelNumber;  // Only a label for whoever reads the file.
  std::vector<std::shared_ptr<AbilityLevelUpper>> LevelUppers;
  BOOST_DESCRIBE_CLASS(AbilityLevelUppersHolder, (), (LevelNumber, LevelUppers), (), ())
};

// A weapon or a passive as it is authored: how it is shown, the template that does its work, and its steps. It has one
// level more than it has steps.
class AbilityData : public DataAsset {
 public:
  // Its key in the save.
  const std::string& GetUniqueIdentifier() const { return uniqueIdentifier; }
  Sprite GetIcon() const { return icon; }
  // For the last level; it may be empty.
  Sprite GetLastIcon() const { return lastIcon; }
  const std::string& GetTitle() const { return title; }
  const std::string& GetDescription() const { return description; }
  bool GetSpawnAbility() const { return spawnAbility; }
  const Ref<AbilityBase>& GetAbilityObject() const { return abilityObject; }
  const std::vector<AbilityLevelUppersHolder>& GetLevelUppersHolder() const { return levelUppersHolder; }

 private:
  std::string uniqueIdentifier;
  Sprite icon;
  Sprite lastIcon;
  std::string title;
  std::string description;
  bool spawnAbility = true;
  Ref<AbilityBase> abilityObject;
  std::vector<AbilityLevelUppersHolder> levelUppersHolder;
  BOOST_DESCRIBE_CLASS(AbilityData, (DataAsset), (), (),
                       (uniqueIdentifier, icon, lastIcon, title, description, spawnAbility, abilityObject,
                        levelUppersHolder))
};

using AbilityList = std::vector<std::shared_ptr<AbilityData>>;

// An ability that shoots, with its tuning at level 1. Each read of the tuning gives a new copy.
class WeaponAbilityData : public AbilityData {
 public:
  std::shared_ptr<ProjectileSettings> GetProjectileSettings() const { return projectileSettings->GetCopy(); }
  std::shared_ptr<WeaponSettings> GetWeaponSettings() const { return weaponSettings.GetCopy(); }

 private:
  std::shared_ptr<ProjectileSettings> projectileSettings = std::make_shared<ProjectileSettings>();
  WeaponSettings weaponSettings;
  BOOST_DESCRIBE_CLASS(WeaponAbilityData, (AbilityData), (), (), (projectileSettings, weaponSettings))
};

}  // namespace Prototypes::Duvodoved::Gameplay
