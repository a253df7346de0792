/*
 * Keeps obstacles on the movement grid while they are enabled, and fades scenery as the player
 * enters or leaves its trigger.
 */
#include "game/combat/world/obstacle.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/tween/tween.h"
#include "game/combat/grid/grid_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

int Obstacle::GetObstaclesLayer() { return Layers::IndexOf("Walls"); }

void Obstacle::OnFirstFrame() {
  isInitialized = true;
  // Called by hand, since an earlier OnEnable did nothing while the flag was unset.
  OnEnable();
}

void Obstacle::OnEnable() {
  if (isInitialized && GridManager::Instance()) GridManager::Instance()->AddToGridMovement(*this);
}

void Obstacle::OnDisable() {
  if (isInitialized && GridManager::Instance()) GridManager::Instance()->RemoveFromGridMovement(*this);
}

void TransparentObstacle::FadeFor(const Collider& _other, float _alpha) {
  if (_other.GetObject().GetTag() != "Player") return;
  for (size_t i = 0; i < renderers.size(); ++i) {
    SpriteRenderer& renderer = *renderers[i];
    const auto paint = [&renderer](float _now) { renderer.SetAlpha(_now); };
    // The old fade stops and the new one starts from the present alpha, so a player who leaves at
    // 0.9 sees it rise from there without a jump.
    tweensHolders[i].StopTween();
    tweensHolders[i].SetTweenToHold(Tweens::Value(renderer, renderer.GetColor().a, _alpha, animationTime, paint));
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
