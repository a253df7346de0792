#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float GLIDE_PER_FRAME = 1 / (0.015f * Mixer::FRAMES_PER_SECOND);
constexpr float FULL_SCALE = 32768;

// Leaves all but the peaks as they are, and rounds those off where many sounds at once would clip.
float Limit(float _sample) {
  constexpr float KNEE = 0.7f;
  const float excess = std::abs(_sample) - KNEE;
  return excess <= 0 ? _sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), _sample);
}

}  // namespace

Mixer::Track Mixer::Start(std::shared_ptr<const AudioSamples> _samples, const Controls& _controls,
                          double _fromSeconds) {
  if (!_samples) return Track::None;
  const double frame = _fromSeconds * _samples->framesPerSecond;
  const std::lock_guard lock(mutex);
  // Here and not in Mix, so that the device's thread never frees memory.
  std::erase_if(playbacks, [](const Playback& _each) { return _each.isOver; });
  const auto track = static_cast<Track>(++lastTrack);
  const float gain = _controls.isPaused ? 0 : _controls.volume * masterVolume;
  playbacks.push_back({track, std::move(_samples), _controls, frame, gain});
  return track;
}

void Mixer::Control(Track _track, const Controls& _controls) {
  const std::lock_guard lock(mutex);
  const auto playback = std::ranges::find(playbacks, _track, &Playback::track);
  if (playback != playbacks.end()) playback->controls = _controls;
}

void Mixer::Stop(Track _track) {
  const std::lock_guard lock(mutex);
  const auto playback = std::ranges::find(playbacks, _track, &Playback::track);
  if (playback != playbacks.end()) playback->isStopping = true;
}

void Mixer::SetMasterVolume(float _volume) {
  const std::lock_guard lock(mutex);
  masterVolume = _volume;
}

void Mixer::Mix(std::span<float> _output) {
  std::ranges::fill(_output, 0.0f);
  {
    const std::lock_guard lock(mutex);
    for (Playback& playback : playbacks) Add(playback, _output);
  }
  std::ranges::transform(_output, _output.begin(), Limit);
}

void Mixer::Add(Playback& _playback, std::span<float> _output) const {
  const AudioSamples& samples = *_playback.samples;
  const Controls& controls = _playback.controls;
  const size_t frameCount = samples.values.size() / samples.channels;
  const double stride = std::max(controls.pitch, 0.0f) * samples.framesPerSecond / FRAMES_PER_SECOND;
  const bool isHalting = _playback.isStopping || controls.isPaused;
  const float targetGain = isHalting ? 0 : controls.volume * masterVolume;

  for (size_t i = 0; i + 1 < _output.size() && !_playback.isOver; i += 2) {
    const bool isAtEnd = _playback.frame >= static_cast<double>(frameCount);
    if ((isHalting && _playback.gain == 0) || (isAtEnd && !controls.isLooping)) {
      _playback.isOver = _playback.isStopping || (isAtEnd && !controls.isLooping);
      return;
    }
    if (isAtEnd) _playback.frame = std::fmod(_playback.frame, frameCount);

    const auto before = static_cast<size_t>(_playback.frame);
    const size_t after = before + 1 < frameCount ? before + 1 : controls.isLooping ? 0 : before;
    const auto between = static_cast<float>(_playback.frame - static_cast<double>(before));
    _playback.gain += std::clamp(targetGain - _playback.gain, -GLIDE_PER_FRAME, GLIDE_PER_FRAME);
    for (int side = 0; side < 2; ++side) {
      const int channel = std::min(side, samples.channels - 1);
      const float from = samples.values[before * samples.channels + channel];
      const float to = samples.values[after * samples.channels + channel];
      _output[i + side] += (from + (to - from) * between) * _playback.gain / FULL_SCALE;
    }
    _playback.frame += stride;
  }
}

}  // namespace engine
