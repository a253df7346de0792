/*
 * Exercises sound at three depths: named events posted for an emitter object, a component that
 * plays one clip, and the mixer and streamed tracks beneath both. The event tests write a small
 * bank as content, post names from it and run frames with Step and RunFor before asking which
 * playing ids are still live. The mixer and stream tests need no engine fixture. They pull samples
 * directly and compare them with values worked out by hand, or with one whole read of the same
 * track.
 */
#include "engine/audio/audio_events.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_bank.h"
#include "engine/content/content_files.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

using testing::Each;
using testing::FloatNear;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public EngineTest {
 protected:
  // The bank has to be written before a test posts anything. Blip has two clips, a cap of two
  // voices and a minimum interval. Tune has one form for each Mood. StopTune does two things at
  // once, fading Tune out and setting Mood back to Calm. Danger starts at 5, the value it must
  // fall back to later.
  AudioTest() {
    WriteContent("audio/events/test", R"(
      states: {Mood: [Calm, Wild]}
      parameters: {Danger: 5}
      events:
        Blip: {clips: [audio/effects/toast, audio/effects/popup_show], voices: 2, minInterval: 0.04}
        Tune:
          loop: true
          forms: [{state: Mood/Calm, clip: audio/effects/toast}, {state: Mood/Wild, clip: audio/effects/click}]
        HoldBlips: {pause: [Blip]}
        ResumeBlips: {resume: [Blip]}
        StopTune: {stop: [Tune], fade: 0.5, set: [Mood/Calm]})");
  }

  // Posts go to the fixture's one emitter, so that Playing, which asks for that emitter alone, can
  // list them.
  PlayingId Post(std::string_view _name) { return AudioEvents::Post({AudioIdOf(_name)}, *emitter); }
  static bool IsLive(PlayingId _id) { return static_cast<bool>(AudioEvents::GetEvent(_id)); }

  // GetPlayingIds fills a buffer that the caller has sized and returns how many it wrote. The
  // vector therefore starts with room for 50 and is cut to that count.
  std::vector<PlayingId> Playing() {
    std::vector<PlayingId> ids(50);
    ids.resize(AudioEvents::GetPlayingIds(*emitter, ids));
    return ids;
  }

  Ref<Object> emitter = Object::Create("Emitter");
};

TEST_F(AudioTest, FrequentEventsAreCappedAndVaryWithoutTheGamesChance) {
  // The number that seed 7 gives first is noted, then the seed is set again. If choosing a clip
  // drew from Random, the draw at the end of the test would be a later number and differ from this
  // one.
  Random::Seed(7);
  const float expected = Random::Value();
  Random::Seed(7);

  const PlayingId first = Post("Blip");
  EXPECT_FALSE(IsLive(Post("Blip"))) << "too soon after the first";
  // A frame is a sixtieth of a second, so three of them make 0.05 s, just over Blip's minInterval
  // of 0.04. Fewer than three would leave the next post too early.
  Step(3);
  const PlayingId second = Post("Blip");
  EXPECT_NE(AudioEvents::GetClip(first), AudioEvents::GetClip(second));
  Step(3);
  const PlayingId third = Post("Blip");
  // The third voice exceeds the cap of two, and it is the oldest that gives way, not the newcomer.
  // The refused post has left no entry either.
  EXPECT_EQ(Playing(), (std::vector{second, third}));
  RunFor(1);
  EXPECT_TRUE(Playing().empty());
  EXPECT_EQ(Random::Value(), expected);
  // An unknown name gives the id 0 and does not throw.
  EXPECT_EQ(Post("Undeclared"), 0u);
}

TEST_F(AudioTest, PauseAndSuspensionEachHoldASound) {
  const PlayingId blip = Post("Blip");
  Post("HoldBlips");
  RunFor(1);
  // Two separate holds now lie on the sound: the pause posted above and this suspension.
  // ResumeBlips lifts only the first. If it lifted both, the blip would run out during the next
  // second, and the check that it is live would fail.
  AudioEvents::Suspend();
  Post("ResumeBlips");
  RunFor(1);
  EXPECT_TRUE(IsLive(blip));
  AudioEvents::Wake();
  RunFor(1);
  EXPECT_FALSE(IsLive(blip));
}

