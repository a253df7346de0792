#pragma once

#include "game/combat/ai/state_machine.h"
#include "game/framework/core/pauser.h"

namespace Prototypes::Duvodoved::Gameplay {

// The machine that every enemy runs on. It stands still during the game's pause and passes the pause on to its current
// state, so that no state is ever left paused.
class GameplayStateMachine : public StateMachine, public IPausable {
 public:
  // Builds the table and starts the machine.
  virtual void Init(const SettingsBase& _settings) = 0;
  void StopStateMachine();

  void SetPauseState(bool _pauseState) override;
  std::string GetPausableDebugIdentifier() const override { return GetName(); }

 protected:
  void ExitCurrentState() override;
  void SetCurrentState(State& _state) override;

  // Null when the state is of another class.
  template <class T>
  static T* TryConvertToState(State& _state) {
    return dynamic_cast<T*>(&_state);
  }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  bool isGamePaused = false;
  BOOST_DESCRIBE_CLASS(GameplayStateMachine, (StateMachine), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
