#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "game/combat/ai/state.h"

namespace Prototypes::Duvodoved::Gameplay {

// A table of guarded transitions between State components. Once started it takes at most one a frame: the first whose
// condition holds and whose target can be entered, trying those from any state before the current state's own.
class StateMachine : public Component {
 public:
  struct Transition {
    Ref<State> To;
    std::function<bool()> Condition;
  };

  // Enters the state before it returns.
  void StartStateMachine(Ref<State> _firstState);
  void AddTransition(Ref<State> _from, Ref<State> _to, std::function<bool()> _condition);
  void AddAnyTransition(Ref<State> _to, std::function<bool()> _condition);

  Ref<State> GetCurrentState() const { return currentState; }

 protected:
  virtual void ExitCurrentState();
  virtual void SetCurrentState(State& _state);
  void OnUpdate() override;

 private:
  using Transitions = std::vector<Transition>;

  void SetState(Ref<State> _state);
  const Transition* TryGetTransition() const;
  void Tick();

  static inline const Transitions emptyTransitions;

  Ref<State> currentState;
  std::unordered_map<Ref<State>, Transitions> transitions;
  const Transitions* currentTransitions = &emptyTransitions;  // The map never moves its values.
  Transitions anyTransitions;
  bool isStarted = false;
  BOOST_DESCRIBE_CLASS(StateMachine, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
