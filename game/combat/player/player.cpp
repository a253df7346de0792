/*
 * Ties the hero's parts together. Init builds the helpers around the components, and until it has
 * run the physics step does nothing. Each step then turns input into animation, velocity and a
 * heading sample. Hits pass through the damage taker to the health, and a fatal one comes back by
 * callback to PlayerDead, which raises OnDead. RevivePlayer reverses what PlayerDead showed.
 */
#include "game/combat/player/player.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/combat/battlefield.h"
#include "game/combat/health/character_health.h"
#include "game/combat/player/player_animator.h"
#include "game/combat/player/player_damage_taker.h"
#include "game/combat/player/player_death_animation.h"
#include "game/combat/player/player_equipment.h"
#include "game/combat/shooters/attackable_detectors.h"
#include "game/combat/stats/kingdom_stats_applier.h"
#include "game/combat/stats/player_manager.h"
#include "game/combat/stats/player_stats_changers.h"
#include "game/framework/input/input_manager.h"
#include "game/framework/shell/application_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

// Defined here, where the types held by unique_ptr are complete; the header only declares them.
Player::Player() = default;
Player::~Player() = default;

void Player::Init() {
  playerSpritesAnimator->Init();
  m_isInitialized = true;
  m_closestEnemyDetector =
      std::make_shared<ClosestEnemyDetector>(GetTransform(), PlayerManager::GetSettings().GetEnemyDetectionInterval());
  m_playerDamageTaker = std::make_unique<PlayerDamageTaker>(
      PlayerDamageTaker::Settings{playerSpritesAnimator, health, {this, &Player::PlayerDead}});
  // Takes a reference to the damage taker, which is therefore made first. The order of the members
  // also destroys it after this one.
  m_playerStatsChanger = std::make_unique<PlayerStatsChangeController>(*this, *health, *m_playerDamageTaker);
  // Comes before the equipment and the kingdom stats, because Init sets the maximum outright and
  // would wipe a change made to it earlier.
  health->Init(GetMaxHp());
  equipmentController->Init();
  kingdomStatsApplier->Apply();
  m_avgHeading.emplace(GetTransform());
}

// Takes the first Health entry and drops its fraction, so 120.7 gives 120. Without an entry it
// gives 0, which the health's Init logs as an error.
int Player::GetMaxHp() {
  for (const StatsValueData& stats : PlayerManager::Instance()->GetPlayerStats()) {
    if (stats.StatsType == StatsType::Health) return static_cast<int>(stats.Value);
  }
  return 0;
}

bool Player::IsPlayerCollider(const Collider& _collider) { return _collider.GetObject().GetTag() == "Player"; }

void Player::OnEnable() {
  PausableBase::OnEnable();
  VibrationController::InitHaptics();
}

void Player::OnDisable() {
  PausableBase::OnDisable();
  // GetAvgHeading gives zero from here until Init makes a new one.
  m_avgHeading.reset();
}

void Player::SetPauseState(bool _paused) {
  PausableBase::SetPauseState(_paused);
  playerSpritesAnimator->SetPauseState(_paused);
  // The physics step returns early in a pause, so the body would otherwise keep its last velocity.
  if (_paused) ResetVelocity();
}

void Player::OnPhysicsStep() {
  if (!m_isInitialized || isPaused) return;
  const Ref<InputManager> inputManager = Battlefield::GetInputManager();
  // No input still goes to Move as zero, which is what stops the body when the stick is let go.
  const Vec3 input = inputManager->ContainsMovementInput() ? FromGround(inputManager->GetInput()) : Vec3(0);
  playerSpritesAnimator->SetMove(input);
  Move(input);
  if (m_avgHeading) m_avgHeading->Update(m_translation);
}

// Any push of the stick gives full speed.
void Player::Move(const Vec3& _input) {
  // With a step of 0.02 seconds, a maxMovementSpeed of 250 gives 5 units a second.
  m_translation = Normalized(_input) * maxMovementSpeed * Time::Delta();
  playerRigidbody->SetVelocity(m_translation);
  if (m_translation != Vec3(0)) m_lastMovementDir = m_translation;
  // Going straight up or down keeps the last side, which the death animation uses to choose where
  // to fall.
  if (m_translation.x != 0) m_lastHorizontalMovementDir = m_translation.x;
}

void Player::ResetVelocity() { playerRigidbody->SetVelocity(Vec3(0)); }

bool Player::IsAlive() const { return health->IsAlive(); }

void Player::OnHit(Damage _damage) {
  // A hit before Init is ignored.
  if (m_playerDamageTaker) m_playerDamageTaker->OnHit(_damage);
}

int Player::GetMaxHealth() const { return health->GetMaxHealth(); }

float Player::GetCurrentHealthPercentage() const { return health->GetCurrentHealthPercentage(); }

void Player::AddHealthPercentage(int _percent) { health->RestoreHealthPercentage(_percent); }

void Player::SetInfiniteHealth() { health->SetInfiniteHealth(true); }

void Player::MakeInvincible(float _seconds) { m_playerDamageTaker->MakeInvincible(_seconds); }

float Player::GetDeathAnimationTime() const { return playerDeathAnimation->GetDeathAnimationTime(); }

void Player::PlayerDead() {
  // Started before OnDead, whose listener pauses the game and waits for the length of this
  // animation.
  playerDeathAnimation->Play();
  health->SetHealthBarOnScreenState(false);
  OnDead.Raise();
}

void Player::RevivePlayer() {
  // Healing first means that the bar is already full when it is shown again.
  HealPlayerFully();
  playerDeathAnimation->ResetPlayer();
  health->SetHealthBarOnScreenState(true);
  MakeInvincible(REVIVAL_INVINCIBILITY_TIME);
}

void Player::IncreasePickupRange(float _amount) {
  experienceCollectionDistance += _amount;
  // Raising a distance of 2 by 0.5 gives a scale of 2.5, and gems are then measured against a
  // squared distance of 6.25.
  if (expCollectionRangeIndicator) expCollectionRangeIndicator->SetLocalScale(Vec3(experienceCollectionDistance));
}

Ref<GameplayWeaponAbilityBase> Player::GetPrimaryWeapon() const {
  const Ref<PlayerEquipmentSlot> slot = equipmentController->GetSlotByType(Equipment::EquipmentSlotType::Weapon);
  // Null if there is no weapon slot.
  return slot ? slot->GetWeapon() : nullptr;
}

void Player::DisableAbilities() { abilitiesParent->GetObject().SetActive(false); }

}  // namespace Prototypes::Duvodoved::Gameplay
