#pragma once

#include "engine/render/sprite.h"
#include "game/framework/foundation.h"

namespace engine {
class Image;
}  // namespace engine

namespace Prototypes::Equipment {

struct EquipmentData;

// The small badge on an item that says which slot it is for, in the colour of its rarity.
class EquipmentTypeIcon : public Component {
 public:
  static constexpr float BACKGROUND_COLOR_MODIFICATION = -0.05f;

  void Show(const EquipmentData& _item);
  void Show(Sprite _typeIcon, Color _rarityColor);
  void Hide() { GetObject().SetActive(false); }

 private:
  Ref<Image> typeIconRenderer;
  Ref<Image> backgroundRenderer;
  Vec2 preferedIconResolution{38, 38};
  BOOST_DESCRIBE_CLASS(EquipmentTypeIcon, (Component), (), (),
                       (typeIconRenderer, backgroundRenderer, preferedIconResolution))
};

}  // namespace Prototypes::Equipment
