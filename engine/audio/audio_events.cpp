/*
 * Keeps the list of sounds that posted events have started, and works out each frame how loud each
 * should be. Post applies an event's stops, pauses, resumes and states to the running sounds and
 * then starts its own sound and its companions. Update moves the faders and voices on, and
 * ControlVoices passes the results to the voices and drops what is over. States, parameters and
 * start times are kept apart from the sounds, so they outlast them.
 */
#include "engine/audio/audio_events.h"

#include <list>
#include <map>
#include <random>

#include "engine/audio/sound_bank.h"
#include "engine/audio/voice.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float FORM_CROSSFADE_SECONDS = 1.2f;

// A level from 0 to 1 on its way to one of the two.
struct Fader {
  float level = 1;
  float target = 1;
  float seconds = 0;

  // `_seconds` is the time for the whole way between 0 and 1, so a fade that sets out from 0.5
  // takes half of it. A time of 0 jumps at once, which also keeps Advance from dividing by it.
  void FadeTo(float _target, float _seconds) {
    target = _target;
    seconds = _seconds;
    if (seconds <= 0) level = target;
  }
  void Advance(float _seconds) {
    if (level != target) level = MoveTowards(level, target, _seconds / seconds);
  }
  // The target counts too, since a sound that is just fading in also has a level of 0.
  bool IsOut() const { return level == 0 && target == 0; }
};

struct Layer {
  Layer(AudioClip _clip, const Voice::Controls& _controls, double _from) : voice(_clip, _controls, _from) {}

  Voice voice;
  Fader fader;
};

struct Sound {
  enum class Status { Playing, Paused, Stopping };

  PlayingId id;
  AudioEvent event;
  // Refers into the sound bank, so the bank's entry must outlive the sound.
  const AudioEventDefinition& definition;
  Ref<const Object> emitter;
  float pitch;
  Fader fader;
  Status status = Status::Playing;
  std::list<Layer> layers;  // The last is the current one; any before it are forms that are fading out.
};

struct ParameterValue {
  float value;
  // The value counts only while this object is alive; see GetParameter.
  Owner subject;
};

struct LastStart {
  Duration time;
  size_t variant;
};

std::list<Sound> sounds;
std::map<AudioId, AudioId> states;
std::map<AudioId, ParameterValue> parameters;
std::map<AudioId, LastStart> lastStarts;
std::minstd_rand chance;
PlayingId lastId = 0;
bool isSuspended = false;

// The factors multiply: a definition at 0.5, a sound faded to 0.5 and a full layer give 0.25. A
// paused sound is held only once its fader is out, so the fade is still heard.
Voice::Controls ControlsOf(const Sound& _sound, float _layerLevel) {
  const AudioEventDefinition& definition = _sound.definition;
  float volume = definition.volume * _sound.fader.level * _layerLevel;
  if (definition.parameter) {
    volume *= definition.volumeByParameter.Evaluate(AudioEvents::GetParameter(definition.parameter));
  }
  return {volume, _sound.pitch, definition.loop, isSuspended || _sound.fader.IsOut()};
}

// Also drops whatever has ended or faded away.
void ControlVoices() {
  // Layers go first, so that a sound that loses its last one is removed in the same pass. A paused
  // sound that has faded out stays, as only a stopping one is dropped for that.
  for (Sound& sound : sounds) {
    sound.layers.remove_if([](const Layer& _layer) { return _layer.fader.IsOut() || _layer.voice.HasEnded(); });
    for (Layer& layer : sound.layers) layer.voice.Control(ControlsOf(sound, layer.fader.level));
  }
  sounds.remove_if([](const Sound& _sound) {
    return _sound.layers.empty() || (_sound.status == Sound::Status::Stopping && _sound.fader.IsOut());
  });
}

void SetStatus(Sound& _sound, Sound::Status _status, float _fadeSeconds) {
  // Stopping is final: a later pause or resume cannot bring the sound back.
  if (_sound.status == Sound::Status::Stopping) return;
  _sound.status = _status;
  _sound.fader.FadeTo(_status == Sound::Status::Playing ? 1 : 0, _fadeSeconds);
}

