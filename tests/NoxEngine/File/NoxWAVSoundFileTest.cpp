/*
 * Builds WAV files in memory, byte by byte, and checks what the sound loader takes from them or
 * how it refuses them. RiffChunk makes one chunk, RiffFile wraps a list of chunks in a RIFF
 * header, and CanonicalWav is the plain 52-byte file that several tests copy and then damage. The
 * fixture's Load writes such bytes to sound.wav in a temporary working folder and loads them into
 * a new registered sound. Good layouts must give the same format and samples, while bad ones must
 * raise an error that names the file.
 */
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
using WavBytes = std::vector<unsigned char>;

// A chunk: id, little-endian size (the declared one when given), payload, and a pad byte after an odd payload.
WavBytes RiffChunk(const char* id, const WavBytes& payload, long declaredSize = -1)
{
    WavBytes bytes;
    PutText(bytes, id);
    // The default of -1 selects the real payload size; passing another value makes a header whose
    // size disagrees with the bytes that follow.
    PutLE32(bytes, declaredSize < 0 ? payload.size() : static_cast<unsigned long>(declaredSize));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    // The pad byte is written but not counted: a payload of 3 bytes declares size 3 and takes up
    // 4.
    if (payload.size() % 2 != 0)
        bytes.push_back(0);
    return bytes;
}

// A format chunk: 2 channels, 22050 Hz, 16 bits; extra bytes make it longer than the plain 16.
WavBytes WavFormatChunk(unsigned int format = 1, unsigned int extra = 0)
{
    WavBytes payload;
    PutLE16(payload, format);
    PutLE16(payload, 2);     // channels
    PutLE32(payload, 22050); // frequency
    // The values agree with each other: 2 channels of 16 bits make a block of 4 bytes, and 22050
    // blocks a second make 88200 bytes.
    PutLE32(payload, 88200); // byte rate
    PutLE16(payload, 4);     // block align
    PutLE16(payload, 16);    // bits per sample
    // Extra bytes are zeros after the 16 known ones, so extra = 2 gives an 18-byte chunk and extra
    // = 24 a 40-byte one.
    payload.resize(payload.size() + extra, 0);
    return RiffChunk("fmt ", payload);
}

