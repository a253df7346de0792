#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/pointer.h"
#include "game/framework/foundation.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Prototypes {

// What one item shows. A screen derives its own kind to carry more.
struct CarouselItemSettings {
  virtual ~CarouselItemSettings() = default;

  Sprite Icon;
  std::string Text;
};

// One item of a carousel: a picture at its native size, and a caption.
class CarouselItemSelectionButton : public Component, public ClickHandler {
 public:
  static constexpr float MIN_ALPHA = 0.7f;

  virtual void Init(int _id, std::shared_ptr<const CarouselItemSettings> _settings);
  // From 0, far from the middle, to 1 on it.
  virtual void SetProximity(float _newAlpha);
  virtual void Select() {}
  virtual void Deselect() {}

  int GetId() const { return m_id; }
  const std::shared_ptr<const CarouselItemSettings>& GetSettings() const { return m_settings; }
  Vec2 GetPos() const { return UiOf(*this).GetAnchoredPosition(); }

  void OnPointerClick(const PointerEvent&) override { OnSelected.Raise(*this); }

  Event<CarouselItemSelectionButton&> OnSelected;

 protected:
  Ref<Image> icon;
  Ref<Label> text;
  std::shared_ptr<const CarouselItemSettings> m_settings;

 private:
  int m_id = 0;
  BOOST_DESCRIBE_CLASS(CarouselItemSelectionButton, (Component), (), (icon, text), ())
};

}  // namespace Prototypes
