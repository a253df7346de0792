/*
 * Flies a rotating ring of sprites that lasts for a short time and damages enemies by the sprite
 * nearest to them. Shooting picks a random starting angle, places the ring and then shows it; each
 * move step places it again around the projectile's new position. Detection takes one candidate
 * enemy from the grid and measures its distance from the ring, not from the centre.
 */
#include "game/combat/weapons/notes_weapon.h"

#include "engine/render/sprite_renderer.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/grid/grid_manager.h"
#include "game/framework/audio/audio_system.h"

namespace Prototypes::Duvodoved::Gameplay {

void FluteProjectile::Shoot(std::shared_ptr<ProjectileSettings> _settings) {
  if (spriteRenderers.empty() && !ContainsSettings()) Log::Error(GetName() + " has no notes to hit with");
  AbilitiesProjectilesBase::Shoot(std::move(_settings));
  AudioSystem::TryPlaySound(SoundType::ShootFlute);
  m_angle = Random::Range(0.0f, PI);
  m_lifetimer = m_lifetime;
  // Placed before being shown, so the notes don't appear where the last flight left them.
  PlaceNotes();
  SetNotesShown(true);
}

void FluteProjectile::OnUpdate() {
  AbilitiesProjectilesBase::OnUpdate();
  // The base update may have ended the flight, and then the lifetime must not end it again.
  if (!IsFlying()) return;
  m_lifetimer -= Time::Step();
  if (m_lifetimer < 0) DeactivateProjectile();
}

void FluteProjectile::MoveProjectile() {
  AbilitiesProjectilesBase::MoveProjectile();
  PlaceNotes();
  // At the default 11 radians a second, a life of 0.5 covers 5.5 radians, a little short of a full
  // turn.
  m_angle += Time::Delta() * m_frequency;
}

void FluteProjectile::PlaceNotes() {
  const Vec3 center = GetTransform().GetPosition();
  float angle = m_angle;
  for (const Ref<SpriteRenderer>& note : spriteRenderers) {
    note->GetTransform().SetPosition(center + Vec3(std::cos(angle), 0, std::sin(angle)) * m_radius);
    angle += 2 * PI / static_cast<float>(spriteRenderers.size());
  }
}

void FluteProjectile::TryDetectEnemy() {
  if (!IsTimeToDetectEnemy() || spriteRenderers.empty()) return;
  const Ref<Enemy> enemy =
      GridManager::Instance()->GetClosestMovable<Enemy>(spriteRenderer->GetTransform().GetPosition());
  if (!enemy || HasHit(enemy)) return;

  const auto sqrDistanceOf = [target = enemy->GetTransform().GetPosition()](const Ref<SpriteRenderer>& _note) {
    return SqrDistance(_note->GetTransform().GetPosition(), target);
  };
  // The early return for an empty ring makes this dereference valid.
  const Ref<SpriteRenderer> note = *std::ranges::min_element(spriteRenderers, {}, sqrDistanceOf);
  if (sqrDistanceOf(note) > settings->GetEnemyDetectionSqrDistance()) return;
  // Reached only when a note is close enough, so a miss doesn't restart the wait.
  UpdateEnemyDetectionTimer();
  TryAttackAttackable(enemy);
  note->SetEnabled(false);
}

void FluteProjectile::DeactivateProjectile() {
  AbilitiesProjectilesBase::DeactivateProjectile();
  SetNotesShown(false);
}

void FluteProjectile::SetNotesShown(bool _shown) {
  for (const Ref<SpriteRenderer>& note : spriteRenderers) note->SetEnabled(_shown);
}

}  // namespace Prototypes::Duvodoved::Gameplay
