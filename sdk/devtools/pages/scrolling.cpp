/*
 * Turns a normalized scroll position into a distance, so that one threshold serves lists of any
 * length.
 */
#include "sdk/devtools/pages/scrolling.h"

#include "engine/ui/controls/scroll_view.h"

namespace sdk {

bool IsFollowingTheEnd(const engine::ScrollView& _view, const engine::UiTransform& _list) {
  constexpr float FOLLOW_DISTANCE = 40;
  // At y = 0.02 a list 1000 high gives 20 and is followed; one 5000 high gives 100 and is not.
  return _view.IsRunning() && _view.GetNormalizedPosition().y * _list.GetSize().y <= FOLLOW_DISTANCE;
}

}  // namespace sdk
