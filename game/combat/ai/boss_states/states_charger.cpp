/*
 * Runs an enemy's wind-up: StartCharge stores the callback, forbids movement and sets a deadline,
 * and Update then turns and stretches the indicator until that deadline passes. The timer and
 * StopCharge both end in CompleteCharge, which hides the indicator, allows movement and turns
 * updates off again. The indicator is cloned on first use and kept for later charges until
 * ResetIndicator destroys it.
 */
#include "game/combat/ai/boss_states/states_charger.h"

#include "engine/render/sprite_renderer.h"
#include "game/combat/battlefield.h"
#include "game/combat/enemies/enemy_movement.h"
#include "game/framework/effects/effects_helper.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

constexpr float FADE_SECONDS = 0.3f;

}  // namespace

void StatesCharger::Init(const SettingsBase& _settingsBase) {
  UpdatableClassBase::Init(_settingsBase);
  StopClassUpdate();
}

void StatesCharger::PrepareForDestruction() {
  ResetIndicator();
  chargeEndTimer.PrepareForDestruction();
  UpdatableClassBase::PrepareForDestruction();
}

// A call during a running charge is logged and then restarts it, with the new callback and
// deadline in place of the old ones.
void StatesCharger::StartCharge(Callback<> _onComplete, std::optional<float> _customChargeTime) {
  if (std::exchange(isCharging, true)) Logger::Log("Enemy already charging!");
  StartClassUpdate();
  onComplete = std::move(_onComplete);
  movement->SetMovementAllowed(false);
  chargeTime = _customChargeTime.value_or(defaultChargeTime);
  chargeEndTimer.SetTargetTime(Time::Now() + chargeTime);
  if (chargeIndicatorPrefab) ShowIndicator();
  EffectsHelper::PlayParticles(particlesToPlay);
}

void StatesCharger::StopCharge() {
  if (!isCharging) return;
  onComplete = nullptr;
  CompleteCharge();
}

void StatesCharger::ResetIndicator() {
  // The fades write to the clone's sprites, so they are stopped before the list is emptied and the
  // object destroyed.
  indicatorFadeAnimation.Stop();
  indicatorSprites.clear();
  if (const Ref<Object> indicator = std::exchange(chargeIndicator, nullptr)) indicator->Destroy();
}

void StatesCharger::Update() {
  if (!isCharging || isPaused) return;
  if (chargeIndicator) AimIndicator();
  if (chargeEndTimer.IsCompleted()) CompleteCharge();
}

void StatesCharger::ShowIndicator() {
  if (!chargeIndicator) {
    chargeIndicator = Clone(chargeIndicatorPrefab);
    for (const Ref<SpriteRenderer>& sprite : chargeIndicator->GetComponentsInChildren<SpriteRenderer>()) {
      // The alpha is recorded at cloning because the fades overwrite it, and later charges need it
      // as the value to fade in to.
      indicatorSprites.push_back({sprite, sprite->GetColor().a});
    }
  }
  chargeIndicator->GetTransform().SetPosition(movement->GetTransform().GetPosition());
  chargeIndicator->GetTransform().SetRotation(LookRotation(GetVectorToPlayer()));

  indicatorFadeAnimation.Stop();
  for (const auto& [renderer, alpha] : indicatorSprites) {
    renderer->SetEnabled(true);
    renderer->SetAlpha(0);
    indicatorFadeAnimation.Fade(*renderer, 0, alpha, FADE_SECONDS);
  }
}

void StatesCharger::AimIndicator() {
  constexpr float MAX_RADIANS_A_FRAME = 1;
  const Vec3 toPlayer = GetVectorToPlayer();
  Transform& transform = chargeIndicator->GetTransform();
  const Vec3 forward = transform.GetForward();
  // The y of the cross product gives the side to turn to. With forward (0, 0, 1) and the player
  // along (1, 0, 0), atan2(1, 0) is about 1.57 radians, so this frame turns by the limit of 1
  // radian, about 57 degrees, and the next one covers the rest.
  const float turn = std::atan2(glm::cross(forward, toPlayer).y, glm::dot(forward, toPlayer));
  transform.Rotate({0, glm::degrees(std::clamp(turn, -MAX_RADIANS_A_FRAME, MAX_RADIANS_A_FRAME)), 0});

  // The bar reaches the player half-way through the charge.
  if (indicatorSprites.empty()) return;
  SpriteRenderer& chargerVisual = *indicatorSprites.front().renderer;
  // With a chargeTime of 2 and 1.5 seconds left, done is 0.25 and the bar covers half the
  // distance; from 1 second left it covers all of it. A zero chargeTime counts as done, which
  // avoids the division.
  const float done = chargeTime > 0 ? 1 - chargeEndTimer.GetTimeLeft() / chargeTime : 1;
  chargerVisual.SetSize({chargerVisual.GetSize().x, glm::length(toPlayer) * Clamp01(2 * done)});
}

void StatesCharger::HideIndicator() {
  if (!chargeIndicator) return;
  indicatorFadeAnimation.Stop();
  for (const IndicatorSprite& sprite : indicatorSprites) {
    const auto switchOff = [sprite] {
      sprite.renderer->SetAlpha(sprite.alpha);
      sprite.renderer->SetEnabled(false);
    };
    // Starting from the current alpha avoids a jump when the charge ends during the fade-in.
    indicatorFadeAnimation.Fade(*sprite.renderer, sprite.renderer->GetColor().a, 0, FADE_SECONDS,
                                {sprite.renderer, switchOff});
  }
}

void StatesCharger::CompleteCharge() {
  isCharging = false;
  EffectsHelper::StopParticles(particlesToPlay);
  HideIndicator();
  movement->SetMovementAllowed(true);
  StopClassUpdate();
  // The callback comes last so that it can start another charge: stopping updates or clearing
  // isCharging after it would cut that charge off.
  onComplete();
}

Vec3 StatesCharger::GetVectorToPlayer() const {
  return Battlefield::GetPlayerPosition() - movement->GetTransform().GetPosition();
}

}  // namespace Prototypes::Duvodoved::Gameplay
