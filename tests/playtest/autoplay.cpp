/*
 * Plays the game in a loop of decisions, each followed by a fixed number of frames. While the hero
 * is free, the Pilot chooses a direction and the Thumb turns it into pointer input for the
 * joystick. While the game is paused or no run exists, the thumb is lifted and the loop taps its
 * way on instead: an ability card first, then a known button, then an empty spot. Taps are spaced
 * by a shared next-tap time, which free play keeps pushing forward.
 */
#include "tests/playtest/autoplay.h"

#include "engine/core/viewport.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen_queries.h"
#include "game/combat/abilities/gameplay_abilities_controller.h"
#include "game/framework/core/pauser.h"
#include "game/framework/input/input_manager.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/ui/level_up/ability_selection_button.h"
#include "tests/playtest/driver.h"
#include "tests/playtest/pilot.h"

namespace playtest {
namespace {

using namespace engine;
using namespace Prototypes::Duvodoved::Gameplay;
using enum PointerInput::Action;

const int FRAMES_PER_DECISION = RoundToInt(Pilot::SECONDS_PER_DECISION / Driver::FRAME_SECONDS);
constexpr double SECONDS_BETWEEN_TAPS = 0.4;

// A thumb on the joystick.
class Thumb {
 public:
  Thumb() = default;
  Thumb(const Thumb&) = delete;
  // Leaving Autoplay by any return ends the touch, so no finger stays on the stick. Copying is
  // ruled out because a copy would end the same touch again.
  ~Thumb() { Lift(); }

  void Push(Vec2 _direction) {
    // The game lets go of the stick by itself before a popup.
    if (!GameplayManager::GetInputManager()->TouchesExist() || _direction == Vec2(0)) Lift();
    if (_direction == Vec2(0)) return;
    // Down goes out only for a new touch. Later pushes just move it, always measured from the rest
    // point, so directions do not add up.
    if (!std::exchange(isDown, true)) Input::Push(PointerInput{Down, GetRest()});
    Input::Push(PointerInput{Move, GetRest() + _direction * 150.0f});
  }

  void Lift() {
    if (std::exchange(isDown, false)) Input::Push(PointerInput{Cancel, GetRest()});
  }

 private:
  // Worked out anew on each call because the window may change size.
  static Vec2 GetRest() { return {Viewport::GetSize().x / 2, 400}; }

  bool isDown = false;
};

// New weapons first, then stronger ones, then the rest.
int Rate(const AbilityData& _ability) {
  const GameplayAbilitiesController& abilities = *GameplayManager::GetAbilitiesController();
  if (!abilities.IsAbilityOfType(AbilityType::Weapon, _ability)) return 1;
  return abilities.GetActivationsAmount(_ability) == 0 ? 3 : 2;
}

std::optional<Vec2> FindBestAbility() {
  std::optional<Vec2> best;
  // Zero is below the lowest rating, so the first card with data is taken. Equal ratings do not
  // replace it: of cards rated 2, 3 and 3, the second wins.
  int bestRating = 0;
  for (const ScreenItem& item : ScreenQueries::GetTappables()) {
    const Ref<AbilitySelectionButton> card = item.object->GetComponentInParents<AbilitySelectionButton>();
    if (!card || !card->GetAbilityData() || Rate(*card->GetAbilityData()) <= bestRating) continue;
    bestRating = Rate(*card->GetAbilityData());
    best = ScreenQueries::FindTapPoint(*item.object);
  }
  return best;
}

std::optional<Vec2> FindWayOn(const Driver& _driver) {
  if (const std::optional<Vec2> card = FindBestAbility()) return card;
  for (const char* caption : {"Agree", "No thanks", "Continue", "Keep watching"}) {
    if (const std::optional<Vec2> button = _driver.FindTapPoint(caption)) return button;
  }
  // Slides, dialogs and announcements take a tap anywhere; low down is clear of every button.
  if (_driver.IsShown("Tap to continue")) return Vec2(Viewport::GetSize().x / 2, 60);
  return std::nullopt;
}

// The order matters: the pauser is asked only once a gameplay manager exists.
bool IsHeroFree() { return GameplayManager::Instance() && !Prototypes::Pauser::Instance().IsGamePaused(); }

}  // namespace

bool Autoplay(Driver& _driver, double _maxSeconds, const std::function<bool()>& _isDone, Footwork _footwork) {
  Pilot pilot;
  Thumb thumb;
  double nextTapTime = 0;
  // The step sits in the loop header, so a pass that ends in continue still runs its frames.
  for (const double end = Time::Real() + _maxSeconds; Time::Real() < end; _driver.Step(FRAMES_PER_DECISION)) {
    if (_isDone && _isDone()) return true;
    if (IsHeroFree()) {
      if (_footwork == Footwork::Steer) thumb.Push(pilot.ChooseDirection());
      // A popup that opens now gets its first tap no sooner than 0.4 seconds after this moment.
      nextTapTime = Time::Real() + SECONDS_BETWEEN_TAPS;
      continue;
    }
    thumb.Lift();
    if (Time::Real() < nextTapTime || Scenes::GetActiveName() == "DuvodovedMainMenu") continue;
    if (const std::optional<Vec2> point = FindWayOn(_driver)) _driver.Tap(*point);
    nextTapTime = Time::Real() + SECONDS_BETWEEN_TAPS;
  }
  // The last step may have fulfilled the condition after the loop's final check.
  return _isDone && _isDone();
}

}  // namespace playtest
