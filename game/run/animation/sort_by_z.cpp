/*
 * Derives a sprite's sorting order from its depth relative to the player on each update.
 */
#include "game/run/animation/sort_by_z.h"

#include "engine/render/sprite_renderer.h"
#include "game/combat/battlefield.h"

namespace Prototypes::Duvodoved::Gameplay {

void SortByZ::OnFirstFrame() {
  // References set in content take precedence over the object's own components.
  if (!objectTransform) objectTransform = GetTransform();
  if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
  playerTransform = Battlefield::GetPlayerTransform();
}

void SortByZ::OnUpdate() {
  constexpr float ORDERS_PER_UNIT = 10;
  if (!playerTransform) return;
  // With the player at z 5, an object at 3.8 gets 12 and one at 6 gets -10.
  const int order = RoundToInt((playerTransform->GetPosition().z - objectTransform->GetPosition().z) * ORDERS_PER_UNIT);
  if (useMultipleSorting) {
    for (const Ref<SpriteRenderer>& renderer : spriteRenderersToSort) renderer->SetSortingOrder(order);
  } else if (spriteRenderer) {
    spriteRenderer->SetSortingOrder(order);
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
