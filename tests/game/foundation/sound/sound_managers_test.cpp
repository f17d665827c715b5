/*
 * Checks the in-game and the lobby sound managers against a recording device, which notes each
 * clip started and the volume of those still sounding. Each manager is spawned from its own markup
 * and found through a static accessor. Time is stepped past the length of clips to see limits,
 * jingles and idle sources come free. Mutes are told apart by kind: music goes on at volume 0,
 * while some effects are not started at all.
 */
#include "engine/audio/interface_sounds.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/player/user_info_manager.h"
#include "support/engine_test.h"
#include "support/recording_audio_device.h"

namespace frizo {
namespace {

using engine::AudioClips;
using testing::ElementsAre;

class GameSoundTest : public engine::EngineTest {
  protected:
    GameSoundTest() { Spawn(R"(<node><include src="managers/game_sound"/></node>)"); }
    // These switches are static and would otherwise stay off for the tests that follow.
    ~GameSoundTest() override { GameSoundManager::enableBGM = GameSoundManager::enableSound = true; }

    static GameSoundManager& Sound() { return *GameSoundManager::I(); }

    // Member initialisers run before the constructor's body, so the recording device is in place
    // when the manager is spawned.
    engine::RecordingAudioDevice& device = engine::RecordingAudioDevice::InstallNew();
};

TEST_F(GameSoundTest, LimitsOverlappingPlaysOfEachClip) {
    const engine::AudioClip& bomb = *AudioClips::Find("FX/68");
    ASSERT_EQ(bomb.playLimit, 2);
    GameSoundManager::enableSound = false;
    // A sound asked for while sound is off must neither start nor use up one of the clip's two
    // plays.
    Sound().PlaySound("FX/68");
    GameSoundManager::enableSound = true;
    // The third "68" exceeds the limit and is dropped silently. Parts after the second are
    // ignored, so "11" plays. The last three addresses name no clip and count as failures.
    for (const char* address : {"FX/68", "FX/68", "FX/68", "FX/11/ignored", "FX", "FX/unknown", "Unknown/68"}) {
        Sound().PlaySound(address);
    }
    EXPECT_THAT(device.started, ElementsAre("68", "68", "11"));
    EXPECT_EQ(TakeFailureCount(), 3);
    // Once the first plays have ended, the clip may start again, which makes the fourth start.
    runtime.StepFor(bomb.length + 0.05f);
    Sound().PlaySound("FX", "68");
    EXPECT_EQ(device.started.size(), 4u);
}

TEST_F(GameSoundTest, AJingleSilencesTheMusicForItsLength) {
    Sound().PlayBGM("BGM/Happy");
    Sound().PlayBGM("BGM", "unknown", 0);
    EXPECT_EQ(TakeFailureCount(), 1);
    Sound().PlaySound("Jingle/IngameFail");
    runtime.StepFor(AudioClips::Find("Jingle/IngameFail")->length - 0.05f);
    // The failed request above must have left "Happy" running, here silenced until 0.05 s before
    // the jingle ends; the next step crosses that end.
    EXPECT_EQ(device.volumes.at("Happy"), 0);
    runtime.StepFor(0.1f);
    EXPECT_EQ(device.volumes.at("Happy"), 1);
}

TEST_F(GameSoundTest, MusicSwitchedOffDuringAJingleStaysSilent) {
    Sound().PlayBGM("BGM/Happy");
    Sound().PlaySound("Jingle/IngameContinueStart");
    // Switched off while the jingle already holds the music at 0, so the end of the jingle must
    // not bring the volume back.
    GameSoundManager::enableBGM = false;
    runtime.StepFor(5);
    EXPECT_EQ(device.volumes.at("Happy"), 0);
    Sound().PlayBGM("BGM/Comfy");
    // New music still replaces the old while music is off, but starts silent.
    EXPECT_THAT(device.volumes, ElementsAre(testing::Pair("Comfy", 0)));
}

class OutGameSoundTest : public engine::EngineTest {
  protected:
    static FrizoSoundManager& SpawnManager() {
        Spawn(R"(<node><include src="managers/outgame_sound"/></node>)");
        return *FrizoSoundManager::instance;
    }

    engine::RecordingAudioDevice& device = engine::RecordingAudioDevice::InstallNew();
};

TEST_F(OutGameSoundTest, MusicRestartsOnlyAfterAStop) {
    FrizoSoundManager& sound = SpawnManager();
    sound.PlayBgm("OutGameBGM");
    // The same music is already playing, so this must not start it anew.
    sound.PlayBgm("OutGameBGM");
    EXPECT_EQ(device.started.size(), 1u);
    sound.StopBgm();
    sound.PlayBgm("OutGameBGM");
    EXPECT_EQ(device.started.size(), 2u);
    sound.PlayBgm("unknown");
    EXPECT_EQ(TakeFailureCount(), 1);
    EXPECT_FALSE(sound.BGM->IsPlaying());
    // An unknown name stops the music but leaves the last valid name in place.
    EXPECT_EQ(sound.strCurBgmName, "OutGameBGM");
}

TEST_F(OutGameSoundTest, EffectsReuseIdleSources) {
    FrizoSoundManager& sound = SpawnManager();
    sound.PlayFx("05");
    sound.PlayFx("06");
    sound.PlayFx("09", true);
    // Long enough for "05" and "06" to end, while "09" loops on and keeps its source.
    runtime.StepFor(3);
    sound.PlayFx("10");
    // Three sources are still enough, since "10" takes over the first idle one. Their names count
    // from 1, the list from 0.
    ASSERT_EQ(sound.lFx.size(), 3u);
    EXPECT_EQ(sound.lFx[2]->GetNode().Name(), "FX_AudioSource_3");
    EXPECT_TRUE(sound.lFx[0]->IsPlaying());
    EXPECT_THAT(device.volumes, ElementsAre(testing::Key("09"), testing::Key("10")));
    sound.StopFXAll();
    EXPECT_TRUE(device.volumes.empty());
}

TEST_F(OutGameSoundTest, MutesMirrorThePlayersSettings) {
    Spawn("<node><FrizoUserInfoManager/></node>");
    FrizoUserSettingInfo& settings = FrizoUserInfoManager::Instance()->UserInfo.SettingInfo;
    settings.bMusic = false;
    // Spawned after the setting was changed, so the manager has to pick up the mute at its start.
    FrizoSoundManager& sound = SpawnManager();
    sound.PlayBgm("OutGameBGM");
    EXPECT_EQ(device.volumes.at("OutGameBGM"), 0);

    sound.SetVolume(0.25f);
    sound.SetMuteBgm(false);
    sound.SetMuteFx(true);
    sound.PlayFx("05");
    engine::InterfaceSounds::Play("FX/02");
    runtime.Step();
    // Unmuted music comes back at 1. The muted "05" runs at volume 0, but the interface sound does
    // not appear at all.
    EXPECT_THAT(device.volumes, ElementsAre(testing::Pair("05", 0), testing::Pair("OutGameBGM", 1)));
    // Muting through the manager also writes the player's settings: music on again, sound off.
    EXPECT_TRUE(settings.bMusic);
    EXPECT_FALSE(settings.bSound);
}

}  // namespace
}  // namespace frizo
