/*
 * Wraps vorbisfile so that callers can ask for any stretch of frames and get exactly that many,
 * with silence where decoding fails. Open checks the file and fixes its format and length; Read
 * then seeks only if the decoder stands elsewhere, decodes in pieces and keeps each piece at its
 * true time.
 */
#include "engine/audio/audio_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <optional>

namespace engine {

// Clears the file only if it was opened, so each early return from Open also closes it.
struct AudioStream::Decoder {
  OggVorbis_File file{};
  bool isOpen = false;

  ~Decoder() {
    if (isOpen) ov_clear(&file);
  }
};

std::unique_ptr<AudioStream> AudioStream::Open(const std::filesystem::path& _path) {
  auto decoder = std::make_unique<Decoder>();
  decoder->isOpen = ov_fopen(_path.c_str(), &decoder->file) == 0;
  // A file of several chained parts could change its channels midway; the build never writes one.
  if (!decoder->isOpen || ov_streams(&decoder->file) != 1) return nullptr;
  const vorbis_info* info = ov_info(&decoder->file, 0);
  const ogg_int64_t frames = ov_pcm_total(&decoder->file, 0);
  if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0 || frames <= 0) return nullptr;

  std::unique_ptr<AudioStream> stream(new AudioStream(std::move(decoder)));
  stream->channels = info->channels;
  stream->framesPerSecond = static_cast<int>(info->rate);
  stream->frameCount = static_cast<size_t>(frames);
  return stream;
}

AudioStream::AudioStream(std::unique_ptr<Decoder> _decoder) : decoder(std::move(_decoder)) {}

AudioStream::~AudioStream() = default;

void AudioStream::Read(size_t _from, std::span<std::int16_t> _values) {
  const auto channelCount = static_cast<size_t>(channels);
  // Counts frames, not values: 1000 stereo values are 500 frames, but from frame 800 of 1000 only
  // 200 are left. A start past the end leaves 0.
  const size_t wanted = std::min(_values.size() / channelCount, frameCount - std::min(_from, frameCount));
  if (position != _from) {
    position.reset();
    // If the seek fails, the position stays empty, the loop below is skipped and the whole span
    // becomes silent.
    if (ov_pcm_seek(&decoder->file, static_cast<ogg_int64_t>(_from)) == 0) position = _from;
  }
  size_t done = 0;
  while (position && done < wanted) {
    int part = 0;
    const auto values = _values.begin();
    const long bytes = ov_read(&decoder->file, reinterpret_cast<char*>(&_values[done * channelCount]),
                               static_cast<int>((wanted - done) * channelCount * sizeof(std::int16_t)),
                               std::endian::native == std::endian::big, sizeof(std::int16_t), 1, &part);
    // A hole is a gap in the data, after which decoding can go on; other errors and the end of the
    // file stop the loop.
    if (bytes == OV_HOLE) continue;
    if (bytes <= 0) break;
    // Past lost pages, the decoder soon learns the true time of what it decodes. It goes there, and the gap is silent.
    size_t count = static_cast<size_t>(bytes) / (channelCount * sizeof(std::int16_t));
    const auto next = static_cast<size_t>(std::max<ogg_int64_t>(ov_pcm_tell(&decoder->file), 0));
    // Where this piece belongs in the span. If a read from 1000 gets 100 frames and the decoder
    // then stands at 1300, they began at 1200 and belong at 200.
    const size_t place = std::clamp(next - std::min(next, count), _from + done, _from + wanted) - _from;
    if (place > done) {
      count = std::min(count, wanted - place);
      // The piece moves towards the end and may overlap itself, so it is copied from the back.
      std::copy_backward(values + done * channelCount, values + (done + count) * channelCount,
                         values + (place + count) * channelCount);
      std::fill(values + done * channelCount, values + place * channelCount, 0);
      done = place;
    }
    done += count;
  }
  std::fill(_values.begin() + done * channelCount, _values.end(), 0);
  const ogg_int64_t next = ov_pcm_tell(&decoder->file);
  // Taken from the decoder and not from the count, so any drift leads to a seek at the next read.
  position = done == wanted && next >= 0 ? std::optional(static_cast<size_t>(next)) : std::nullopt;
}

}  // namespace engine
