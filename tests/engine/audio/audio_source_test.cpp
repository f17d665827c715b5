/*
 * Steps the runtime's clock and checks what an audio source asks of a recording device, then plays
 * baked clips through speakers opened with SDL. The recording device notes the clips started and
 * the volume of each voice, so the source tests need no sound hardware.
 */
#include "engine/audio/audio_source.h"

#include <SDL_hints.h>

#include "engine/core/time.h"
#include "support/engine_test.h"
#include "support/recording_audio_device.h"

namespace engine {
namespace {

class AudioSourceTest : public EngineTest {
  protected:
    RecordingAudioDevice& device = RecordingAudioDevice::InstallNew();
    AudioSource& source = *Spawn("<node><AudioSource/></node>").GetComponent<AudioSource>();
    AudioClip second{.name = "second", .length = 1};
};

TEST_F(AudioSourceTest, PlaysAfterItsDelayForTheClipsLengthEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    source.clip = &second;
    // The clip lasts 1 second and starts after 2: nothing has begun at 1.9, it plays at 2.9, and
    // it is over at 3.1.
    source.Play(2);
    runtime.StepFor(1.9f);
    EXPECT_TRUE(device.started.empty());
    runtime.StepFor(1);
    EXPECT_EQ(device.started.size(), 1u);
    EXPECT_TRUE(source.IsPlaying());
    runtime.StepFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopFollowsVolumeAndMuteUntilItsNodeIsDeactivated) {
    source.clip = &second;
    source.loop = true;
    source.Play();
    source.volume = 0.5f;
    // Three times the clip's length, so only a loop still has a voice here.
    runtime.StepFor(3);
    EXPECT_EQ(device.volumes.at("second"), 0.5f);
    source.mute = true;
    runtime.Step();
    // Muting keeps the voice at volume 0, whereas deactivating the node removes it.
    EXPECT_EQ(device.volumes.at("second"), 0);
    source.GetNode().SetActive(false);
    EXPECT_TRUE(device.volumes.empty());
}

using SpeakersTest = EngineTest;

TEST_F(SpeakersTest, PlayBakedClipsAndAreSilentWithoutADevice) {
    const AudioClip& click = *AudioClips::Find("FX/02");
    // The override priority makes the hint win over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    EXPECT_EQ(OpenSpeakers()->Play(click, {}), AudioDevice::kNoVoice);

    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    AudioDevice& speakers = Install<AudioDevice>(OpenSpeakers());
    speakers.Stop(speakers.Play(*AudioClips::Find("BGM/Happy"), {.loop = true, .stream = true}));
    EXPECT_NE(speakers.Play(click, {}), AudioDevice::kNoVoice);
    EXPECT_EQ(speakers.Play(click, {}), AudioDevice::kNoVoice) << "twice in one frame";
    // The limit of one start per clip holds within a frame, and this step begins the next.
    runtime.Step();
    EXPECT_NE(speakers.Play(click, {}), AudioDevice::kNoVoice);
}

}  // namespace
}  // namespace engine
