#pragma once

#include <boost/describe.hpp>

namespace engine {

// The keys that the game listens to, by their place on the keyboard. Typed characters arrive as text instead.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(Key, None, Up, Down, Left, Right, W, A, S, D, C, V,
                        Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
                        Equals, Minus, LeftBracket, RightBracket,
                        Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Control)
// clang-format on

// The key of the main row for `_digit`; None outside 0 to 9.
inline Key DigitKey(int _digit) {
  return _digit < 0 || _digit > 9 ? Key::None : static_cast<Key>(static_cast<int>(Key::Digit0) + _digit);
}

}  // namespace engine
