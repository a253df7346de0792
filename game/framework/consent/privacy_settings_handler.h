#pragma once

#include "game/framework/foundation.h"

namespace Prototypes {

class PrivacyPopup;

// The first-start consent. It holds the SDK's ads back, declares the player over age, and asks for agreement; once that
// is in the save it never runs again.
class PrivacySettingsHandler : public Component {
 public:
  static constexpr std::string_view PRIVACY_SETTINGS_COLLECTED_KEY = "privacy_settings_collected";

  void SetAdultsPrivacySettings();
  bool IsCollectingPrivacySettings() const { return isPrivacyCollectionInProgress; }
  static bool IsPrivacySettingsCollected();

  static void ShowTerms();
  // Writes the game's and the SDK's view of it to the log.
  static void IsSettingsCollected();

  Event<> SettingsCollected;

 private:
  void TryCollectPrivacySettings();
  void ShowPrivacySettingsPopup();
  void OnPrivacySettingsCollected(bool _result);

  Ref<PrivacyPopup> privacyPopup;
  bool isPrivacyCollectionInProgress = false;
  BOOST_DESCRIBE_CLASS(PrivacySettingsHandler, (Component), (), (), (privacyPopup))
};

}  // namespace Prototypes
