#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioStream;
class ContentNode;

// Sound as the mixer takes it: 16-bit samples, the channels of each frame side by side.
struct AudioSamples {
  std::vector<std::int16_t> values;
  int channels = 1;
  int framesPerSecond = 0;
};

// Names a sound that the build made from a recipe or score, such as "audio/effects/click". It is cheap to copy, and the
// samples are read only when there is a device to play them on: an effect's whole, as it is short and played often;
// music's a piece at a time, from its compressed file, as it plays. A default clip is none.
class AudioClip {
 public:
  // Both throw ContentError when there is no such sound. An empty value is none.
  static AudioClip Load(const std::string& _path);
  static AudioClip FromContent(const ContentNode& _node);

  explicit operator bool() const { return file != nullptr; }
  bool operator==(const AudioClip&) const = default;

  // The last part of the path; empty for none.
  std::string GetName() const;
  double GetSeconds() const;

  // Music is streamed and has no samples to load. Both are null when the file can no longer be read.
  bool IsStreamed() const;
  std::shared_ptr<const AudioSamples> LoadSamples() const;
  std::unique_ptr<AudioStream> OpenStream() const;

 private:
  struct File;

  static AudioClip Load(const std::string& _path, const ContentNode& _askedBy);

  File* file = nullptr;
};

}  // namespace engine
