/*
 * Exercises an asset's sound shortcuts and the group call that keeps an ambient sound running
 * while at least one of its objects is on screen. The application below prepares its sound files
 * and list first, then a sound manager that can find them, then the sound player that works
 * through that manager. Assets made by the fixture reach both through the application. A stop
 * shows only after the manager's Update, so the tests call it before they expect silence.
 */
#include "BrGameAsset.h"

#include "BrGameAssetDesc.h"
#include "BrSoundPlayer.h"

#include "../Application/BrTestApplication.h"
#include "NoxSoundManager.h"
#include "TestFiles.h"
#include "TestWAV.h"

#include <gtest/gtest.h>

namespace
{
// The test application with a sound manager on OpenAL's null device and the game's sound player.
class BrSoundingApplication : public BrTestApplication
{
public:
    BrSoundingApplication()
    {
        for (char const* name : {"Ambience.wav", "Other.wav"})
            testfiles::WriteTone(sounds.File(name), 2.0);
        testfiles::WriteText(sounds.File("Sounds.xml"),
                             "<Sounds>\n"
                             "<Sound><Name>Ambience.wav</Name><Loop>1</Loop></Sound>\n"
                             "<Sound><Name>Other.wav</Name></Sound>\n"
                             "</Sounds>\n");
        m_pFileManager->AddMediaPath(NoxUnicode((sounds.Path().string() + "/").c_str()));
        m_pSoundManager = new NoxSoundManager(m_pFileManager);
        // The application answers a stop of every sound; nothing to do here.
        m_pSoundManager->SetSndOpCallback(
            NoxSoundManager::SND_OP_STOP_ALL, [](void*) {}, nullptr);
        m_pSoundPlayer =
            new BrSoundPlayer(m_pFileManager, m_pSoundManager, [](BrSoundVolumes&) { return false; });
    }

    // Built after the base class but before the constructor's body runs, so the directory is there
    // when the body writes into it.
    TestTempDir sounds;
};

class BrGameAssetSound : public ::testing::Test
{
protected:
    BrGameAsset* Make(float x)
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = NoxVector3D(x, 0.0f, 0.0f);
        return app.Create<BrGameAsset>(desc);
    }

    // Each test gets a new fixture and so a new application, and no sound carries over from one
    // test to the next.
    BrSoundingApplication app;
    NoxUnicode const ambience{"Ambience.wav"};
};
} // namespace

TEST_F(BrGameAssetSound, ShortcutsReachTheSoundPlayer)
{
    ASSERT_TRUE(app.GetSoundManager()->HasDevice()) << "OpenAL Soft's null device did not open";
    BrGameAsset* object = Make(0.0f);
    EXPECT_TRUE(object->PlayBrSound(ambience));
    EXPECT_TRUE(object->IsBrSoundPlaying(ambience));
    EXPECT_TRUE(object->StopBrSound(ambience));
    app.GetSoundManager()->Update(); // stopped sources are freed at the manager's update
    EXPECT_FALSE(object->IsBrSoundPlaying(ambience));
    EXPECT_TRUE(object->PlayBrSound(ambience));
    EXPECT_TRUE(object->QueueBrSound(NoxUnicode("Other.wav"), ambience));
    EXPECT_TRUE(object->StopAllBrSounds());
    app.GetSoundManager()->Update();
    EXPECT_FALSE(object->IsBrSoundPlaying(ambience));
}

TEST_F(BrGameAssetSound, AmbientSoundFollowsWhetherAnyObjectIsOnScreen)
{
    ASSERT_TRUE(app.GetSoundManager()->HasDevice()) << "OpenAL Soft's null device did not open";
    NoxSoundManager* sounds = app.GetSoundManager();
    // The object off screen comes first in the group, so the call has to look past it to find the
    // visible one.
    BrGameAsset* far = Make(5000.0f);
    BrGameAsset* near = Make(0.0f);
    BrGameAsset* group[] = {far, near};

    BrGameAsset::PlaySoundIfOnScreen(group, 2, "Ambience.wav");
    ASSERT_TRUE(sounds->IsSoundPlaying(ambience));
    // A gain of our own shows whether the sound is started again.
    sounds->SetGain(ambience, 0.123f);
    BrGameAsset::PlaySoundIfOnScreen(group, 2, "Ambience.wav");
    EXPECT_TRUE(sounds->IsSoundPlaying(ambience));
    EXPECT_FLOAT_EQ(sounds->GetGain(ambience), 0.123f);

    // Now both objects are off screen, on opposite sides, and the same call that started the sound
    // has to stop it.
    near->SetPosition(NoxVector3D(-5000.0f, 0.0f, 0.0f));
    BrGameAsset::PlaySoundIfOnScreen(group, 2, "Ambience.wav");
    sounds->Update();
    EXPECT_FALSE(sounds->IsSoundPlaying(ambience));
    near->SetPosition(NoxVector3D(0.0f, 0.0f, 0.0f));
    BrGameAsset::PlaySoundIfOnScreen(group, 2, "Ambience.wav");
    EXPECT_TRUE(sounds->IsSoundPlaying(ambience));
}
