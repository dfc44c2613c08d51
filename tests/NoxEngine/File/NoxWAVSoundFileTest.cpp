#include "NoxFileManager.h"
#include "NoxWAVSoundFile.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testfiles::MessageOf;
using testfiles::PutLE16;
using testfiles::PutLE32;
using testfiles::PutText;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace
{
std::vector<unsigned char> Wav(const std::vector<unsigned char>& samples, unsigned int format = 1,
                               const char* riff = "RIFF", long declaredSize = -1)
{
    std::vector<unsigned char> bytes;
    PutText(bytes, riff);
    PutLE32(bytes, 36 + samples.size());
    PutText(bytes, "WAVEfmt ");
    PutLE32(bytes, 16);
    PutLE16(bytes, format);
    PutLE16(bytes, 2);     // channels
    PutLE32(bytes, 22050); // frequency
    PutLE32(bytes, 88200); // byte rate
    PutLE16(bytes, 4);     // block align
    PutLE16(bytes, 16);    // bits per sample
    PutText(bytes, "data");
    PutLE32(bytes, declaredSize < 0 ? samples.size() : static_cast<unsigned long>(declaredSize));
    bytes.insert(bytes.end(), samples.begin(), samples.end());
    return bytes;
}

class NoxWAVSoundFileTest : public ::testing::Test
{
protected:
    NoxWAVSoundFile* Load(const std::vector<unsigned char>& bytes)
    {
        testfiles::WriteBytes("sound.wav", bytes);
        NoxWAVSoundFile* sound = new NoxWAVSoundFile();
        sound->Create(&m_Manager, m_Manager.NewFileID());
        m_Manager.AddNoxFile(sound);
        sound->Load("sound.wav", "");
        return sound;
    }

    TestTempDir m_Dir;
    testfiles::ScopedWorkingFolder m_WorkingFolder{m_Dir.Path()};
    NoxFileManager m_Manager;
};
} // namespace

TEST_F(NoxWAVSoundFileTest, CanonicalHeaderGivesFormatAndSamples)
{
    const std::vector<unsigned char> samples = {1, 2, 3, 4, 5, 6, 7, 8};
    NoxWAVSoundFile* sound = Load(Wav(samples));
    EXPECT_EQ(sound->GetChannelCount(), 2u);
    EXPECT_EQ(sound->GetFrequency(), 22050u);
    EXPECT_EQ(sound->GetByteRate(), 88200u);
    EXPECT_EQ(sound->GetBlockAlign(), 4u);
    EXPECT_EQ(sound->GetBitsPerSample(), 16u);
    ASSERT_EQ(sound->GetSize(), 8);
    EXPECT_EQ(std::vector<unsigned char>(sound->GetData(), sound->GetData() + 8), samples);

    // Bytes after the data chunk are not samples.
    std::vector<unsigned char> trailing = Wav(samples);
    PutText(trailing, "LIST");
    EXPECT_EQ(Load(trailing)->GetSize(), 8);
}

TEST_F(NoxWAVSoundFileTest, OtherFilesRaiseNamingTheFile)
{
    const std::vector<unsigned char> samples = {1, 2, 3, 4};
    std::vector<unsigned char> notWave = Wav(samples);
    notWave[8] = 'X';
    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"floating point", Wav(samples, 3), "Unhandled wav file, get to work ;-)"},
        {"big-endian RIFX", Wav(samples, 1, "RIFX"), "Unhandled wav file, get to work ;-)"},
        {"not WAVE", notWave, "Unhandled wav file, get to work ;-)"},
        {"empty", {}, "WAV file is too short"},
        {"cut header", std::vector<unsigned char>(43, 0), "WAV file is too short"},
        {"data size larger than the samples", Wav(samples, 1, "RIFF", 5), "WAV data chunk is larger"},
        {"huge data size", Wav(samples, 1, "RIFF", 0xFFFFFFFFl), "WAV data chunk is larger"},
    };
    for (const Case& c : cases)
    {
        const std::string message = MessageOf<NoxFileException>([&] { Load(c.bytes); });
        EXPECT_THAT(message, StartsWith(c.message)) << c.what;
        EXPECT_THAT(message, HasSubstr("sound.wav")) << c.what;
    }
}

TEST_F(NoxWAVSoundFileTest, SavingIsRefused)
{
    testfiles::WriteText("keep.wav", "untouched");
    NoxWAVSoundFile sound;
    sound.Create(&m_Manager, m_Manager.NewFileID());
    EXPECT_THROW(sound.Save("keep.wav", NoxFile::SAVE_PLAIN), NoxFileException);
    EXPECT_EQ(testfiles::ReadText("keep.wav"), "untouched");
}
