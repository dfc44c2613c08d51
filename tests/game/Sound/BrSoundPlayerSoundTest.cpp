#include "BrSoundPlayer.h"
#include "NoxFileManager.h"
#include "NoxSoundManager.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "TestWAV.h"

#include <gtest/gtest.h>

#include <AL/al.h>
#include <AL/alc.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>

namespace
{
class BrSoundPlayerSoundFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        files.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
        ASSERT_TRUE(manager.HasDevice()) << "OpenAL Soft's null device did not open (ALSOFT_DRIVERS=null?)";
        manager.SetSndOpCallback(
            NoxSoundManager::SND_OP_STOP_ALL, [](void* data) { ++*static_cast<int*>(data); }, &stopAllCalls);
        for (const char* name : {"Effect.wav", "Music.wav", "Looped.wav", "Jingle.wav", "Unlisted.wav"})
            testfiles::WriteTone(dir.File(name), 2.0);
        testfiles::WriteText(dir.File("Sounds.xml"),
                             "<Sounds>\n"
                             "<Sound><Name>Effect.wav</Name></Sound>\n"
                             "<Sound><Name>Music.wav</Name><Type>1</Type><Gain>1.0</Gain></Sound>\n"
                             "<Sound><Name>Looped.wav</Name><Loop>1</Loop></Sound>\n"
                             "<Sound><Name>Jingle.wav</Name><Type>1</Type><Gain>0.5</Gain></Sound>\n"
                             "</Sounds>\n");
    }

    TestTempDir dir;
    NoxFileManager files;
    NoxSoundManager manager{&files};
    BrSoundVolumes volumes{5, 8, 8};
    BrSoundPlayer player{&files, &manager,
                         [this](BrSoundVolumes& v)
                         {
                             v = volumes;
                             return true;
                         }};
    int stopAllCalls = 0;
};
} // namespace

TEST_F(BrSoundPlayerSoundFixture, PlaysListedSoundsAtTheProfileVolumes)
{
    player.PlayBrSound(NoxUnicode("Effect.wav"));
    EXPECT_TRUE(player.IsBrSoundPlaying(NoxUnicode("Effect.wav")));
    EXPECT_FLOAT_EQ(manager.GetGain(NoxUnicode("Effect.wav")), 0.2f); // 8/10 x 0.5 x 5/10

    player.PlayBrSound(NoxUnicode("Music.wav"));
    EXPECT_FLOAT_EQ(manager.GetGain(NoxUnicode("Music.wav")), 0.4f); // 8/10 x 1 x 5/10

    // A volume change applies to sounds started after it.
    volumes = BrSoundVolumes{10, 8, 10};
    EXPECT_FLOAT_EQ(manager.GetGain(NoxUnicode("Music.wav")), 0.4f);
    player.PlayBrSound(NoxUnicode("Effect.wav"));
    EXPECT_FLOAT_EQ(manager.GetGain(NoxUnicode("Effect.wav")), 0.5f);

    // A WAV file that Sounds.xml does not list is not played.
    player.PlayBrSound(NoxUnicode("Unlisted.wav"));
    EXPECT_FALSE(player.IsBrSoundPlaying(NoxUnicode("Unlisted.wav")));
}

TEST_F(BrSoundPlayerSoundFixture, StopPauseAndQueueGoToTheSoundManager)
{
    player.PlayBrSound(NoxUnicode("Looped.wav"));
    player.PlayBrSound(NoxUnicode("Effect.wav"));
    player.PauseAllBrSounds(true);
    EXPECT_TRUE(player.IsBrSoundPlaying(NoxUnicode("Looped.wav"))); // paused still holds its source
    player.PauseAllBrSounds(false);

    player.StopBrSound(NoxUnicode("Effect.wav"));
    manager.Update(); // a stopped sound gives its source back at the next frame
    EXPECT_FALSE(player.IsBrSoundPlaying(NoxUnicode("Effect.wav")));

    // Queued behind a playing sound, the jingle takes over its source.
    const int source = manager.GetSourceIndex(NoxUnicode("Looped.wav"));
    player.QueueBrSound(NoxUnicode("Jingle.wav"), NoxUnicode("Looped.wav"));
    EXPECT_EQ(manager.GetSourceIndex(NoxUnicode("Jingle.wav")), source);

    // Behind a sound that is not playing, it plays at once.
    player.StopAllBrSounds();
    EXPECT_EQ(stopAllCalls, 1);
    player.QueueBrSound(NoxUnicode("Music.wav"), NoxUnicode("Effect.wav"));
    EXPECT_TRUE(player.IsBrSoundPlaying(NoxUnicode("Music.wav")));
    EXPECT_FLOAT_EQ(manager.GetGain(NoxUnicode("Music.wav")), 0.4f);
}

