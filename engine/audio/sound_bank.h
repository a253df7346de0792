#pragma once

#include <boost/describe.hpp>
#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_names.h"
#include "engine/core/curve.h"

namespace engine {

// What posting one event does. docs/content.md explains the fields.
struct AudioEventDefinition {
  struct Form {
    AudioState state;
    AudioClip clip;
    BOOST_DESCRIBE_CLASS(Form, (), (state, clip), (), ())
  };

  std::vector<AudioClip> clips;
  std::vector<Form> forms;
  float volume = 1;
  float pitch = 1;
  float pitchSpread = 0;
  bool loop = false;
  int voices = 4;
  float minInterval = 0.03f;
  float fade = 0;
  AudioParameter parameter;
  Curve volumeByParameter;

  std::vector<AudioEvent> stop;
  std::vector<AudioEvent> pause;
  std::vector<AudioEvent> resume;
  std::vector<AudioState> set;
  std::vector<AudioEvent> with;

  bool HasSound() const { return !clips.empty() || !forms.empty(); }

  BOOST_DESCRIBE_CLASS(AudioEventDefinition, (),
                       (clips, forms, volume, pitch, pitchSpread, loop, voices, minInterval, fade, parameter,
                        volumeByParameter, stop, pause, resume, set, with),
                       (), ())
};

// Everything that the files under content/audio/events/ declare, as one set of names.
struct SoundBank {
  std::map<AudioId, AudioEventDefinition> events;
  std::vector<AudioState> states;
  std::map<AudioId, float> parameterDefaults;

  // Reads the files on first use. Throws ContentError.
  static const SoundBank& Get();
};

}  // namespace engine
