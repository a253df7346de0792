#pragma once

#include "platform/json/json.h"
#include "sdk/core/ads/ad_services.h"
#include "tests/support/sdk_test.h"

// The SDK with its networks, attribution and telemetry plugged in, on the shipped configurations. A test may change
// those before it calls Start.
class NetworksTest : public SdkTest {
 protected:
  using Json = platform::Json;
  using Texts = std::vector<std::string>;
  static inline const sdk::AdLocationKeyword PLACE{"watch_ad_button"};

  NetworksTest();

  // Replaces the configured ads with one unit of each type: the first at PLACE, each other at a place named after its
  // type.
  void OfferOnly(int _network, const Texts& _types);
  void SetSetting(std::string_view _key, Json _value);
  void DeclareAdult(bool _consents);
  void LoadSdk(std::string_view _moreYaml = {});
  // Also runs until everything has started and loaded.
  void Start(std::string_view _moreYaml = {});

  // Asks for the ad at that place and lets it open. What its show ends with goes into `answers`.
  bool Show(const sdk::AdLocationKeyword& _place = PLACE);
  bool IsShown(std::string_view _text) const;
  static sdk::AdData& Unit(std::string_view _type);

  // The records of that name that the telemetry host has received.
  std::vector<Json> Records(std::string_view _event);
  // Their parameters, as JSON.
  Texts Parameters(std::string_view _event);
  // The calls of the ad tracker with that action.
  std::vector<standins::HostRequest> Tracked(std::string_view _action);
  static int CountDebugLogged(std::string_view _text);

  Json appConfig;
  Json telemetryConfig;
  std::vector<bool> answers;
};
