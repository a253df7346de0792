/*
 * Runs one routine over the given houses in order: bring a house into view, let its villager
 * appear, pause, go on to the next. The scroll view is disabled first, and at the end the
 * controller decides whether it is enabled again. If the view is gone after a wait, the routine
 * stops and the completion callback is not called.
 */
#include "game/meta/kingdom/presentation/kingdom_show_new_villagers_animation.h"

#include "engine/ui/controls/scroll_view.h"
#include "game/framework/time/wait_and_do.h"
#include "game/framework/ui/sizing/ui_utility.h"
#include "game/meta/kingdom/houses/kingdom_house.h"
#include "game/meta/kingdom/kingdom_controller.h"

namespace Prototypes::Kingdom {
namespace {

constexpr float SCROLLS_PER_SECOND = 5;
constexpr float PAUSE_BETWEEN_HOUSES = 0.3f;

// These two run on a component that outlives the menu, so they look for the view after every wait.

Routine ScrollTo(Ref<ScrollView> _view, Ref<Transform> _child) {
  const Vec2 start = _view->GetContent().GetAnchoredPosition();
  // Jumps there at once, just to read the end position. The loop's first step moves the content
  // back near the start before any wait.
  UIUtility::ScrollToScrollRectChildWithinEnds(*_view, *_child);
  const Vec2 target(start.x, _view->GetContent().GetAnchoredPosition().y);

  for (float elapsed = 0; elapsed < 1 && _view;) {
    // A share of the way, not seconds: at 60 frames per second each step adds about 0.083, so a
    // scroll takes about 0.2 s. Smoothstep clamps the last overshoot.
    elapsed += Time::Delta() * SCROLLS_PER_SECOND;
    _view->GetContent().SetAnchoredPosition(Lerp(start, target, glm::smoothstep(0.0f, 1.0f, elapsed)));
    co_await Wait::EndOfFrame();
  }
}

Routine Show(Ref<ScrollView> _view, std::vector<Ref<KingdomHouse>> _houses, Callback<> _onComplete) {
  _view->SetEnabled(false);
  for (const Ref<KingdomHouse>& house : _houses) {
    if (_houses.size() == 1) {
      UIUtility::ScrollToScrollRectChildWithinEnds(*_view, house->GetHousePosition());
    } else {
      co_await ScrollTo(_view, house->GetHousePosition());
      if (!_view) co_return;
    }
    house->UnlockVillager();
    if (house == _houses.back()) break;
    co_await Wait::Seconds(PAUSE_BETWEEN_HOUSES);
    if (!_view) co_return;
  }
  // An empty list comes straight here. What the callback changes is already in the controller's
  // answer below.
  _onComplete();
  _view->SetEnabled(KingdomController::Instance()->IsScrollingAllowed());
}

}  // namespace

void KingdomShowNewVillagersAnimation::PlayAnimation(std::vector<Ref<KingdomHouse>> _houses,
                                                     Callback<> _onComplete) const {
  WaitAndDo::Instance().StartRoutine(Show(scrollRect, std::move(_houses), std::move(_onComplete)));
}

}  // namespace Prototypes::Kingdom
