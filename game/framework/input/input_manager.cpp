/*
 * Reads the key axes on each update and prefers the joystick whenever its direction is not zero.
 * The joystick must be assigned.
 */
#include "game/framework/input/input_manager.h"

#include "engine/input/input.h"
#include "game/framework/input/joystick.h"

namespace Prototypes {

Vec2 InputManager::GetInput() const { return TouchesExist() ? m_joystick->GetDirection() : m_keyboardInput; }

bool InputManager::TouchesExist() const { return m_joystick->Exists(); }

void InputManager::RemoveTouchFromJoystick() { m_joystick->ForceRemoveTouch(); }

void InputManager::DisableJoystick() { m_joystick->SetEnabled(false); }

// Readies the joystick now, since its own first frame may come later.
void InputManager::OnFirstFrame() { m_joystick->Initialize(); }

void InputManager::OnUpdate() { m_keyboardInput = Input::GetKeyAxes(); }

}  // namespace Prototypes
