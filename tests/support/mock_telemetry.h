/*
 * Stands in for the SDK's telemetry listener, so that a test can state which events it expects. A
 * test creates an Installed, sets expectations through its * operator, and then runs the code that
 * reports.
 */
#pragma once

#include <gmock/gmock.h>

#include "sdk/core/analytics/quor_trace.h"
#include "sdk/core/tools/install_data.h"

// A telemetry listener to set expectations on.
class MockTelemetry : public sdk::IQuorTraceBaseListener {
 public:
  // Only declared here, because it creates a mock, and for that MockTelemetry must be complete.
  class Installed;
  using Text = const std::string&;

  MOCK_METHOD(void, TrackConfigLoaded, (Text, int), (override));
  MOCK_METHOD(void, TrackFPS, (int, int, int), (override));
  MOCK_METHOD(void, TrackLocationFPS, (Text, int), (override));
  MOCK_METHOD(void, TrackException, (Text, Text), (override));
  MOCK_METHOD(void, TrackANR, (), (override));
  MOCK_METHOD(void, TrackCustomEvent, (Text, Text, Text, Text, std::optional<double>, const sdk::TrackResultCallback&),
              (override));
  MOCK_METHOD(void, TrackPageView, (Text, std::optional<int>), (override));
  MOCK_METHOD(void, TrackAdLoaded, (int, bool, const std::optional<std::string>&, int, Text, Text), (override));
  MOCK_METHOD(void, TrackVovuzodoConfigLoaded, (Text, int), (override));
  MOCK_METHOD(void, TrackInstall, (const sdk::InstallTrackerData&), (override));
};

// Makes a mock the SDK's listener for as long as this lives; its expectations are checked when this ends.
class MockTelemetry::Installed {
 public:
  Installed() { sdk::QuorTraceListener::SetListener(mock); }
  // The listener is cleared before this object lets go of its mock. Expectations are checked when
  // the mock is destroyed, so a share held elsewhere would delay that.
  ~Installed() { sdk::QuorTraceListener::SetListener(nullptr); }
  MockTelemetry& operator*() const { return *mock; }

 private:
  // NiceMock keeps calls without an expectation silent, so a test names just the events it cares
  // about.
  std::shared_ptr<MockTelemetry> mock = std::make_shared<testing::NiceMock<MockTelemetry>>();
};
