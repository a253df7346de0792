/*
 * Hands the concrete component types to the registry in a single call; the abstract bases Drawable
 * and Ribbon are not among them.
 */
#include "engine/render/register_render.h"

#include "engine/content/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/polyline.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"

namespace engine {

void RegisterRender() { RegisterTypes<Camera, SpriteRenderer, SpriteMask, ParticleEmitter, Trail, Polyline>(); }

}  // namespace engine
