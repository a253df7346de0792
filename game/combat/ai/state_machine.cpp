/*
 * Stores the transitions and walks them once per update: Tick asks TryGetTransition for a match
 * and SetState carries it out through two virtual steps, which subclasses can extend.
 */
#include "game/combat/ai/state_machine.h"

namespace Prototypes::Duvodoved::Gameplay {

void StateMachine::StartStateMachine(Ref<State> _firstState) {
  SetState(_firstState);
  isStarted = true;
}

void StateMachine::AddTransition(Ref<State> _from, Ref<State> _to, std::function<bool()> _condition) {
  transitions[_from].push_back({_to, std::move(_condition)});
}

void StateMachine::AddAnyTransition(Ref<State> _to, std::function<bool()> _condition) {
  anyTransitions.push_back({_to, std::move(_condition)});
}

void StateMachine::ExitCurrentState() {
  if (currentState) currentState->OnExit();
}

void StateMachine::SetCurrentState(State& _state) {
  // Recorded before OnEnter, so a state that stops its machine from there is the one that receives
  // OnExit.
  currentState = _state;
  const auto own = transitions.find(currentState);
  currentTransitions = own != transitions.end() ? &own->second : &emptyTransitions;
  _state.OnEnter();
}

void StateMachine::OnUpdate() {
  if (isStarted) Tick();
}

void StateMachine::SetState(Ref<State> _state) {
  // A transition into the current state does nothing, so it neither exits nor enters again.
  if (!_state || _state == currentState) return;
  ExitCurrentState();
  SetCurrentState(*_state);
}

const StateMachine::Transition* StateMachine::TryGetTransition() const {
  for (const Transitions* list : {&anyTransitions, currentTransitions}) {
    for (const Transition& transition : *list) {
      // A target that refuses entry, for example during its cooldown, does not end the search; the
      // next transition is tried.
      if (transition.Condition() && transition.To && transition.To->CanEnter()) return &transition;
    }
  }
  return nullptr;
}

void StateMachine::Tick() {
  if (const Transition* found = TryGetTransition()) SetState(found->To);
}

}  // namespace Prototypes::Duvodoved::Gameplay
