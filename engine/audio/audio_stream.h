#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace engine {

// Decodes an Ogg Vorbis file a piece at a time, so that a long sound plays from its file and never lies whole in
// memory. Reading on from where the last read ended is cheap; any other place costs a seek.
class AudioStream {
 public:
  // Null when the file is missing or holds no sound in one or two channels.
  static std::unique_ptr<AudioStream> Open(const std::filesystem::path& _path);
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;
  ~AudioStream();

  int GetChannels() const { return channels; }
  int GetFramesPerSecond() const { return framesPerSecond; }
  // Never 0.
  size_t GetFrameCount() const { return frameCount; }

  // Fills `_values` with the frames from `_from` on, the channels of each side by side, in 16-bit samples. They must
  // end within the sound. Where the file is damaged or cut short, they are silent.
  void Read(size_t _from, std::span<std::int16_t> _values);

 private:
  struct Decoder;

  explicit AudioStream(std::unique_ptr<Decoder> _decoder);

  std::unique_ptr<Decoder> decoder;
  int channels = 0;
  int framesPerSecond = 0;
  size_t frameCount = 0;
  // Where the decoder stands; none after a failure, so that the next read seeks.
  std::optional<size_t> position = 0;
};

}  // namespace engine
