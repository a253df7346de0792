/*
 * Turns a sound's path into a small handle on a shared record, and answers from that record how
 * long the sound is and what its samples are. The first load of a path looks on disk for a
 * compressed file and then for a wave file; later loads find the record in a map. Clips of one
 * path therefore hold the same pointer, compare equal and share whatever has been read. Streamed
 * sounds are opened through AudioStream, while the others are read whole by LoadSamples.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

#include "engine/audio/audio_stream.h"
#include "engine/content/content_node.h"
#include "engine/core/log.h"
#include "platform/files/folders.h"

namespace engine {
namespace {

// Shorter clips are played often and stay in memory; longer ones go when they stop.
constexpr double KEPT_SECONDS = 5;

// The one plain layout that scripts/make-sound writes.
struct WaveHeader {
  // The bytes ahead of the channel count are read but not checked.
  char container[22];
  std::uint16_t channels;
  std::uint32_t framesPerSecond;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerFrame;
  std::uint16_t bitsPerSample;
  char dataTag[4];
  std::uint32_t dataBytes;

  // The last test asks for at least one whole frame: 2 bytes for mono, 4 for stereo.
  bool IsPlayable() const {
    return std::string_view(dataTag, 4) == "data" && bitsPerSample == 16 && (channels == 1 || channels == 2) &&
           framesPerSecond > 0 && dataBytes >= channels * sizeof(std::int16_t);
  }
};
// The header is read straight over the struct, so padding between the fields would shift every
// value after it.
static_assert(sizeof(WaveHeader) == 44);

}  // namespace

struct AudioClip::File {
  std::filesystem::path path;
  bool isStreamed = false;
  WaveHeader header{};
  // A stream's, once it has first been opened.
  std::optional<double> streamSeconds;
  // Finds the samples again for as long as anything still holds them; `kept` is what holds a short
  // clip's for good.
  std::weak_ptr<const AudioSamples> loaded;
  std::shared_ptr<const AudioSamples> kept;
};

AudioClip AudioClip::Load(const std::string& _path) { return Load(_path, {}); }

AudioClip AudioClip::FromContent(const ContentNode& _node) {
  return _node.IsEmpty() ? AudioClip() : Load(_node.AsText(), _node);
}

AudioClip AudioClip::Load(const std::string& _path, const ContentNode& _askedBy) {
  // Clips point into this map. Adding to a std::map leaves its other entries where they are, and
  // nothing here erases one.
  static std::map<std::string, File> files;
  auto known = files.find(_path);
  if (known == files.end()) {
    const std::filesystem::path stem = platform::Folders::Packaged() / _path;
    File file{stem.string() + ".ogg", true};
    // Content names every track as it loads, so a stream's header is read only once it first plays.
    if (!std::filesystem::is_regular_file(file.path)) {
      file = {stem.string() + ".wav"};
      std::ifstream stream(file.path, std::ios::binary);
      if (!stream.read(reinterpret_cast<char*>(&file.header), sizeof file.header) || !file.header.IsPlayable()) {
        _askedBy.Fail(fmt::format("there is no sound '{}' (a new recipe or score needs a build)", _path));
      }
    }
    // Only reached for a sound that was found, as Fail throws; a path that failed is looked up
    // afresh the next time.
    known = files.emplace(_path, std::move(file)).first;
  }
  AudioClip clip;
  clip.file = &known->second;
  return clip;
}

std::string AudioClip::GetName() const { return file ? file->path.stem().string() : ""; }

double AudioClip::GetSeconds() const {
  if (!file) return 0;
  if (file->isStreamed) {
    if (!file->streamSeconds) {
      const auto stream = AudioStream::Open(file->path);
      if (!stream) Log::Warning(fmt::format("The sound {} is damaged and stays silent", file->path.string()));
      // A stream that does not open is stored as 0 seconds, so the warning comes once and not at
      // each call.
      file->streamSeconds = stream ? static_cast<double>(stream->GetFrameCount()) / stream->GetFramesPerSecond() : 0;
    }
    return *file->streamSeconds;
  }
  const WaveHeader& header = file->header;
  // For example, 88200 bytes in two channels are 22050 frames, which at 44100 a second last 0.5
  // seconds.
  return static_cast<double>(header.dataBytes / sizeof(std::int16_t) / header.channels) / header.framesPerSecond;
}

bool AudioClip::IsStreamed() const { return file && file->isStreamed; }

std::unique_ptr<AudioStream> AudioClip::OpenStream() const {
  return IsStreamed() ? AudioStream::Open(file->path) : nullptr;
}

std::shared_ptr<const AudioSamples> AudioClip::LoadSamples() const {
  if (!file || file->isStreamed) return nullptr;
  if (auto samples = file->loaded.lock()) return samples;

  auto samples = std::make_shared<AudioSamples>();
  samples->channels = file->header.channels;
  samples->framesPerSecond = static_cast<int>(file->header.framesPerSecond);
  samples->values.resize(file->header.dataBytes / sizeof(std::int16_t));
  std::ifstream stream(file->path, std::ios::binary);
  stream.seekg(sizeof(WaveHeader));
  const auto bytes = static_cast<std::streamsize>(samples->values.size() * sizeof(std::int16_t));
  // A failed read returns before anything is stored, so the next call tries the file again.
  if (!stream.read(reinterpret_cast<char*>(samples->values.data()), bytes)) return nullptr;

  file->loaded = samples;
  if (GetSeconds() < KEPT_SECONDS) file->kept = samples;
  return samples;
}

}  // namespace engine
