/*
 * Runs the no-connection popup: on its first frame it finds its objects by name, gives each a
 * callbacks component and points the callbacks at itself. A click on a button plays its sound and
 * press animation, and the button's real action waits until the callbacks component sees that
 * animation stop. Either action ends by destroying the popup's object.
 */
#include "sdk/core/privacy/privacy_policy_popup_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "sdk/core/privacy/privacy_policy_controller.h"
#include "sdk/core/ui/press_animation.h"

namespace sdk {

// An object without a PressAnimation leaves this empty, and OnUpdate then never reports an end.
void PrivacyPolicyCallbacks::OnFirstFrame() { anim = GetComponent<PressAnimation>(); }

void PrivacyPolicyCallbacks::OnUpdate() {
  const bool isPlaying = anim && anim->IsPlaying();
  // The exchange stores this frame's state and returns the last one. Playing then stopped calls
  // back once; stopped then stopped does not.
  if (std::exchange(anim_prev_state, isPlaying) && !isPlaying) anim_completed_callback();
}

void PrivacyPolicyPopupController::OnFirstFrame() {
  GetObject().KeepAcrossScenes();
  if (const auto background = AddCallbacks("PrivacyPolicyPopupBackground"))
    background->action_callback = {this, &PrivacyPolicyPopupController::Close};
  // The panel only keeps its clicks from reaching the background.
  AddCallbacks("PrivacyPolicyPopupMain");
  WireButton("PrivacyPolicyPopupBtnClose", &PrivacyPolicyPopupController::Close);
  WireButton("PrivacyPolicyPopupBtnTryAgain", &PrivacyPolicyPopupController::TryAgain);
}

engine::Ref<PrivacyPolicyCallbacks> PrivacyPolicyPopupController::AddCallbacks(std::string_view _objectName) {
  if (const auto object = engine::Object::Find(_objectName)) return object->AddComponent<PrivacyPolicyCallbacks>();
  engine::Log::Error(fmt::format("The privacy policy popup has no object named {}.", _objectName));
  return nullptr;
}

void PrivacyPolicyPopupController::WireButton(std::string_view _objectName,
                                              void (PrivacyPolicyPopupController::*_afterAnimation)()) {
  const engine::Ref<PrivacyPolicyCallbacks> button = AddCallbacks(_objectName);
  if (!button) return;
  button->anim_completed_callback = {this, _afterAnimation};
  button->action_callback = {this, [button] {
                               if (const auto sound = button->GetComponent<engine::AudioSource>()) sound->Play();
                               const auto animation = button->GetComponent<PressAnimation>();
                               // Without an animation there is no end to wait for, so the button's
                               // action runs at once.
                               animation ? animation->Play() : button->anim_completed_callback();
                             }};
}

void PrivacyPolicyPopupController::TryAgain() {
  PrivacyPolicyController::Show();
  Close();
}

}  // namespace sdk
