#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {
class Collider;
class Graphic;
}  // namespace engine

namespace sdk {

class InGameAdUnit;

// Reports taps to the InGameAdUnit on its own object or above it. A unit in the interface is tapped on this object's
// graphic, and one in the world on its collider.
class InGameAdUnitClickHandler : public engine::Component, public engine::ClickHandler {
 public:
  void OnPointerClick(const engine::PointerEvent&) override { OnClick(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnHandleClickStateChanged(InGameAdUnit& _sender, bool _handlesClicks);
  void OnClick();

  engine::Ref<InGameAdUnit> adUnit;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::Graphic> graphic;
  BOOST_DESCRIBE_CLASS(InGameAdUnitClickHandler, (engine::Component), (), (), ())
};

}  // namespace sdk
