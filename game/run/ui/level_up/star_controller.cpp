/*
 * Turns an ability's level into star images, cloned afresh on each call into the configured rows,
 * with nothing shown when no rows are set.
 */
#include "game/run/ui/level_up/star_controller.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

constexpr float BLINK_TIME = 0.25f;

}  // namespace

void StarController::SetStars(int _current, int _levelUpAmount, int _total) {
  Reset();
  const int rowCount = static_cast<int>(rows.size());
  if (rowCount == 0) return;
  for (int i = 0; i <= _total; ++i) {
    // With _current 2, _levelUpAmount 1 and _total 4, stars 0 and 1 are steady, star 2 blinks and
    // stars 3 and 4 are inactive.
    const bool isFilled = i < _current + _levelUpAmount;
    Image& star = Clone(isFilled ? starActivePrefab : starInactivePrefab, rows[std::min(i / rowCount, rowCount - 1)]);
    if (isFilled && i >= _current) {
      Tweens::Value(&star, star.GetColor(), dark, BLINK_TIME, [&star](Color _color) {
        star.SetColor(_color);
      }).SetPingPong();
    }
    stars.push_back(star.GetObject());
  }
}

void StarController::Reset() {
  for (const Ref<Object>& star : std::exchange(stars, {})) {
    if (star) star->Destroy();
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
