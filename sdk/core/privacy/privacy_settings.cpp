/*
 * Holds the player's privacy answers in static fields and mirrors them in the saved store. Init
 * reads the saved answers first and then lets the configuration force age and consent to their
 * cautious values. The setters work only after WaitForPrivacySettings has allowed changes, and
 * that call is accepted only before the first Init. An overridden answer still goes to the store,
 * so a later Init without that override can pick it up.
 */
#include "sdk/core/privacy/privacy_settings.h"

#include "engine/core/log.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/core/store/saved_data.h"

namespace sdk {
namespace {

bool IsOverridden(bool AppConfigSettings::*_override) {
  const AppConfigSettings& settings = AppConfig::SettingsOrDefaults();
  // A single override counts only while the general switch is on as well.
  return settings.override_privacy_comp && settings.*_override;
}

bool IsAgeOverridden() { return IsOverridden(&AppConfigSettings::override_age_settings); }
bool IsConsentOverridden() { return IsOverridden(&AppConfigSettings::override_data_settings); }

// The game may answer before the bootstrap has started the store.
void SaveAnswer(const char* _key, int _value) {
  if (!SavedData::initialized()) SavedData::Init();
  SavedData::SetInt(_key, _value);
}

void RestoreFlag(const char* _key, bool& _flag) {
  // A missing key leaves the flag as it was; a saved 0 clears it and a saved 1 sets it.
  if (SavedData::HasKey(_key)) _flag = SavedData::GetInt(_key) > 0;
}

}  // namespace

void PrivacySettings::Init() {
  RestoreFlag(AGE_OVER_KIDS_PROTECTION_LIMIT_KEY, isOverAge);
  RestoreFlag(GAVE_CONSENT_TO_COLLECT_DATA_KEY, hasConsent);
  RestoreFlag(PRIVACY_SETTINGS_COLLECTED_KEY, isCollected);
  if (SavedData::HasKey(AGE_PRIVACY_KEY)) age = SavedData::GetInt(AGE_PRIVACY_KEY, CHILD_AGE);

  // The overrides come after the restoring, or the saved answers would undo them.
  if (IsAgeOverridden()) {
    isOverAge = false;
    age = CHILD_AGE;
  }
  // With consent already cleared here, the child check below finds nothing to take back and does
  // not overwrite the saved consent.
  if (IsConsentOverridden()) hasConsent = false;
  // A child cannot consent.
  if (!isOverAge && std::exchange(hasConsent, false)) SetDataCollectionConsent(false);
  isInitialized = true;
}

void PrivacySettings::WaitForPrivacySettings(bool _lockPrivacyInit) {
  if (isInitialized) return engine::Log::Info("PrivacySettings.WaitForPrivacySettings: Failed to initialize.");
  isInitLocked = _lockPrivacyInit;
  allowsChanges = true;
  AdServices::SetState(AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS);
  engine::Log::Info("PrivacySettings.WaitForPrivacySettings: Initialized successfully!");
}

void PrivacySettings::SetAgeOverKidsProtectionLimit(bool _isOver) {
  if (!allowsChanges) return;
  if (!IsAgeOverridden()) isOverAge = _isOver;
  SaveAnswer(AGE_OVER_KIDS_PROTECTION_LIMIT_KEY, _isOver);
}

void PrivacySettings::SetDataCollectionConsent(bool _gaveConsent) {
  // If changes are not allowed, Init's call for a child ends here: hasConsent is already false,
  // and the saved answer stays.
  if (!allowsChanges) return;
  if (!IsConsentOverridden()) hasConsent = _gaveConsent;
  SaveAnswer(GAVE_CONSENT_TO_COLLECT_DATA_KEY, _gaveConsent);
  ConsoleHooks::OnPrivacyAnswerChanged.Raise();
}

void PrivacySettings::SetUserAge(int _age) {
  if (!allowsChanges) return;
  if (!IsAgeOverridden()) age = _age;
  SaveAnswer(AGE_PRIVACY_KEY, _age);
  ConsoleHooks::OnPrivacyAnswerChanged.Raise();
}

void PrivacySettings::PrivacySettingsCollected() {
  if (!allowsChanges) return;
  isCollected = true;
  SaveAnswer(PRIVACY_SETTINGS_COLLECTED_KEY, 1);
}

}  // namespace sdk
