#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "engine/input/key.h"
#include "tests/support/simulation.h"

namespace app {
class Program;
class Services;
}  // namespace app

namespace engine {
class OffscreenDisplay;
}

namespace playtest {

// The game did not do what was expected of it.
class Failure : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Plays the real game without a display, and only as a player can: through the input queue, at what is on the screen.
// Positions are screen positions, y up. An action that cannot be done throws Failure with what was on the screen.
//
// A label shows a text when it holds it as whole words: "Level 2" is in "Level 2 reached", but not in "Level 20".
class Driver : public Simulation {
 public:
  // How long, in game seconds, an action waits for its target unless it is told otherwise.
  static constexpr double PATIENCE = 5;

  explicit Driver(std::filesystem::path _shotFolder);
  ~Driver() override;

  // Once in a process. `_prepare` may script the stand-ins before the first scene loads. Ends after the first frame.
  void Launch(const app::LaunchOptions& _options, const std::function<void()>& _prepare = {});
  app::Services& GetServices() const;
  bool IsLaunched() const { return program != nullptr; }
  // As closing the window does.
  void Quit();

  // The label with just that text, else the object of that name, else a label that shows the text; of several, the
  // frontmost. It waits for the target to appear and to come to rest.
  void Tap(std::string_view _target, double _maxSeconds = PATIENCE);
  void Tap(const engine::Vec2& _position);
  void Drag(const engine::Vec2& _from, const engine::Vec2& _to, double _seconds);
  // For at least one frame.
  void HoldKey(engine::Key _key, double _seconds = 0);
  void Type(const std::string& _text);

  void Minimise();
  void Restore();
  // In window pixels.
  void Resize(int _width, int _height);

  // These wait until it is so.
  void See(std::string_view _text, double _maxSeconds = PATIENCE);
  void NotSee(std::string_view _text, double _maxSeconds = PATIENCE);
  void Logged(std::string_view _text, double _maxSeconds = PATIENCE);

  // These tell how it is now.
  bool IsShown(std::string_view _text) const;
  std::optional<engine::Vec2> FindTapPoint(std::string_view _target) const;
  std::string DescribeScreen() const;

  // Saves a PNG; a relative path starts at the shot folder.
  void Shot(const std::filesystem::path& _file);
  // A shot at each of the window shapes that the game must serve, as NAME_9x21.png, NAME_9x16.png and NAME_3x4.png,
  // after which the window has its former size again.
  void ShootShapes(const std::string& _name);

  [[noreturn]] void Fail(std::string_view _problem) const;

 private:
  std::filesystem::path shotFolder;
  std::unique_ptr<app::Program> program;
  std::unique_ptr<engine::OffscreenDisplay> display;
};

}  // namespace playtest
