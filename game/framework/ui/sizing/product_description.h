#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "game/framework/foundation.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Prototypes {

// What one product line shows. The icon is fitted into the preferred box, keeping its shape.
struct ProductDescriptionData {
  Sprite Icon;
  std::string Description;
  Vec2 IconPreferedResolution;
  BOOST_DESCRIBE_CLASS(ProductDescriptionData, (), (Icon, Description, IconPreferedResolution), (), ())
};

// One line about a product: an icon, hidden when there is none, and a label as wide as its text.
class ProductDescription : public Component {
 public:
  void SetProductDescription(const ProductDescriptionData& _productDescriptionData);
  void SetIcon(Sprite _image, Vec2 _preferedResolution);

  Image& GetIcon() const { return *icon; }
  Label& GetDescription() const { return *description; }

 private:
  Ref<Image> icon;
  Ref<Label> description;
  BOOST_DESCRIBE_CLASS(ProductDescription, (Component), (), (), (icon, description))
};

}  // namespace Prototypes
