/*
 * Takes a pickup from where it fell to the player. Initialize starts the scatter and the detection
 * timer, OnUpdate measures the distance at intervals, and MoveRewardToPlayer leaves the flight to
 * the mover, which calls Collected on arrival. Between its collection and its next Initialize,
 * m_isActive keeps a pooled object from reacting.
 */
#include "game/run/drops/reward.h"

#include "game/combat/player/player.h"
#include "game/framework/audio/audio_manager.h"
#include "game/run/flow/gameplay_manager.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

constexpr float SCATTER_SECONDS = 0.5f;

}  // namespace

void Reward::Initialize(const Vec3& _position, const std::shared_ptr<RewardSettings>&) {
  GetTransform().SetPosition(_position);
  m_player = GameplayManager::Instance()->GetPlayer();
  // Set up on each use, which also brings the speed back to 6 after a forced flight at 20.
  m_toTargetMover.Init(ToTargetMover::Settings(GetTransform(), MOVEMENT_SPEED, moveToTargetCurve));
  m_playerDetectionTimer.WaitFor(PLAYER_DETECTION_RATE);
  m_isActive = true;
  MoveAwayToRandomPosition(_position);
}

void Reward::ForceStartCollectionProcess() {
  if (!m_isActive || IsMovingToPlayer()) return;
  m_toTargetMover.ChangeSpeed(FORCED_MOVEMENT_SPEED);
  MoveRewardToPlayer();
}

void Reward::ForceCollectReward() {
  if (!m_isActive) return;
  m_tweenHolder.StopTween();
  // If the mover were left running, its arrival would call Collected a second time.
  m_toTargetMover.StopMovement();
  Collected();
}

void Reward::Collected() {
  // Cleared before the event, as a handler may free the object for reuse, and clearing it later
  // could switch off the new use.
  m_isActive = false;
  AudioManager::PostEvent(PlaySFXPickup);
  OnCollected.Raise(*this);
}

void Reward::OnUpdate() {
  if (m_isActive) TryDetectPlayer();
}

void Reward::TryDetectPlayer() {
  if (!m_playerDetectionTimer.IsCompleted() || IsMovingToPlayer()) return;
  const float sqrDistance = SqrDistance(m_player->GetTransform().GetPosition(), GetTransform().GetPosition());
  // Both sides are squared: with a reach of 3 the limit is 9, so a squared distance of 8 starts
  // the flight and 9 does not.
  if (sqrDistance < m_player->GetExperienceSquaredCollectionDistance()) return MoveRewardToPlayer();
  m_playerDetectionTimer.WaitFor(PLAYER_DETECTION_RATE);
}

void Reward::MoveAwayToRandomPosition(const Vec3& _origin) {
  const float angle = Random::Range(0.0f, 2 * PI);
  const Vec3 target = _origin + Vec3(std::cos(angle), 0, std::sin(angle));
  m_tweenHolder.Replace(Tweens::Move(GetTransform(), target, SCATTER_SECONDS)).SetEase(Ease::OutExpo);
}

void Reward::MoveRewardToPlayer() {
  // The scatter would otherwise go on setting the position against the mover.
  m_tweenHolder.StopTween();
  m_toTargetMover.StartMovement(m_player->GetTransform(), {this, &Reward::Collected});
}

}  // namespace Prototypes::Duvodoved::Gameplay
