/*
 * Music and short sounds each have their own sources, added to this system's object when first
 * needed. A SoundType is looked up in _sounds and then takes the same path as a bare clip, which
 * borrows a source from GetFreeSource and sets it up afresh.
 */
#include "game/framework/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace Prototypes {

void AudioSystem::PlayMusic(AudioClip _music, float _volume) {
  if (!_musicAudioSource) {
    _musicAudioSource = GetObject().AddComponent<AudioSource>();
    _musicAudioSource->SetLooping(true);
  }
  // Asking again for the current clip by name neither restarts it nor applies the new volume.
  if (_music && _musicAudioSource->GetClip().GetName() == _music.GetName()) {
    return Log::Warning("Audio system: music file already playing " + _music.GetName());
  }
  _musicAudioSource->SetClip(_music);
  _musicAudioSource->SetVolume(_volume);
  _musicAudioSource->Play();
}

void AudioSystem::StopMusic(float _fadeOutTime) {
  const Ref<AudioSource> source = _musicAudioSource;
  if (!source) return Log::Warning("AudioSystem: can't stop music, audio source not created");
  Tweens::Value(source, source->GetVolume(), 0, _fadeOutTime, [source](float _volume) {
    source->SetVolume(_volume);
  }).SetOnComplete({source, [source] {
                      // Without a clip the name check in PlayMusic no longer matches, so the same
                      // track can be started again.
                      source->SetClip({});
                      source->SetVolume(1);
                    }});
}

Ref<AudioSource> AudioSystem::TryPlaySound(SoundType _soundType) {
  const Ref<AudioSystem> system = Instance();
  return system ? system->PlaySound(_soundType) : Ref<AudioSource>();
}

Ref<AudioSource> AudioSystem::PlaySound(SoundType _soundType, bool _loop, float _customPitch, float _customVolume) {
  const Ref<AudioSource> source = PlaySound(GetSound(_soundType), _loop, _customVolume);
  // This must follow the call above, which sets the pitch to 1.
  if (source) source->SetPitch(_customPitch);
  return source;
}

Ref<AudioSource> AudioSystem::PlaySound(AudioClip _audio, bool _loop, float _volume) {
  if (!_audio) return {};
  AudioSource& source = GetFreeSource();
  source.SetClip(_audio);
  source.SetLooping(_loop);
  // A reused source still carries the settings of its last sound, so each one is set again.
  source.SetPitch(1);
  source.SetVolume(_volume);
  source.Play();
  // The source stays in the pool, so a later sound may take it over while the caller still holds
  // the reference.
  return source;
}

void AudioSystem::StopSound(AudioClip _audio, bool _quiet) {
  for (const Ref<AudioSource>& source : _audioSources) {
    if (source->GetClip().GetName() == _audio.GetName()) return source->Stop();
  }
  if (!_quiet) Log::Error(fmt::format("AudioSystem: StopSound() audioClip not found '{}'", _audio.GetName()));
}

AudioClip AudioSystem::GetSound(SoundType _soundType) const {
  // The first entry of a type wins. A type without one gives an empty clip, for which PlaySound
  // plays nothing.
  const auto found = std::ranges::find(_sounds, _soundType, &AudioSystemSound::type);
  return found == _sounds.end() ? AudioClip() : found->sound;
}

AudioSource& AudioSystem::GetFreeSource() {
  for (const Ref<AudioSource>& source : _audioSources) {
    if (!source->IsPlaying()) return *source;
  }
  if (_audioSources.size() == MAX_AUDIOSOURCES) return *_audioSources.front();
  // A source is added only while none is idle. The front one, reused at the limit, is therefore
  // the oldest source, not the one with the oldest sound.
  return *_audioSources.emplace_back(GetObject().AddComponent<AudioSource>());
}

}  // namespace Prototypes
