#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/ui_transform.h"

namespace engine {
class Button;
}

namespace standins {

// A small placeholder ad, a panel or a banner, that lies over the game while its frames run on. It stays across scenes
// until it is destroyed.
class AdStrip : public engine::Component {
 public:
  // From the template of that name. The callback comes on a later frame than the tap.
  static AdStrip& Open(const std::string& _name, engine::Callback<> _onClicked);

  engine::UiTransform& GetFrame() const;

 private:
  engine::Ref<engine::Button> button;
  BOOST_DESCRIBE_CLASS(AdStrip, (engine::Component), (), (), (button))
};

}  // namespace standins
