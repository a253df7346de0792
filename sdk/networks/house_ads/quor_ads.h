#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/core/runtime/named_messages.h"
#include "sdk/networks/house_ads/conversion_model.h"
#include "sdk/networks/house_ads/house_ad_operations.h"
#include "sdk/networks/house_ads/quor_ads_event.h"

namespace sdk {

// The game's side of the publisher's house-ad engine. It forwards each operation to the native bridge, and turns the
// messages that the plug-in sends to its object into events. Its state is class-wide, so events can be subscribed to
// before any scene exists.
class QuorAds : public engine::Component, public INamedMessageReceiver {
 public:
  using Event = engine::Event<const QuorAdsEvent&>;
  static constexpr char QUOR_ADS_OBJECT_NAME[] = "Quorvex";

  static inline engine::Ref<QuorAds> instance;
  // A message whose event has no listener is dropped.
  static Event& On(QuorAdsEvent::eventId _id) { return events[_id]; }

  // Finds the plug-in and tells it where to send its messages. Throws when there is none.
  void InitNativeBridge();
  // Starts the engine, once.
  void Init();

  // Settings reach the engine at any time.
#define X(Operation, method, Type, key) void Operation(Type _value);
  HOUSE_AD_SETTINGS(X)
#undef X
  void initSharedData(const std::string& _suiteName);
  void TrackInstall();
  void Print(const std::string& _tag, const std::string& _message);
  std::optional<ConversionModel> GetConversionModel();

  // Ad commands are ignored before Init.
#define X(Operation, method) void Operation();
  HOUSE_AD_COMMANDS(X)
#undef X
  void ShowPanel(bool _animated);
  void HidePanel(bool _animated);

  // These wait for Init, in the order of asking. After it they act, and answer, at once.
  static void AddFilter(const std::string& _filter);
  static void RemoveFilter(const std::string& _filter);
  static void GetFilters(engine::Callback<const std::vector<std::string>&> _onAnswer);
  // The empty text clears it.
  static void SetTargetAdCampaign(const std::string& _campaignId);
  static void GetTargetAdCampaign(engine::Callback<const std::string&> _onAnswer);

 private:
  void OnCreate() override;
  void ReceiveMessage(std::string_view _method, const std::string& _text) override;
  void setEventCallbacks();
  static void WhenInitialized(std::function<void()> _operation);

  static inline bool is_initialized = false;
  static inline std::vector<std::function<void()>> waitingForInit;
  static inline std::array<Event, QuorAdsEvent::EVENT_COUNT> events;
  BOOST_DESCRIBE_CLASS(QuorAds, (engine::Component), (), (), ())
};

}  // namespace sdk
