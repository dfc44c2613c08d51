// Sounds, images and catalogue entries a copy of the data set lost or damaged: the data build's check names
// each file and what is wrong, and the game refuses what it would otherwise show wrongly.
#include "../Scene/BrSceneTestDocument.h"
#include "BrApplication.h"
#include "BrScene.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "TestDataCheck.h"
#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTempDir.h"
#include "TestWAV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>

namespace
{
// The shipped data set with one file replaced by what `damage` makes of a copy (the copy removed when
// `damage` is empty), checked by the data build's check: its exit status and output.
std::pair<int, std::string> DataFilesCheckRun(std::string const& file,
                                              std::function<void(std::string const&)> const& damage)
{
    TestTempDir dir;
    std::filesystem::path const folder = testdatacheck::ShippedDataWithout(dir, file);
    if (damage)
    {
        std::filesystem::copy_file(testpaths::ShippedFile(file), folder / file);
        damage((folder / file).string());
    }
    return testdatacheck::Run(dir, folder);
}

std::function<void(std::string const&)> DataFilesWavDamage(testfiles::WavDamage damage)
{
    return [damage](std::string const& path) { testfiles::DamageWav(path, damage); };
}
} // namespace

// The level-1 music and the prop-hit sound cut in half, with a huge data size, as noise, or gone.
TEST(DatacheckDataFiles, EverySoundIsDecodedAndOneThatCannotBePlayedIsNamed)
{
    struct Case
    {
        char const* file;
        std::function<void(std::string const&)> damage;
        std::string message;
    };
    Case const cases[] = {
        {"Niveau1_SousScene1.wav", DataFilesWavDamage(testfiles::WavDamage::CutInHalf),
         "Sounds.xml lists the sound Niveau1_SousScene1.wav, which cannot be played: WAV data chunk is "
         "larger "
         "than the samples in the file (file \"Niveau1_SousScene1.wav\")"},
        {"Niveau1_SousScene1.wav", DataFilesWavDamage(testfiles::WavDamage::HugeDataSize),
         "Sounds.xml lists the sound Niveau1_SousScene1.wav, which cannot be played: WAV data chunk is "
         "larger "
         "than the samples in the file (file \"Niveau1_SousScene1.wav\")"},
        {"Niveau1_SousScene1.wav", DataFilesWavDamage(testfiles::WavDamage::RandomBytes),
         "Sounds.xml lists the sound Niveau1_SousScene1.wav, which cannot be played: Unhandled wav file, get "
         "to "
         "work ;-) (file \"Niveau1_SousScene1.wav\")"},
        {"Niveau1_SousScene1.wav", nullptr,
         "Sounds.xml lists the sound Niveau1_SousScene1.wav, which cannot be played: Can't find the file in "
         "the media paths or the working folder (file \"Niveau1_SousScene1.wav\")"},
        // A sample rate of 1 Hz (bytes 24 to 27, the format chunk's SampleRate): a WAV the format allows,
        // which the game cannot play as it was made.
        {"Gen_CoupObstacle.wav",
         [](std::string const& path)
         {
             std::vector<unsigned char> bytes = testfiles::ReadBytes(path);
             bytes[24] = 1;
             bytes[25] = bytes[26] = bytes[27] = 0;
             testfiles::WriteBytes(path, bytes);
         },
         "Sounds.xml lists the sound Gen_CoupObstacle.wav, which cannot be played: Gen_CoupObstacle.wav has "
         "a "
         "sample rate of 1 Hz (field 'SampleRate' of its format chunk): the game plays sounds of 8000 to "
         "192000 "
         "Hz"},
        {"Gen_CoupObstacle.wav", DataFilesWavDamage(testfiles::WavDamage::CutInHalf),
         "Sounds.xml lists the sound Gen_CoupObstacle.wav, which cannot be played: WAV data chunk is larger "
         "than the samples in the file (file \"Gen_CoupObstacle.wav\")"},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.message);
        auto const run = DataFilesCheckRun(c.file, c.damage);
        EXPECT_EQ(run.first, 1) << run.second;
        EXPECT_NE(run.second.find(c.message), std::string::npos) << run.second;
    }
}

