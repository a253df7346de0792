/*
 * Maps a number to anchor positions, and a pointer position back to a number. A press or drag ends
 * in SetValue, which leaves limits, rounding and the moving parts to SetValueWithoutNotify, and
 * raises the event only if the stored value changed.
 */
#include "engine/ui/controls/slider.h"

namespace engine {
namespace {

void SetAnchorsAlong(UiTransform& _ui, int _axis, float _min, float _max) {
  Vec2 min = _ui.GetAnchorMin();
  Vec2 max = _ui.GetAnchorMax();
  min[_axis] = _min;
  max[_axis] = _max;
  _ui.SetAnchors(min, max);
}

}  // namespace

void Slider::SetValue(float _value) {
  const float before = value;
  SetValueWithoutNotify(_value);
  if (value != before) OnValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float _value) {
  // A share of a total of nothing shows as empty.
  if (std::isnan(_value)) _value = minValue;
  value = std::max(minValue, std::min(wholeNumbers ? std::nearbyint(_value) : _value, maxValue));

  const float share = GetNormalizedValue();
  if (fill) SetAnchorsAlong(*fill, GetAxis(), 0, share);
  if (handle) SetAnchorsAlong(*handle, GetAxis(), share, share);
}

void Slider::OnDrag(const PointerEvent& _event) {
  if (!IsOperable()) return;
  const Ref<UiTransform> moving = handle ? handle : fill;
  const UiTransform& track = moving ? UiOf(*moving->GetParent()) : GetUi();
  const int axis = GetAxis();
  const float along = track.ToLocal(Vec3(_event.position, 0))[axis];
  // On a range of 0 to 10, a pointer 30% along the track gives 3, whatever the track's size on the
  // screen.
  SetValue(Lerp(minValue, maxValue, InverseLerp(track.GetRect().min[axis], track.GetRect().Max()[axis], along)));
}

}  // namespace engine
