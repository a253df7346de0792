/*
 * Ties a surface in the scene to the list in AdServices: enabling it registers it and asks for an
 * ad, and disabling it takes it off the list and forgets its service. SetShowing moves the state
 * from Enabled to ShowingAd, and in that state Show asks for nothing more. Taps come in through
 * Interact and go out as an event.
 */
#include "sdk/core/ads/in_game_ad_unit.h"

#include "engine/render/drawable.h"
#include "engine/ui/graphic.h"
#include "sdk/core/ads/ad_services.h"

namespace sdk {

void InGameAdUnit::OnCreate() {
  if (deactivatePlaceholderRendererOnAwake) DeactivatePlaceholderRenderer();
}

void InGameAdUnit::OnEnable() {
  AdServices::AddInGameAdUnit(*this);
  // Must precede Show, because SetShowing ignores a unit that is not Enabled.
  state = State::Enabled;
  Show();
}

void InGameAdUnit::OnDisable() {
  AdServices::RemoveInGameAdUnit(*this);
  Reset();
}

bool InGameAdUnit::Show() {
  return state != State::ShowingAd && AdServices::ShowAd(AdLocation::KEYWORD_IN_GAME, {}, {.in_game_ad_unit = this});
}

void InGameAdUnit::SetShowing(AdService& _service) {
  if (state != State::Enabled) return;
  activeService = &_service;
  state = State::ShowingAd;
}

void InGameAdUnit::Reset() {
  activeService = nullptr;
  state = State::Disabled;
}

void InGameAdUnit::Interact() {
  if (InteractableUnit) InteractEvent.Raise(*this);
}

void InGameAdUnit::DeactivatePlaceholderRenderer() {
  if (!Placeholder) return;
  if (const auto renderer = Placeholder->GetComponent<engine::Drawable>()) renderer->SetEnabled(false);
  if (const auto graphic = Placeholder->GetComponent<engine::Graphic>()) graphic->SetEnabled(false);
}

void InGameAdUnit::SetHandleClick(bool _handleClick) {
  if (std::exchange(handleClick, _handleClick) != _handleClick) HandleClickStateChangedEvent.Raise(*this, _handleClick);
}

}  // namespace sdk
