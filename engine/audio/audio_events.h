#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_names.h"

namespace engine {

class Object;

// Names one posting of an event for as long as it sounds. Ids are never reused; 0 is none.
using PlayingId = std::uint32_t;

// Sound by name: the game says what happened, and content/audio/events/ decides what that sounds like. Everything here
// moves with the game's frames and takes effect at once. Its chance is its own, so sound never changes a seeded run.
class AudioEvents {
 public:
  // 0 for none and for an undeclared event. A loop ends with its emitter; any other sound plays out.
  static PlayingId Post(AudioEvent _event, const Object& _emitter);

  // Fills `_ids` with what is sounding or paused on the emitter, oldest first, and returns how many fitted.
  static size_t GetPlayingIds(const Object& _emitter, std::span<PlayingId> _ids);
  // None once it has ended.
  static AudioEvent GetEvent(PlayingId _id);
  // The variant or form that is heard now.
  static AudioClip GetClip(PlayingId _id);
  // On any emitter. One that is paused or has been told to stop does not count.
  static bool IsPlaying(AudioEvent _event);

  // Music that has a form for the state changes over to it, at the same place in the tune.
  static void SetState(AudioState _state);
  // 0 until the group is first set.
  static AudioId GetState(AudioId _group);

  // The value holds for all sounds while `_subject` lives; then the parameter is back at its default.
  static void SetParameter(AudioParameter _parameter, float _value, const Object& _subject);
  static float GetParameter(AudioParameter _parameter);

  // Holds every event where it is, those posted meanwhile too. One Wake undoes any number of Suspends.
  static void Suspend();
  static void Wake();
  static bool IsSuspended();

 private:
  friend class MainLoop;

  static void Update(float _seconds);
  static void Clear();
};

}  // namespace engine
