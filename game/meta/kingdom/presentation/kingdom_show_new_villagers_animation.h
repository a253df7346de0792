#pragma once

#include <vector>

#include "game/framework/foundation.h"

namespace engine {
class ScrollView;
}

namespace Prototypes::Kingdom {

class KingdomHouse;

// Takes the view to each house whose villager has just arrived, and lets the villager appear. The player cannot scroll
// meanwhile. The show goes on while the tab is closed, and ends quietly when the scene does.
class KingdomShowNewVillagersAnimation {
 public:
  explicit KingdomShowNewVillagersAnimation(Ref<ScrollView> _scrollRect) : scrollRect(_scrollRect) {}

  void PlayAnimation(std::vector<Ref<KingdomHouse>> _houses, Callback<> _onComplete) const;

 private:
  Ref<ScrollView> scrollRect;
};

}  // namespace Prototypes::Kingdom
