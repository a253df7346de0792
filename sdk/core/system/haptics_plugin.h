#pragma once

namespace sdk {

// The device's vibrator.
class HapticsPlugin {
 public:
  virtual ~HapticsPlugin() = default;
  virtual void Init() = 0;
  // One short pulse.
  virtual void Vibrate() = 0;
};

}  // namespace sdk
