/*
 * Checks the game's sound list against the WAV files and the source code. Both tests build their
 * own file manager, point it at the data directory and read the names out of Sounds.xml through
 * it. The first then loads each listed file and tests its format, size, distinctness and player
 * parameters, with a longer size limit for looping music. The second goes the other way,
 * collecting names from quoted text in the sources and from hero name and suffix pairs, and
 * expects each in the list.
 */
#include "BrSoundPlayer.h"
#include "NoxFileManager.h"
#include "NoxWAVSoundFile.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
// The names the game's Sounds.xml lists, in order.
std::vector<std::string> ListedSounds(NoxFileManager& files)
{
    // The document gets an ID from the manager and is registered with it before Load, and nothing
    // here deletes it afterwards.
    NoxXMLFile* document = new NoxXMLFile();
    document->Create(&files, files.NewFileID());
    files.AddNoxFile(document);
    document->Load(NoxUnicode("Sounds.xml"), NoxUnicode(""));
    std::vector<std::string> names;
    const NoxXMLElement* root = document->GetXMLRoot();
    // Without a root the loop is skipped and the list stays empty. The name is read by position,
    // as the first child of each entry, so that order in the XML matters.
    for (unsigned int i = 0; root && i < root->GetChildCount(); ++i)
        names.push_back(root->GetChild(i)->GetChild(0)->GetContent().ToUTF8());
    return names;
}

// The listed sounds that are looping music (Type 1, Loop 1): level tracks play for half a minute or more.
std::set<std::string> LoopingMusic(NoxFileManager& files)
{
    NoxXMLFile* document = new NoxXMLFile();
    document->Create(&files, files.NewFileID());
    files.AddNoxFile(document);
    document->Load(NoxUnicode("Sounds.xml"), NoxUnicode(""));
    std::set<std::string> music;
    const NoxXMLElement* root = document->GetXMLRoot();
    for (unsigned int i = 0; root && i < root->GetChildCount(); ++i)
    {
        const NoxXMLElement* sound = root->GetChild(i);
        bool type = false;
        bool loop = false;
        // Child 0 is the name, so the search for settings starts at 1. Both flags stay set once
        // found, so Type and Loop may come in either order.
        for (unsigned int c = 1; c < sound->GetChildCount(); ++c)
        {
            type =
                type || (sound->GetChild(c)->GetName() == "Type" && sound->GetChild(c)->GetContent() == "1");
            loop =
                loop || (sound->GetChild(c)->GetName() == "Loop" && sound->GetChild(c)->GetContent() == "1");
        }
        if (type && loop)
            music.insert(sound->GetChild(0)->GetContent().ToUTF8());
    }
    return music;
}
} // namespace

TEST(BrSoundData, EveryListedSoundIsAShortDistinctWavTheEngineReads)
{
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
    const std::vector<std::string> names = ListedSounds(files);
    // An empty list would let the loop below pass without checking anything, so the test stops
    // here.
    ASSERT_FALSE(names.empty());

    const std::set<std::string> music = LoopingMusic(files);
    BrSoundPlayer player(&files, nullptr, nullptr);
    std::set<std::string> contents;
    for (const std::string& name : names)
    {
        NoxWAVSoundFile* wav = new NoxWAVSoundFile();
        wav->Create(&files, files.NewFileID());
        files.AddNoxFile(wav);
        wav->Load(NoxUnicode(name.c_str()), NoxUnicode(""));
        EXPECT_EQ(wav->GetChannelCount(), 1u) << name;
        EXPECT_EQ(wav->GetBitsPerSample(), 16u) << name;
        // At most two seconds: placeholders stay short; music played from note sequences at most 90 s.
        const int seconds = music.count(name) != 0 ? 90 : 2;
        EXPECT_GT(wav->GetSize(), 44) << name;
        // The limit is a 44-byte header plus two bytes per mono sample at 22050 samples a second:
        // 88244 bytes for two seconds, 3969044 for ninety.
        EXPECT_LE(wav->GetSize(), 44 + seconds * 2 * 22050) << name;
        // The whole file's bytes are compared, so a copy under another name fails, and so does a
        // name listed twice.
        EXPECT_TRUE(contents.insert(testfiles::ReadText(testpaths::DataDir() + "/" + name)).second)
            << name << " sounds like an earlier one";

        BrSoundParams params;
        EXPECT_TRUE(player.FindBrSound(NoxUnicode(name.c_str()), params)) << name;
        EXPECT_GT(params.m_Gain, 0.0f) << name;
    }
}

TEST(BrSoundData, SoundsTheGameNamesAreListed)
{
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
    const std::vector<std::string> listed = ListedSounds(files);
    const std::set<std::string> names(listed.begin(), listed.end());

    // Every whole sound name written in the game's sources: a quoted text ending in ".wav".
    for (const auto& item : std::filesystem::recursive_directory_iterator(testpaths::SourceDir() + "/game"))
    {
        const std::string extension = item.path().extension().string();
        if (!item.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        const std::string source = testfiles::ReadText(item.path().string());
        for (size_t end = source.find(".wav\""); end != std::string::npos;
             end = source.find(".wav\"", end + 1))
        {
            // Walks back from the dot to the start of the name. With the opening quote at index 10
            // and "Hit.wav" after it, end is 14 and start stops at 11, giving a substring of 7
            // characters. A name with a path stops at the slash instead of a quote and is skipped.
            size_t start = end;
            while (start > 0 && (std::isalnum(static_cast<unsigned char>(source[start - 1])) ||
                                 source[start - 1] == '_' || source[start - 1] == '-'))
                --start;
            // Only whole names: a name the code composes ("_KO.wav") starts with no letter or digit.
            if (start == 0 || source[start - 1] != '"' || start == end ||
                !std::isalnum(static_cast<unsigned char>(source[start])))
                continue;
            const std::string name = source.substr(start, end + 4 - start);
            EXPECT_TRUE(names.count(name))
                << name << " (" << item.path().filename().string() << ") is not in Sounds.xml";
        }
    }
    // The heroes' own sounds, whose names the game composes from the hero's name.
    for (const char* hero : {"Dozi", "Razad", "Zerido"})
        for (const char* suffix : {"_AirAttack", "_Choppe", "_Combo", "_Combo_2", "_Encaisse", "_KO",
                                   "_Special1", "_Special1_Fx", "_Special2", "_Special2_Fx"})
            EXPECT_TRUE(names.count(std::string(hero) + suffix + ".wav")) << hero << suffix;
}
