#pragma once

#include "game/run/drops/reward.h"
#include "game/run/drops/reward_settings.h"

namespace engine {
class SpriteRenderer;
}

namespace Prototypes::Equipment {
class EquipmentData;
}

namespace Prototypes::Duvodoved::Gameplay {

// An amount of a currency. With settings of another kind it gives nothing.
class CurrencyReward : public Reward {
 public:
  void Initialize(const Vec3& _position, const std::shared_ptr<RewardSettings>& _settings) override;

 protected:
  void Collected() override;
  virtual void GiveReward() { GiveCurrency(settings->currencyType, settings->currencyAmount); }
  virtual void GiveCurrency(CurrencyType _type, int _amount);

  std::shared_ptr<CurrencyRewardSettings> settings;

 private:
  BOOST_DESCRIBE_CLASS(CurrencyReward, (Reward), (), (), ())
};

// Blueprints, whose kind is drawn when they are picked up.
class BlueprintReward : public CurrencyReward {
  void GiveReward() override;

  BOOST_DESCRIBE_CLASS(BlueprintReward, (CurrencyReward), (), (), ())
};

// An item, which is drawn when it falls and shows its own icon.
class EquipmentReward : public Reward {
 public:
  void Initialize(const Vec3& _position, const std::shared_ptr<RewardSettings>& _settings) override;

 private:
  void Collected() override;

  Ref<SpriteRenderer> iconRenderer;
  std::shared_ptr<Equipment::EquipmentData> equipmentReward;
  BOOST_DESCRIBE_CLASS(EquipmentReward, (Reward), (), (), (iconRenderer))
};

// Gives back a share of the maximum health.
class HealthPack : public Reward {
 public:
  void Initialize(const Vec3& _position, const std::shared_ptr<RewardSettings>& _settings) override;

 private:
  void Collected() override;

  int m_restorePercentage = 10;
  BOOST_DESCRIBE_CLASS(HealthPack, (Reward), (), (), (m_restorePercentage))
};

// Draws in every gem on the field.
class Magnet : public Reward {
  void Collected() override;

  BOOST_DESCRIBE_CLASS(Magnet, (Reward), (), (), ())
};

// Kills the crowd on the screen.
class Bomb : public Reward {
  void Collected() override;

  BOOST_DESCRIBE_CLASS(Bomb, (Reward), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
