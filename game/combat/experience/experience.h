#pragma once

#include "engine/audio/audio_names.h"
#include "engine/core/curve.h"
#include "engine/render/sprite.h"
#include "game/combat/experience/experience_collector.h"
#include "game/framework/core/pauser.h"
#include "game/framework/effects/to_target_mover.h"

namespace engine {
class SpriteRenderer;
}

namespace Prototypes::Duvodoved::Gameplay {

// A pooled gem. It lies where an enemy fell until its collector comes near, then flies to them and is counted.
class Experience : public PausableBase {
 public:
  struct Settings {
    Vec3 Position{0};
    engine::Sprite Sprite;
    int ExperienceCount = 0;
    Ref<IExperienceCollector> Collector;
  };

  void Spawn(const Settings& _settings);
  // A fast flight replaces one that is under way.
  void CollectExperience(bool _fast);
  // False while it rests in its pool.
  bool IsActive() const { return isActive; }
  int GetExperienceCount() const { return experienceCount; }

  static inline Event<Experience&> OnExperienceCollected;

 private:
  void OnUpdate() override;
  void SetVisualsState(bool _enable);
  void ExperienceCollected();

  Ref<SpriteRenderer> spriteRenderer;
  Ref<SpriteRenderer> shadowRenderer;
  Curve moveToTargetCurve;
  float movementSpeed = 0;
  AudioEvent PlayExperienceCollectedSFX;

  bool isActive = false;  // Waiting to be picked up.
  int experienceCount = 0;
  ToTargetMover toTargetMover;
  Ref<IExperienceCollector> experienceCollector;
  BOOST_DESCRIBE_CLASS(Experience, (PausableBase), (), (),
                       (spriteRenderer, shadowRenderer, moveToTargetCurve, movementSpeed, PlayExperienceCollectedSFX))
};

}  // namespace Prototypes::Duvodoved::Gameplay
