#pragma once

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// Shows the hero's portrait on its object's sprite renderer, or else on its image.
class SetMainCharacterImage : public Component {
  void OnFirstFrame() override;
  BOOST_DESCRIBE_CLASS(SetMainCharacterImage, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
