#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "tests/support/temporary_folder.h"

// A running engine without a window: virtual time at 60 frames a second, a fixed seed, an empty data folder, and the
// game's content under tests/content. The test fails on any logged exception that it did not take.
class EngineTest : public testing::Test, public engine::Tracked {
 public:
  static constexpr double FRAME_SECONDS = 1.0 / 60;

 protected:
  EngineTest();
  ~EngineTest() override;
  void TearDown() override;

  void Step(int _frames = 1);
  void RunFor(double _seconds);
  // False when the time runs out first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& _isDone, double _maxSeconds = 10);

  // Adds or hides the content file `_path` + ".yaml". It must not have been read yet.
  void WriteContent(const std::string& _path, std::string_view _yaml);
  // Replaces the running scene with one given as text.
  void LoadScene(std::string_view _yaml);

  // The component of the first object of that name, active or not. Throws when there is none.
  template <class T>
  T& Find(std::string_view _name) {
    return *FindObject(_name).GetComponent<T>();
  }
  engine::Object& FindObject(std::string_view _name);

  // How many messages so far contain the text.
  int CountLogged(std::string_view _text) const;
  // The texts of the exceptions logged since the last call, which then no longer fail the test.
  std::vector<std::string> TakeExceptions();

 private:
  TemporaryFolder folder;
  std::vector<std::string> logged;
  std::vector<std::string> exceptions;
  int scenesLoaded = 0;
};
