/*
 * Sets one mask mode on a list of renderers, checking the concrete type of each before touching
 * it.
 */
#include "game/combat/ai/boss_states/renderers_helper.h"

#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"

namespace Prototypes::Duvodoved::Gameplay {

void RenderersHelper::SetMaskInteractionState(std::span<const Ref<Drawable>> _renderers,
                                              MaskInteraction _maskInteraction) {
  for (const Ref<Drawable>& renderer : _renderers) {
    if (renderer.As<SpriteRenderer>() || renderer.As<ParticleEmitter>() || renderer.As<Trail>()) {
      renderer->SetMaskInteraction(_maskInteraction);
    } else {
      // The loop goes on after an error, so one unsupported entry does not keep those behind it
      // from being set.
      Logger::LogError("Can't set mask interaction to renderer");
    }
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
