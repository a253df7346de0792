#pragma once

#include <vector>

#include "game/framework/foundation.h"

namespace engine {
class Image;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// An ability's levels as stars: filled for those it has, blinking for those that a choice would add, empty for the
// rest.
class StarController : public Component {
 public:
  // `_total` counts the level-up steps, so there is one star more.
  void SetStars(int _current, int _levelUpAmount, int _total);
  void Reset();

 private:
  Ref<Image> starActivePrefab;
  Ref<Image> starInactivePrefab;
  std::vector<Ref<Transform>> rows;
  Color dark{0.3f, 0.3f, 0.3f};
  std::vector<Ref<Object>> stars;
  BOOST_DESCRIBE_CLASS(StarController, (Component), (), (), (starActivePrefab, starInactivePrefab, rows, dark))
};

}  // namespace Prototypes::Duvodoved::Gameplay
