#pragma once

#include "game/framework/core/settings_base.h"

namespace Prototypes::Duvodoved::Gameplay {

// Base of the records through which a machine hands its states what they need at run time.
struct StateSettingsBase {
  virtual ~StateSettingsBase() = default;
};

// One state of a StateMachine, as a component on the same actor. The machine only calls the operations below; work that
// takes frames goes into the state's own hooks, timers and tweens.
class State : public Component {
 public:
  virtual void SetSettings(const StateSettingsBase& /*_settings*/) {}
  // Asked whenever the condition of a transition into this state holds.
  virtual bool CanEnter() const { return true; }
  // For the conditions of the transitions out of this state.
  virtual bool IsStateWorking() const = 0;
  virtual void Continue() {}
  virtual void Pause() {}
  // It may switch off its own object or stop its own machine.
  virtual void OnEnter() {}
  virtual void OnExit() {}

 private:
  BOOST_DESCRIBE_CLASS(State, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
