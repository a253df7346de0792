/*
 * Starts and stops the emitters of an effect and polls them on each update while it plays. When
 * they are found finished, Complete raises OnComplete and may destroy the object. The interface
 * variant replaces the polling: it goes by particle counts and must first see a particle before it
 * accepts the end.
 */
#include "game/framework/effects/custom_particle.h"

#include "engine/render/particle_emitter.h"
#include "game/framework/effects/effects_helper.h"

namespace Prototypes {

void CustomParticle::Play() {
  EffectsHelper::PlayParticles(GetEmitters());
  isPlaying = true;
}

void CustomParticle::Stop() {
  EffectsHelper::StopParticles(GetEmitters());
  isPlaying = false;
}

void CustomParticle::OnUpdate() {
  if (isPlaying) TryDetectParticlesEnd();
}

void CustomParticle::TryDetectParticlesEnd() {
  if (!IsParticlesPlaying()) Complete();
}

bool CustomParticle::IsParticlesPlaying() const { return !EffectsHelper::IsAllParticlesFinished(GetEmitters()); }

// The single emitter wins if both flags are set. With neither, the list is empty, which the base
// class takes as finished on the next update.
std::span<const Ref<ParticleEmitter>> CustomParticle::GetEmitters() const {
  if (isSingleParticle) return {&particle, 1};
  if (isMultiparticle) return particles;
  return {};
}

// isPlaying is cleared first, so a handler that plays the effect again is not undone. Destruction
// comes last because handlers receive the effect by reference.
void CustomParticle::Complete() {
  isPlaying = false;
  OnComplete.Raise(*this);
  if (destroyOnCompleted) GetObject().Destroy();
}

void CustomUIParticles::Stop() {
  for (const Ref<ParticleEmitter>& emitter : GetEmitters()) {
    if (!emitter) continue;
    emitter->Clear();
    emitter->Rewind();
  }
  detectingParticlesEnd = false;
  CustomParticle::Stop();
}

// Just after Play the count may still be 0, so the end is accepted only once particles have been
// seen. Stop comes before Complete, since it resets the flag for the next run.
void CustomUIParticles::TryDetectParticlesEnd() {
  if (IsParticlesPlaying()) {
    detectingParticlesEnd = stopAfterCompleted;
  } else if (detectingParticlesEnd) {
    Stop();
    Complete();
  }
}

bool CustomUIParticles::IsParticlesPlaying() const {
  return std::ranges::any_of(GetEmitters(),
                             [](const auto& _emitter) { return _emitter && _emitter->GetParticleCount() > 0; });
}

}  // namespace Prototypes
