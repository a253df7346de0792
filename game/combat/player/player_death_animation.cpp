/*
 * Tips the hero over while a tween lifts them to a peak, whose end starts the bouncing fall in
 * Land. ResetPlayer puts back the pose that Play stored, so it needs an earlier Play.
 */
#include "game/combat/player/player_death_animation.h"

#include "engine/tween/tween.h"
#include "game/combat/player/player.h"

namespace Prototypes::Duvodoved::Gameplay {

void PlayerDeathAnimation::Play() {
  shadowObj->SetActive(false);
  startPosition = characterTransform->GetLocalPosition();
  startRotation = characterTransform->GetLocalRotation();

  // After a move to the left this is 1: the turn goes to 90 degrees and the peak lies at a lower
  // x. Otherwise both are mirrored.
  const float side = player->GetLastHorizontalMoveDir() < 0 ? 1 : -1;
  const auto turn = [character = characterTransform, upright = characterTransform->GetRotation()](float _degrees) {
    // Sets the whole angle from the starting rotation, so the tween's steps do not add up.
    character->SetRotation(AngleAxis(_degrees, UP) * upright);
  };
  Tweens::Value(characterTransform, 0.0f, side * 90, rotationDuration, turn).SetEase(Ease::OutQuad);

  const Vec3 peak = characterTransform->GetPosition() + Vec3(-side * bounceEndOffsetX, 0, bounceHeight);
  Tweens::Move(*characterTransform, peak, bounceDuration).SetOnComplete({this, &PlayerDeathAnimation::Land});
}

void PlayerDeathAnimation::Land() {
  // Runs at the peak: from a start of 0, a height of 2 and an end offset of -0.3 give -0.3.
  const float ground = characterTransform->GetPosition().z - bounceHeight + bounceEndOffsetZ;
  Tweens::Move(*characterTransform, Axis::Z, ground, bounceDuration).SetEase(Ease::OutBounce);
}

void PlayerDeathAnimation::ResetPlayer() {
  shadowObj->SetActive(true);
  characterTransform->SetLocalRotation(startRotation);
  characterTransform->SetLocalPosition(startPosition);
}

}  // namespace Prototypes::Duvodoved::Gameplay
