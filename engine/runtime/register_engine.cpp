/*
 * Enters the engine's types into the content registry: rendering and interface through their own
 * functions, the sound and physics components directly.
 */
#include "engine/runtime/register_engine.h"

#include "engine/audio/audio_source.h"
#include "engine/content/type_registry.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/register_render.h"
#include "engine/ui/register_ui.h"

namespace engine {

void RegisterEngine() {
  RegisterRender();
  RegisterUi();
  RegisterTypes<AudioSource, Body, BoxCollider, CircleCollider>();
}

}  // namespace engine
