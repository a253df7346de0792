#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/pointer.h"

namespace engine {

// Shows a number as a bar, from the left or from the bottom, and lets the player drag it if it is interactable. The
// fill and the handle, both optional, travel over their parents' rectangles.
class Slider : public Control, public PressHandler, public DragHandler {
 public:
  Event<float> OnValueChanged;

  float GetValue() const { return value; }
  // Clamped into the range.
  void SetValue(float _value);
  void SetValueWithoutNotify(float _value);
  float GetNormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

  Ref<UiTransform> GetFill() const { return fill; }

  void OnPointerDown(const PointerEvent& _event) override { OnDrag(_event); }
  void OnPointerUp(const PointerEvent&) override {}
  bool WantsDrag(const PointerEvent&) const override { return IsOperable(); }
  void OnDrag(const PointerEvent& _event) override;

 protected:
  void OnCreate() override { SetValueWithoutNotify(value); }

 private:
  int GetAxis() const { return vertical ? 1 : 0; }

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool vertical = false;
  Ref<UiTransform> fill;
  Ref<UiTransform> handle;
  BOOST_DESCRIBE_CLASS(Slider, (Control), (), (), (value, minValue, maxValue, wholeNumbers, vertical, fill, handle))
};

}  // namespace engine
