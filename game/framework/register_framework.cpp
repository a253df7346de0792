/*
 * Registers the framework's own types in groups, from data and saving through animation, audio,
 * camera and input, and then calls the two functions that register the interface and the shell. It
 * keeps no state of its own.
 */
#include "game/framework/register_framework.h"

#include "engine/content/type_registry.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "game/framework/animation/infinity_animation.h"
#include "game/framework/animation/object_animations.h"
#include "game/framework/animation/show_hide_animation.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/audio/audio_system.h"
#include "game/framework/camera/camera_bounds.h"
#include "game/framework/camera/camera_movement.h"
#include "game/framework/camera/camera_shaker.h"
#include "game/framework/camera/character_health_bar.h"
#include "game/framework/data/data_holder.h"
#include "game/framework/effects/custom_particle.h"
#include "game/framework/input/input_manager.h"
#include "game/framework/input/joystick.h"
#include "game/framework/login/login_manager.h"
#include "game/framework/login/next_day_timer.h"
#include "game/framework/pools/main_factory.h"
#include "game/framework/pools/prefab_factory.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/shell/register_shell.h"
#include "game/framework/ui/register_framework_ui.h"

namespace Prototypes {

void RegisterFramework() {
  // The types are template arguments, so each has to be declared by one of the headers included
  // above. A new framework component needs both its header there and its name in one of these
  // lists.
  RegisterTypes<DataHolder, MainFactory, PrefabReference, SaveManager, LoginManager, NextDayTimer>();
  RegisterTypes<ObjectScaleAnimation, ImageFadeAnimation, SpriteFadeAnimation, TextFadeAnimation, ShowHideAnimation,
                InfinityAnimation>();
  RegisterTypes<AudioManager, AudioSystem, CustomParticle, CustomUIParticles>();
  RegisterTypes<CameraBounds, CameraMovement, CameraShaker, CharacterHealthBar>();
  RegisterTypes<FixedJoystick, FloatingJoystick, InputManager>();
  // Types from the ui and shell folders are left to these two functions, so a new one belongs
  // there and not in the lists above.
  RegisterFrameworkUi();
  RegisterShell();
}

}  // namespace Prototypes
