/*
 * Runs a small state machine around the start-panel location. Show either puts the panel up or
 * moves to STATE_WAITING, from which OnUpdate calls it again; Hide goes back to STATE_DISABLED
 * from whatever state it finds.
 */
#include "sdk/core/ads/panel_ad_controller.h"

#include "engine/core/log.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/runtime/sdk_debug.h"

namespace sdk {

void PanelAdController::OnFirstFrame() {
  // A Show called before the first frame has already moved the state on, so it is not repeated.
  if (autoShow && state == STATE_DISABLED) Show();
  printLogs = SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::QuorAds);
}

void PanelAdController::OnUpdate() {
  if (state == STATE_WAITING) Show();
}

void PanelAdController::OnDestroy() {
  if (autoClose) Hide();
}

void PanelAdController::Show() {
  if (printLogs) engine::Log::Info("PanelAdController.Show");
  if (state == STATE_SHOWING) return;
  const bool isReady = AdServices::CanShowAd(AdLocation::KEYWORD_START_PANEL, true);
  if (isReady) AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL);
  state = isReady ? STATE_SHOWING : STATE_WAITING;
}

void PanelAdController::Hide() {
  if (printLogs) engine::Log::Info("PanelAdController.Hide");
  AdServices::HidePanelAd(animationOnClose);
  state = STATE_DISABLED;
}

}  // namespace sdk
