#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/world.h"

// Runs the engine's frames on a virtual clock, at 60 a second, and keeps what they log. Background work is allowed to
// finish between frames, so a run is the same however fast the machine is.
class Simulation : public engine::Tracked {
 public:
  static constexpr double FRAME_SECONDS = 1.0 / 60;

  Simulation();
  ~Simulation() override;

  // Each frame lasts FRAME_SECONDS unless told otherwise.
  void SetFrameRate(int _framesPerSecond) { frameSeconds = 1.0 / _framesPerSecond; }
  void Step(int _frames = 1);
  void RunFor(double _seconds);
  // False when the time runs out first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& _isDone, double _maxSeconds = 10);

  // The component of the first object of that name, active or not. Throws when there is none.
  template <class T>
  T& Find(std::string_view _name) {
    return *FindObject(_name).GetComponent<T>();
  }
  engine::Object& FindObject(std::string_view _name);
  // The component of each active object that has one.
  template <class T>
  static std::vector<engine::Ref<T>> All() {
    std::vector<engine::Ref<T>> found;
    for (const engine::Object* object : engine::World::GetActiveObjects()) {
      if (const engine::Ref<T> component = object->GetComponent<T>()) found.push_back(component);
    }
    return found;
  }

  const std::vector<std::string>& GetLogged() const { return logged; }
  // How many messages so far contain the text.
  int CountLogged(std::string_view _text) const;
  // The texts of the exceptions logged since the last call, which then no longer fail the test.
  std::vector<std::string> TakeExceptions();

 private:
  virtual void OnFrameDone() {}

  std::vector<std::string> logged;
  std::vector<std::string> exceptions;
  double frameSeconds = FRAME_SECONDS;
};
