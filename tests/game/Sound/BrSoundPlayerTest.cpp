/*
 * Checks how BrSoundPlayer finds a sound in Sounds.xml, turns type, gain and profile volumes into
 * one volume, and reports a bad or missing list. The fixture offers a temporary folder as the
 * media path; a test writes Sounds.xml there and then asks the player for a name. Each player here
 * has a null sound manager, so results show in the parameters found, the volumes returned and the
 * exceptions raised, and no sound is heard.
 */
#include "BrSoundPlayer.h"
#include "BrGameAssetFileException.h"
#include "NoxArrayException.h"
#include "NoxFileException.h"
#include "NoxFileManager.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class BrSoundPlayerFixture : public ::testing::Test
{
protected:
    // Only the folder is registered here. Sounds.xml does not exist until a test calls
    // WriteSounds, which the missing-file test relies on.
    void SetUp() override { files.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str())); }
    void WriteSounds(const std::string& body) { testfiles::WriteText(dir.File("Sounds.xml"), body); }

    // Order matters: the player keeps company with the address of files, so files must be built
    // before it and destroyed after it.
    TestTempDir dir;
    NoxFileManager files;
    BrSoundPlayer player{&files, nullptr, nullptr};
};
} // namespace

// Volumes run from 0 to 10 and are divided by 10. The first case gives 8/10 x 0.5 x 5/10 = 0.2.
// The volume of the other kind is 0 or different in many cases, so taking the wrong one changes
// the result.
TEST(BrSoundPlayer, VolumeIsKindVolumeTimesGainTimesMainVolume)
{
    struct
    {
        int type;
        float gain;
        int main, music, fx;
        float expected;
    } cases[] = {
        {0, 0.5f, 5, 0, 8, 0.2f},                                 // effects 8, main 5
        {1, 1.0f, 10, 8, 0, 0.8f},                                // music 8, main 10
        {0, 0.5f, 10, 0, 10, 0.5f},                               // a Sound with only its name, full volumes
        {1, 1.0f, 5, 8, 10, 0.4f},    {2, 1.0f, 5, 8, 10, 0.4f},  // any non-zero type takes the music volume
        {-1, 1.0f, 10, 3, 9, 0.3f},   {0, 0.5f, 0, 10, 10, 0.0f}, // any volume at 0 silences
        {1, 0.5f, 10, 0, 10, 0.0f},   {0, -0.5f, 10, 10, 10, 0.0f}, // never negative
        {0, 1.0f, -10, 10, 10, 0.0f},
    };
    for (const auto& c : cases)
    {
        BrSoundParams params;
        params.m_Type = c.type;
        params.m_Gain = c.gain;
        BrSoundVolumes volumes;
        volumes.m_Main = c.main;
        volumes.m_Music = c.music;
        volumes.m_Fx = c.fx;
        EXPECT_FLOAT_EQ(BrSoundPlayer::ComputeVolume(params, volumes), c.expected)
            << c.type << " " << c.gain << " " << c.main << " " << c.music << " " << c.fx;
    }
}

// The third constructor argument fills in the volumes and returns whether it had any. Without it,
// or when it returns false, the defaults 5, 8 and 8 apply.
TEST(BrSoundPlayer, VolumesComeFromTheSourceOrTheNewProfileDefaults)
{
    BrSoundPlayer noSource(nullptr, nullptr, nullptr);
    BrSoundVolumes volumes = noSource.GetVolumes();
    EXPECT_EQ(volumes.m_Main, 5);
    EXPECT_EQ(volumes.m_Music, 8);
    EXPECT_EQ(volumes.m_Fx, 8);

    BrSoundPlayer noProfile(nullptr, nullptr,
                            [](BrSoundVolumes& v)
                            {
                                // Written before the refusal on purpose: the expected 5 shows that
                                // a value left by a source returning false is thrown away.
                                v.m_Main = 1;
                                return false;
                            });
    EXPECT_EQ(noProfile.GetVolumes().m_Main, 5);

    BrSoundPlayer profile(nullptr, nullptr,
                          [](BrSoundVolumes& v)
                          {
                              // Three different values in the order main, music, fx, so that two
                              // swapped fields would be noticed.
                              v = BrSoundVolumes{3, 2, 1};
                              return true;
                          });
    volumes = profile.GetVolumes();
    EXPECT_EQ(volumes.m_Main, 3);
    EXPECT_EQ(volumes.m_Music, 2);
    EXPECT_EQ(volumes.m_Fx, 1);
}

