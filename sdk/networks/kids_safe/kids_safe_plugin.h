#pragma once

#include "engine/core/callback.h"

namespace sdk {

enum class KidsSafeFormat { Interstitial, Video };
enum class KidsSafeEvent { Loaded, Empty, FailedToLoad, AlreadyLoaded, Shown, FailedToShow, Clicked, Ended, Closed };

// The outside SDK of the ad network for children, as far as this game uses it. Each placement holds at most one ad of
// each format. Callbacks come on a later frame. Main thread only.
class KidsSafePlugin {
 public:
  virtual ~KidsSafePlugin() = default;

  virtual void Init(bool _isLoggingEnabled) = 0;
  virtual void UseProductionConfiguration(KidsSafeFormat _format) = 0;
  virtual void DisableTestMode(KidsSafeFormat _format) = 0;
  // With the placement's id.
  virtual void SetCallback(KidsSafeFormat _format, engine::Callback<int, KidsSafeEvent> _callback) = 0;
  // Both are for videos.
  virtual void EnableCloseButtonWithWarning() = 0;
  virtual void DisableCloseButton() = 0;

  virtual void Load(KidsSafeFormat _format, int _placementId) = 0;
  virtual bool HasAdAvailable(KidsSafeFormat _format, int _placementId) = 0;
  virtual void Play(KidsSafeFormat _format, int _placementId) = 0;
};

}  // namespace sdk
