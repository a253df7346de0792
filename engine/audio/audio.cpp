/*
 * Connects the mixer to an SDL audio device, whose callback pulls sound from it on SDL's own
 * thread. A device number of 0 stands for no device throughout, and GetMixer then gives null. The
 * volume and the stopped state are kept without a device too, so they may be set before OpenDevice
 * and still apply.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <fmt/format.h>

#include <utility>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr int FRAMES_PER_BUFFER = 1024;

Mixer mixer;
SDL_AudioDeviceID device = 0;
bool areFramesStopped = false;

void FillBuffer(void*, Uint8* _buffer, int _bytes) {
  // SDL counts in bytes and the mixer in floats: 1,024 stereo frames are 8,192 bytes, or 2,048
  // floats.
  mixer.Mix({reinterpret_cast<float*>(_buffer), static_cast<size_t>(_bytes) / sizeof(float)});
}

}  // namespace

void Audio::SetMasterVolume(float _volume) {
  masterVolume = Clamp01(_volume);
  mixer.SetMasterVolume(masterVolume);
}

void Audio::OpenDevice() {
  const SDL_AudioSpec format{.freq = Mixer::FRAMES_PER_SECOND,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = FRAMES_PER_BUFFER,
                             .callback = FillBuffer};
  // The last 0 allows no change of format. SDL converts for the hardware itself, so FillBuffer can
  // count on stereo floats.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device == 0) return Log::Warning(fmt::format("No sound: {}", SDL_GetError()));
  // SDL opens a device paused. This starts it, unless the frames were already stopped.
  SDL_PauseAudioDevice(device, areFramesStopped);
}

void Audio::CloseDevice() {
  // Clears the number as it closes, so a second call does nothing here.
  if (device != 0) SDL_CloseAudioDevice(std::exchange(device, 0));
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::SetFramesStopped(bool _stopped) {
  // Remembers the state even without a device, for OpenDevice to apply, and calls SDL only when it
  // changes.
  if (std::exchange(areFramesStopped, _stopped) != _stopped && device != 0) SDL_PauseAudioDevice(device, _stopped);
}

Mixer* Audio::GetMixer() { return device != 0 ? &mixer : nullptr; }

}  // namespace engine
