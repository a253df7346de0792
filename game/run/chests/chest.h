#pragma once

#include "engine/audio/audio_names.h"
#include "game/framework/animation/tween_holder.h"
#include "game/framework/time/timer.h"
#include "game/run/drops/reward_settings.h"

namespace engine {
class SpriteRenderer;
}

namespace Prototypes {
class CustomParticle;
}

namespace Prototypes::Duvodoved::Gameplay {

// A pooled chest that bursts into its pickups when the player comes near.
class Chest : public Component {
 public:
  static constexpr float DETECTION_DISTANCE = 10;
  static constexpr float PLAYER_DETECTION_INTERVAL = 0.5f;

  void Initialize(RewardSettingsList _rewards, const Vec3& _position);

  // When it has shrunk away.
  Event<Chest&> OnCollected;

 private:
  void OnUpdate() override;
  void WaitForNextCheck();
  void OpenChest();
  void SetActiveState(bool _active);

  Ref<SpriteRenderer> spriteRenderer;
  Ref<SpriteRenderer> shadowRenderer;
  Ref<CustomParticle> rewardSpawnParticles;
  AudioEvent PlaySFXChestOpen;

  RewardSettingsList m_rewardSettings;
  Ref<Transform> m_playerTransform;
  TweenHolder m_tweenHolder;
  PausableTimer m_playerDetectionTimer{"Chest player detection timer"};
  bool m_isActive = false;
  BOOST_DESCRIBE_CLASS(Chest, (Component), (), (),
                       (spriteRenderer, shadowRenderer, rewardSpawnParticles, PlaySFXChestOpen))
};

// The chests of one phase.
struct GameplayChestSettings : DataAsset {
  // A new draw each time.
  RewardSettingsList GetRewards() const {
    return m_rewardsDropSettings ? m_rewardsDropSettings->GetRewards() : RewardSettingsList();
  }

  // Only the first phase's counts.
  float m_spawnInterval = 20;
  Ref<Chest> m_chestPrefab;
  std::shared_ptr<RewardsDropSettingsData> m_rewardsDropSettings;
  BOOST_DESCRIBE_CLASS(GameplayChestSettings, (DataAsset), (m_spawnInterval, m_chestPrefab, m_rewardsDropSettings), (),
                       ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
