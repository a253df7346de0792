#pragma once

#include <memory>

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

BOOST_DEFINE_ENUM_CLASS(BorderType, Rectangle)

// The shape of an arena and the piece that it is built from. A fight takes a copy and says where the arena goes.
class BorderSettings : public DataAsset {
 public:
  virtual BorderType GetBorderType() const = 0;
  Ref<Object> GetBorderPrefab() const { return borderPrefab; }

  // Without the parent and the centre.
  std::shared_ptr<BorderSettings> GetCopy() const {
    std::shared_ptr<BorderSettings> copy = CreateSettingsInstance();
    copy->BorderParent = nullptr;
    copy->BorderCenter = Vec3(0);
    return copy;
  }

  Ref<Transform> BorderParent;
  Vec3 BorderCenter{0};

 protected:
  virtual std::shared_ptr<BorderSettings> CreateSettingsInstance() const = 0;

 private:
  Ref<Object> borderPrefab;
  BOOST_DESCRIBE_CLASS(BorderSettings, (DataAsset), (), (), (borderPrefab))
};

// A rectangle whose pieces stand at most one border unit apart. Widths are along x and heights along z.
class RectangleBorderSettings : public BorderSettings {
 public:
  BorderType GetBorderType() const override { return BorderType::Rectangle; }
  float GetRectangleWidth() const { return rectangleWidth; }
  float GetRectangleHeight() const { return rectangleHeight; }
  float GetBorderWidth() const { return borderWidth; }
  float GetBorderHeight() const { return borderHeight; }

 private:
  std::shared_ptr<BorderSettings> CreateSettingsInstance() const override {
    return std::make_shared<RectangleBorderSettings>(*this);
  }

  float rectangleWidth = 0;
  float rectangleHeight = 0;
  float borderWidth = 0;
  float borderHeight = 0;
  BOOST_DESCRIBE_CLASS(RectangleBorderSettings, (BorderSettings), (), (),
                       (rectangleWidth, rectangleHeight, borderWidth, borderHeight))
};

}  // namespace Prototypes::Duvodoved::Gameplay
