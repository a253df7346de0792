#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "tests/support/simulation.h"
#include "tests/support/temporary_folder.h"

// A running engine without a window: virtual time at 60 frames a second, a fixed seed, an empty data folder, and the
// game's content under tests/content. The test fails on any logged exception that it did not take.
class EngineTest : public testing::Test, public Simulation {
 protected:
  EngineTest();
  void TearDown() override;

  // Adds or hides the content file `_path` + ".yaml". It must not have been read yet.
  void WriteContent(const std::string& _path, std::string_view _yaml);
  // Replaces the running scene with one given as text.
  void LoadScene(std::string_view _yaml);

 private:
  TemporaryFolder folder;
  int scenesLoaded = 0;
};
