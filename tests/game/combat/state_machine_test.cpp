/*
 * Checks the order in which a state machine enters, leaves, pauses and continues its states. Each
 * state writes what happens to it into one string shared through the fixture, and a test compares
 * that string after each frame.
 */
#include "game/combat/ai/gameplay_state_machine.h"
#include "tests/support/engine_test.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

struct LoudState : State {
  bool CanEnter() const override { return isOpen; }
  bool IsStateWorking() const override { return true; }
  void Continue() override { *heard += "continue" + GetName() + " "; }
  void Pause() override { *heard += "pause" + GetName() + " "; }
  void OnEnter() override { *heard += "enter" + GetName() + " "; }
  void OnExit() override { *heard += "exit" + GetName() + " "; }

  std::string* heard = nullptr;
  bool isOpen = true;
};

struct BareMachine : GameplayStateMachine {
  void Init(const SettingsBase& /*_settings*/) override {}
};

class StateMachineTest : public EngineTest {
 protected:
  LoudState& AddState(const char* _name) {
    LoudState& state = Object::Create(_name).AddComponent<LoudState>();
    state.heard = &heard;
    return state;
  }
  // Empties the string as it returns it, so each comparison covers one frame and whatever was
  // called just before it.
  std::string HearStep() {
    Step();
    return std::exchange(heard, "");
  }
  static bool Always() { return true; }

  // Declared before the states, because AddState hands them its address while the fixture is being
  // built.
  std::string heard;
  BareMachine& machine = Object::Create("Machine").AddComponent<BareMachine>();
  LoudState &a = AddState("A"), &b = AddState("B"), &c = AddState("C");
};

TEST_F(StateMachineTest, TakesOneTransitionAFrameByPriorityAndPassesOverAClosedState) {
  bool isHeld = true;
  machine.AddTransition(a, b, Always);
  machine.AddTransition(a, c, Always);
  machine.AddTransition(c, a, Always);
  machine.AddAnyTransition(a, [&] { return isHeld; });
  EXPECT_EQ(HearStep(), "");
  machine.StartStateMachine(a);
  // While held, the transition from any state wins over those of A itself and does not enter A
  // again.
  EXPECT_EQ(HearStep(), "enterA ");

  isHeld = b.isOpen = false;
  // B comes first but is closed, so C is taken. C could go straight back to A, but that waits for
  // the next frame.
  EXPECT_EQ(HearStep(), "exitA enterC ");
  b.isOpen = true;
  EXPECT_EQ(HearStep(), "exitC enterA ");
  EXPECT_EQ(HearStep(), "exitA enterB ");
}

TEST_F(StateMachineTest, NoStateIsLeftPaused) {
  machine.AddTransition(a, b, Always);
  Pauser::Instance().PauseRequest(true);
  machine.StartStateMachine(a);
  EXPECT_EQ(HearStep(), "enterA pauseA ");
  machine.StopStateMachine();
  Pauser::Instance().PauseRequest(false);
  // The machine is stopped while the pause still holds, and A is nevertheless continued before it
  // is left.
  EXPECT_EQ(HearStep(), "continueA exitA ");
}

}  // namespace

}  // namespace Prototypes::Duvodoved::Gameplay
