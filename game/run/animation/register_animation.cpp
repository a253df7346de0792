/*
 * Registers the animation types of a run with the type registry, clips and animators first, then
 * damage numbers and depth sorting.
 */
#include "game/run/animation/register_animation.h"

#include "engine/content/type_registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/run/animation/damage_text.h"
#include "game/run/animation/keyed_animators.h"
#include "game/run/animation/sort_by_z.h"

namespace Prototypes::Duvodoved::Gameplay {

void RegisterRunAnimation() {
  // TypeBasedAnimator is a template, so it is represented by CustomEnemyAnimator.
  RegisterTypes<AnimationClip, KeyframeEventData, CustomAnimator, IdentifierBasedAnimator, CustomEnemyAnimator>();
  RegisterTypes<DamageText, DamageTextSpawner, SortByZ>();
}

}  // namespace Prototypes::Duvodoved::Gameplay
