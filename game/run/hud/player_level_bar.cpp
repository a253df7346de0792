/*
 * Listens to the experience events while enabled, and shows them as a level number and a slider.
 * An experience event only sets a target share, and OnUpdate slides the fill towards it. A level
 * event rewrites the label at once.
 */
#include "game/run/hud/player_level_bar.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "game/combat/experience/experience_controller.h"
#include "game/framework/audio/audio_system.h"

namespace Prototypes::Duvodoved::Gameplay {

void PlayerLevelBar::OnCreate() {
  experienceFillImage->SetValue(0);
  // Read before LevelChanged writes to the label, or the first number would become part of the
  // prefix.
  originalLevelText = levelText->GetText();
  LevelChanged(1);
}

void PlayerLevelBar::OnEnable() {
  ExperienceController::OnLevelChanged.Add(this, &PlayerLevelBar::LevelChanged);
  ExperienceController::OnExperienceChanged.Add(this, &PlayerLevelBar::ExperienceChanged);
}

void PlayerLevelBar::OnDisable() {
  ExperienceController::OnLevelChanged.Remove(this);
  ExperienceController::OnExperienceChanged.Remove(this);
}

void PlayerLevelBar::OnUpdate() {
  const float shown = experienceFillImage->GetValue();
  if (shown == targetFillAmount) return;
  experienceFillImage->SetValue(MoveTowards(shown, targetFillAmount, ADD_EXPERIENCE_ANIMATION_SPEED * Time::Delta()));
}

void PlayerLevelBar::LevelChanged(int _level) { levelText->SetText(originalLevelText + std::to_string(_level)); }

void PlayerLevelBar::ExperienceChanged(int _experience, int _nextLevelExperience) {
  const float fraction = InverseLerp(0, static_cast<float>(_nextLevelExperience), static_cast<float>(_experience));
  // A smaller share means that the bar has started over: from 0.9 to 0.2 it empties at once and
  // fills up to 0.2, rather than sliding backwards.
  if (targetFillAmount > fraction) experienceFillImage->SetValue(0);
  targetFillAmount = fraction;
  AudioSystem::TryPlaySound(SoundType::XPCollect);
}

}  // namespace Prototypes::Duvodoved::Gameplay
