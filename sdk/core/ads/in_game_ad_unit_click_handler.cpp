/*
 * Passes taps on to the InGameAdUnit found when the object is created. For a UI unit they arrive
 * through OnPointerClick; for the others OnUpdate tests finished touches against the collider.
 * When the unit changes its click handling, this component and its tap target are switched along
 * with it.
 */
#include "sdk/core/ads/in_game_ad_unit_click_handler.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "sdk/core/ads/in_game_ad_unit.h"

namespace sdk {

void InGameAdUnitClickHandler::OnCreate() {
  adUnit = GetComponentInParents<InGameAdUnit>();
  if (!adUnit) return SetEnabled(false);
  SetEnabled(adUnit->HandleClick());
  adUnit->HandleClickStateChangedEvent.Add(this, &InGameAdUnitClickHandler::OnHandleClickStateChanged);
  if (adUnit->AdRenderType == InGameAdUnit::RenderType::UI) {
    graphic = GetComponent<engine::Graphic>();
  } else {
    collider = GetComponent<engine::Collider>();
  }
}

void InGameAdUnitClickHandler::OnUpdate() {
  if (!collider || !collider->IsRunning()) return;
  const engine::Ref<engine::Camera> camera = engine::Camera::GetMain();
  const auto isOnCollider = [&](const engine::Vec2& _screen) {
    return camera && collider && collider->Contains(camera->ScreenToWorld(_screen));
  };
  for (const engine::Touch& touch : engine::Input::GetTouches()) {
    // The touch must both start and end on the collider, so a drag that merely ends there is no
    // tap.
    if (touch.ended && isOnCollider(touch.startPosition) && isOnCollider(touch.position)) OnClick();
  }
}

void InGameAdUnitClickHandler::OnHandleClickStateChanged(InGameAdUnit& /*_sender*/, bool _handlesClicks) {
  SetEnabled(_handlesClicks);
  if (collider) collider->SetEnabled(_handlesClicks);
  if (graphic) graphic->SetHitTarget(_handlesClicks);
}

void InGameAdUnitClickHandler::OnClick() {
  if (IsEnabled() && adUnit) adUnit->Interact();
}

}  // namespace sdk
