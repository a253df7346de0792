/*
 * Turns names into numeric ids and checks names that come from content against what the sound bank
 * declares. Each FromContent hashes the text, lets an empty value through as none, and fails on
 * the node when the bank does not know the id.
 */
#include "engine/audio/audio_names.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/sound_bank.h"
#include "engine/content/content_node.h"

namespace engine {

AudioId AudioIdOf(std::string_view _name) {
  // Without this, an empty name would get the hash's starting value and pass for a real id.
  if (_name.empty()) return 0;
  // FNV-1a. The bank refuses two names with one id.
  AudioId hash = 2166136261u;
  for (const unsigned char letter : _name) hash = (hash ^ letter) * 16777619u;
  return hash;
}

AudioEvent AudioEvent::FromContent(const ContentNode& _node) {
  const AudioEvent event{AudioIdOf(_node.AsText())};
  if (event && !SoundBank::Get().events.contains(event.id)) {
    _node.Fail(fmt::format("there is no sound event '{}' in audio/events/", _node.AsText()));
  }
  return event;
}

AudioState AudioState::FromContent(const ContentNode& _node) {
  const std::string_view text = _node.AsText();
  if (text.empty()) return {};
  const size_t slash = text.find('/');
  // `Intensity/Boss` gives the ids of `Intensity` and `Boss`. Without a slash, npos + 1 wraps to
  // 0, so both halves are the whole text.
  const AudioState state{AudioIdOf(text.substr(0, slash)), AudioIdOf(text.substr(slash + 1))};
  if (std::ranges::count(SoundBank::Get().states, state) == 0) {
    _node.Fail(fmt::format("there is no sound state '{}' in audio/events/ (write Group/State)", text));
  }
  return state;
}

AudioParameter AudioParameter::FromContent(const ContentNode& _node) {
  const AudioParameter parameter{AudioIdOf(_node.AsText())};
  if (parameter && !SoundBank::Get().parameterDefaults.contains(parameter.id)) {
    _node.Fail(fmt::format("there is no sound parameter '{}' in audio/events/", _node.AsText()));
  }
  return parameter;
}

}  // namespace engine