// A sound that arrives damaged or not at all is told once, with its file and what is wrong, and the game goes
// on without it: the other sounds still play.
TEST_F(BrSoundPlayerSoundFixture, ASoundThatCannotBeReadIsToldOnceAndPlayGoesOn)
{
    struct Case
    {
        char const* name;
        int damage; // a testfiles::WavDamage, or -1 for no file at all
        char const* reason;
    };
    Case const cases[] = {
        {"Cut.wav", static_cast<int>(testfiles::WavDamage::CutInHalf), "WAV data chunk is larger than the samples"},
        {"Huge.wav", static_cast<int>(testfiles::WavDamage::HugeDataSize), "WAV data chunk is larger than the samples"},
        {"Noise.wav", static_cast<int>(testfiles::WavDamage::RandomBytes), "Unhandled wav file"},
        {"Missing.wav", -1, "Missing.wav"},
    };
    std::string list = "<Sounds>\n<Sound><Name>Effect.wav</Name></Sound>\n";
    for (Case const& c : cases)
    {
        list += std::string("<Sound><Name>") + c.name + "</Name><Type>1</Type><Loop>1</Loop></Sound>\n";
        if (c.damage >= 0)
        {
            testfiles::WriteTone(dir.File(c.name), 2.0);
            testfiles::DamageWav(dir.File(c.name), static_cast<testfiles::WavDamage>(c.damage));
        }
    }
    testfiles::WriteText(dir.File("Sounds.xml"), list + "</Sounds>\n");

    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        ::testing::internal::CaptureStderr();
        EXPECT_NO_THROW(player.PlayBrSound(NoxUnicode(c.name)));
        EXPECT_NO_THROW(player.PlayBrSound(NoxUnicode(c.name)));
        EXPECT_NO_THROW(player.QueueBrSound(NoxUnicode(c.name), NoxUnicode("Effect.wav")));
        std::string const told = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(player.IsBrSoundPlaying(NoxUnicode(c.name)));
        EXPECT_NE(told.find(c.name), std::string::npos) << told;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        EXPECT_EQ(told.find('\n'), told.size() - 1) << "told more than once: " << told;

        player.PlayBrSound(NoxUnicode("Effect.wav"));
        EXPECT_TRUE(player.IsBrSoundPlaying(NoxUnicode("Effect.wav")));
        player.StopAllBrSounds();
        manager.Update();
    }
}

// Only a sound whose file cannot be played is given up: one that loaded keeps playing after an OpenAL error
// met on its way, whether another call left it behind or its own play failed (here: another part of the
// program took the OpenAL context away for a while).
TEST_F(BrSoundPlayerSoundFixture, ASoundThatLoadedIsNeverMutedByAnErrorAfterward)
{
    player.PlayBrSound(NoxUnicode("Effect.wav"));
    player.StopAllBrSounds();
    manager.Update();

    alSourcef(0xBAD, AL_GAIN, 1.0f); // no such source: an error left for whoever asks next
    ::testing::internal::CaptureStderr();
    player.PlayBrSound(NoxUnicode("Effect.wav"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(player.IsBrSoundPlaying(NoxUnicode("Effect.wav")));
    player.StopAllBrSounds();
    manager.Update();

    ALCcontext* const context = alcGetCurrentContext();
    ASSERT_NE(context, nullptr);
    alcMakeContextCurrent(nullptr);
    ::testing::internal::CaptureStderr();
    player.PlayBrSound(NoxUnicode("Effect.wav"));
    player.PlayBrSound(NoxUnicode("Effect.wav"));
    std::string const told = ::testing::internal::GetCapturedStderr();
    alcMakeContextCurrent(context);
    EXPECT_NE(told.find("Effect.wav did not play"), std::string::npos) << told;
    EXPECT_EQ(told.find('\n'), told.size() - 1) << "told more than once: " << told;

    player.PlayBrSound(NoxUnicode("Effect.wav"));
    EXPECT_TRUE(player.IsBrSoundPlaying(NoxUnicode("Effect.wav")));
}
