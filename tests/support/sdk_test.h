#pragma once

#include "app/services.h"
#include "standins/hosts/publisher_hosts.h"
#include "tests/engine/ui/ui_test.h"

// The engine with the SDK's plug-ins and hosts in place. A test scripts what it likes, then starts the SDK.
class SdkTest : public UiTest {
 protected:
  SdkTest();

  // Loads the SDK's section of the first scene, with `_moreYaml` laid over it.
  void StartSdk(std::string_view _moreYaml = {});
  // Also runs until the configuration has been applied and the ad system has had time to load.
  void StartSdkWithConfig(const std::string& _document);

  app::Services services;
  standins::PublisherHosts& hosts = *services.hosts;
};
