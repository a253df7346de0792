#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/duration.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/core/analytics/impression_data.h"
#include "sdk/core/tools/install_data.h"
#include "sdk/networks/telemetry/quor_trace_config.h"

namespace engine {
struct LogMessage;
}

namespace sdk {

// The client of the publisher's telemetry service. It downloads a configuration, admits or refuses each event by it,
// and posts those that it admits, without retries. Events raised before it is ready wait in memory and leave together.
class QuorTraceWrapper : public engine::Component {
 public:
  // After the telemetry host, and before the app's id.
  static constexpr char CONFIG_URL[] = "/api/v1/config?app_id=";
  static constexpr char PSEUDO_ID_LONG_SAVE_KEY[] = "quor_trace_pseudo_id_long";
  static constexpr char PERCENTAGE_KEY[] = "quor_trace_percentage";
  static constexpr char DEBUG_TAB_GAME_OBJECT_NAME[] = "DebugConsole_ContentQuorTrace";
  // Characters.
  static constexpr int EVENT_FIELDS_LENGTH_LIMIT = 80;
  static constexpr int STACK_TRACE_LENGTH_LIMIT = 128;
  // Of every fraction that is sent or shown.
  static constexpr int MAX_DECIMALS = 10;
  // While the service is not ready, events and exceptions beyond this many are dropped.
  static constexpr size_t WAITING_LIMIT = 1000;

  static constexpr char EVENT_NAME_FIRST_OPEN[] = "first_open";
  static constexpr char EVENT_NAME_APP_OPEN[] = "app_open";
  static constexpr char EVENT_NAME_SESSION_START[] = "session_start";
  static constexpr char EVENT_NAME_AD_IMPRESSION[] = "ad_impression";
  static constexpr char EVENT_NAME_GAMEPLAY_TIME[] = "gameplay_time";
  static constexpr char EVENT_NAME_APP_CONFIG[] = "app_config";
  static constexpr char EVENT_NAME_FPS[] = "fps";
  static constexpr char EVENT_NAME_FPS_LOCATION[] = "fps_location";
  static constexpr char EVENT_NAME_CRASH[] = "crash";
  static constexpr char EVENT_NAME_ANR[] = "anr";
  static constexpr char EVENT_NAME_AD_LOAD[] = "ad_load";
  static constexpr char EVENT_NAME_VOVUZODO_CONFIG[] = "vovuzodo_config";
  static constexpr char EVENT_NAME_QUORTRACE_CONFIG[] = "quortrace_config";
  static constexpr char EVENT_NAME_PAGE_VIEW[] = "page_view";
  static constexpr char EVENT_NAME_CROSSPROMO_INSTALL[] = "crosspromo_install";
  static constexpr char EVENT_NAME_QXC[] = "qxc";
  static constexpr char EVENT_NAME_QXC_A[] = "qxc_a";

  // What the player did in one of the publisher's embedded panels.
  struct PanelAction {
    std::string placement;
    std::string subPlacement;
    std::string panelLocation;
    std::string action;
    std::string category;
    std::string label;
  };

  // At load: starts to listen for exceptions and stalls.
  static void OnGameOpened();

  static bool IsInitialized() { return initialized; }
  // Null until a valid one has arrived.
  static const QuorTraceConfig* Config() { return config ? &*config : nullptr; }
  static EventConfig* GetConfigForEvent(std::string_view _eventName);
  // The installation's pseudonym, made and saved on first use.
  static int64_t UserID();
  // The installation's sampling draw. It sends an event whose share is at least this.
  static double UserPercentage() { return userEventsPercentage; }
  static std::string UserPercentageString();
  // Clamped to 0..1 and saved. NaN is ignored.
  static void SetUserEventsPercentage(double _percentage);
  // Seconds since the configuration took effect; until then, since the process started.
  static float RealtimeSinceStartup();
  // "1.2.3" is 1002003, and a first part above a million is the code by itself; other texts of whole numbers give 0.
  // None when a part that counts is no whole number, or the code is too large: the service then never starts.
  static std::optional<int> GetVersionCode(const std::string& _version);

