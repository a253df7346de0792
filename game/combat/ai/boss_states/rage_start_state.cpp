/*
 * Tests a health threshold and, on entry, tints the sprites and swaps the enemy's state machine.
 */
#include "game/combat/ai/boss_states/rage_start_state.h"

#include "engine/render/sprite_renderer.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/health/character_health.h"

namespace Prototypes::Duvodoved::Gameplay {

bool RageStartState::CanEnter() const {
  // With a threshold of 0.3 a boss at 30 of 100 health already qualifies; without a second machine
  // it does not at all.
  return rageStateMachine && characterHealth->GetFraction() <= rageStartHpPercent;
}

void RageStartState::OnEnter() {
  for (const Ref<SpriteRenderer>& sprite : characterGraphics) sprite->SetColor(colorToAssignToGraphics);
  enemy->ChangeStateMachine(*rageStateMachine);
}

}  // namespace Prototypes::Duvodoved::Gameplay
