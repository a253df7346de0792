#pragma once

#include <memory>

#include "engine/audio/audio_names.h"
#include "game/framework/animation/tween_holder.h"
#include "game/framework/effects/to_target_mover.h"
#include "game/framework/time/timer.h"

namespace Prototypes::Duvodoved::Gameplay {

class Player;
struct RewardSettings;

// Base of the pooled pickups. One scatters a step from where it fell, waits for the player to come within reach, flies
// to the player and takes effect on arrival.
class Reward : public PausableBase {
 public:
  static constexpr float MOVEMENT_SPEED = 6;
  static constexpr float FORCED_MOVEMENT_SPEED = 20;
  static constexpr float PLAYER_DETECTION_RATE = 0.1f;

  // `_settings` may be null.
  virtual void Initialize(const Vec3& _position, const std::shared_ptr<RewardSettings>& _settings);

  // Sends it flying from any distance.
  void ForceStartCollectionProcess();
  void ForceCollectReward();
  bool IsMovingToPlayer() const { return m_toTargetMover.IsMoving(); }

  Event<Reward&> OnCollected;

 protected:
  // An override has its effect first and then calls this.
  virtual void Collected();
  virtual void TryDetectPlayer();

  Ref<Player> m_player;

 private:
  void OnUpdate() override;
  void MoveAwayToRandomPosition(const Vec3& _origin);
  void MoveRewardToPlayer();

  Curve moveToTargetCurve;
  AudioEvent PlaySFXPickup;
  ToTargetMover m_toTargetMover;  // It follows the pause by itself.
  Timer m_playerDetectionTimer;
  TweenHolder m_tweenHolder;
  bool m_isActive = false;
  BOOST_DESCRIBE_CLASS(Reward, (PausableBase), (), (), (moveToTargetCurve, PlaySFXPickup))
};

}  // namespace Prototypes::Duvodoved::Gameplay
