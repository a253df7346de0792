#pragma once

namespace sdk {

// The answers that decide how ads and data collection may treat the player. The game collects them and hands them in;
// they are kept in the SDK's store, and the remote configuration can override them towards more caution.
class PrivacySettings {
 public:
  static constexpr char AGE_OVER_KIDS_PROTECTION_LIMIT_KEY[] = "age_over_kids_protection_limit";
  static constexpr char GAVE_CONSENT_TO_COLLECT_DATA_KEY[] = "gave_consent_to_collect_data";
  static constexpr char AGE_PRIVACY_KEY[] = "age_privacy";
  static constexpr char PRIVACY_SETTINGS_COLLECTED_KEY[] = "privacy_settings_collected";

  // Restores the saved answers and applies the overrides, each time that a configuration is applied.
  static void Init();
  // Holds the ad system back until the answers are collected and, with the lock, until UnlockPrivacyInit as well. It
  // works only before the first configuration has been applied.
  static void WaitForPrivacySettings(bool _lockPrivacyInit);
  static void UnlockPrivacyInit() { isInitLocked = false; }

  // These four do nothing without WaitForPrivacySettings. An overridden answer is saved but not applied.
  static void SetAgeOverKidsProtectionLimit(bool _isOver);
  static void SetDataCollectionConsent(bool _gaveConsent);
  static void SetUserAge(int _age);
  static void PrivacySettingsCollected();

  // While it is false every service stays in its child-safe mode.
  static bool age_over_kids_protection_limit() { return isOverAge; }
  static bool consent_to_collect_data() { return hasConsent; }
  static int user_age() { return age; }
  static bool is_privacy_settings_collected() { return isCollected; }
  static bool is_privacy_init_locked() { return isInitLocked; }
  static bool allow_to_change_privacy_settings() { return allowsChanges; }
  static bool privacy_settings_initialized() { return isInitialized; }

 private:
  static constexpr int CHILD_AGE = 1;

  static inline bool isOverAge = false;
  static inline bool hasConsent = false;
  static inline int age = CHILD_AGE;
  static inline bool isCollected = false;
  static inline bool isInitLocked = false;
  static inline bool allowsChanges = false;
  static inline bool isInitialized = false;
};

}  // namespace sdk
