#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_stream.h"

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

  // Both give None without samples or a stream. A stream is decoded ahead a little here, and the rest in Mix.
  Track Start(std::shared_ptr<const AudioSamples> _samples, const Controls& _controls, double _fromSeconds);
  Track Start(std::unique_ptr<AudioStream> _stream, const Controls& _controls, double _fromSeconds);
  // Changes of volume glide over a few milliseconds, since a jump would click.
  void Control(Track _track, const Controls& _controls);
  void Stop(Track _track);
  void SetMasterVolume(float _volume);

  // Fills `_output` with left and right samples in turn.
  void Mix(std::span<float> _output);

 private:
  // The frames that a stream has decoded so far and not yet played, and on into the next round when it loops.
  struct Window {
    std::unique_ptr<AudioStream> stream;
    std::vector<std::int16_t> values;
    size_t first = 0;
    size_t frames = 0;
  };

  struct Playback {
    Track track;
    // Null for a stream, whose samples are in its window.
    std::shared_ptr<const AudioSamples> samples;
    std::unique_ptr<Window> window;
    Controls controls;
    double frame = 0;
    float gain = 0;
    bool isStopping = false;
    bool isOver = false;
  };

  Track Start(Playback _playback);
  // Decodes ahead where the window lacks `_frame` or the one after it, and gives the place of `_frame` in it.
  static size_t Reach(Window& _window, size_t _frame, bool _isLooping);
  void Add(Playback& _playback, std::span<float> _output) const;

  std::mutex mutex;
  std::vector<Playback> playbacks;
  std::uint32_t lastTrack = 0;
  float masterVolume = 1;
};

}  // namespace engine
