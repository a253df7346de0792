#pragma once

#include <string_view>

#include "engine/audio/audio_events.h"
#include "engine/audio/audio_names.h"
#include "game/framework/core/singleton.h"

namespace Prototypes {

// The game's front for event sounds, which all come from this manager's object. With Config::USE_WWISE off, or in a
// scene without the manager, it is silent and every query answers 0.
class AudioManager : public Singleton<AudioManager> {
 public:
  static PlayingId PostEvent(AudioEvent _playSFXEvent);
  static bool IsEventPlayingOnGameObject(std::string_view _eventName);

  // The value lasts as long as the object, which by default is the manager's.
  static void SetRealtimeParameter(AudioParameter _parameter, float _value, Ref<Object> _object = {});

  static AudioId GetState(std::string_view _group);
  static void SetState(AudioId _groupID, AudioId _state) { SetStateValue({_groupID, _state}); }
  static void SetState(std::string_view _group, std::string_view _state) {
    SetState(AudioIdOf(_group), AudioIdOf(_state));
  }
  static void SetStateValue(AudioState _state);

 private:
  static bool IsOn();

  BOOST_DESCRIBE_CLASS(AudioManager, (Singleton), (), (), ())
};

}  // namespace Prototypes
