#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// Adds up the sounds that are playing into one stereo signal. The main thread gives the orders and the device's thread
// calls Mix. Nothing is ever read back, so the game cannot depend on it.
class Mixer {
 public:
  static constexpr int FRAMES_PER_SECOND = 44100;

  enum class Track : std::uint32_t { None };

  struct Controls {
    float volume = 1;
    float pitch = 1;
    bool isLooping = false;
    bool isPaused = false;
  };

  Track Start(std::shared_ptr<const AudioSamples> _samples, const Controls& _controls, double _fromSeconds);
  // Changes of volume glide over a few milliseconds, since a jump would click.
  void Control(Track _track, const Controls& _controls);
  void Stop(Track _track);
  void SetMasterVolume(float _volume);

  // Fills `_output` with left and right samples in turn.
  void Mix(std::span<float> _output);

 private:
  struct Playback {
    Track track;
    std::shared_ptr<const AudioSamples> samples;
    Controls controls;
    double frame = 0;
    float gain = 0;
    bool isStopping = false;
    bool isOver = false;
  };

  void Add(Playback& _playback, std::span<float> _output) const;

  std::mutex mutex;
  std::vector<Playback> playbacks;
  std::uint32_t lastTrack = 0;
  float masterVolume = 1;
};

}  // namespace engine
