/*
 * Passes events, parameters and states to the sound engine only while Config enables it and a
 * manager exists. Otherwise the setters do nothing and the queries answer 0 or false.
 */
#include "game/framework/audio/audio_manager.h"

#include "game/framework/diagnostics/config.h"

namespace Prototypes {

bool AudioManager::IsOn() { return Config::USE_WWISE && Instance(); }

PlayingId AudioManager::PostEvent(AudioEvent _playSFXEvent) {
  return IsOn() ? AudioEvents::Post(_playSFXEvent, Instance()->GetObject()) : 0;
}

bool AudioManager::IsEventPlayingOnGameObject(std::string_view _eventName) {
  if (!IsOn()) return false;
  // The search covers at most 50 playing sounds, and only those on the manager's own object.
  std::array<PlayingId, 50> playingIds{};
  const size_t count = AudioEvents::GetPlayingIds(Instance()->GetObject(), playingIds);
  return std::any_of(playingIds.begin(), playingIds.begin() + count,
                     [&](PlayingId _id) { return AudioEvents::GetEvent(_id).id == AudioIdOf(_eventName); });
}

void AudioManager::SetRealtimeParameter(AudioParameter _parameter, float _value, Ref<Object> _object) {
  // Without a given object the value goes to the manager's own, the one that PostEvent plays on.
  if (IsOn() && _parameter) AudioEvents::SetParameter(_parameter, _value, _object ? *_object : Instance()->GetObject());
}

AudioId AudioManager::GetState(std::string_view _group) {
  return IsOn() ? AudioEvents::GetState(AudioIdOf(_group)) : 0;
}

void AudioManager::SetStateValue(AudioState _state) {
  if (IsOn() && _state) AudioEvents::SetState(_state);
}

}  // namespace Prototypes
