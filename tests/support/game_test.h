#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/playtest/driver.h"
#include "tests/support/temporary_folder.h"

// The whole real game in the test's own process, on an empty data folder and seed 1. Prepare what the test needs, call
// Launch, then play with the driver's actions and look inside with Find. An action that fails throws, and the test also
// fails on any logged exception that it did not take.
class GameTest : public testing::Test, public playtest::Driver {
 protected:
  GameTest();
  ~GameTest() override;
  void TearDown() override;

  // Before Launch. Adds or hides the content file `_path` + ".yaml".
  void WriteContent(const std::string& _path, std::string_view _yaml);
  // Before Launch. Any other content file, by its path with the extension.
  void WriteContentFile(const std::string& _file, std::string_view _text);
  // Before Launch. Laid over content/settings.yaml.
  void WriteSettings(std::string_view _yaml);

  // Its data folder exists from the start, so a test can put files there.
  app::LaunchOptions options;

  void Launch(const std::function<void()>& _prepare = {}) { Driver::Launch(options, _prepare); }

 private:
  TemporaryFolder folder;
};
