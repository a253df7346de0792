/*
 * Owns at most one voice and keeps it in step with the component's settings. Setters store the
 * value first and then pass all of them to the voice, if there is one.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace engine {

void AudioSource::Play() {
  // Replaces a voice that is still sounding, so playing again restarts the clip.
  if (clip && IsRunning()) voice.emplace(clip, Voice::Controls{volume, pitch, loop});
}

void AudioSource::SetClip(AudioClip _clip) {
  // Giving it the clip it already has lets the sound play on.
  if (_clip != clip) Stop();
  clip = _clip;
}

void AudioSource::SetVolume(float _volume) {
  volume = Clamp01(_volume);
  ControlVoice();
}

void AudioSource::SetPitch(float _pitch) {
  pitch = _pitch;
  ControlVoice();
}

void AudioSource::SetLooping(bool _loop) {
  loop = _loop;
  ControlVoice();
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnUpdate() {
  if (!voice) return;
  voice->Advance(Time::Delta());
  if (voice->HasEnded()) Stop();
}

void AudioSource::ControlVoice() {
  if (voice) voice->Control({volume, pitch, loop});
}

}  // namespace engine
