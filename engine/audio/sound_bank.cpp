/*
 * Fills the one sound bank from the YAML files under audio/events when Get is first called. Load
 * works in two steps: it declares the names, reading states and parameter defaults on the way, and
 * then fills the events from the nodes it set aside. ReadDefinition checks an event once its
 * fields are in.
 */
#include "engine/audio/sound_bank.h"

#include <fmt/format.h>

#include <optional>

#include "engine/content/content_files.h"
#include "engine/content/fields.h"

namespace engine {
namespace {

std::optional<SoundBank> bank;

template <class Value>
Value& Declare(std::map<AudioId, Value>& _known, const ContentNode& _entry) {
  const auto [place, isNew] = _known.try_emplace(AudioIdOf(_entry.GetKey()));
  if (!isNew) _entry.Fail(fmt::format("the name '{}' is taken", _entry.GetKey()));
  return place->second;
}

void ReadDefinition(const ContentNode& _node, AudioEventDefinition& _event) {
  ReadValue(_node, _event);
  if (_event.voices < 1) _node.Fail("an event needs at least one voice");
  if (!_event.clips.empty() && !_event.forms.empty()) _node.Fail("an event has either 'clips' or 'forms'");
  if (static_cast<bool>(_event.parameter) != (_node.Find("volumeByParameter") != nullptr)) {
    _node.Fail("'parameter' and 'volumeByParameter' go together");
  }
}

// All names are declared before any event is read, so events may name each other across files.
void Load(SoundBank& _bank) {
  // ReadChoice returns an index, so this order must match its list of names.
  enum Section { EVENTS, STATES, PARAMETERS };
  // Both pointers stay good while more files are read: a std::map does not move its values, and
  // ContentFiles keeps the documents.
  std::vector<std::pair<const ContentNode*, AudioEventDefinition*>> unread;
  for (const std::string& path : ContentFiles::List("audio/events", ".yaml")) {
    for (const ContentNode& section : ContentFiles::Read(path).AsMap()) {
      const size_t kind = ReadChoice(section.KeyAsValue(), {"events", "states", "parameters"});
      for (const ContentNode& entry : section.AsMap()) {
        if (kind == EVENTS) {
          unread.emplace_back(&entry, &Declare(_bank.events, entry));
        } else if (kind == PARAMETERS) {
          ReadValue(entry, Declare(_bank.parameterDefaults, entry));
        } else {
          for (const ContentNode& state : entry.AsList()) {
            _bank.states.push_back({AudioIdOf(entry.GetKey()), AudioIdOf(state.AsText())});
          }
        }
      }
    }
  }
  for (const auto& [node, event] : unread) ReadDefinition(*node, *event);
}

}  // namespace

const SoundBank& SoundBank::Get() {
  if (bank) return *bank;
  try {
    // The bank is in place before Load runs, so a Get made during loading returns this one and
    // does not start another.
    Load(bank.emplace());
  } catch (const ContentError&) {
    // A half-filled bank would pass for a loaded one, so it is dropped and the next Get starts
    // over.
    bank.reset();
    throw;
  }
  return *bank;
}

}  // namespace engine
