#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace engine {

// One playing of one clip. Its position moves with the game's frames and is all that the game ever sees; the mixer,
// when there is one, merely follows. Destroying a voice that has not ended cuts it off.
class Voice {
 public:
  using Controls = Mixer::Controls;

  Voice(AudioClip _clip, const Controls& _controls, double _fromSeconds = 0);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  AudioClip GetClip() const { return clip; }
  double GetPosition() const { return position; }
  bool HasEnded() const { return position >= clip.GetSeconds(); }

  void Control(const Controls& _controls);
  void Advance(double _seconds);

 private:
  AudioClip clip;
  Controls controls;
  double position;
  Mixer::Track track = Mixer::Track::None;
};

}  // namespace engine