void SetStatus(const std::vector<AudioEvent>& _events, Sound::Status _status, float _fadeSeconds) {
  for (Sound& sound : sounds) {
    if (std::ranges::count(_events, sound.event) > 0) SetStatus(sound, _status, _fadeSeconds);
  }
}

// The first form listed whose state is set wins, and the first of all stands in when none is. The
// definition must have at least one form.
AudioClip CurrentForm(const AudioEventDefinition& _definition) {
  for (const auto& [state, clip] : _definition.forms) {
    if (AudioEvents::GetState(state.group) == state.id) return clip;
  }
  return _definition.forms.front().clip;
}

// Never the same one twice in a row.
size_t NextVariant(size_t _count, size_t _previous) {
  // With 3 variants and 2 played last, the step is 1 or 2, which gives 0 or 1. A count of 0 or 1
  // gives 0 and avoids a remainder by zero.
  return _count > 1 ? (_previous + 1 + chance() % (_count - 1)) % _count : 0;
}

void Start(PlayingId _id, AudioEvent _event, const Object& _emitter) {
  if (!_event) return;
  const AudioEventDefinition& definition = SoundBank::Get().events.at(_event.id);
  if (!definition.HasSound()) return;

  const auto isLive = [&](const Sound& _sound) {
    return _sound.event == _event && _sound.status != Sound::Status::Stopping;
  };
  const auto liveCount = std::ranges::count_if(sounds, isLive);
  // The first start of an event creates a zeroed entry here. Its time does no harm, because the
  // interval is tested only while the event is live.
  LastStart& last = lastStarts[_event.id];
  if (liveCount > 0 && Time::Now() - last.time < definition.minInterval) return;
  // Sounds are listed in the order they started, so this takes the oldest live one, and cuts it
  // off without its fade.
  if (liveCount >= definition.voices) sounds.erase(std::ranges::find_if(sounds, isLive));
  last = {Time::Now(), NextVariant(definition.clips.size(), last.variant)};

  // The draw runs from 0 to 200, so the spread runs from -1 to 1 in steps of 0.01. With a pitch of
  // 1 and a pitchSpread of 0.1, the result lies between 0.9 and 1.1.
  const float spread = static_cast<float>(chance() % 201) / 100 - 1;
  const float pitch = definition.pitch + definition.pitchSpread * spread;
  Sound& sound = sounds.emplace_back(Sound{_id, _event, definition, _emitter, pitch, Fader{.level = 0}});
  // Comes before the layer is made, since a fade of 0 lifts the level to 1 here and the voice then
  // starts at its right volume.
  sound.fader.FadeTo(1, definition.fade);
  const AudioClip clip = definition.forms.empty() ? definition.clips[last.variant] : CurrentForm(definition);
  sound.layers.emplace_back(clip, ControlsOf(sound, 1), 0);
}

const Sound* FindSound(PlayingId _id) {
  const auto sound = std::ranges::find(sounds, _id, &Sound::id);
  return sound == sounds.end() ? nullptr : &*sound;
}

}  // namespace

// The order matters. Running sounds are stopped before the new one starts, so an event that stops
// itself replaces its old sound, and states are set first so that the new sound picks its form by
// them. The id is returned even when the event has no sound of its own or was held back by its
// interval.
PlayingId AudioEvents::Post(AudioEvent _event, const Object& _emitter) {
  const auto found = SoundBank::Get().events.find(_event.id);
  if (found == SoundBank::Get().events.end()) return 0;
  const AudioEventDefinition& definition = found->second;

  SetStatus(definition.stop, Sound::Status::Stopping, definition.fade);
  SetStatus(definition.pause, Sound::Status::Paused, definition.fade);
  SetStatus(definition.resume, Sound::Status::Playing, definition.fade);
  for (const AudioState state : definition.set) SetState(state);
  const PlayingId id = ++lastId;
  Start(id, _event, _emitter);
  for (const AudioEvent companion : definition.with) Start(++lastId, companion, _emitter);
  // Passes the changes on now, so that a fade of 0 is heard without waiting for Update, even while
  // suspended.
  if (!definition.stop.empty() || !definition.pause.empty() || !definition.resume.empty()) ControlVoices();
  return id;
}

