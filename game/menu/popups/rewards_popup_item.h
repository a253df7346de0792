#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "game/framework/foundation.h"
#include "game/menu/rewards/reward_data.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Prototypes::Equipment {
class EquipmentTypeIcon;
}  // namespace Prototypes::Equipment

namespace Prototypes::MainMenu {

// One reward in its frame, with its amount and, for an item, the badge of its slot.
class RewardsPopupItem : public Component {
 public:
  void SetData(const RewardData& _reward);
  Object& GetGraphic() const { return *graphic; }

 protected:
  Ref<Object> graphic;
  Ref<Image> iconRenderer;
  Ref<Image> frameRenderer;
  Ref<Label> amountText;
  Vec2 iconPreferedResolution{113, 133};

 private:
  Ref<Equipment::EquipmentTypeIcon> equipmentTypeIcon;
  std::optional<Sprite> defaultFrameSprite;
  BOOST_DESCRIBE_CLASS(RewardsPopupItem, (Component), (),
                       (graphic, iconRenderer, frameRenderer, amountText, iconPreferedResolution), (equipmentTypeIcon))
};

}  // namespace Prototypes::MainMenu
