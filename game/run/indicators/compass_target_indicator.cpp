/*
 * Turns the arrow towards the target as seen from the player, and sways it with smooth noise. The
 * position getter picks the compass's place by whether the boss row is active.
 */
#include "game/run/indicators/compass_target_indicator.h"

#include <glm/gtc/noise.hpp>

#include "game/combat/battlefield.h"
#include "game/run/hud/stage_progress_bar.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

// The noise repeats after this, so wrapping there makes no jump.
constexpr float NOISE_PERIOD = 289;

}  // namespace

void CompassTargetIndicator::OnFirstFrame() {
  GetTransform().SetPosition(CompassTargetIndicatorPositionGetter::Instance()->GetPosition());
  playerTransform = Battlefield::GetPlayerTransform();
}

void CompassTargetIndicator::OnUpdate() {
  if (!target || !playerTransform) return;
  const Vec3 toTarget = target->GetPosition() - playerTransform->GetPosition();
  // Height is ignored. A target 3 along x and 3 along z from the player gives 45 degrees, and one
  // straight along z gives 0.
  const float angle = glm::degrees(std::atan2(toTarget.x, toTarget.z));
  noise = std::fmod(noise + noiseSpeed * Time::Delta(), NOISE_PERIOD);
  // The noise stays roughly within -1 and 1, so an amplitude of 10 sways the needle about 5
  // degrees either way at most.
  const float wobble = glm::perlin(Vec2(noise, 0)) * noiseAmplitude / 2;
  arrow->SetLocalRotation(Euler(0, 0, -(angle + wobble)));
}

Vec3 CompassTargetIndicatorPositionGetter::GetPosition() const {
  return (StageProgressBar::IsProgressBarActive() ? stageProgressBarEnabledPosition : defaultPosition)->GetPosition();
}

}  // namespace Prototypes::Duvodoved::Gameplay
