#pragma once

#include <optional>

#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one clip at a time. Disabling it, or giving it another clip, stops the sound.
class AudioSource : public Component {
 public:
  // From the start. Does nothing without a clip or while disabled.
  void Play();
  void Stop() { voice.reset(); }
  bool IsPlaying() const { return voice.has_value(); }

  AudioClip GetClip() const { return clip; }
  void SetClip(AudioClip _clip);
  float GetVolume() const { return volume; }
  void SetVolume(float _volume);
  // Also the speed: 2 is an octave higher and half as long.
  float GetPitch() const { return pitch; }
  void SetPitch(float _pitch);
  void SetLooping(bool _loop);

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnUpdate() override;

  void ControlVoice();

  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  std::optional<Voice> voice;
  BOOST_DESCRIBE_CLASS(AudioSource, (Component), (), (), (clip, volume, pitch, loop, playOnEnable))
};

}  // namespace engine