TEST_F(AudioTest, MusicFollowsItsStateUntilStoppedOrOrphaned) {
  const PlayingId tune = Post("Tune");
  EXPECT_EQ(AudioEvents::GetClip(tune).GetName(), "toast");
  // The tune keeps its playing id while its clip changes, so callers need not look it up again
  // after a change of state. RunFor leaves time for the change from toast to click.
  AudioEvents::SetState({AudioIdOf("Mood"), AudioIdOf("Wild")});
  RunFor(3);
  EXPECT_EQ(AudioEvents::GetClip(tune).GetName(), "click");

  Post("StopTune");
  // The state is set as the event is posted, without waiting for the 0.5 s fade. The tune itself
  // is still live after 0.4 s and gone after 0.6 s.
  EXPECT_EQ(AudioEvents::GetState(AudioIdOf("Mood")), AudioIdOf("Calm"));
  RunFor(0.4);
  EXPECT_TRUE(IsLive(tune));
  RunFor(0.2);
  EXPECT_FALSE(IsLive(tune));

  const PlayingId again = Post("Tune");
  const AudioParameter danger{AudioIdOf("Danger")};
  AudioEvents::SetParameter(danger, 80, *emitter);
  EXPECT_EQ(AudioEvents::GetParameter(danger), 80);
  // The tune loops, so only the loss of its emitter can end it here. The 80 that was set for that
  // emitter goes with it, and reading the parameter gives the declared 5 again.
  emitter->Destroy();
  Step(2);
  EXPECT_FALSE(IsLive(again));
  EXPECT_EQ(AudioEvents::GetParameter(danger), 5);
}

