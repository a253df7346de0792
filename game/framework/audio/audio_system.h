#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/framework/core/singleton.h"

namespace engine {
class AudioSource;
}

namespace Prototypes {

BOOST_DEFINE_ENUM_CLASS(SoundType, Soundtrack, GetHit, Death, ShootWand, ShootWhip, ShootRunetracer, EnemyDamage,
                        XPCollect, XPLevelup, ShootFlute, HealthCollect, ChestHit)

// A clip of the run, by the kind of sound that it is.
struct AudioSystemSound {
  SoundType type = SoundType::Soundtrack;
  AudioClip sound;
  BOOST_DESCRIBE_CLASS(AudioSystemSound, (), (type, sound), (), ())
};

// Plays the run's own clips: its soundtrack on one looping source, and short sounds on a handful of others. When all of
// those are busy, the first is cut off.
class AudioSystem : public Singleton<AudioSystem> {
 public:
  static constexpr size_t MAX_AUDIOSOURCES = 5;

  void PlayMusic(AudioClip _music, float _volume = 1);
  void StopMusic(float _fadeOutTime = 1);
  Ref<AudioSource> TryGetMusicAudioSource() const { return _musicAudioSource; }

  // On the scene's sound system; nothing, and an empty result, in a scene without one.
  static Ref<AudioSource> TryPlaySound(SoundType _soundType);

  // Both give an empty result when there is no clip.
  Ref<AudioSource> PlaySound(SoundType _soundType, bool _loop = false, float _customPitch = 1, float _customVolume = 1);
  Ref<AudioSource> PlaySound(AudioClip _audio, bool _loop = false, float _volume = 1);
  void StopSound(AudioClip _audio, bool _quiet = false);

  AudioClip GetSound(SoundType _soundType) const;

 private:
  AudioSource& GetFreeSource();

  std::vector<AudioSystemSound> _sounds;
  std::vector<Ref<AudioSource>> _audioSources;
  Ref<AudioSource> _musicAudioSource;
  BOOST_DESCRIBE_CLASS(AudioSystem, (Singleton), (), (), (_sounds))
};

}  // namespace Prototypes
