#pragma once

#include "tests/support/game_test.h"

// The game with a code for its developer console, and a developer's ways of using it.
class ConsoleTest : public GameTest {
 protected:
  static constexpr char CODE[] = "open lantern";
  static inline const engine::Vec2 TAP_AREA{540, 1860};
  // The digest of the code, as a settings file that further lines of `sdk.console` may follow.
  static const std::string CONSOLE_SETTINGS;

  ConsoleTest() { WriteSettings(CONSOLE_SETTINGS); }

  void TapHiddenArea(int _times);
  // Types a line into the console's input line and confirms it.
  void EnterLine(const std::string& _line);
  // Launches the game if need be, unlocks the console and shows its tab bar.
  void OpenConsole();
  void ShowTab(const std::string& _name);
};
