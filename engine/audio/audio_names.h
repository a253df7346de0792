#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How fields and code name what the files under content/audio/events/ declare. In content, a name that is not declared
// is a load error and an empty value is none; a default value is none too.
namespace engine {

class ContentNode;

// Stands for the name of an event, a state, a state group or a parameter. 0 is none.
using AudioId = std::uint32_t;

AudioId AudioIdOf(std::string_view _name);

// Something to post, written `ButtonClick`.
struct AudioEvent {
  AudioId id = 0;

  static AudioEvent FromContent(const ContentNode& _node);
  explicit operator bool() const { return id != 0; }
  bool operator==(const AudioEvent&) const = default;
};

// One state of one group, written `Intensity/Boss`.
struct AudioState {
  AudioId group = 0;
  AudioId id = 0;

  static AudioState FromContent(const ContentNode& _node);
  explicit operator bool() const { return group != 0; }
  bool operator==(const AudioState&) const = default;
};

// A number that the game sets and sounds follow, written `PlayerHealth`.
struct AudioParameter {
  AudioId id = 0;

  static AudioParameter FromContent(const ContentNode& _node);
  explicit operator bool() const { return id != 0; }
  bool operator==(const AudioParameter&) const = default;
};

}  // namespace engine
