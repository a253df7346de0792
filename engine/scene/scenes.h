#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Object;

// A scene on its way in. It is read at the start of the next frame and replaces the current scene at the start of the
// one after, or later if its activation is held.
class SceneLoad {
 public:
  static constexpr float READY = 0.9f;

  // 0, then READY while it waits for activation, then 1.
  float GetProgress() const { return progress; }
  bool IsDone() const { return progress == 1; }
  void SetActivationAllowed(bool _allowed) { isActivationAllowed = _allowed; }

 private:
  friend class Scenes;

  std::string name;
  std::vector<Object*> roots;
  float progress = 0;
  bool isActivationAllowed = true;
};

// Which scene is running. The scene "Name" is content/scenes/Name.yaml. Loading one destroys every root object that is
// not kept across scenes.
class Scenes {
 public:
  static const std::string& GetActiveName() { return activeName; }
  static bool IsLoading() { return pending != nullptr; }

  // Replaces any load that is still under way.
  static std::shared_ptr<SceneLoad> BeginLoad(std::string _name);

  // At once, so only between frames. Throws ContentError, and then leaves the running scene as it is.
  static void LoadNow(std::string _name);

  // With the name of the scene that is going, while its objects still work.
  static inline Event<const std::string&> OnUnloading;
  // With the same name, before the next scene wakes.
  static inline Event<const std::string&> OnUnloaded;

 private:
  friend class MainLoop;

  static void AdvanceLoad();
  static void Activate(SceneLoad& _load);

  static inline std::string activeName;
  static inline std::shared_ptr<SceneLoad> pending;
};

}  // namespace engine
