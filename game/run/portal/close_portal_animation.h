#pragma once

#include "engine/audio/audio_names.h"
#include "game/framework/core/updatable_class_base.h"

namespace engine {
class ParticleEmitter;
class SpriteMask;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// Waits for one object to come near another. It does not look while the game is paused.
class NearCorrectPositionDetector : public UpdatableClassBase {
 public:
  void Detect(Ref<Transform> _objectTransform, Ref<Transform> _desiredLocation, float _detectionDistance,
              Callback<> _onDetected);

  void Update() override;
  std::string GetDebugIdentifier() const override { return "NearCorrectPositionDetector"; }

 private:
  Callback<> onDetected;
  Ref<Transform> objectTransform;
  Ref<Transform> desiredLocation;
  float detectionDistance = 0;
};

// A carrot rises, spinning and growing, and dives into the portal with a bang.
struct CarrotToPortalAnimator {
  struct Path {
    Vec3 start;
    Vec3 inAir;
    Vec3 inPortal;
  };

  static void StartAnimation(Object& _carrotObject, Ref<SpriteMask> _spriteMask, const Path& _path,
                             Callback<> _onComplete);
};

// Marks a spot before the portal, waits for the player to step on it, and throws the carrot.
class ClosePortalAnimation : public Component {
 public:
  void PlayAnimation(Callback<> _onComplete);

  // Where the player is expected; empty at any other time.
  Ref<Transform> GetAwaitedSpot() const { return isWaitingForPlayer ? playerTargetPosition : nullptr; }

 private:
  void StartClosePortalSequence();
  void ThrowCarrot();

  Ref<Transform> playerTargetPosition;
  Ref<ParticleEmitter> playerTargetPositionParticles;
  Ref<Object> carrotObject;
  Ref<SpriteMask> carrotSpriteMask;
  Ref<Transform> carrotStartPosition;
  Ref<Transform> carrotInAirPosition;
  Ref<Transform> carrotInPortalPosition;
  AudioEvent CarrotAppearSFX;
  AudioEvent CarrotExplosionSFX;

  NearCorrectPositionDetector nearCorrectPositionDetector;
  Callback<> onComplete;
  bool isWorking = false;
  bool isWaitingForPlayer = false;
  BOOST_DESCRIBE_CLASS(ClosePortalAnimation, (Component), (), (),
                       (playerTargetPosition, playerTargetPositionParticles, carrotObject, carrotSpriteMask,
                        carrotStartPosition, carrotInAirPosition, carrotInPortalPosition, CarrotAppearSFX,
                        CarrotExplosionSFX))
};

}  // namespace Prototypes::Duvodoved::Gameplay
