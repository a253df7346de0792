#pragma once

#include "game/framework/foundation.h"

namespace Prototypes {

class FloatingJoystick;

// Where the player wants to go: by the joystick while it is pushed, otherwise by the keys.
class InputManager : public Component {
 public:
  Vec2 GetInput() const;

  bool TouchesExist() const;
  bool KeyboardInputExists() const { return m_keyboardInput != Vec2(0); }
  bool ContainsMovementInput() const { return TouchesExist() || KeyboardInputExists(); }

  void RemoveTouchFromJoystick();
  void DisableJoystick();

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  Ref<FloatingJoystick> m_joystick;
  Vec2 m_keyboardInput;
  BOOST_DESCRIBE_CLASS(InputManager, (Component), (), (), (m_joystick))
};

}  // namespace Prototypes
