#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/foundation.h"
#include "game/menu/equipment/items/equipment_data.h"

namespace Prototypes {

// How something that the player was given is shown in a row of rewards.
struct RewardData {
  RewardData() = default;
  RewardData(Sprite _icon, std::string _text) : Icon(_icon), Text(std::move(_text)) {}
  virtual ~RewardData() = default;

  Sprite Icon;
  std::string Text;        // An amount or any label.
  Sprite CustomFrameIcon;  // None leaves the row its own frame.
};

using RewardList = std::vector<std::shared_ptr<RewardData>>;

// An item, in the frame of its rarity.
struct EquipmentRewardData : RewardData {
  EquipmentRewardData() = default;
  explicit EquipmentRewardData(Equipment::EquipmentPtr _item) { SetEquipmentDataSettings(std::move(_item)); }

  // Makes an item at level 1 and puts it into the collection. Null when the inventory does not know the definition.
  static std::shared_ptr<EquipmentRewardData> GiveNewItem(const Equipment::ConstantEquipmentData& _definition,
                                                          Equipment::Rarity _rarity);

  void SetEquipmentDataSettings(Equipment::EquipmentPtr _item);

  Equipment::EquipmentPtr EquipmentData;
};

// The picture that sums up a reward which has not been given yet.
struct RewardVisuals {
  Sprite image;
  Vec2 imageResolution{};
  std::string description;
  BOOST_DESCRIBE_CLASS(RewardVisuals, (), (image, imageResolution, description), (), ())
};

}  // namespace Prototypes
