#pragma once

#include "engine/ui/controls/button.h"

namespace engine {

// A button that each click turns on or off. Its mark is active while it is on.
class Toggle : public Button {
 public:
  Event<bool> OnValueChanged;

  bool IsOn() const { return isOn; }
  void SetOn(bool _on);
  void SetOnWithoutNotify(bool _on);

 protected:
  void OnCreate() override { SetOnWithoutNotify(isOn); }

 private:
  void OnClicked() override { SetOn(!isOn); }

  bool isOn = false;
  Ref<Object> mark;
  BOOST_DESCRIBE_CLASS(Toggle, (Button), (), (), (isOn, mark))
};

}  // namespace engine
