/*
 * Closes the portal in two parts: it waits for the player to reach a marked spot, then sends a
 * carrot up into the air and down into the portal. PlayAnimation starts the detector, whose
 * callback throws the carrot, and the carrot's last callback plays the explosion sound and then
 * calls the caller back. isWorking spans both parts, isWaitingForPlayer only the first.
 */
#include "game/run/portal/close_portal_animation.h"

#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_mask.h"
#include "engine/tween/tween.h"
#include "game/combat/player/player.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/camera/camera_shaker.h"
#include "game/framework/shell/application_manager.h"
#include "game/run/flow/gameplay_manager.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

constexpr float SPOT_RADIUS = 1;
constexpr float RISE_SECONDS = 1;
constexpr float GROW_SECONDS = 2.5f;
constexpr float DIVE_SECONDS = 0.5f;

}  // namespace

void NearCorrectPositionDetector::Detect(Ref<Transform> _objectTransform, Ref<Transform> _desiredLocation,
                                         float _detectionDistance, Callback<> _onDetected) {
  objectTransform = _objectTransform;
  desiredLocation = _desiredLocation;
  detectionDistance = _detectionDistance;
  onDetected = std::move(_onDetected);
  Init();
  StartClassUpdate();
}

void NearCorrectPositionDetector::Update() {
  // A pause or an empty transform skips the check but leaves the updates running, so detection can
  // go on later.
  if (isPaused || !objectTransform || !desiredLocation) return;
  // Squared distances are compared, which spares a square root. At a distance of exactly the
  // radius the object does not count as near yet.
  if (SqrDistance(objectTransform->GetPosition(), desiredLocation->GetPosition()) >=
      detectionDistance * detectionDistance)
    return;
  // Stopped before the callback, so it fires once for each Detect, and a new Detect from inside it
  // is not cancelled here.
  StopClassUpdate();
  onDetected();
}

void CarrotToPortalAnimator::StartAnimation(Object& _carrotObject, Ref<SpriteMask> _spriteMask, const Path& _path,
                                            Callback<> _onComplete) {
  Transform& carrot = _carrotObject.GetTransform();
  // The callbacks are built back to front, because the dive captures the explosion that follows
  // it.
  const Callback<> explode(_carrotObject, [&_carrotObject, _spriteMask, _onComplete] {
    _carrotObject.SetActive(false);
    _spriteMask->GetObject().SetActive(false);
    GameplayManager::Instance()->GetCameraShaker()->Shake();
    ApplicationManager::Instance()->TryVibrate();
    _onComplete();
  });
  const Callback<> dive(_carrotObject, [&carrot, _spriteMask, _path, explode] {
    // The mask is on only for the dive; the explosion switches it off together with the carrot.
    _spriteMask->GetObject().SetActive(true);
    Tweens::Move(carrot, _path.inPortal, DIVE_SECONDS).SetEase(Ease::InBack).SetOnComplete(explode);
  });

  _carrotObject.SetActive(true);
  // Read before the scale is zeroed, since the growth tween has to end at it.
  const Vec3 scale = carrot.GetLocalScale();
  // Turned back half a circle first, so that the 180 degree tween ends at the rotation the carrot
  // had.
  carrot.SetLocalRotation(carrot.GetLocalRotation() * AngleAxis(-180, UP));
  carrot.SetLocalScale(Vec3(0));
  carrot.SetPosition(_path.start);
  Tweens::Turn(carrot, UP, 180, RISE_SECONDS).SetEase(Ease::InElastic);
  // The dive hangs on the longest of the three tweens. The rise ends after 1 second and the growth
  // after 2.5, so the carrot hovers for 1.5 and explodes 3 seconds after the start.
  Tweens::Scale(carrot, scale, GROW_SECONDS).SetEase(Ease::OutCirc).SetOnComplete(dive);
  Tweens::Move(carrot, _path.inAir, RISE_SECONDS).SetEase(Ease::OutCubic);
}

void ClosePortalAnimation::PlayAnimation(Callback<> _onComplete) {
  if (std::exchange(isWorking, true)) Logger::LogError("Close portal animation already working");
  onComplete = std::move(_onComplete);
  StartClosePortalSequence();
}

void ClosePortalAnimation::StartClosePortalSequence() {
  isWaitingForPlayer = true;
  playerTargetPositionParticles->Play();
  nearCorrectPositionDetector.Detect(GameplayManager::Instance()->GetPlayer()->GetTransform(), playerTargetPosition,
                                     SPOT_RADIUS, {this, &ClosePortalAnimation::ThrowCarrot});
}

void ClosePortalAnimation::ThrowCarrot() {
  const auto finish = [this] {
    // Cleared before the caller's callback, so that the animation can be played again from inside
    // it.
    isWorking = false;
    AudioManager::PostEvent(CarrotExplosionSFX);
    onComplete();
  };
  isWaitingForPlayer = false;
  playerTargetPositionParticles->Stop();
  // The three points are read once, here, so moving the markers later does not change the path.
  CarrotToPortalAnimator::StartAnimation(
      *carrotObject, carrotSpriteMask,
      {carrotStartPosition->GetPosition(), carrotInAirPosition->GetPosition(), carrotInPortalPosition->GetPosition()},
      {this, finish});
  AudioManager::PostEvent(CarrotAppearSFX);
}

}  // namespace Prototypes::Duvodoved::Gameplay
