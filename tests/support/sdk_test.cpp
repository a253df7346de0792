/*
 * Starts the SDK by loading a small scene that extends the game's own SDK section. A served
 * configuration must be in place before that scene loads, and the wait then ends when AppConfig
 * reports it loaded.
 */
#include "tests/support/sdk_test.h"

#include "sdk/core/config/app_config.h"

SdkTest::SdkTest()
    : services({.bundleId = "games.fernwick.duvodoved",
                .version = "1.2.3",
                .sharedStorage = {.password = "password", .salt = "saltsalt", .initVector = "0123456789abcdef"}}) {}

void SdkTest::StartSdk(std::string_view _moreYaml) {
  LoadScene(fmt::format("extends: scenes/intro/sdk\n{}", _moreYaml));
}

void SdkTest::StartSdkWithConfig(const std::string& _document) {
  hosts.ServeConfig(_document);
  StartSdk();
  ASSERT_TRUE(RunUntil([] { return sdk::AppConfig::state() == sdk::AppConfig::STATE_LOADED; }));
  Step(3);
}
