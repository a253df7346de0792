#include "engine/audio/audio_events.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_bank.h"
#include "engine/content/content_files.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::Each;
using testing::FloatNear;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public EngineTest {
 protected:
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

  PlayingId Post(std::string_view _name) { return AudioEvents::Post({AudioIdOf(_name)}, *emitter); }
  static bool IsLive(PlayingId _id) { return static_cast<bool>(AudioEvents::GetEvent(_id)); }

  std::vector<PlayingId> Playing() {
    std::vector<PlayingId> ids(50);
    ids.resize(AudioEvents::GetPlayingIds(*emitter, ids));
    return ids;
  }

  Ref<Object> emitter = Object::Create("Emitter");
};

TEST_F(AudioTest, FrequentEventsAreCappedAndVaryWithoutTheGamesChance) {
  Random::Seed(7);
  const float expected = Random::Value();
  Random::Seed(7);

  const PlayingId first = Post("Blip");
  EXPECT_FALSE(IsLive(Post("Blip"))) << "too soon after the first";
  Step(3);
  const PlayingId second = Post("Blip");
  EXPECT_NE(AudioEvents::GetClip(first), AudioEvents::GetClip(second));
  Step(3);
  const PlayingId third = Post("Blip");
  EXPECT_EQ(Playing(), (std::vector{second, third}));
  RunFor(1);
  EXPECT_TRUE(Playing().empty());
  EXPECT_EQ(Random::Value(), expected);
  EXPECT_EQ(Post("Undeclared"), 0u);
}

TEST_F(AudioTest, PauseAndSuspensionEachHoldASound) {
  const PlayingId blip = Post("Blip");
  Post("HoldBlips");
  RunFor(1);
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
  AudioEvents::SetState({AudioIdOf("Mood"), AudioIdOf("Wild")});
  RunFor(3);
  EXPECT_EQ(AudioEvents::GetClip(tune).GetName(), "click");

  Post("StopTune");
  EXPECT_EQ(AudioEvents::GetState(AudioIdOf("Mood")), AudioIdOf("Calm"));
  RunFor(0.4);
  EXPECT_TRUE(IsLive(tune));
  RunFor(0.2);
  EXPECT_FALSE(IsLive(tune));

  const PlayingId again = Post("Tune");
  const AudioParameter danger{AudioIdOf("Danger")};
  AudioEvents::SetParameter(danger, 80, *emitter);
  EXPECT_EQ(AudioEvents::GetParameter(danger), 80);
  emitter->Destroy();
  Step(2);
  EXPECT_FALSE(IsLive(again));
  EXPECT_EQ(AudioEvents::GetParameter(danger), 5);
}

TEST_F(AudioTest, ASourcePlaysForTheClipsLengthAtItsPitch) {
  LoadScene("children: {A: {AudioSource: {clip: audio/effects/toast, pitch: 0.5, playOnEnable: true}}}");
  auto& source = Find<AudioSource>("A");
  const double seconds = source.GetClip().GetSeconds() * 2;
  RunFor(seconds - 0.05);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(0.1);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLooping(true);
  source.Play();
  RunFor(3 * seconds);
  EXPECT_TRUE(source.IsPlaying());
  source.SetClip({});
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, UnknownNamesAreLoadErrors) {
  const std::pair<const char*, const char*> cases[] = {
      {"A: {clips: [audio/effects/none]}", "bad.yaml:2: there is no sound 'audio/effects/none'"},
      {"A: {stop: [None]}", "bad.yaml:2: there is no sound event 'None'"},
      {"A: {set: [Mood/None]}", "bad.yaml:2: there is no sound state 'Mood/None'"},
      {"A: {parameter: None}", "bad.yaml:2: there is no sound parameter 'None'"},
      {"Blip: {}", "the name 'Blip' is taken"},
  };
  for (const auto& [line, message] : cases) {
    ContentFiles::ForgetDocuments();
    WriteContent("audio/events/bad", fmt::format("events:\n  {}\n", line));
    EXPECT_THAT([] { SoundBank::Get(); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

TEST_F(AudioTest, TheFormsOfATuneAreEquallyLongSoThatTheyCrossfadeInStep) {
  for (const auto& [id, event] : SoundBank::Get().events) {
    if (id == AudioIdOf("Tune")) continue;
    for (const auto& [state, clip] : event.forms) {
      EXPECT_EQ(clip.GetSeconds(), event.forms.front().clip.GetSeconds()) << clip.GetName();
    }
  }
}

TEST(Mixer, ResamplesLoopsStopsAndNeverClips) {
  const auto quarter = std::make_shared<AudioSamples>(std::vector<std::int16_t>(100, 8192), 1, 22050);
  Mixer mixer;
  std::vector<float> output(2 * 1000);

  mixer.Start(quarter, {.volume = 0.5f}, 0);
  mixer.Mix(output);
  EXPECT_EQ(std::ranges::count(output, 0.125f), 2 * 200);

  std::vector<Mixer::Track> tracks;
  for (int i = 0; i < 8; ++i) tracks.push_back(mixer.Start(quarter, {.isLooping = true}, 0));
  mixer.Mix(output);
  EXPECT_THAT(output, Each(FloatNear(0.99f, 0.01f)));

  for (const Mixer::Track track : tracks) mixer.Stop(track);
  mixer.Mix(output);
  EXPECT_GT(output.front(), 0.9f) << "a stop glides";
  EXPECT_EQ(output.back(), 0);
}

}  // namespace
}  // namespace engine
