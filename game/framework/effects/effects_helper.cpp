/*
 * Applies one call to whole lists of effects, emitters or trails, and runs the life of a pooled
 * effect. Spawning takes a product from MainFactory and subscribes to its OnComplete; completion
 * unsubscribes and hands it back. The subscription is what returns an effect to the pool.
 */
#include "game/framework/effects/effects_helper.h"

#include "engine/render/particle_emitter.h"
#include "engine/render/trail.h"
#include "game/framework/effects/custom_particle.h"
#include "game/framework/pools/main_factory.h"

namespace Prototypes {
namespace {

// The call goes through a member pointer, which still dispatches virtually: an override such as
// CustomUIParticles::Stop runs.
template <class T>
void CallEach(std::span<const Ref<T>> _targets, void (T::*_method)()) {
  for (const Ref<T>& target : _targets) {
    if (target) (*target.*_method)();
  }
}

}  // namespace

void EffectsHelper::PlayParticles(Effects _particles) { CallEach(_particles, &CustomParticle::Play); }

void EffectsHelper::StopParticles(Effects _particles) { CallEach(_particles, &CustomParticle::Stop); }

void EffectsHelper::PlayParticles(Emitters _particles) { CallEach(_particles, &ParticleEmitter::Play); }

void EffectsHelper::StopParticles(Emitters _particles) { CallEach(_particles, &ParticleEmitter::Stop); }

// A list that is empty or holds only empty entries counts as finished.
bool EffectsHelper::IsAllParticlesFinished(Emitters _particles) {
  return std::ranges::none_of(_particles, [](const auto& _emitter) { return _emitter && _emitter->IsAlive(); });
}

// The position is set before Play, so that emission starts at the new place and not where the
// pooled effect was last used.
void EffectsHelper::SpawnAndPlayParticles(const Ref<CustomParticle>& _particlePrefab, Vec3 _position) {
  const Ref<CustomParticle> particle = TrySpawnParticle(_particlePrefab);
  if (!particle) return;
  particle->GetTransform().SetPosition(_position);
  particle->Play();
}

void EffectsHelper::SpawnAndPlayParticles(Effects _particlesPrefabs, Vec3 _position) {
  for (const Ref<CustomParticle>& prefab : _particlesPrefabs) SpawnAndPlayParticles(prefab, _position);
}

// Returns an effect that is not yet playing, or nothing if the template is empty or the factory
// gives none. The caller has to place it and call Play.
Ref<CustomParticle> EffectsHelper::TrySpawnParticle(const Ref<CustomParticle>& _particlePrefab) {
  if (!_particlePrefab) return {};
  const Ref<CustomParticle> particle = MainFactory::Instance()->TryGetPrefabProduct(_particlePrefab, MAX_LIVE_EFFECTS);
  if (particle) particle->OnComplete.Add(MainFactory::Instance(), ParticleCompleted);
  return particle;
}

// The handler is removed before the effect becomes free, because each spawn adds it again;
// otherwise a reused effect would carry old subscriptions.
void EffectsHelper::ParticleCompleted(CustomParticle& _particle) {
  _particle.OnComplete.Remove(MainFactory::Instance());
  MainFactory::Instance()->MakePrefabProductFree(_particle);
}

void EffectsHelper::SetTrailsState(Trails _trails, bool _enabled) {
  for (const Ref<Trail>& trail : _trails) {
    if (!trail) continue;
    trail->SetEnabled(_enabled);
    trail->Clear();
  }
}

}  // namespace Prototypes