// A sprite sheet whose header says 0 x 0 would draw the FratBoys as blank boxes: the data build names the
// image (the image reader's own refusal is NoxTGAImageFileTest's).
TEST(DatacheckDataFiles, AnImageWithoutWidthOrHeightIsNamed)
{
    auto const noSize = [](std::string const& path)
    {
        std::vector<unsigned char> bytes = testfiles::ReadBytes(path);
        for (size_t i = 12; i < 16; ++i)
            bytes[i] = 0;
        testfiles::WriteBytes(path, bytes);
    };
    auto const run = DataFilesCheckRun("Sheet_FratBoy.tga", noSize);
    EXPECT_EQ(run.first, 1) << run.second;
    EXPECT_NE(
        run.second.find("the image Sheet_FratBoy.tga cannot be read: TGA image has no pixels, its header "
                        "says 0 x 0 (fields 'width' and 'height') (file \"Sheet_FratBoy.tga\")"),
        std::string::npos)
        << run.second;
    EXPECT_EQ(std::count(run.second.begin(), run.second.end(), '\n'), 1)
        << "one fault, one line: " << run.second;
}

// The mentor without his entry in Characters.xml would not appear: the scene that places him is refused, by
// the game and the data build alike.
TEST(DatacheckDataFiles, TheMentorWithoutHisCatalogueEntryIsRefusedWithTheScene)
{
    std::string characters = testfiles::ReadText(testpaths::ShippedFile("Characters.xml"));
    size_t const at = characters.find("<Name>Doze</Name>");
    ASSERT_NE(at, std::string::npos);
    characters.replace(at, 17, "<Name>Dozer</Name>");
    std::string const message =
        "Missing entry while loading scene, Characters.xml has no 'Character' for the "
        "type 'Doze' (file \"L1S2.xml\", element ";

    std::string game = "no error";
    try
    {
        BrSceneTestDocument::BrSceneTestApp app;
        BrApplication::RegisterSceneKinds(*app.GetScene());
        testfiles::WriteText(app.data.File("Characters.xml"), characters);
        app.GetScene()->Load(NoxUnicode("L1S2"), false);
    }
    catch (NoxException const& e)
    {
        game = e.GetMessage();
    }
    EXPECT_EQ(game.rfind(message, 0), 0u) << game;
    EXPECT_NE(game.find("\"Character\")"), std::string::npos) << game;

    auto const run = DataFilesCheckRun("Characters.xml", [&](std::string const& path)
                                       { testfiles::WriteText(path, characters); });
    EXPECT_EQ(run.first, 1) << run.second;
    EXPECT_NE(run.second.find(message), std::string::npos) << run.second;
}

// The data build checks what the game reads from the data folder: a Levels.xml changed there by hand is not
// read (the archive's copy is), and is told once as the game tells it (however many checks read it), not
// judged; once the game wrote that copy there (as the editor writes its saves), it is the one read, and
// judged.
TEST(DatacheckDataFiles, WhatTheGameReadsIsCheckedTheArchiveBeforeACopyChangedByHand)
{
    TestTempDir dir;
    std::filesystem::path const folder = testdatacheck::ShippedDataWithout(dir, "Levels.xml");
    std::filesystem::create_symlink(testpaths::DataDir() + "/MyBigFile.vbf", folder / "MyBigFile.vbf");
    std::string levels = testfiles::ReadText(testpaths::ShippedFile("Levels.xml"));
    size_t const at = levels.find("<Scene>L1S2</Scene>");
    ASSERT_NE(at, std::string::npos);
    levels.replace(at, 19, "<Scene>L1S9</Scene>");
    testfiles::WriteText((folder / "Levels.xml").string(), levels);

    auto run = testdatacheck::Run(dir, folder);
    EXPECT_EQ(run.first, 0) << run.second;
    std::string const told = "Levels.xml\" is not read: the archive \"MyBigFile.vbf\" holds another copy";
    size_t const first = run.second.find(told);
    EXPECT_NE(first, std::string::npos) << run.second;
    EXPECT_EQ(run.second.find(told, first + 1), std::string::npos) << "told once: " << run.second;
    EXPECT_EQ(run.second.find("L1S9"), std::string::npos) << run.second;

    testfiles::WriteText((folder / NoxFileManager::kWrittenList).string(),
                         testfiles::WrittenLine("Levels.xml", levels));
    run = testdatacheck::Run(dir, folder);
    EXPECT_EQ(run.first, 1) << run.second;
    EXPECT_NE(run.second.find("names 'L1S9', whose file L1S9.xml does not exist"), std::string::npos)
        << run.second;
}
