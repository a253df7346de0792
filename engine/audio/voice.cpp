#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"

namespace engine {

Voice::Voice(AudioClip _clip, const Controls& _controls, double _fromSeconds)
    : clip(_clip), controls(_controls), position(_fromSeconds) {
  Advance(0);
  if (Mixer* mixer = Audio::GetMixer()) {
    track = clip.IsStreamed() ? mixer->Start(clip.OpenStream(), controls, position)
                              : mixer->Start(clip.LoadSamples(), controls, position);
  }
}

Voice::~Voice() {
  // The device runs a little behind the frames, so a sound that has ended here is left to play out there.
  if (Mixer* mixer = Audio::GetMixer(); mixer && (!HasEnded() || controls.isLooping)) mixer->Stop(track);
}

void Voice::Control(const Controls& _controls) {
  controls = _controls;
  if (Mixer* mixer = Audio::GetMixer()) mixer->Control(track, controls);
}

void Voice::Advance(double _seconds) {
  if (!controls.isPaused) position += _seconds * std::max(controls.pitch, 0.0f);
  // A clip that can't be read lasts no time and so has ended.
  if (controls.isLooping && clip.GetSeconds() > 0) position = std::fmod(position, clip.GetSeconds());
}

}  // namespace engine