  // Raised once, just before the waiting events leave.
  static inline engine::Event<> onInitialized;

  // The result comes at once when the service is ready. An event that had to wait reports only a refusal.
  static void TryTrackEvent(const std::string& _eventName, EventParameters _parameters = {},
                            EventType _eventType = EventType::defaultEvent, engine::Callback<SendResult> _onResult = {},
                            bool _trimmed = false);

  // The records. Times are in milliseconds unless named.
  static void TrackCustomEvent(const std::string& _eventName, const std::string& _category, const std::string& _action,
                               const std::string& _label, std::optional<double> _value,
                               engine::Callback<SendResult> _onResult = {});
  static void TrackFirstOpen() { TryTrackEvent(EVENT_NAME_FIRST_OPEN); }
  static void TrackAppOpen() { TryTrackEvent(EVENT_NAME_APP_OPEN); }
  static void TrackSessionStart() { TryTrackEvent(EVENT_NAME_SESSION_START); }
  static void TrackANR() { TryTrackEvent(EVENT_NAME_ANR); }
  static void TrackGameplayTime(double _totalSeconds, double _sessionSeconds);
  static void TrackQuortraceConfigLoaded(const std::string& _url, int _time);
  static void TrackConfigLoaded(const std::string& _source, int _loadTime);
  static void TrackVovuzodoConfigLoaded(const std::string& _url, int _time);
  static void TrackException(const std::string& _exception, const std::string& _scene);
  static void TrackFPS(int _seconds, int _fpsTotal, int _fpsMinute);
  static void TrackLocationFPS(const std::string& _source, int _fps);
  // Without a duration, the page has lasted since the last view that had none.
  static void TrackPageView(const std::string& _label, std::optional<int> _secondsSpent);
  static void TrackAdLoaded(int _loadTime, bool _success, const std::optional<std::string>& _failReason, int _attempt,
                            const std::string& _networkName, const std::string& _adFormat);
  static void TrackAdImpression(const std::string& _networkTitle, const std::string& _adFormat,
                                const std::string& _count, const std::string& _keyword,
                                const std::optional<ImpressionData>& _impression);
  static void TrackInstall(const InstallTrackerData& _data);
  static void TrackVovuZodoEvent(const PanelAction& _action);
  static void TrackVovuZodoEventA(const PanelAction& _action);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnApplicationPause(bool _paused) override;

  engine::Routine LoadConfig();
  engine::Routine OnConfigLoaded(std::optional<QuorTraceConfig> _config);
  static engine::Routine WaitForABTesting();
  static void StartServiceTime();
  static void BecomeReady();
  void OnInstallRefererReceived(const InstallRefererData& _data);
  void TestSessionStart();
  static void HandleLog(const engine::LogMessage& _message);

  static void SendEvent(QuorTraceEvent& _event);
  static void TrySendCachedEvents();
  static bool CanSendEvent(const QuorTraceEvent& _event);
  static void PopulateEvent(QuorTraceEvent& _event);

  static inline engine::Ref<QuorTraceWrapper> instance;
  static inline std::optional<QuorTraceConfig> config;
  static inline bool initialized = false;
  static inline std::vector<QuorTraceEvent> cachedEvents;
  static inline std::vector<std::string> heldExceptions;

  // The context of every record.
  static inline int64_t userID = 0;
  static inline double userEventsPercentage = 0;
  static inline int appVersion = 0;
  static inline int majorVersion = 0;
  static inline int minorVersion = 0;
  static inline std::string installTimestamp;
  static inline std::optional<int> abTestId;
  static inline std::optional<int> abTestVariantId;
  static inline std::optional<InstallRefererData> installSource;
  static inline bool installSourceLoaded = false;

  // Seconds. The timer counts frames only, so not the background or an ad.
  static inline engine::Duration timer;
  static inline float realtimeOffset = 0;
  static inline float lastPageViewEventTime = 0;

  int clickCount = 0;
  bool sessionStartTracked = false;
  BOOST_DESCRIBE_CLASS(QuorTraceWrapper, (engine::Component), (), (), ())
};

}  // namespace sdk
