#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace
{
// "Hero", whom the cases change, the three heroes and the helicopter the game needs an entry for (each
// with the strafe length the helicopter needs).
char const* const kHeroes[] = {"Hero", "Razad", "Zerido", "Dozi", "Helico"};

// The same animations for each: a three-frame blow that strikes on frame 2, and a stance. Only the blow of
// "Hero" does not loop, so that the rules naming every character's blow are decided by his.
std::string HeroAnimations()
{
    std::string text;
    for (char const* hero : kHeroes)
        text += std::string("<Animation><Name>") + hero + "_Coup1</Name><Speed>10</Speed><Loop>" +
                (hero == kHeroes[0] ? "0" : "1") +
                "</Loop><Frame/><Frame/><Frame/></Animation><Animation><Name>" + hero +
                "_MouvBaz</Name><Speed>6</Speed><Loop>1</Loop><Frame/></Animation>";
    return text;
}

std::string HeroEntries()
{
    std::string text;
    for (char const* hero : kHeroes)
        text += std::string("<Character><Name>") + hero +
                "</Name><HitPoints>100</HitPoints><Hit1Power>5</Hit1Power><Hit1Range>150</Hit1Range>"
                "<Hit1Frame>2</Hit1Frame><Animations><Animation>" +
                hero + "_Coup1</Animation><Animation>" + hero +
                "_MouvBaz</Animation></Animations></Character>";
    return text;
}

// A data folder that agrees with itself and that the game reads: the heroes (the first is "Hero"), one
// prop, one sound, empty item catalogues and one level of one empty scene.
struct DataFolder
{
    std::string animations = "<Animations>" + HeroAnimations() +
                             "<Animation><Name>Bin</Name><Speed>1</Speed><Loop>1</Loop><Frame/></Animation>"
                             "</Animations>";
    std::string sounds = "<Sounds><Sound><Name>Crash.wav</Name></Sound></Sounds>";
    std::string characters = "<Characters>" + HeroEntries() + "</Characters>";
    std::string obstacles = "<Obstacles><Obstacle><Name>Bin</Name><Animations><Animation>Bin</Animation>"
                            "</Animations><Sounds><Destroy>Crash.wav</Destroy></Sounds></Obstacle></Obstacles>";
    std::string frames = "*_MouvBaz loop=1\nHero_Coup1 frames>=3 loop=0\nkey LOC00001\nsound Crash.wav\n";
    std::string scene = "<Scene><PlayerStart><XPos>0</XPos><YPos>-200</YPos></PlayerStart>"
                        "<YLimits><Min>-300</Min><Max>-60</Max></YLimits></Scene>";
    std::string language = "<LocKit><Entry><ID>LOC00001</ID><Text>Hello</Text></Entry></LocKit>";
    bool soundFile = true;
    // A scene that no level names, playing the dialog L21_Van_01 from a trigger; written as "S2.xml" when
    // not empty, with the dialogs file holding that dialog.
    std::string unlistedScene = "<Scene><PlayerStart><XPos>0</XPos><YPos>-200</YPos></PlayerStart>"
                                "<YLimits><Min>-300</Min><Max>-60</Max></YLimits><Trigger><ID>1</ID>"
                                "<Type>DialogTrigger</Type><XPos>300</XPos><YPos>-200</YPos><Depth>0</Depth>"
                                "<Rot>0</Rot><Scale>100</Scale><HScrollCoef>1</HScrollCoef>"
                                "<VScrollCoef>1</VScrollCoef><CustomValue>0</CustomValue>"
                                "<DialogID>L21_Van_01</DialogID></Trigger></Scene>";
    std::string dialogs = "<Dialogs><Dialog><ID>L21_Van_01</ID><SA>LOC00001</SA></Dialog></Dialogs>";
};

std::pair<int, std::string> RunDatacheck(const TestTempDir& dir, const DataFolder& data)
{
    const std::filesystem::path folder = dir.Path() / "data";
    std::filesystem::create_directory(folder);
    testfiles::WriteText((folder / "Animations.xml").string(), data.animations);
    testfiles::WriteText((folder / "Sounds.xml").string(), data.sounds);
    testfiles::WriteText((folder / "Characters.xml").string(), data.characters);
    testfiles::WriteText((folder / "Obstacles.xml").string(), data.obstacles);
    testfiles::WriteText((folder / "PowerUps.xml").string(), "<PowerUps/>");
    testfiles::WriteText((folder / "Weapons.xml").string(), "<Weapons/>");
    testfiles::WriteText((folder / "Levels.xml").string(),
                         "<Levels><Level><Name>1</Name><Scene>S1</Scene></Level></Levels>");
    testfiles::WriteText((folder / "S1.xml").string(), data.scene);
    if (!data.unlistedScene.empty())
    {
        testfiles::WriteText((folder / "S2.xml").string(), data.unlistedScene);
        testfiles::WriteText((folder / "Dialogs.xml").string(), data.dialogs);
    }
    if (data.soundFile)
        testfiles::WriteText((folder / "Crash.wav").string(), "RIFF");
    for (const char* language : {"Fr", "En", "Sp", "It", "Ge"})
        testfiles::WriteText((folder / (std::string(language) + ".xml")).string(),
                             std::string(language) == "Ge" ? data.language : DataFolder{}.language);
    testfiles::WriteText(dir.File("frames.txt"), data.frames);
    const std::string command = "'" + testpaths::BinDir() + "/datacheck' '" + folder.string() + "' '" +
                                dir.File("frames.txt") + "' > '" + dir.File("log") + "' 2>&1";
    const int result = std::system(command.c_str());
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, testfiles::ReadText(dir.File("log"))};
}
} // namespace

