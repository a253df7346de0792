/*
 * Carries a gem from its drop to its collector. Spawn resets a pooled gem, OnUpdate waits for the
 * collector to come within reach, CollectExperience starts the flight, and ExperienceCollected
 * ends it by hiding the gem and raising the event.
 */
#include "game/combat/experience/experience.h"

#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

void Experience::Spawn(const Settings& _settings) {
  SetVisualsState(true);
  experienceCount = _settings.ExperienceCount;
  experienceCollector = _settings.Collector;
  spriteRenderer->SetSprite(_settings.Sprite);
  GetTransform().SetPosition(_settings.Position);
  toTargetMover.Init(ToTargetMover::Settings(GetTransform(), movementSpeed, moveToTargetCurve));
  isActive = true;
  shadowRenderer->SetEnabled(true);
}

void Experience::OnUpdate() {
  if (!isActive || isPaused || !experienceCollector) return;
  const float sqrDistance =
      SqrDistance(GetTransform().GetPosition(), experienceCollector->GetTransform().GetPosition());
  // Squared distances on both sides: for a reach of 3 the collector reports 9, and a gem 2 away
  // gives 4 and flies.
  if (sqrDistance > experienceCollector->GetExperienceSquaredCollectionDistance()) return;
  // Cleared before the flight, or each further frame within reach would start it again.
  isActive = false;
  CollectExperience(false);
}

void Experience::CollectExperience(bool _fast) {
  shadowRenderer->SetEnabled(false);
  // The two flights differ only in how they start; both report their arrival to
  // ExperienceCollected.
  const auto start = _fast ? &ToTargetMover::StartFastMovement : &ToTargetMover::StartMovement;
  (toTargetMover.*start)(experienceCollector->GetTransform(), {this, &Experience::ExperienceCollected});
}

void Experience::SetVisualsState(bool _enable) {
  spriteRenderer->SetEnabled(_enable);
  if (_enable && !spriteRenderer->GetSprite()) Log::Info("Sprite is not attached to the experience sprite renderer");
}

void Experience::ExperienceCollected() {
  // A fast flight can arrive without ever having been within reach, and must not be picked up again from the pool.
  isActive = false;
  // Hides the gem's own picture only, as the shadow went when the flight began.
  SetVisualsState(false);
  AudioManager::PostEvent(PlayExperienceCollectedSFX);
  OnExperienceCollected.Raise(*this);
}

}  // namespace Prototypes::Duvodoved::Gameplay