size_t AudioEvents::GetPlayingIds(const Object& _emitter, std::span<PlayingId> _ids) {
  size_t count = 0;
  for (const Sound& sound : sounds) {
    if (sound.emitter == &_emitter && count < _ids.size()) _ids[count++] = sound.id;
  }
  return count;
}

AudioEvent AudioEvents::GetEvent(PlayingId _id) {
  const Sound* sound = FindSound(_id);
  return sound ? sound->event : AudioEvent();
}

AudioClip AudioEvents::GetClip(PlayingId _id) {
  const Sound* sound = FindSound(_id);
  return sound ? sound->layers.back().voice.GetClip() : AudioClip();
}

bool AudioEvents::IsPlaying(AudioEvent _event) {
  return std::ranges::any_of(
      sounds, [&](const Sound& _sound) { return _sound.event == _event && _sound.status == Sound::Status::Playing; });
}

void AudioEvents::SetState(AudioState _state) {
  if (!_state) return;
  states[_state.group] = _state.id;
  for (Sound& sound : sounds) {
    if (sound.definition.forms.empty() || sound.status == Sound::Status::Stopping) continue;
    Layer& leaving = sound.layers.back();
    const AudioClip form = CurrentForm(sound.definition);
    // Setting a state that leads to the same form leaves the music running undisturbed.
    if (form == leaving.voice.GetClip()) continue;

    leaving.fader.FadeTo(0, FORM_CROSSFADE_SECONDS);
    // The new form begins silent at the old one's position. `leaving` stays valid because a list
    // does not move its elements when one is added.
    Layer& coming = sound.layers.emplace_back(form, ControlsOf(sound, 0), leaving.voice.GetPosition());
    coming.fader = {0, 1, FORM_CROSSFADE_SECONDS};
  }
}

AudioId AudioEvents::GetState(AudioId _group) {
  const auto state = states.find(_group);
  return state == states.end() ? 0 : state->second;
}

void AudioEvents::SetParameter(AudioParameter _parameter, float _value, const Object& _subject) {
  // A value that is not finite is dropped, as it would spread into the volumes worked out from it.
  if (_parameter && std::isfinite(_value)) parameters[_parameter.id] = {_value, _subject};
}

float AudioEvents::GetParameter(AudioParameter _parameter) {
  const auto set = parameters.find(_parameter.id);
  // Once the subject is gone the stored value is passed over but not erased. The bank's default
  // follows, and then 0.
  if (set != parameters.end() && set->second.subject.IsAlive()) return set->second.value;
  const auto& defaults = SoundBank::Get().parameterDefaults;
  return defaults.contains(_parameter.id) ? defaults.at(_parameter.id) : 0;
}

void AudioEvents::Suspend() {
  isSuspended = true;
  // Needed here because Update returns early while suspended and would not tell the voices.
  ControlVoices();
}

void AudioEvents::Wake() {
  isSuspended = false;
  ControlVoices();
}

bool AudioEvents::IsSuspended() { return isSuspended; }

void AudioEvents::Update(float _seconds) {
  if (isSuspended) return;
  for (Sound& sound : sounds) {
    // Runs each frame for a loop that has lost its emitter, but SetStatus ignores a sound that is
    // already stopping, so the fade is not restarted.
    if (sound.definition.loop && !sound.emitter) SetStatus(sound, Sound::Status::Stopping, sound.definition.fade);
    sound.fader.Advance(_seconds);
    for (Layer& layer : sound.layers) {
      layer.voice.Advance(_seconds);
      layer.fader.Advance(_seconds);
    }
  }
  ControlVoices();
}

// States, parameters and start times stay as they are.
void AudioEvents::Clear() { sounds.clear(); }

}  // namespace engine
