/*
 * Wires the cheats page's buttons to the game: currency gifts and the debug switch go through
 * DebugManager, stage completion through GameplayManager. Clicks do nothing to the game when the
 * manager they need is absent. The status button is redrawn from Config::DEBUG, so it shows the
 * real state.
 */
#include "game/devtools/cheats/cheats_tab_controller.h"

#include "game/devtools/cheats/debug_manager.h"
#include "game/framework/diagnostics/config.h"
#include "game/run/flow/gameplay_manager.h"

namespace Prototypes::Duvodoved::Debugger {

void StatusButton::SetState(bool _turnedOn) const {
  imageRenderer->SetSprite(_turnedOn ? turnedOnImage : turnedOffImage);
  statusText->SetText(_turnedOn ? "Enabled" : "Disabled");
}

void CheatsTabController::OnCreate() {
  debugModeButton->OnClick.Add(this, &CheatsTabController::DebugModeButtonClicked);
  completeStageButton->OnClick.Add(this, &CheatsTabController::CompleteStageButtonClicked);
  // Gift buttons are found among the children, so a new one under this page needs no field here.
  for (const Ref<CurrencyButton>& gift : GetComponentsInChildren<CurrencyButton>()) {
    gift->OnClick.Add(this, [gift] {
      if (DebugManager::Instance()) DebugManager::Instance()->AddCurrency(gift->GetCurrencyType(), gift->GetAmount());
    });
  }
}

void CheatsTabController::DebugModeButtonClicked() {
  // The flip must come before the redraw, which reads the flag.
  if (DebugManager::Instance()) DebugManager::Instance()->ChangeDebugModeState();
  UpdateDebugModeButtonState();
}

void CheatsTabController::CompleteStageButtonClicked() {
  if (const auto run = Gameplay::GameplayManager::Instance()) run->DebugForceCompleteLevel();
}

void CheatsTabController::UpdateDebugModeButtonState() const { debugModeButton->SetState(Config::DEBUG); }

}  // namespace Prototypes::Duvodoved::Debugger
