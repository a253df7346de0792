/*
 * Plays a developer's way into the console through taps and typed lines: enough taps on the hidden
 * area, then the code, then the button for the tabs. The settings hold the code's digest, while
 * OpenConsole types the code itself.
 */
#include "tests/support/console_test.h"

#include "sdk/devtools/console/debug_console.h"

const std::string ConsoleTest::CONSOLE_SETTINGS =
    "sdk:\n  console:\n    KEY: " + sdk::DebugConsole::computeHash(CODE) + "\n";

void ConsoleTest::TapHiddenArea(int _times) {
  for (int i = 0; i < _times; ++i) Tap(TAP_AREA);
}

void ConsoleTest::EnterLine(const std::string& _line) {
  Tap("InputLine");
  Type(_line);
  HoldKey(engine::Key::Enter);
}

void ConsoleTest::OpenConsole() {
  if (!IsLaunched()) Launch();
  TapHiddenArea(sdk::DebugConsole::CLICK_THRESHOLD);
  EnterLine(CODE);
  Tap("ShowTabs");
}

void ConsoleTest::ShowTab(const std::string& _name) {
  Tap("Button-" + _name);
  Step();
}
