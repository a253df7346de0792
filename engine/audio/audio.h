#pragma once

namespace engine {

class Mixer;

// The sound output as a whole. Until a device is open, and on a machine without one, the game runs silent and every
// source and event behaves just the same.
class Audio {
 public:
  // From 0 to 1, over sources and events alike.
  static float GetMasterVolume() { return masterVolume; }
  static void SetMasterVolume(float _volume);

  // Logs a warning when there is no device.
  static void OpenDevice();
  static void CloseDevice();

  // Sounds stand still whenever the game's frames do.
  static void SetFramesStopped(bool _stopped);

  // Null without a device.
  static Mixer* GetMixer();

 private:
  static inline float masterVolume = 1;
};

}  // namespace engine
