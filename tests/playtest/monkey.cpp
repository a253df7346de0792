/*
 * Feeds the game random input from one seeded generator. Each round draws a kind and a duration,
 * acts through the driver, and then lets the game run for a moment.
 */
#include "tests/playtest/monkey.h"

#include <random>

#include "engine/core/application.h"
#include "engine/core/viewport.h"
#include "engine/ui/screen_queries.h"
#include "tests/playtest/driver.h"

namespace playtest {

using namespace engine;

void RunMonkey(Driver& _driver, int _actions, std::uint64_t _seed) {
  constexpr Key KEYS[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Escape, Key::Enter, Key::Space};

  std::mt19937_64 chance(_seed);
  const auto share = [&] { return static_cast<float>(chance() % 1000) / 1000; };
  const auto anywhere = [&] { return Vec2{share(), share()} * Viewport::GetSize(); };

  for (int action = 0; action < _actions && !Application::IsQuitRequested(); ++action) {
    const float kind = share();
    const float seconds = share();
    // The limits add up: 60% of the rounds aim at a button, 12% tap anywhere, 14% drag, 11% hold a
    // key and 3% minimise.
    if (kind < 0.6f) {
      const std::vector<ScreenItem> buttons = ScreenQueries::GetTappables();
      std::optional<Vec2> point;
      if (!buttons.empty()) point = ScreenQueries::FindTapPoint(*buttons[chance() % buttons.size()].object);
      // The fallback is drawn even if a point was found.
      _driver.Tap(point.value_or(anywhere()));
    } else if (kind < 0.72f) {
      _driver.Tap(anywhere());
    } else if (kind < 0.86f) {
      const Vec2 from = anywhere();
      // `from` has its own statement because the order in which arguments are evaluated is
      // unspecified.
      _driver.Drag(from, anywhere(), seconds);
    } else if (kind < 0.97f) {
      _driver.HoldKey(KEYS[chance() % std::size(KEYS)], seconds);
    } else {
      _driver.Minimise();
      _driver.RunFor(seconds * 5);
      _driver.Restore();
    }
    // Mostly too soon for an animation to have ended, which is where the faults are.
    _driver.RunFor(std::pow(share(), 3));
  }
}

}  // namespace playtest