// The RIFF size counts from "WAVE" to the end, not the 8 bytes before it. For CanonicalWav that is
// 4 + 24 + 16 = 44, in a file of 52 bytes.
WavBytes RiffFile(const std::vector<WavBytes>& chunks, const char* riff = "RIFF")
{
    WavBytes body;
    PutText(body, "WAVE");
    for (const WavBytes& chunk : chunks)
        body.insert(body.end(), chunk.begin(), chunk.end());
    WavBytes bytes;
    PutText(bytes, riff);
    PutLE32(bytes, body.size());
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

const WavBytes kWavSamples = {1, 2, 3, 4, 5, 6, 7, 8};

// The canonical layout: a 16-byte format chunk directly followed by the data chunk.
WavBytes CanonicalWav(const WavBytes& samples = kWavSamples) { return RiffFile({WavFormatChunk(), RiffChunk("data", samples)}); }

class NoxWAVSoundFileTest : public ::testing::Test
{
protected:
    // Overwrites sound.wav on each call. The sound is registered before it is loaded, so the
    // manager already knows the object when Load throws.
    NoxWAVSoundFile* Load(const WavBytes& bytes)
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
    NoxWAVSoundFile* sound = Load(CanonicalWav());
    // 44 is 12 bytes of RIFF header, 24 of format chunk with its header, and 8 of data chunk
    // header.
    ASSERT_EQ(CanonicalWav().size(), 44u + kWavSamples.size());
    EXPECT_EQ(sound->GetChannelCount(), 2u);
    EXPECT_EQ(sound->GetFrequency(), 22050u);
    EXPECT_EQ(sound->GetByteRate(), 88200u);
    EXPECT_EQ(sound->GetBlockAlign(), 4u);
    EXPECT_EQ(sound->GetBitsPerSample(), 16u);
    ASSERT_EQ(sound->GetSize(), 8);
    EXPECT_EQ(WavBytes(sound->GetData(), sound->GetData() + 8), kWavSamples);
}

TEST_F(NoxWAVSoundFileTest, OtherLayoutsGiveTheSamplesOfTheDataChunk)
{
    const WavBytes odd = {9, 9, 9};
    WavBytes lyingRiffSize = CanonicalWav();
    // The call appends four bytes, fewer than the 8 a chunk header takes, so the loader must stop
    // there without an error.
    PutLE32(lyingRiffSize, 0); // trailing bytes too short for a chunk
    // Bytes 4 to 7 hold the RIFF size; it now claims far more than the file holds.
    lyingRiffSize[4] = lyingRiffSize[5] = lyingRiffSize[6] = lyingRiffSize[7] = 0xFF;
    struct Case
    {
        const char* what;
        WavBytes bytes;
    };
    const Case cases[] = {
        {"LIST chunk between format and data", RiffFile({WavFormatChunk(), RiffChunk("LIST", WavBytes(26, 'i')), RiffChunk("data", kWavSamples)})},
        {"18-byte format chunk", RiffFile({WavFormatChunk(1, 2), RiffChunk("data", kWavSamples)})},
        {"40-byte format chunk", RiffFile({WavFormatChunk(1, 24), RiffChunk("data", kWavSamples)})},
        {"odd-sized chunk padded to even length", RiffFile({WavFormatChunk(), RiffChunk("junk", odd), RiffChunk("data", kWavSamples)})},
        {"data before format", RiffFile({RiffChunk("data", kWavSamples), WavFormatChunk()})},
        {"chunks after the data", RiffFile({WavFormatChunk(), RiffChunk("data", kWavSamples), RiffChunk("LIST", WavBytes(12, 'x'))})},
        {"second format and data chunks ignored",
         RiffFile({WavFormatChunk(), RiffChunk("data", kWavSamples), WavFormatChunk(3), RiffChunk("data", odd)})},
        {"RIFF size not trusted, trailing bytes ignored", lyingRiffSize},
    };
    for (const Case& c : cases)
    {
        NoxWAVSoundFile* sound = Load(c.bytes);
        EXPECT_EQ(sound->GetChannelCount(), 2u) << c.what;
        EXPECT_EQ(sound->GetFrequency(), 22050u) << c.what;
        EXPECT_EQ(sound->GetBlockAlign(), 4u) << c.what;
        EXPECT_EQ(sound->GetBitsPerSample(), 16u) << c.what;
        // Asserted before the next line, which reads 8 bytes from the data pointer.
        ASSERT_EQ(sound->GetSize(), 8) << c.what;
        EXPECT_EQ(WavBytes(sound->GetData(), sound->GetData() + 8), kWavSamples) << c.what;
    }

    // An odd-sized data chunk as the last one, its pad byte missing.
    WavBytes unpadded = RiffFile({WavFormatChunk(), RiffChunk("data", odd)});
    // Drops the pad byte after the three samples. The chunk still declares 3 bytes and has them,
    // so the file must load.
    unpadded.pop_back();
    EXPECT_EQ(Load(unpadded)->GetSize(), 3);
    EXPECT_EQ(Load(RiffFile({WavFormatChunk(), RiffChunk("data", {})}))->GetSize(), 0) << "no samples";
}

TEST_F(NoxWAVSoundFileTest, OtherFilesRaiseNamingTheFile)
{
    WavBytes notWave = CanonicalWav();
    // Byte 8 is the first letter of "WAVE", after the 4-byte id and the 4-byte size.
    notWave[8] = 'X';
    const WavBytes canonical = CanonicalWav();
    // One byte short of the 12-byte RIFF header.
    const WavBytes cutRiff(canonical.begin(), canonical.begin() + 11);
    const WavBytes formatOnly = RiffFile({WavFormatChunk()});
    WavBytes cutChunkHeader = formatOnly;
    // Adds a chunk id with no size after it, which must be reported as a missing data chunk and
    // not read as a chunk.
    PutText(cutChunkHeader, "data");
    struct Case
    {
        const char* what;
        WavBytes bytes;
        const char* message;
    };
    // Messages are given as beginnings, since the loader's text goes on to name the file. The
    // declared sizes include 9 for a data chunk holding 8 bytes and 1000 for a LIST chunk holding
    // 4.
    const Case cases[] = {
        {"floating point", RiffFile({WavFormatChunk(3), RiffChunk("data", kWavSamples)}), "Unhandled wav file, get to work ;-)"},
        {"big-endian RIFX", RiffFile({WavFormatChunk(), RiffChunk("data", kWavSamples)}, "RIFX"), "Unhandled wav file, get to work ;-)"},
        {"not WAVE", notWave, "Unhandled wav file, get to work ;-)"},
        {"empty", {}, "WAV file is too short"},
        {"RIFF header cut", cutRiff, "WAV file is too short"},
        {"no data chunk", formatOnly, "WAV file has no data chunk"},
        {"data chunk header cut", cutChunkHeader, "WAV file has no data chunk"},
        {"no format chunk", RiffFile({RiffChunk("data", kWavSamples)}), "WAV file has no format chunk"},
        {"format chunk under 16 bytes", RiffFile({RiffChunk("fmt ", WavBytes(14, 1)), RiffChunk("data", kWavSamples)}),
         "WAV format chunk is shorter than 16 bytes"},
        {"data size larger than the samples", RiffFile({WavFormatChunk(), RiffChunk("data", kWavSamples, 9)}), "WAV data chunk is larger"},
        {"huge data size", RiffFile({WavFormatChunk(), RiffChunk("data", kWavSamples, 0xFFFFFFFFl)}), "WAV data chunk is larger"},
        {"chunk before the data larger than the file", RiffFile({WavFormatChunk(), RiffChunk("LIST", WavBytes(4), 1000), RiffChunk("data", kWavSamples)}),
         "WAV chunk \"LIST\" is larger than the rest of the file"},
        {"format chunk larger than the file", RiffFile({RiffChunk("fmt ", WavBytes(16), 0xFFFFFFF0l)}),
         "WAV chunk \"fmt \" is larger than the rest of the file"},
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
    // Create is needed here for the manager and ID, but this sound lives on the stack and is not
    // registered.
    NoxWAVSoundFile sound;
    sound.Create(&m_Manager, m_Manager.NewFileID());
    EXPECT_THROW(sound.Save("keep.wav", NoxFile::SAVE_PLAIN), NoxFileException);
    // The target existed beforehand, so this shows that the refusal comes before the file is
    // opened for writing.
    EXPECT_EQ(testfiles::ReadText("keep.wav"), "untouched");
}
