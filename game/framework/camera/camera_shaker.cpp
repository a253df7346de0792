/*
 * Shake starts a routine that moves the object to a new random place around its saved position
 * each frame. Whether it runs out or is stopped early, Settle puts the position back and enables
 * the other components again.
 */
#include "game/framework/camera/camera_shaker.h"

#include "game/framework/time/wait_and_do.h"

namespace Prototypes {
namespace {

constexpr float REST_SECONDS = 0.1f;

}  // namespace

void CameraShaker::Shake(float _duration, float _magnitude) {
  if (!shake.IsRunning()) shake = StartRoutine(RunShake(_duration, _magnitude));
}

void CameraShaker::ForceStopShake() {
  if (!shake.IsRunning()) return;
  // A stopped routine never reaches its own Settle, so it is called here.
  shake.Stop();
  Settle();
}

Routine CameraShaker::RunShake(float _duration, float _magnitude) {
  SetOtherComponentsEnabled(false);
  m_originalLocalPos = GetTransform().GetLocalPosition();
  for (Duration elapsed; elapsed < Duration(_duration);) {
    const Vec3 jolt{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)};
    // Each jolt starts from the saved position, not from the last jolt, so the view can't drift
    // away.
    GetTransform().SetLocalPosition(m_originalLocalPos + jolt * _magnitude);
    elapsed += Time::Step();
    co_await Wait::NextFrame();
  }
  Settle();
  // The wait keeps the handle running, which is what makes Shake refuse new requests for this
  // long.
  co_await Yielder::Wait(REST_SECONDS);
}

void CameraShaker::SetOtherComponentsEnabled(bool _enabled) {
  for (const Ref<Component>& component : componentsToDisableDuringShake) {
    if (component) component->SetEnabled(_enabled);
  }
}

void CameraShaker::Settle() {
  GetTransform().SetLocalPosition(m_originalLocalPos);
  SetOtherComponentsEnabled(true);
}

}  // namespace Prototypes