TEST_F(AudioTest, ASourcePlaysForTheClipsLengthAtItsPitch) {
  LoadScene("children: {A: {AudioSource: {clip: audio/effects/toast, pitch: 0.5, playOnEnable: true}}}");
  auto& source = Find<AudioSource>("A");
  // Half the pitch takes twice as long, hence the factor of 2. The checks fall 0.05 s before and
  // 0.05 s after that end, so a source that ignored its pitch would already be silent at the
  // first.
  const double seconds = source.GetClip().GetSeconds() * 2;
  RunFor(seconds - 0.05);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(0.1);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLooping(true);
  source.Play();
  RunFor(3 * seconds);
  EXPECT_TRUE(source.IsPlaying());
  // Taking the clip away stops even a looping source at once, without a frame in between.
  source.SetClip({});
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, UnknownNamesAreLoadErrors) {
  // Each entry is put on the second line of its file, beneath "events:", which is why the messages
  // say bad.yaml:2. The last case clashes with the fixture's own Blip, since names are shared by
  // all the files of the bank.
  const std::pair<const char*, const char*> cases[] = {
      {"A: {clips: [audio/effects/none]}", "bad.yaml:2: there is no sound 'audio/effects/none'"},
      {"A: {stop: [None]}", "bad.yaml:2: there is no sound event 'None'"},
      {"A: {set: [Mood/None]}", "bad.yaml:2: there is no sound state 'Mood/None'"},
      {"A: {parameter: None}", "bad.yaml:2: there is no sound parameter 'None'"},
      {"Blip: {}", "the name 'Blip' is taken"},
  };
  for (const auto& [line, message] : cases) {
    // The same path is written anew in each round. Forgetting the parsed documents first makes the
    // next SoundBank::Get read the new text.
    ContentFiles::ForgetDocuments();
    WriteContent("audio/events/bad", fmt::format("events:\n  {}\n", line));
    EXPECT_THAT([] { SoundBank::Get(); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

TEST_F(AudioTest, TheFormsOfATuneAreEquallyLongSoThatTheyCrossfadeInStep) {
  for (const auto& [id, event] : SoundBank::Get().events) {
    // The fixture's Tune is left out because its forms are two unrelated effects. Events without
    // forms skip the inner loop, so front() is not called on an empty list.
    if (id == AudioIdOf("Tune")) continue;
    for (const auto& [state, clip] : event.forms) {
      EXPECT_EQ(clip.GetSeconds(), event.forms.front().clip.GetSeconds()) << clip.GetName();
    }
  }
}

TEST(Mixer, ResamplesLoopsStopsAndNeverClips) {
  // 8192 is a quarter of the 16-bit full scale of 32768, so these mono samples have the value
  // 0.25.
  const auto quarter = std::make_shared<AudioSamples>(std::vector<std::int16_t>(100, 8192), 1, 22050);
  Mixer mixer;
  std::vector<float> output(2 * 1000);

  mixer.Start(quarter, {.volume = 0.5f}, 0);
  mixer.Mix(output);
  // Half volume turns 0.25 into 0.125. The 100 samples at 22050 a second become 200 frames in the
  // output, which therefore runs at 44100, and each frame holds two values. The count also shows
  // that the sound ends there and the rest of the buffer does not repeat it.
  EXPECT_EQ(std::ranges::count(output, 0.125f), 2 * 200);

  std::vector<Mixer::Track> tracks;
  // Eight loops of 0.25 would add up to 2, twice what the output can carry. The mix has to bring
  // every value down to between 0.98 and 1.
  for (int i = 0; i < 8; ++i) tracks.push_back(mixer.Start(quarter, {.isLooping = true}, 0));
  mixer.Mix(output);
  EXPECT_THAT(output, Each(FloatNear(0.99f, 0.01f)));

  for (const Mixer::Track track : tracks) mixer.Stop(track);
  mixer.Mix(output);
  // The first value after the stop is still loud, because a sudden drop to zero would be heard as
  // a click. By the end of the 1000 frames the output is exactly zero.
  EXPECT_GT(output.front(), 0.9f) << "a stop glides";
  EXPECT_EQ(output.back(), 0);
}

// A track as the build made it, and what reading it whole from the start gives: any other way of reading must agree.
class AudioStreamTest : public testing::Test {
 protected:
  static constexpr const char* TRACK = "audio/music/intro_calm.ogg";

  // Samples are interleaved, so the buffer needs frames times channels: 1000 stereo frames take
  // 2000 values.
  static std::vector<std::int16_t> ReadWhole(AudioStream& _stream) {
    std::vector<std::int16_t> values(_stream.GetFrameCount() * _stream.GetChannels());
    _stream.Read(0, values);
    return values;
  }

  // The track's file with `_change` made to its bytes.
  std::filesystem::path Damaged(const std::function<void(std::string&)>& _change) {
    // The packaged track is only read. The changed bytes go to one fixed name in the temporary
    // folder, so each call replaces the file of the call before.
    std::string bytes = platform::ReadFile(platform::Folders::Packaged() / TRACK);
    _change(bytes);
    platform::WriteFile(folder / "damaged.ogg", bytes);
    return folder / "damaged.ogg";
  }

  std::unique_ptr<AudioStream> stream = AudioStream::Open(platform::Folders::Packaged() / TRACK);
  // Reads from `stream`, so it must stay declared after it: members are initialised in the order
  // of declaration. It also leaves the stream read to its end before a test begins.
  std::vector<std::int16_t> whole = ReadWhole(*stream);
  TemporaryFolder folder;
};

TEST_F(AudioStreamTest, ReadsTheSameInPiecesAndAfterJumps) {
  // The offsets below multiply frames by 2, which holds only for a stereo track.
  ASSERT_EQ(stream->GetChannels(), 2);
  // A loud sample proves that the track was decoded. Without it, comparing silence with silence
  // would pass.
  EXPECT_THAT(whole, testing::Contains(testing::Gt(8000)));
  const size_t frames = stream->GetFrameCount();
  // Pieces that run on from each other, then jumps back, ahead and to the very end.
  const std::pair<size_t, size_t> pieces[] = {{0, 1},         {1, 999},           {1000, 4096},        {5096, 3},
                                              {700, 5000},    {frames / 2, 2048}, {frames - 300, 300}, {0, 10},
                                              {frames - 1, 1}};
  for (const auto& [from, count] : pieces) {
    std::vector<std::int16_t> piece(count * 2);
    stream->Read(from, piece);
    // Positions count frames while the vectors hold values. The piece {1000, 4096} is compared
    // with the values from 2000 up to, but not including, 10192.
    EXPECT_TRUE(std::ranges::equal(piece, std::span(whole).subspan(from * 2, count * 2))) << from;
  }
}

TEST_F(AudioStreamTest, ADamagedFileKeepsItsTimeAndIsSilentWhereLost) {
  const size_t frames = stream->GetFrameCount();
  const auto middle = [](std::string& _bytes) {
    std::fill_n(_bytes.begin() + static_cast<std::ptrdiff_t>(_bytes.size() / 2), 3000, '\x5a');
  };
  const auto damaged = AudioStream::Open(Damaged(middle));
  ASSERT_TRUE(damaged);
  // The comparisons of the first and last parts need equal lengths. The damage may take away sound
  // but not time, or everything after it would come too early.
  ASSERT_EQ(damaged->GetFrameCount(), frames);
  const std::vector<std::int16_t> values = ReadWhole(*damaged);
  // Holds two fifths of the frames, and is doubled again below for the two channels. With 1000
  // frames it is 400, so the first 800 and the last 800 values must match exactly, and only the
  // middle fifth may differ.
  const auto fifth = static_cast<std::ptrdiff_t>(frames / 5 * 2);
  EXPECT_TRUE(std::equal(values.begin(), values.begin() + 2 * fifth, whole.begin()));
  EXPECT_TRUE(std::equal(values.end() - 2 * fifth, values.end(), whole.end() - 2 * fifth));
  const std::vector<std::int16_t> tenthOfSilence(stream->GetFramesPerSecond() / 10 * 2, 0);
  // The intact track has no tenth of a second of pure zeros. A run of that length in the damaged
  // one can therefore only come from the loss.
  EXPECT_TRUE(std::ranges::search(whole, tenthOfSilence).empty());
  EXPECT_FALSE(std::ranges::search(values, tenthOfSilence).empty());

  // A cut keeps what lies before it.
  const auto cut = AudioStream::Open(Damaged([](std::string& _bytes) { _bytes.resize(_bytes.size() * 3 / 5); }));
  ASSERT_TRUE(cut);
  EXPECT_LT(cut->GetFrameCount(), frames * 3 / 5);
  const std::vector<std::int16_t> kept = ReadWhole(*cut);
  // The last 8192 values, which are 4096 frames next to the cut, are left out of the comparison.
  // All that comes before them must be exact.
  EXPECT_TRUE(std::equal(kept.begin(), kept.end() - 8192, whole.begin()));

  // Too few bytes, an overwritten start and an empty file all give a null stream. An exception
  // would fail the test as well.
  for (const auto& change : std::vector<std::function<void(std::string&)>>{
           [](std::string& _bytes) { _bytes.resize(100); },
           [](std::string& _bytes) { std::fill_n(_bytes.begin() + 40, 20, '\0'); },
           [](std::string& _bytes) { _bytes.clear(); },
       }) {
    EXPECT_FALSE(AudioStream::Open(Damaged(change)));
  }
  EXPECT_FALSE(AudioStream::Open(folder / "missing.ogg"));
}

TEST_F(AudioStreamTest, AStreamedLoopSoundsAsTheWholeTrackInMemoryWould) {
  const auto inMemory = std::make_shared<AudioSamples>(whole, 2, stream->GetFramesPerSecond());
  const double seconds = static_cast<double>(stream->GetFrameCount()) / stream->GetFramesPerSecond();
  // The second pitch makes reads fall between samples, so resampling across the seam is compared
  // too.
  for (const float pitch : {1.0f, 1.37f}) {
    Mixer streamed;
    Mixer read;
    const Mixer::Controls controls{.volume = 0.8f, .pitch = pitch, .isLooping = true};
    // Starting 0.3 s before the end brings the seam into the first buffers. The mixer gets a
    // stream of its own, apart from the fixture's.
    streamed.Start(AudioStream::Open(platform::Folders::Packaged() / TRACK), controls, seconds - 0.3);
    read.Start(inMemory, controls, seconds - 0.3);
    // Past the seam, in buffers of the device's size, through several pieces of the stream.
    for (int buffer = 0; buffer < 60; ++buffer) {
      std::vector<float> expected(2 * 1024);
      std::vector<float> output(2 * 1024);
      read.Mix(expected);
      streamed.Mix(output);
      // The values must be identical, not merely close: both ways have to feed the same samples to
      // the same arithmetic.
      ASSERT_EQ(output, expected) << buffer;
    }
  }
}

}  // namespace
}  // namespace engine
