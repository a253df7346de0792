/*
 * Runs a pooled chest from placement to collection. While it is active it measures the distance to
 * the player at intervals; once the player is near it drops its rewards, shrinks, and then raises
 * OnCollected, on which its owner can take it back. Initialize starts the next round and must undo
 * what the last one left behind.
 */
#include "game/run/chests/chest.h"

#include "engine/render/sprite_renderer.h"
#include "game/combat/player/player.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/effects/custom_particle.h"
#include "game/run/drops/droppers.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/stages/gameplay_spawners_controller.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

constexpr float SHRINK_SECONDS = 0.5f;

}  // namespace

void Chest::Initialize(RewardSettingsList _rewards, const Vec3& _position) {
  m_rewardSettings = std::move(_rewards);
  GetTransform().SetPosition(_position);
  // Opening shrinks the chest to nothing, so a reused one needs its scale back.
  GetTransform().SetLocalScale(Vec3(1));
  m_playerTransform = GameplayManager::Instance()->GetPlayer()->GetTransform();
  WaitForNextCheck();
  SetActiveState(true);
}

void Chest::OnUpdate() {
  if (!m_isActive || !m_playerDetectionTimer.IsCompleted()) return;
  WaitForNextCheck();
  // Squares are compared to spare the root: at 9 units 81 is below 100 and the chest opens, while
  // at exactly 10 it stays shut.
  const float sqrDistance = SqrDistance(m_playerTransform->GetPosition(), GetTransform().GetPosition());
  if (sqrDistance < DETECTION_DISTANCE * DETECTION_DISTANCE) OpenChest();
}

// Arming it this way joins the pauser, so a chest reached just before a pause opens only after it.
void Chest::WaitForNextCheck() { m_playerDetectionTimer.SetTargetTime(Time::Now() + PLAYER_DETECTION_INTERVAL); }

void Chest::OpenChest() {
  // Goes first, so that OnUpdate cannot open the chest again while the tween runs.
  SetActiveState(false);
  GameplayManager::GetSpawnController()->GetRewardsDropper()->DropRewards(m_rewardSettings,
                                                                          GetTransform().GetPosition());
  if (rewardSpawnParticles) rewardSpawnParticles->Play();
  m_tweenHolder.Replace(Tweens::Scale(GetTransform(), Vec3(0), SHRINK_SECONDS)).SetOnComplete({this, [this] {
                                                                                                 OnCollected.Raise(
                                                                                                     *this);
                                                                                               }});
  AudioManager::PostEvent(PlaySFXChestOpen);
}

void Chest::SetActiveState(bool _active) {
  m_isActive = _active;
  spriteRenderer->SetEnabled(_active);
  shadowRenderer->SetEnabled(_active);
}

}  // namespace Prototypes::Duvodoved::Gameplay
