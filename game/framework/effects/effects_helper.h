#pragma once

#include <span>

#include "game/framework/foundation.h"

namespace engine {
class ParticleEmitter;
class Trail;
}  // namespace engine

namespace Prototypes {

class CustomParticle;

// Plays and stops authored lists of effects, and spawns pooled ones. Empty entries are skipped.
class EffectsHelper {
 public:
  // Of one template. Beyond that, an effect is simply not shown.
  static constexpr int MAX_LIVE_EFFECTS = 50;

  using Effects = std::span<const Ref<CustomParticle>>;
  using Emitters = std::span<const Ref<ParticleEmitter>>;
  using Trails = std::span<const Ref<Trail>>;

  static void PlayParticles(Effects _particles);
  static void StopParticles(Effects _particles);
  static void PlayParticles(Emitters _particles);
  static void StopParticles(Emitters _particles);
  static bool IsAllParticlesFinished(Emitters _particles);

  // The effect goes back to its pool when it completes.
  static void SpawnAndPlayParticles(const Ref<CustomParticle>& _particlePrefab, Vec3 _position);
  static void SpawnAndPlayParticles(Effects _particlesPrefabs, Vec3 _position);
  static Ref<CustomParticle> TrySpawnParticle(const Ref<CustomParticle>& _particlePrefab);

  // Either way the trails are cleared, so none shows a streak from where it last was.
  static void SetTrailsState(Trails _trails, bool _enabled);
  static void PlayTrails(Trails _trails) { SetTrailsState(_trails, true); }
  static void StopTrails(Trails _trails) { SetTrailsState(_trails, false); }

 private:
  static void ParticleCompleted(CustomParticle& _particle);
};

}  // namespace Prototypes
