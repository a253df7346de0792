#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_names.h"
#include "game/framework/foundation.h"
#include "game/menu/rewards/reward_data.h"

namespace engine {
class Image;
}  // namespace engine

namespace Prototypes {

// One wedge of a ring. It lights up and ticks as it comes under a needle.
class RoulettePocket : public Component {
 public:
  void Initialize(int _id, float _slotWidth, std::vector<float> _needleAngles);
  void SetRewardData(std::shared_ptr<RewardData> _rewardData);
  const std::shared_ptr<RewardData>& GetRewardData() const { return rewardData; }
  Image& GetRewardImage() const { return *rewardImage; }

  // With the ring's angle. A needle exactly on an edge is on neither side of it.
  void UpdateAngle(float _currentAngle);
  bool IsSelected() const { return isSelected; }

 private:
  void OnUpdate() override { UpdateVisuals(); }
  void UpdateVisuals();

  Ref<Image> selectedImage;
  Ref<Image> rewardImage;
  AudioEvent _selectPocketSFX;
  std::vector<float> needleAngles;
  float slotWidth = 0;
  float center = 0;
  bool isSelected = false;
  bool isBetween = false;  // Under a needle; the selection follows in the next update.
  std::shared_ptr<RewardData> rewardData;
  BOOST_DESCRIBE_CLASS(RoulettePocket, (Component), (), (), (selectedImage, rewardImage, _selectPocketSFX))
};

using RoulettePockets = std::vector<Ref<RoulettePocket>>;

}  // namespace Prototypes
