/*
 * Collects an object's parts in one pass over its enabled components: interface components enter
 * themselves, and particle emitters are entered here, a later one replacing an earlier.
 */
#include "engine/ui/ui_component.h"

#include "engine/render/particle_emitter.h"

namespace engine {

UiParts UiParts::Of(const Object& _object) {
  UiParts parts;
  for (const auto& component : _object.GetAllComponents()) {
    if (!component->IsEnabled() || component.get() == &_object.GetTransform()) continue;
    if (auto* ui = dynamic_cast<UiComponent*>(component.get())) {
      ui->TakeRole(parts);
    } else if (auto* particles = dynamic_cast<ParticleEmitter*>(component.get())) {
      parts.particles = particles;
    }
  }
  return parts;
}

}  // namespace engine
