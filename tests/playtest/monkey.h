#pragma once

#include <cstdint>

namespace playtest {

class Driver;

// Does random things that a player could do, mostly taps on real buttons. Its chance is apart from the game's. It stops
// early if the game quits.
void RunMonkey(Driver& _driver, int _actions, std::uint64_t _seed);

}  // namespace playtest