TEST_F(BrSoundPlayerFixture, FindsTheFirstSoundOfThatNameWithItsParameters)
{
    // Music.wav is listed twice with different types, and the first entry must win. Plain.wav has
    // only a name and shows the defaults: type 0, gain 0.5, no loop. A Loop of 2 counts as true.
    WriteSounds(
        "<Sounds>\n"
        "<Sound><Name>Plain.wav</Name></Sound>\n"
        "<Sound><Name>Music.wav</Name><Type>1</Type><Gain>1.0</Gain><Loop>2</Loop></Sound>\n"
        "<Sound><Name>Other.wav</Name><Loop>0</Loop><Type>1</Type><Type>0</Type><Gain>0.25</Gain></Sound>\n"
        "<Sound><Name>Music.wav</Name><Type>0</Type></Sound>\n"
        "<Sound><Name>Late.wav</Name><Volume>1</Volume></Sound>\n"
        "</Sounds>\n");
    struct
    {
        const char* name;
        int type;
        float gain;
        bool loop;
    } cases[] = {
        {"Plain.wav", 0, 0.5f, false},
        {"Music.wav", 1, 1.0f, true},
        {"Other.wav", 0, 0.25f, false}, // the last Type counts
    };
    for (const auto& c : cases)
    {
        BrSoundParams params;
        // A value no entry holds. Plain.wav has no Type, so the 0 expected below proves that the
        // search resets the parameters instead of leaving the caller's.
        params.m_Type = 99;
        ASSERT_TRUE(player.FindBrSound(NoxUnicode(c.name), params)) << c.name;
        EXPECT_EQ(params.m_Type, c.type) << c.name;
        EXPECT_FLOAT_EQ(params.m_Gain, c.gain) << c.name;
        EXPECT_EQ(params.m_Loop, c.loop) << c.name;
    }

    // The bad entry is noticed only when a search reaches it.
    BrSoundParams params;
    // Sounds are counted from 1 in the message: Late.wav is the fifth entry, the second Music.wav
    // included.
    EXPECT_EQ(testfiles::MessageOf<BrGameAssetFileException>(
                  [&] { player.FindBrSound(NoxUnicode("Late.wav"), params); }),
              "Invalid node found in Sounds.xml while importing params (element 'Volume' of the sound 5 "
              "'Late.wav', file \"Sounds.xml\")");
    // The bad Volume element is still in the list, yet this search ends with false and no
    // exception: Late.wav is not the sound asked for.
    EXPECT_FALSE(player.FindBrSound(NoxUnicode("plain.wav"), params)); // case counts
    // A name nobody carries: nothing, even when the search had to walk past everything.
    WriteSounds("<Sounds><Sound><Name>A.wav</Name></Sound></Sounds>");
    EXPECT_FALSE(player.FindBrSound(NoxUnicode("Missing.wav"), params));
}

// PlayBrSound raises these errors although the manager is null, so the list is searched even when
// nothing can play. B.wav is absent from all lists but one, which makes the search walk on past
// A.wav and meet the Noise element. A Type of 2 is refused here even though ComputeVolume would
// treat it as music.
TEST_F(BrSoundPlayerFixture, MalformedFileRaisesWhenASearchWalksIntoIt)
{
    struct
    {
        const char* file;
        const char* message;
    } cases[] = {
        {"<Sons><Sound><Name>A.wav</Name></Sound></Sons>",
         "Invalid node found in Sounds.xml, should be 'Sounds'"},
        {"<Sounds><Sound><Name>A.wav</Name></Sound><Noise/></Sounds>",
         "Invalid node found in Sounds.xml, should be 'Sound' (element 'Noise' of the sound 2, file "
         "\"Sounds.xml\")"},
        // A kind the game has not: 0 is an effect, 1 a music.
        {"<Sounds><Sound><Name>B.wav</Name><Type>2</Type></Sound></Sounds>",
         "Invalid value in Sounds.xml, 'Type' must be 0 (an effect) or 1 (a music), found '2' (element "
         "'Type' of "
         "the sound 1 'B.wav', file \"Sounds.xml\")"},
        {"<Sounds><Sound><Type>1</Type><Name>A.wav</Name></Sound></Sounds>",
         "Invalid node found in Sounds.xml, should be 'Name' (element 'Type' of the sound 1, file "
         "\"Sounds.xml\")"},
        {"", "Invalid node found in Sounds.xml, should be 'Sounds'"},
    };
    for (const auto& c : cases)
    {
        // A new manager and player for each case, so that nothing read for an earlier case can
        // answer for this one.
        NoxFileManager fresh;
        fresh.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
        BrSoundPlayer sounds(&fresh, nullptr, nullptr);
        WriteSounds(c.file);
        EXPECT_EQ(
            testfiles::MessageOf<BrGameAssetFileException>([&] { sounds.PlayBrSound(NoxUnicode("B.wav")); }),
            c.message)
            << c.file;
    }

    NoxFileManager fresh;
    fresh.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
    BrSoundPlayer sounds(&fresh, nullptr, nullptr);
    // A Sound without children has no first element to compare with Name, so the error comes from
    // the child access and has another type than the cases above.
    WriteSounds("<Sounds><Sound/></Sounds>");
    EXPECT_THROW(sounds.PlayBrSound(NoxUnicode("B.wav")), NoxArrayException);
}

// The same player is asked twice: a failed load must not be remembered, or the list written in
// between would go unseen.
TEST_F(BrSoundPlayerFixture, MissingFileRaisesAndIsTriedAgain)
{
    BrSoundParams params;
    EXPECT_THROW(player.FindBrSound(NoxUnicode("A.wav"), params), NoxFileException);
    WriteSounds("<Sounds><Sound><Name>A.wav</Name></Sound></Sounds>");
    EXPECT_TRUE(player.FindBrSound(NoxUnicode("A.wav"), params));
}

// With a null manager each call must simply return. The list is written first because playing
// looks the name up before anything else can matter.
TEST_F(BrSoundPlayerFixture, WithoutASoundManagerNothingPlays)
{
    WriteSounds("<Sounds><Sound><Name>A.wav</Name></Sound></Sounds>");
    player.PlayBrSound(NoxUnicode("A.wav"));
    player.QueueBrSound(NoxUnicode("A.wav"), NoxUnicode("B.wav"));
    player.StopBrSound(NoxUnicode("A.wav"));
    player.PauseAllBrSounds(true);
    player.StopAllBrSounds();
    EXPECT_FALSE(player.IsBrSoundPlaying(NoxUnicode("A.wav")));
}
