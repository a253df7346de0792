#pragma once

#include "engine/scene/ui_transform.h"
#include "sdk/core/ui/wired_event.h"

// Small components that the SDK offers to the scenes of any of the publisher's games.
namespace sdk {

// Raises an event each time that it is enabled, and another each time that it is disabled.
class EventTrigger : public engine::Component {
 public:
  WiredEvent EnabledEvent;
  WiredEvent DisabledEvent;

 private:
  void OnEnable() override { EnabledEvent.Invoke(); }
  void OnDisable() override { DisabledEvent.Invoke(); }

  BOOST_DESCRIBE_CLASS(EventTrigger, (engine::Component), (EnabledEvent, DisabledEvent), (), ())
};

BOOST_DEFINE_ENUM_CLASS(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation)

// Names the part of a canvas that is to stay clear of a screen's notches. This build has nothing to do about them.
class CanvasHelper : public engine::Component {
 public:
  engine::Ref<engine::UiTransform> safeAreaRect;
  ScreenOrientation orientation = ScreenOrientation::Portrait;

  BOOST_DESCRIBE_CLASS(CanvasHelper, (engine::Component), (safeAreaRect, orientation), (), ())
};

// Marks the first scene of a game that has no intro of its own.
class IntroSceneController : public engine::Component {
  BOOST_DESCRIBE_CLASS(IntroSceneController, (engine::Component), (), (), ())
};

}  // namespace sdk
