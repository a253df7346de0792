/*
 * Decides whether a wedge lies under a needle and shows it. The ring calls UpdateAngle as it
 * turns, which only notes the result; UpdateVisuals acts on a change in the next update, so the
 * sound plays once per entry.
 */
#include "game/menu/roulette/roulette_pocket.h"

#include "engine/ui/image.h"
#include "game/framework/audio/audio_manager.h"

namespace Prototypes {

void RoulettePocket::Initialize(int _id, float _slotWidth, std::vector<float> _needleAngles) {
  slotWidth = _slotWidth;
  center = _slotWidth * _id;
  needleAngles = std::move(_needleAngles);
  isSelected = isBetween = false;
  selectedImage->GetObject().SetActive(false);
}

void RoulettePocket::SetRewardData(std::shared_ptr<RewardData> _rewardData) {
  rewardData = std::move(_rewardData);
  rewardImage->SetSprite(rewardData->Icon);
}

void RoulettePocket::UpdateAngle(float _currentAngle) {
  const float high = std::fmod(center + _currentAngle + slotWidth / 2, 360.0f);
  const float low = high - slotWidth;
  isBetween = std::ranges::any_of(needleAngles, [&](float _needle) {
    // The wedge straddles the top here. With width 45, centre 90 and ring angle 280, high is 392.5
    // - 360 = 32.5 and low is -12.5, so a needle given as 360 must become 0 to match.
    if (low < 0) _needle = std::fmod(_needle, 360.0f);
    return low < _needle && _needle < high;
  });
}

void RoulettePocket::UpdateVisuals() {
  if (isSelected == isBetween) return;
  isSelected = isBetween;
  if (isSelected) AudioManager::PostEvent(_selectPocketSFX);
  selectedImage->GetObject().SetActive(isSelected);
}

}  // namespace Prototypes
