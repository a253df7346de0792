/*
 * Mixes the playing tracks into stereo, resampling each to the output rate and gliding its gain.
 * Start, Control and Stop only change the list of playbacks under the mutex; Mix acts on those
 * changes as it renders. Streams play through a window of decoded frames that Reach refills when
 * it runs short. A finished playback is only marked by Add and is removed at the next Start.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The most that a gain may change in one frame: about 0.0015, so going from 0 to 1 takes some 662
// frames, or 15 milliseconds.
constexpr float GLIDE_PER_FRAME = 1 / (0.015f * Mixer::FRAMES_PER_SECOND);
constexpr float FULL_SCALE = 32768;

// Of a stream, about a tenth of a second: each decode is short, and a few of them are needed for each buffer.
constexpr size_t WINDOW_FRAMES = 4096;

// Leaves all but the peaks as they are, and rounds those off where many sounds at once would clip.
float Limit(float _sample) {
  // Up to 0.7 a sample passes unchanged; above it the curve bends towards 1 without passing it. A
  // sample of 1.0 becomes about 0.93.
  constexpr float KNEE = 0.7f;
  const float excess = std::abs(_sample) - KNEE;
  return excess <= 0 ? _sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), _sample);
}

}  // namespace

Mixer::Track Mixer::Start(std::shared_ptr<const AudioSamples> _samples, const Controls& _controls,
                          double _fromSeconds) {
  if (!_samples) return Track::None;
  // Worked out before the samples are moved into the playback, after which the pointer is null.
  const double frame = _fromSeconds * _samples->framesPerSecond;
  return Start({.samples = std::move(_samples), .controls = _controls, .frame = frame});
}

Mixer::Track Mixer::Start(std::unique_ptr<AudioStream> _stream, const Controls& _controls, double _fromSeconds) {
  if (!_stream) return Track::None;
  const double frame = _fromSeconds * _stream->GetFramesPerSecond();
  auto window = std::make_unique<Window>(std::move(_stream));
  window->values.resize(WINDOW_FRAMES * window->stream->GetChannels());
  // The first piece is decoded here, so that the device's thread has it at once.
  Reach(*window, static_cast<size_t>(frame) % window->stream->GetFrameCount(), _controls.isLooping);
  return Start({.window = std::move(window), .controls = _controls, .frame = frame});
}

Mixer::Track Mixer::Start(Playback _playback) {
  const std::lock_guard lock(mutex);
  // Here and not in Mix, so that the device's thread never frees memory.
  std::erase_if(playbacks, [](const Playback& _each) { return _each.isOver; });
  _playback.track = static_cast<Track>(++lastTrack);
  // A new track starts at its full gain without a glide. One that starts paused has 0 and glides
  // in when it is resumed.
  _playback.gain = _playback.controls.isPaused ? 0 : _playback.controls.volume * masterVolume;
  return playbacks.emplace_back(std::move(_playback)).track;
}

void Mixer::Control(Track _track, const Controls& _controls) {
  const std::lock_guard lock(mutex);
  const auto playback = std::ranges::find(playbacks, _track, &Playback::track);
  // A track that has ended may already be gone from the list, and the order is then ignored.
  if (playback != playbacks.end()) playback->controls = _controls;
}

void Mixer::Stop(Track _track) {
  const std::lock_guard lock(mutex);
  const auto playback = std::ranges::find(playbacks, _track, &Playback::track);
  // Only marks the track. Add lets the gain glide to 0 first, so that the sound ends without a
  // click.
  if (playback != playbacks.end()) playback->isStopping = true;
}

void Mixer::SetMasterVolume(float _volume) {
  const std::lock_guard lock(mutex);
  masterVolume = _volume;
}

void Mixer::Mix(std::span<float> _output) {
  std::ranges::fill(_output, 0.0f);
  {
    // Held while streams decode too, so an order from another thread waits until all tracks are
    // added.
    const std::lock_guard lock(mutex);
    for (Playback& playback : playbacks) Add(playback, _output);
  }
  std::ranges::transform(_output, _output.begin(), Limit);
}

size_t Mixer::Reach(Window& _window, size_t _frame, bool _isLooping) {
  AudioStream& stream = *_window.stream;
  const size_t frameCount = stream.GetFrameCount();
  const auto channels = static_cast<size_t>(stream.GetChannels());
  const size_t capacity = _window.values.size() / channels;
  // The distance ahead of the window's start, round the end of the sound if need be: with 1000
  // frames, a window from 900 and frame 50, it is 150.
  const size_t offset = (_frame + frameCount - _window.first) % frameCount;
  // Blending needs the next frame as well, except at the last frame of a sound that does not loop.
  const size_t needed = _frame + 1 < frameCount || _isLooping ? 2 : 1;
  if (offset + needed <= _window.frames) return offset;

  // What is still ahead stays and the stream reads on after it; a jump elsewhere starts afresh.
  const auto values = _window.values.begin();
  if (offset < _window.frames) {
    // Copying forwards is right here, as the frames move towards the front.
    std::copy(values + offset * channels, values + _window.frames * channels, values);
    _window.frames -= offset;
  } else {
    _window.frames = 0;
  }
  _window.first = _frame;
  while (_window.frames < capacity && (_isLooping || _window.first + _window.frames < frameCount)) {
    const size_t next = (_window.first + _window.frames) % frameCount;
    // Stops at the end of the sound, which Read requires. A loop then goes round again from 0,
    // several times if the sound is shorter than the window.
    const size_t length = std::min(capacity - _window.frames, frameCount - next);
    stream.Read(next, {&_window.values[_window.frames * channels], length * channels});
    _window.frames += length;
  }
  return 0;
}

void Mixer::Add(Playback& _playback, std::span<float> _output) const {
  const Controls& controls = _playback.controls;
  Window* window = _playback.window.get();
  const int channels = window ? window->stream->GetChannels() : _playback.samples->channels;
  const int framesPerSecond = window ? window->stream->GetFramesPerSecond() : _playback.samples->framesPerSecond;
  const size_t frameCount =
      window ? window->stream->GetFrameCount() : _playback.samples->values.size() / _playback.samples->channels;
  // Source frames per output frame: a 22050 sound at pitch 2 gives 1. A negative pitch counts as
  // 0, and the sound stands still.
  const double stride = std::max(controls.pitch, 0.0f) * framesPerSecond / FRAMES_PER_SECOND;
  const bool isHalting = _playback.isStopping || controls.isPaused;
  const float targetGain = isHalting ? 0 : controls.volume * masterVolume;

  for (size_t i = 0; i + 1 < _output.size() && !_playback.isOver; i += 2) {
    const bool isAtEnd = _playback.frame >= static_cast<double>(frameCount);
    // A halting track plays on until its gain is 0. A paused one then returns with its frame kept,
    // while a stopping one is over.
    if ((isHalting && _playback.gain == 0) || (isAtEnd && !controls.isLooping)) {
      _playback.isOver = _playback.isStopping || (isAtEnd && !controls.isLooping);
      return;
    }
    // Keeps the part of a frame by which it overshot, so that a loop stays in time: 1000.5 of 1000
    // becomes 0.5.
    if (isAtEnd) _playback.frame = std::fmod(_playback.frame, frameCount);

    const auto before = static_cast<size_t>(_playback.frame);
    const size_t after = before + 1 < frameCount ? before + 1 : controls.isLooping ? 0 : before;
    const std::int16_t* from = nullptr;
    const std::int16_t* to = nullptr;
    if (window) {
      // Reach may shift the window's contents, so the place must be asked for anew at each frame.
      // The next frame lies right behind it, even across a loop's seam.
      from = &window->values[Reach(*window, before, controls.isLooping) * channels];
      to = after == before ? from : from + channels;
    } else {
      from = &_playback.samples->values[before * channels];
      to = &_playback.samples->values[after * channels];
    }
    const auto between = static_cast<float>(_playback.frame - static_cast<double>(before));
    _playback.gain += std::clamp(targetGain - _playback.gain, -GLIDE_PER_FRAME, GLIDE_PER_FRAME);
    for (int side = 0; side < 2; ++side) {
      // Mono has only channel 0, which goes to both sides.
      const int channel = std::min(side, channels - 1);
      // Blends the two neighbours by the fraction between them: from 100 to 200 at 0.25 is 125.
      // The sum adds to what earlier tracks left there.
      _output[i + side] += (from[channel] + (to[channel] - from[channel]) * between) * _playback.gain / FULL_SCALE;
    }
    _playback.frame += stride;
  }
}

}  // namespace engine