TEST(Datacheck, AcceptsDataThatAgreesWithItself)
{
    TestTempDir dir;
    const auto run = RunDatacheck(dir, DataFolder{});
    EXPECT_EQ(run.first, 0) << run.second;
}

TEST(Datacheck, ReportsEveryKindOfMismatch)
{
    struct
    {
        const char* what;
        void (*change)(DataFolder&);
        const char* message;
    } cases[] = {
        {"undrawn animation",
         [](DataFolder& d) { d.characters.replace(d.characters.find("Hero_MouvBaz"), 12, "Hero_Marche"); },
         "Hero_Marche"},
        {"blow past the end", [](DataFolder& d) { d.characters.replace(d.characters.find(">2<"), 3, ">3<"); },
         "on frame 3"},
        {"unlisted sound",
         [](DataFolder& d) { d.sounds = "<Sounds><Sound><Name>Other.wav</Name></Sound></Sounds>"; },
         "does not list"},
        {"sound without file", [](DataFolder& d) { d.soundFile = false; }, "no file"},
        {"prop without look",
         [](DataFolder& d) { d.obstacles = "<Obstacles><Obstacle><Name>Bin</Name></Obstacle></Obstacles>"; },
         "lists no animation"},
        {"too few frames", [](DataFolder& d) { d.frames = "Hero_Coup1 frames>=4\n"; }, "needs at least 4"},
        {"loop flag", [](DataFolder& d) { d.frames = "*_Coup1 loop=1\n"; }, "must loop"},
        {"unknown rule", [](DataFolder& d) { d.frames = "Hero_Coup1 frames=4\n"; }, "unknown rule"},
        {"malformed file", [](DataFolder& d) { d.characters = "<Characters><Character>"; }, "Characters.xml"},
        {"refused by the game at start-up",
         [](DataFolder& d) { d.characters.replace(d.characters.find(">100<"), 5, ">-1<"); },
         "'HitPoints' must be"},
        {"refused by the game's scene reader",
         [](DataFolder& d) { d.scene.replace(d.scene.find(">-300<"), 6, ">nan<"); }, "S1.xml"},
        {"text missing in one language", [](DataFolder& d) { d.language = "<LocKit></LocKit>"; },
         "no text LOC00001 in Ge.xml"},
        {"unlisted sound named", [](DataFolder& d) { d.frames = "sound Other.wav\n"; }, "no sound Other.wav"},
        {"dialog missing for a scene no level names",
         [](DataFolder& d) { d.dialogs.replace(d.dialogs.find("L21_Van_01"), 10, "L21_Car_01"); },
         "S2.xml plays the dialog L21_Van_01"},
        {"scene no level names refused by the game's scene reader",
         [](DataFolder& d) { d.unlistedScene.replace(d.unlistedScene.find(">-300<"), 6, ">nan<"); },
         "S2.xml"},
    };
    for (const auto& c : cases)
    {
        TestTempDir dir;
        DataFolder data;
        c.change(data);
        const auto run = RunDatacheck(dir, data);
        EXPECT_EQ(run.first, 1) << c.what << ": " << run.second;
        EXPECT_NE(run.second.find(c.message), std::string::npos) << c.what << ": " << run.second;
    }
}

TEST(Datacheck, AnOutrightLineOverridesTheEveryCharacterRule)
{
    TestTempDir dir;
    DataFolder data;
    data.frames = "*_Coup1 loop=1\nHero_Coup1 loop=0\n";
    const auto run = RunDatacheck(dir, data);
    EXPECT_EQ(run.first, 0) << run.second;
}
