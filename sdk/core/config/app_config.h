#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "sdk/core/config/app_config_data.h"

namespace sdk {

// Fetches the remote configuration once in each launch and applies it. It tries the two hosts, the copy that the last
// good download left, and the copy packaged with the app; when all four fail it starts again after half a minute.
class AppConfig {
 public:
  enum State { STATE_LOADING, STATE_LOADED, STATE_FAILED, STATE_DISABLED };
  enum Account { ACCOUNT_QUORVEX, ACCOUNT_PEBBLE_SPROUT, ACCOUNT_ORCHARDPEAK, ACCOUNT_FERNWICK };

  static constexpr int version = 1;
  static constexpr char PACKAGE_VERSION[] = "2021-02-25";
  static constexpr char BUNDLE_ID_POSTFIX_FREE[] = ".free";
  static constexpr char BUNDLE_ID_POSTFIX_FULL[] = ".full";
  // The publishing accounts, by how their bundle ids begin.
  static constexpr char BUNDLE_ID_QUORVEX[] = "raz.quorvex.app";
  static constexpr char BUNDLE_ID_PEBBLE_SPROUT[] = "vir.irurirerarozoziduveve";
  static constexpr char BUNDLE_ID_ORCHARDPEAK[] = "raz.orchardpeak";
  static constexpr char BUNDLE_ID_FERNWICK[] = "games.fernwick";
  // In the data folder.
  static constexpr char CONFIG_FILE_NAME_JSON[] = "app_config.json";
  static constexpr char CONFIG_FILE_NAME_XML[] = "app_config.xml";
  // In the content.
  static constexpr char CONFIG_FILE_NAME_ANDROID[] = "sdk/app_config.android";
  // Seconds, for one download and for the pause before a new round.
  static constexpr double CONFIG_LOAD_TIMEOUT = 30;

  static void Init();
  static void Update();
  // Applies a document. False, with nothing changed, when the text is none.
  static bool InitData(const std::string& _text);

  static State state() { return currentState; }
  // Null until a document has been applied.
  static const AppConfigSettings* settings() { return hasDocument ? &document.settings : nullptr; }
  // Until then these four are those of an empty document.
  static const AppConfigSettings& SettingsOrDefaults() { return document.settings; }
  static const AppConfigInfo& info() { return document.info; }
  static const std::vector<AppConfigLocation>& ads() { return document.ads; }
  static const std::vector<AppConfigAdNetwork>& ad_networks() { return document.ad_networks; }

  static std::string platform_name();
  static std::string app_id();
  // The built-in id until a document brings its own.
  static std::string production_app_id();
  // The bundle id from its last point on.
  static std::string bundle_id_postfix();
  static Account account();
  static bool using_embeded_config() { return isEmbedded; }

  static inline engine::Event<State> OnStateChanged;
  // After the A/B draw and the privacy rules, and just before the state becomes STATE_LOADED.
  static inline engine::Event<> OnConfigInitialized;

 private:
  static void SetState(State _state);
  static void LoadConfig();
  static void PollDownload();
  static void FailedToLoad();

  static inline State currentState = STATE_LOADING;
  static inline AppConfigData document;
  static inline bool hasDocument = false;
  static inline bool isEmbedded = false;
};

}  // namespace sdk
