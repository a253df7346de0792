#pragma once

#include <functional>

namespace playtest {

class Driver;

enum class Footwork { Steer, StandStill };

// Plays as a fair player would, through the joystick and taps: steers, dodges, follows the goal, picks abilities, turns
// down revivals, and taps through slides, dialogs and results. In the menu it does nothing. Returns whether `_isDone`
// came true in time.
bool Autoplay(Driver& _driver, double _maxSeconds, const std::function<bool()>& _isDone = {},
              Footwork _footwork = Footwork::Steer);

}  // namespace playtest
