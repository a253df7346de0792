#include "engine/runtime/register_engine.h"

#include "engine/audio/audio_source.h"
#include "engine/content/type_registry.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

void RegisterEngine() { RegisterTypes<AudioSource, Body, BoxCollider, CircleCollider>(); }

}  // namespace engine
