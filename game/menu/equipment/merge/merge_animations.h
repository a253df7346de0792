#pragma once

#include "game/framework/animation/tween_holder.h"
#include "game/framework/core/updatable_class_base.h"

namespace engine {
class Slider;
}

namespace Prototypes::Equipment {

// Flies a copy of a cell to its slot, and keeps all taps off the screen meanwhile.
class EquipmentToMergeSlotMover : public Tracked {
 public:
  EquipmentToMergeSlotMover(Ref<Object> _touchesBlockObject, Ref<Transform> _parent, float _animationTime)
      : animationTime(_animationTime), touchesBlockObject(_touchesBlockObject), parent(_parent) {}

  // An earlier flight lands first.
  void MoveAndResetPosition(const UiTransform& _objectToMove, const UiTransform& _target, Callback<> _onComplete);
  void CompleteFlight() { tweenAnimHolder.CompleteTween(); }
  bool IsMoving() const { return tweenAnimHolder.ContainsTween(); }

 private:
  float animationTime;
  TweenHolder tweenAnimHolder;
  Ref<Object> touchesBlockObject;
  Ref<Transform> parent;
};

// Moves a slider to its target at a steady speed. It ticks only on the way there, and knows no pause.
class MergeProcessSliderAnimator : public UpdatableClassBase {
 public:
  struct Settings : SettingsBase {
    Settings(Ref<engine::Slider> _slider, float _speed) : Slider(_slider), ValueChangeSpeed(_speed) {}

    Ref<engine::Slider> Slider;
    float ValueChangeSpeed;  // Units a second.
  };

  void Init(const SettingsBase& _settingsBase) override;
  void SetTarget(float _target);

  void Update() override;
  std::string GetDebugIdentifier() const override { return "Merge Process Slider Animator"; }

 private:
  float valueTarget = 0;
  Ref<Slider> slider;
  float valueChangeSpeed = 0;
};

}  // namespace Prototypes::Equipment
