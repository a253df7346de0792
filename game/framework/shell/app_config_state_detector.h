#pragma once

#include "game/framework/core/singleton.h"

namespace Prototypes {

// The game's view of whether the SDK's remote configuration has loaded.
class AppConfigStateDetector : public SingletonClass<AppConfigStateDetector> {
 public:
  static bool IsConfigLoaded();
  static bool IsConfigCanBeLoaded();

  // A listener hears every change to loaded until it is removed.
  static void AddOnConfigLoadedListener(Callback<> _onLoaded) { GetOnConfigLoaded().Add(std::move(_onLoaded)); }
  static void RemoveOnConfigLoadedListener(Owner _listener) { GetOnConfigLoaded().Remove(_listener); }

  // Only a change to loaded counts: a configuration that is loaded already times out, so test for that first.
  static void WaitForConfigToLoad(float _maxWaitingTime, Callback<bool> _onComplete);

 private:
  void Init() override;
  static Event<>& GetOnConfigLoaded();

  Event<> onConfigLoaded;
};

}  // namespace Prototypes
