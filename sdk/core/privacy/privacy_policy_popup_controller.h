#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace sdk {

class PressAnimation;

// Tells the no-connection popup when one of its objects is clicked, and when that object's animation has ended.
class PrivacyPolicyCallbacks : public engine::Component, public engine::ClickHandler {
 public:
  void OnPointerClick(const engine::PointerEvent&) override { action_callback(); }

  engine::Callback<> action_callback;
  engine::Callback<> anim_completed_callback;

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  engine::Ref<PressAnimation> anim;
  bool anim_prev_state = false;
  BOOST_DESCRIBE_CLASS(PrivacyPolicyCallbacks, (engine::Component), (), (), ())
};

// A popup that says that the privacy policy could not be reached, and offers to try again. It finds its parts by name,
// and goes away after either button or a click beside it.
class PrivacyPolicyPopupController : public engine::Component {
 private:
  void OnFirstFrame() override;

  // Empty, with an error logged, when there is no such object.
  static engine::Ref<PrivacyPolicyCallbacks> AddCallbacks(std::string_view _objectName);
  void WireButton(std::string_view _objectName, void (PrivacyPolicyPopupController::*_afterAnimation)());
  void TryAgain();
  void Close() { GetObject().Destroy(); }

  BOOST_DESCRIBE_CLASS(PrivacyPolicyPopupController, (engine::Component), (), (), ())
};

}  // namespace sdk
