#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace sdk {

// Runs on the main thread what the plug-ins' threads hand in. Its queue exists from the start of the process, so a
// plug-in may answer before the executor does.
class MainThreadExecutor : public engine::Component {
 public:
  // Creates the executor's object, which survives scene loads.
  static void Init();
  static engine::Ref<MainThreadExecutor> Instance() { return instance; }
  // From any thread. What an action queues runs in the same frame; after one that throws, the rest wait a frame.
  static void Execute(std::function<void()> _action);

 private:
  void OnUpdate() override;

  static inline engine::Ref<MainThreadExecutor> instance;
  BOOST_DESCRIBE_CLASS(MainThreadExecutor, (engine::Component), (), (), ())
};

}  // namespace sdk
