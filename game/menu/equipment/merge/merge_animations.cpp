/*
 * Carries the motion of a merge: a tween flies a cloned cell to its slot, and a slider ticks
 * towards its target from SetTarget until Update finds that it has arrived.
 */
#include "game/menu/equipment/merge/merge_animations.h"

#include "engine/ui/controls/slider.h"

namespace Prototypes::Equipment {

void EquipmentToMergeSlotMover::MoveAndResetPosition(const UiTransform& _objectToMove, const UiTransform& _target,
                                                     Callback<> _onComplete) {
  // Must come before the block goes up, because the earlier flight's landing switches the same
  // block off.
  CompleteFlight();
  touchesBlockObject->SetActive(true);

  const Ref<Object> copy = CloneObject(_objectToMove.GetObject(), parent);
  copy->GetTransform().SetPosition(_objectToMove.GetPosition());
  const auto land = [this, copy, _onComplete] {
    copy->Destroy();
    touchesBlockObject->SetActive(false);
    _onComplete();
  };
  tweenAnimHolder.Replace(Tweens::Move(copy->GetTransform(), _target.GetPosition(), animationTime))
      .SetEase(Ease::InOutQuad)
      .SetOnComplete({this, land});
}

void MergeProcessSliderAnimator::Init(const SettingsBase& _settingsBase) {
  const auto* settings = ToTypeConverter::TryConvertToType<Settings>(_settingsBase);
  if (!settings) return;
  valueChangeSpeed = settings->ValueChangeSpeed;
  slider = settings->Slider;
  slider->SetValue(0);
}

void MergeProcessSliderAnimator::SetTarget(float _target) {
  if (std::exchange(valueTarget, _target) != _target) StartClassUpdate();
}

void MergeProcessSliderAnimator::Update() {
  const float gap = valueTarget - slider->GetValue();
  // At speed 2 and a frame of 0.1 seconds the step is 0.2, so a gap of 0.5 shrinks to 0.3, then to
  // 0.1, and the next frame sets the target exactly instead of overshooting.
  const float step = valueChangeSpeed * Time::Delta();
  if (std::abs(gap) > step) return slider->SetValue(slider->GetValue() + std::copysign(step, gap));
  slider->SetValue(valueTarget);
  StopClassUpdate();
}

}  // namespace Prototypes::Equipment
