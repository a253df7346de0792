/*
 * Turns the SDK's state changes into an event of the game and builds a single wait on top of it.
 * Init passes on only the change to loaded. WaitForConfigToLoad sets a timer against that event,
 * and whichever comes first disarms the other and reports its own answer.
 */
#include "game/framework/shell/app_config_state_detector.h"

#include "game/framework/shell/internet_connectivity.h"
#include "game/framework/time/on_complete_timer.h"
#include "sdk/core/config/app_config.h"

namespace Prototypes {

using sdk::AppConfig;

bool AppConfigStateDetector::IsConfigLoaded() { return AppConfig::state() == AppConfig::STATE_LOADED; }

bool AppConfigStateDetector::IsConfigCanBeLoaded() { return InternetConnectivity::IsInternetAvailable(); }

void AppConfigStateDetector::WaitForConfigToLoad(float _maxWaitingTime, Callback<bool> _onComplete) {
  struct Waiting {
    TimerHandle timer;
    ListenerToken listener;
  };
  // Both callbacks share this through the pointer, so the one made before the listener is added
  // can still remove it.
  const auto waiting = std::make_shared<Waiting>();
  const auto finishWith = [&](bool _isLoaded) -> Callback<> {
    // Copies what it needs, because it outlives this call, unlike the lambda around it.
    return {Owner::Process(), [waiting, _isLoaded, _onComplete] {
              GetOnConfigLoaded().Remove(waiting->listener);
              OnCompleteTimerController::StopTimer(waiting->timer);
              _onComplete(_isLoaded);
            }};
  };
  waiting->timer = OnCompleteTimerController::Instance().RunTimer(_maxWaitingTime, finishWith(false));
  waiting->listener = GetOnConfigLoaded().Add(finishWith(true));
}

void AppConfigStateDetector::Init() {
  AppConfig::OnStateChanged.Add(this, [this](AppConfig::State _state) {
    if (_state == AppConfig::STATE_LOADED) onConfigLoaded.Raise();
  });
}

Event<>& AppConfigStateDetector::GetOnConfigLoaded() {
  TryCreateInstance();
  return instance->onConfigLoaded;
}

}  // namespace Prototypes
