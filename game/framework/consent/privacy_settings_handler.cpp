/*
 * SetAdultsPrivacySettings starts the collection unless the save says that it is done.
 * TryCollectPrivacySettings then either finishes straight away or has the popup shown. Both ways
 * end in OnPrivacySettingsCollected, which tells the SDK, writes the save and raises
 * SettingsCollected.
 */
#include "game/framework/consent/privacy_settings_handler.h"

#include "game/framework/consent/privacy_popup.h"
#include "game/framework/diagnostics/config.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/time/wait_and_do.h"
#include "platform/text/numbers.h"
#include "sdk/core/privacy/privacy_policy_controller.h"
#include "sdk/core/privacy/privacy_settings.h"

namespace Prototypes {

using platform::FormatBool;
using sdk::PrivacySettings;

void PrivacySettingsHandler::SetAdultsPrivacySettings() {
  if (IsPrivacySettingsCollected()) return;
  // The flag must be up before TryCollectPrivacySettings, which can finish within this same call;
  // OnPrivacySettingsCollected would otherwise return without doing anything.
  isPrivacyCollectionInProgress = true;
  PrivacySettings::WaitForPrivacySettings(false);
  PrivacySettings::SetAgeOverKidsProtectionLimit(true);
  TryCollectPrivacySettings();
}

bool PrivacySettingsHandler::IsPrivacySettingsCollected() {
  return SaveManager::GetBool(PRIVACY_SETTINGS_COLLECTED_KEY);
}

void PrivacySettingsHandler::ShowTerms() {
  Logger::Log("Show terms");
  sdk::PrivacyPolicyController::Show();
}

void PrivacySettingsHandler::IsSettingsCollected() {
  Logger::Log("Privacy settings collected: " + FormatBool(IsPrivacySettingsCollected()));
  Logger::Log("User agreed to privacy settings: " + FormatBool(PrivacySettings::consent_to_collect_data()));
}

void PrivacySettingsHandler::TryCollectPrivacySettings() {
  // With collection switched off, it is still saved as done. The false reaches only the log.
  if (!Config::COLLECT_PRIVACY_SETTINGS) return OnPrivacySettingsCollected(false);
  WaitAndDo::Instance().Wait(0, {this, &PrivacySettingsHandler::ShowPrivacySettingsPopup});
}

void PrivacySettingsHandler::ShowPrivacySettingsPopup() {
  PrivacyPopupSettings settings;
  settings.AgreeButtonClicked = {this, [this] { OnPrivacySettingsCollected(true); }};
  settings.OpenTermsButtonClicked = {this, ShowTerms};
  privacyPopup->ShowPopup(settings);
}

void PrivacySettingsHandler::OnPrivacySettingsCollected(bool _result) {
  // Lets one result through per collection, so the save and the event can't be repeated by a
  // second call.
  if (!isPrivacyCollectionInProgress) return;
  PrivacySettings::PrivacySettingsCollected();
  SaveManager::SetBool(PRIVACY_SETTINGS_COLLECTED_KEY, true);
  isPrivacyCollectionInProgress = false;
  // Raised after the save and the flag have changed, so a listener that asks
  // IsCollectingPrivacySettings is told that it is over.
  SettingsCollected.Raise();
  Logger::Log("Privacy settings collected: " + FormatBool(_result));
}

}  // namespace Prototypes
