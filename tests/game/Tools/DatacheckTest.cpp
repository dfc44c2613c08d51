#include "../Editor/BrEditorTestApp.h"
#include "BrEditorMenuCommands.h"
#include "BrEditorStatePrompt.h"
#include "BrGameTexts.h"
#include "BrInterfaceAssets.h"
#include "BrObstacleCatalogue.h"
#include "NoxAutoTextField.h"
#include "NoxException.h"
#include "NoxSpriteManager.h"
#include "TestDataCheck.h"
#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTGA.h"
#include "TestTempDir.h"
#include "TestWAV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// "Hero", whom the cases change, the three heroes and the helicopter the game needs an entry for (each
// with the strafe length the helicopter needs).
char const* const kHeroes[] = {"Hero", "Razad", "Zerido", "Dozi", "Helico"};

// A frame showing the sprite of that name where its owner stands.
std::string Frame(std::string const& sprite)
{
    return "<Frame><Name>" + sprite + "</Name><XOffset>0</XOffset><YOffset>0</YOffset></Frame>";
}

// The same animations for each: a three-frame blow that strikes on frame 2, and a stance. Only the blow of
// "Hero" does not loop, so that the rules naming every character's blow are decided by his.
std::string HeroAnimations()
{
    std::string text;
    for (char const* hero : kHeroes)
        text += std::string("<Animation><Name>") + hero + "_Coup1</Name><Speed>10</Speed><Loop>" +
                (hero == kHeroes[0] ? "0" : "1") + "</Loop>" + Frame("Coup1_00") + Frame("Coup1_01") +
                Frame("Coup1_02") + "</Animation><Animation><Name>" + hero +
                "_MouvBaz</Name><Speed>6</Speed><Loop>1</Loop>" + Frame("MouvBaz_00") + "</Animation>";
    return text;
}

// The cry of every character knocked out but the helicopter's, who has none.
std::string KnockOutCries()
{
    std::string text;
    for (char const* hero : kHeroes)
        if (std::string(hero) != "Helico")
            text += std::string("<Sound><Name>") + hero + "_KO.wav</Name></Sound>";
    return text;
}

// The sounds or the pictures the menus and the HUD name.
std::vector<char const*> InterfaceAssets(BrInterfaceAssets::Kind kind)
{
    std::vector<char const*> names;
    for (BrInterfaceAssets::Entry const& entry : BrInterfaceAssets::All())
        if (entry.kind == kind)
            names.push_back(entry.name);
    return names;
}

std::string InterfaceSounds()
{
    std::string text;
    for (char const* sound : InterfaceAssets(BrInterfaceAssets::Kind::Sound))
        text += std::string("<Sound><Name>") + sound + "</Name><Type>1</Type></Sound>";
    return text;
}

// The sheet "Sheet" (its page Sheet.tga, 64 x 64) cut into 8 x 8 pictures.
std::string SpriteSets()
{
    std::string text = "<SpriteSets><SpriteSet><Name>Sheet</Name>";
    unsigned int at = 0;
    for (char const* sprite : {"Coup1_00", "Coup1_01", "Coup1_02", "MouvBaz_00", "Bin", "Cursor",
                               "L61_P2_Incinerateur", "L61_P2_BaieVitreStores"})
    {
        text += std::string("<Sprite><Name>") + sprite + "</Name><XOrigin>" + std::to_string(at % 8 * 8) +
                "</XOrigin><YOrigin>" + std::to_string(at / 8 * 8) +
                "</YOrigin><XDimension>8</XDimension><YDimension>8</YDimension></Sprite>";
        ++at;
    }
    // The interface's pictures all show the first one.
    for (char const* picture : InterfaceAssets(BrInterfaceAssets::Kind::Picture))
        text += std::string("<Sprite><Name>") + picture +
                "</Name><XOrigin>0</XOrigin><YOrigin>0</YOrigin>"
                "<XDimension>8</XDimension><YDimension>8</YDimension></Sprite>";
    return text + "</SpriteSet></SpriteSets>";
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

// A scene of nothing but its start trigger on the heroes' start (0, -200) and the objects given.
std::string SceneWith(std::string const& start, std::string const& objects = "")
{
    return "<Scene><PlayerStart><XPos>0</XPos><YPos>-200</YPos></PlayerStart>"
           "<YLimits><Min>-300</Min><Max>-60</Max></YLimits>"
           "<Trigger><ID>1</ID><Type>" +
           start +
           "</Type><XPos>0</XPos><YPos>-200</YPos><Depth>0</Depth><Rot>0</Rot><Scale>100</Scale>"
           "<HScrollCoef>1</HScrollCoef><VScrollCoef>1</VScrollCoef><CustomValue>0</CustomValue></Trigger>" +
           objects + "</Scene>";
}

std::string Object(char const* element, int id, char const* type)
{
    return std::string("<") + element + "><ID>" + std::to_string(id) + "</ID><Type>" + type +
           "</Type><XPos>-900</XPos><YPos>-200</YPos><Depth>0</Depth><Rot>0</Rot><Scale>1</Scale>"
           "<HScrollCoef>1</HScrollCoef><VScrollCoef>1</VScrollCoef></" +
           element + ">";
}

// The story's seven levels: "S1" first, then "L<l>S<s>", each with its own start trigger and the props its
// scripts look for.
std::map<std::string, std::string> StoryScenes()
{
    unsigned int const counts[] = {3, 4, 3, 3, 2, 3, 1};
    std::map<std::string, std::string> props = {
        {"0301", Object("Obstacle", 2, "L31_FontaineG_01")},
        {"0601",
         Object("Decoration", 2, "L61_P2_Incinerateur") + Object("Decoration", 3, "L61_P2_BaieVitreStores")},
        {"0602", Object("Obstacle", 2, "L62_P2_Console") + Object("Obstacle", 3, "L62_P2_PorteMetal_01") +
                     Object("Obstacle", 4, "L62_P2_PorteMetalFront_02") +
                     Object("Obstacle", 5, "L62_P2_PorteMetalBack_02")}};
    std::map<std::string, std::string> scenes;
    for (unsigned int l = 1; l <= 7; ++l)
        for (unsigned int s = 1; s <= counts[l - 1]; ++s)
        {
            char number[8];
            std::snprintf(number, sizeof number, "%02u%02u", l, s);
            if (l == 1 && s == 1)
                continue; // "S1", the case's own
            scenes["L" + std::to_string(l) + "S" + std::to_string(s)] =
                SceneWith(number + std::string("Start"), props[number]);
        }
    for (unsigned int a = 1; a <= 7; ++a)
        scenes[a < 7 ? "Survie-Arena" + std::to_string(a) : std::string("Survie-ArenaUR")] =
            SceneWith(a < 7 ? "Survival1" : "SurvivalUR");
    return scenes;
}

std::string LevelList()
{
    unsigned int const counts[] = {3, 4, 3, 3, 2, 3, 1};
    std::string text = "<Levels>";
    for (unsigned int l = 1; l <= 7; ++l)
    {
        text += "<Level><Name>" + std::to_string(l) + "</Name>";
        for (unsigned int s = 1; s <= counts[l - 1]; ++s)
            text +=
                "<Scene>" +
                (l == 1 && s == 1 ? std::string("S1") : "L" + std::to_string(l) + "S" + std::to_string(s)) +
                "</Scene>";
        text += "</Level>";
    }
    return text + "</Levels>";
}

std::string ArenaList()
{
    std::string text = "<Arena>";
    for (char const* arena : {"Survie-Arena1", "Survie-Arena2", "Survie-Arena3", "Survie-Arena4",
                              "Survie-Arena5", "Survie-Arena6", "Survie-ArenaUR"})
        text += std::string("<") + arena + "><Wave1><Left><FratBoy>1</FratBoy></Left>" +
                (std::string(arena) == "Survie-ArenaUR" ? "<URTimer>30</URTimer><URFreqTimer>5</URFreqTimer>"
                                                          "<URLeftEnnemiesNumber>1</URLeftEnnemiesNumber>"
                                                          "<URRightEnnemiesNumber>0</URRightEnnemiesNumber>"
                                                        : "") +
                "</Wave1></" + arena + ">";
    return text + "</Arena>";
}

// Catalogue entries for the props the scenes' scripts look for, each drawn as the bin.
std::string ScriptProps()
{
    std::string text;
    for (char const* prop : {"L31_FontaineG_01", "L62_P2_Console", "L62_P2_PorteMetal_01",
                             "L62_P2_PorteMetalFront_02", "L62_P2_PorteMetalBack_02"})
        text += std::string("<Obstacle><Name>") + prop + "</Name><Animations><Animation>Bin</Animation>"
                "</Animations></Obstacle>";
    return text;
}

std::string LocEntry(std::string const& id, std::string const& text)
{
    return "<Entry><ID>" + id + "</ID><Text>" + text + "</Text></Entry>";
}

// A language file holding the frame table's text and one for every text the game shows.
std::string Language()
{
    std::string text = "<LocKit><Entry><ID>LOC00001</ID><Text>Hello</Text></Entry>";
    for (BrGameTexts::Entry const& entry : BrGameTexts::All())
        text += LocEntry(entry.id, "Word");
    return text + "</LocKit>";
}

// The language file with the entry of the game's text of that id replaced by another (or left out for "").
std::string LanguageWith(char const* id, std::string const& entry)
{
    std::string language = Language();
    std::string const shipped = LocEntry(id, "Word");
    size_t const at = language.find(shipped);
    return at == std::string::npos ? language : language.replace(at, shipped.size(), entry);
}

// A trigger of the type holding the link children given, across the walking band.
std::string LinkHolder(int id, char const* type, std::string const& links)
{
    return "<Trigger><ID>" + std::to_string(id) + "</ID><Type>" + type +
           "</Type><XPos>300</XPos><YPos>-180</YPos><Depth>0</Depth><Rot>0</Rot><Scale>120</Scale>"
           "<HScrollCoef>1</HScrollCoef><VScrollCoef>1</VScrollCoef><CustomValue>0</CustomValue>" +
           links + "</Trigger>";
}

// A data folder that agrees with itself and that the game reads: the heroes (the first is "Hero"), one
// prop, one sound, empty item catalogues, the seven levels of scenes that hold their start triggers and
// the props their scripts name, and the seven arenas.
struct DataFolder
{
    std::string animations = "<Animations>" + HeroAnimations() +
                             "<Animation><Name>Bin</Name><Speed>1</Speed><Loop>1</Loop>" + Frame("Bin") +
                             "</Animation>"
                             "</Animations>";
    std::string sounds =
        "<Sounds><Sound><Name>Crash.wav</Name></Sound>" + KnockOutCries() + InterfaceSounds() + "</Sounds>";
    // One page holding every picture the animations, the decorations and the cursor show.
    std::string spriteSets = SpriteSets();
    std::string characters = "<Characters>" + HeroEntries() + "</Characters>";
    std::string obstacles = "<Obstacles><Obstacle><Name>Bin</Name><Animations><Animation>Bin</Animation>"
                            "</Animations><Sounds><Destroy>Crash.wav</Destroy></Sounds></Obstacle>" +
                            ScriptProps() + "</Obstacles>";
    std::string frames = "*_MouvBaz loop=1\nHero_Coup1 frames>=3 loop=0\nkey LOC00001\nsound Crash.wav\n";
    std::string scene = SceneWith("0101Start");
    std::map<std::string, std::string> scenes = StoryScenes();
    std::string levels = LevelList();
    std::string arena = ArenaList();
    std::string language = Language();
    bool soundFile = true;
    // A scene that no level names, playing the dialog L21_Van_01 from a trigger; written as "S2.xml" when
    // not empty, with the dialogs file holding that dialog.
    std::string unlistedScene = "<Scene><PlayerStart><XPos>0</XPos><YPos>-200</YPos></PlayerStart>"
                                "<YLimits><Min>-300</Min><Max>-60</Max></YLimits><Trigger><ID>1</ID>"
                                "<Type>DialogTrigger</Type><XPos>300</XPos><YPos>-180</YPos><Depth>0</Depth>"
                                "<Rot>0</Rot><Scale>120</Scale><HScrollCoef>1</HScrollCoef>"
                                "<VScrollCoef>1</VScrollCoef><CustomValue>0</CustomValue>"
                                "<DialogID>L21_Van_01</DialogID></Trigger></Scene>";
    std::string dialogs = "<Dialogs><Dialog><ID>L21_Van_01</ID><SA>LOC00001</SA></Dialog></Dialogs>";
    unsigned char sheetImageType = 2; // the sheet's header's image type
    double soundSeconds = 0.05;       // how long each sound plays
};

void WriteDataFolder(const std::filesystem::path& folder, const DataFolder& data)
{
    testfiles::WriteText((folder / "Animations.xml").string(), data.animations);
    testfiles::WriteText((folder / "Sounds.xml").string(), data.sounds);
    testfiles::WriteText((folder / "Characters.xml").string(), data.characters);
    testfiles::WriteText((folder / "Obstacles.xml").string(), data.obstacles);
    testfiles::WriteText((folder / "PowerUps.xml").string(), "<PowerUps/>");
    testfiles::WriteText((folder / "Weapons.xml").string(), "<Weapons/>");
    testfiles::WriteText((folder / "Levels.xml").string(), data.levels);
    testfiles::WriteText((folder / "Arena.xml").string(), data.arena);
    testfiles::WriteText((folder / "S1.xml").string(), data.scene);
    for (auto const& [name, text] : data.scenes)
        testfiles::WriteText((folder / (name + ".xml")).string(), text);
    if (!data.unlistedScene.empty())
    {
        testfiles::WriteText((folder / "S2.xml").string(), data.unlistedScene);
        testfiles::WriteText((folder / "Dialogs.xml").string(), data.dialogs);
    }
    testfiles::WriteText((folder / "SpriteSets.xml").string(), data.spriteSets);
    testfiles::WriteTGA((folder / "Sheet.tga").string(), 64, 64, 32,
                        std::vector<unsigned char>(64 * 64 * 4, 255));
    if (data.sheetImageType != 2)
    {
        std::vector<unsigned char> sheet = testfiles::ReadBytes((folder / "Sheet.tga").string());
        sheet[2] = data.sheetImageType;
        testfiles::WriteBytes((folder / "Sheet.tga").string(), sheet);
    }
    for (char const* sound : InterfaceAssets(BrInterfaceAssets::Kind::Sound))
        testfiles::WriteTone((folder / sound).string(), data.soundSeconds);
    if (data.soundFile) // the data check plays every sound
        testfiles::WriteTone((folder / "Crash.wav").string(), data.soundSeconds);
    for (char const* hero : kHeroes)
        testfiles::WriteTone((folder / (std::string(hero) + "_KO.wav")).string(), data.soundSeconds);
    for (const char* language : {"Fr", "En", "Sp", "It", "Ge"})
        testfiles::WriteText((folder / (std::string(language) + ".xml")).string(),
                             std::string(language) == "Ge" ? data.language : DataFolder{}.language);
    // The shaders the renderer reads at the start.
    for (char const* shader : {"ColorShader.txt", "ColoredTextureShader.txt", "LifeBarTextureShader.txt"})
        testfiles::WriteText((folder / shader).string(),
                             "// " + std::string(shader) + "\nvoid VSMain() {}\nvoid FSMain() {}\n");
}

// The data check's exit status and output on the folder, with the frame table given.
std::pair<int, std::string> RunDatacheckOn(const TestTempDir& dir, const std::filesystem::path& folder,
                                           const std::string& frames)
{
    testfiles::WriteText(dir.File("frames.txt"), frames);
    // One checking process for the many cases, as a run of its own for each would answer.
    std::pair<int, std::string> run = testdatacheck::SharedChecker().Run(folder, {dir.File("frames.txt")});
    testfiles::WriteText(dir.File("log"), run.second);
    return run;
}

std::pair<int, std::string> RunDatacheck(const TestTempDir& dir, const DataFolder& data)
{
    const std::filesystem::path folder = dir.Path() / "data";
    std::filesystem::create_directory(folder);
    WriteDataFolder(folder, data);
    return RunDatacheckOn(dir, folder, data.frames);
}

// The folder as the build makes it and the game is shipped: the archive the packer makes of the data (written
// to "src"), alone in "data".
std::filesystem::path PackedDataFolder(const TestTempDir& dir, const DataFolder& data)
{
    const std::filesystem::path sources = dir.Path() / "src", folder = dir.Path() / "data";
    std::filesystem::create_directory(sources);
    std::filesystem::create_directory(folder);
    WriteDataFolder(sources, data);
    const std::string command = "'" + testpaths::BinDir() + "/GenerateBigFile' --output '" + folder.string() +
                                "' '" + sources.string() + "' > '" + dir.File("pack.log") + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << testfiles::ReadText(dir.File("pack.log"));
    return folder;
}

// The header of the data folder's sheet (64 by 64 pixels, 32 bits each), as the archive holds it.
std::string SheetHeader()
{
    return std::string("\0\0\2\0\0\0\0\0\0\0\0\0\x40\0\x40\0\x20\0", 18);
}

// Sets the byte `shift` bytes after the first (or the last) place the archive holds `text` to `to`.
void ChangeArchiveByte(const std::filesystem::path& folder, const std::string& text, bool last, size_t shift,
                       char to)
{
    const std::string archive = (folder / "MyBigFile.vbf").string();
    std::vector<unsigned char> bytes = testfiles::ReadBytes(archive);
    const std::string held(bytes.begin(), bytes.end());
    const size_t at = last ? held.rfind(text) : held.find(text);
    ASSERT_NE(at, std::string::npos) << text;
    ASSERT_NE(bytes[at + shift], static_cast<unsigned char>(to));
    bytes[at + shift] = static_cast<unsigned char>(to);
    testfiles::WriteBytes(archive, bytes);
}
} // namespace

TEST(Datacheck, AcceptsDataThatAgreesWithItself)
{
    TestTempDir dir;
    const auto run = RunDatacheck(dir, DataFolder{});
    EXPECT_EQ(run.first, 0) << run.second;
}

// A level may play fewer scenes, or its scenes in another order: each runs its own start script, and the
// props a scene must hold are those its own script looks for, wherever the list puts it.
TEST(Datacheck, AcceptsALevelThatPlaysFewerScenesOrItsScenesInAnotherOrder)
{
    struct
    {
        const char* what;
        const char* from;
        const char* to;
    } const cases[] = {
        {"level 1 naming only its third scene", "<Scene>S1</Scene><Scene>L1S2</Scene>", ""},
        {"level 6 in another order", "<Scene>L6S1</Scene><Scene>L6S2</Scene>",
         "<Scene>L6S2</Scene><Scene>L6S1</Scene>"},
    };
    for (const auto& c : cases)
    {
        TestTempDir dir;
        DataFolder data;
        const size_t at = data.levels.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        data.levels.replace(at, std::strlen(c.from), c.to);
        const auto run = RunDatacheck(dir, data);
        EXPECT_EQ(run.first, 0) << c.what << ": " << run.second;
    }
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
         "Characters.xml: Hero lists the animation Hero_Marche, which Animations.xml does not hold (no anim or kit "
         "line of data/sprites/ gives it)"},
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
        {"knock-out cry unlisted",
         [](DataFolder& d) { d.sounds.erase(d.sounds.find("<Sound><Name>Hero_KO.wav"), 39); },
         "Characters.xml: Hero cries Hero_KO.wav when knocked out, which Sounds.xml does not list"},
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

TEST(Datacheck, RefusesLevelContentThatBreaksARuleAFileAloneShows)
{
    auto replace = [](std::string& text, std::string const& what, std::string const& with)
    {
        size_t const at = text.find(what);
        ASSERT_NE(at, std::string::npos) << what;
        text.replace(at, what.size(), with);
    };
    std::string const enemy =
        "<Enemy><ID>7</ID><Type>FratBoy</Type><XPos>0</XPos><YPos>-200</YPos><Depth>0</Depth>"
        "<Rot>0</Rot><Scale>1</Scale><HScrollCoef>1</HScrollCoef><VScrollCoef>1</VScrollCoef>"
        "<ToSpawnOnDeath/><Weapon>0</Weapon></Enemy>";
    std::string agent = enemy;
    agent.replace(agent.find("<ID>7</ID><Type>FratBoy</Type>"), 30, "<ID>8</ID><Type>AgentSecu</Type>");
    // A scroll blocker of L6S2 whose enemy list holds one entry, the level ID given.
    auto blockerWaitingFor = [&](DataFolder& d, std::string const& id)
    {
        replace(d.scenes["L6S2"], "<ID>5</ID>", "<ID>9</ID>");
        d.scenes["L6S2"].insert(d.scenes["L6S2"].find("</Scene>"),
                                "<ScrollBlocker><ID>6</ID><Type>RightScrollBlocker</Type><XPos>0</XPos>"
                                "<YPos>0</YPos><Depth>0</Depth><Rot>0</Rot><Scale>50</Scale><HScrollCoef>1"
                                "</HScrollCoef><VScrollCoef>1</VScrollCoef><Enemies><ID>" +
                                    id + "</ID></Enemies></ScrollBlocker>");
    };
    struct
    {
        char const* what;
        std::function<void(DataFolder&)> change;
        char const* message;
    } const cases[] = {
        {"another root", [&](DataFolder& d) { d.scenes["L1S2"] = "<Level><PlayerStart/></Level>"; },
         "L1S2.xml: the root is \"Level\""},
        {"no player start first",
         [&](DataFolder& d)
         { replace(d.scenes["L1S2"], "PlayerStart><XPos>0</XPos><YPos>-200</YPos></PlayerStart", "Start/"); },
         "L1S2.xml: child 0 is not a \"PlayerStart\""},
        {"common children out of order",
         [&](DataFolder& d) {
             replace(d.scenes["L6S2"], "<XPos>-900</XPos><YPos>-200</YPos>",
                     "<YPos>-200</YPos><XPos>-900</XPos>");
         },
         "the first nine children"},
        {"an identifier twice", [&](DataFolder& d) { replace(d.scenes["L6S2"], "<ID>3</ID>", "<ID>2</ID>"); },
         "the file identifier 2 is also element"},
        {"an identifier of 0", [&](DataFolder& d) { replace(d.scenes["L6S2"], "<ID>3</ID>", "<ID>0</ID>"); },
         "the file identifier 0 is not positive"},
        {"a link to nothing", [&](DataFolder& d) { blockerWaitingFor(d, "99"); },
         "names 99, which no element of the file has"},
        {"a list's entry naming nothing", [&](DataFolder& d) { blockerWaitingFor(d, "0"); },
         "names 0, which no element of the file has"},
        {"an unknown trigger",
         [&](DataFolder& d)
         {
             d.scenes["L1S2"] =
                 SceneWith("0102Start",
                           "<Trigger><ID>2</ID><Type>Mystery</Type><XPos>0</XPos><YPos>0</YPos><Depth>0</"
                           "Depth><Rot>0</Rot><Scale>100</Scale><HScrollCoef>1</HScrollCoef><VScrollCoef>1</"
                           "VScrollCoef><CustomValue>0</CustomValue></Trigger>");
         },
         "unknown trigger type \"Mystery\""},
        {"an unknown enemy",
         [&](DataFolder& d)
         {
             std::string dragon = enemy;
             dragon.replace(dragon.find("FratBoy"), 7, "Dragon");
             d.scenes["L1S2"] = SceneWith("0102Start", dragon);
         },
         "unknown enemy type \"Dragon\""},
        {"no start trigger", [&](DataFolder& d) { d.scenes["L1S2"] = SceneWith("0101Doze"); },
         "L1S2.xml: 0 start triggers, not exactly one \"01??Start\""},
        {"another level's start", [&](DataFolder& d) { d.scenes["L1S2"] = SceneWith("0201Start"); },
         "L1S2.xml, element 2 \"Trigger\": the start trigger \"0201Start\" is not one of level 1 "
         "(\"01??Start\", "
         "? a digit), the level Levels.xml lists the scene in"},
        {"two starts",
         [&](DataFolder& d)
         {
             d.scenes["L1S2"] =
                 SceneWith("0102Start",
                           "<Trigger><ID>2</ID><Type>0102Start</Type><XPos>0</XPos><YPos>-200</"
                           "YPos><Depth>0</Depth><Rot>0</Rot><Scale>100</Scale><HScrollCoef>1</"
                           "HScrollCoef><VScrollCoef>1</VScrollCoef><CustomValue>0</CustomValue></Trigger>");
         },
         "L1S2.xml: 2 start triggers"},
        {"a start zone short of the second player",
         [&](DataFolder& d) { replace(d.scenes["L1S2"], "<Scale>100</Scale>", "<Scale>30</Scale>"); },
         "does not hold the second player's start"},
        {"a named prop missing",
         [&](DataFolder& d) { replace(d.scenes["L6S2"], "L62_P2_PorteMetal_01", "Caisse"); },
         "0 of Obstacle \"L62_P2_PorteMetal_01\", the scripts need exactly 1"},
        {"a named prop twice",
         [&](DataFolder& d)
         { replace(d.scenes["L6S2"], "L62_P2_PorteMetalBack_02", "L62_P2_PorteMetal_01"); },
         "2 of Obstacle \"L62_P2_PorteMetal_01\", the scripts need exactly 1"},
        {"a listed scene without its file", [&](DataFolder& d) { replace(d.levels, "L7S1", "L7S9"); },
         "level 7, scene 1 names 'L7S9', whose file L7S9.xml does not exist"},
        {"six levels",
         [&](DataFolder& d) { replace(d.levels, "<Level><Name>7</Name><Scene>L7S1</Scene></Level>", ""); },
         "Levels.xml: 6 levels, not 7"},
        {"a level without a scene", [&](DataFolder& d) { replace(d.levels, "<Scene>L7S1</Scene>", ""); },
         "Levels.xml: level 7 names no scene"},
        {"an arena in the story",
         [&](DataFolder& d) { replace(d.levels, "<Scene>L7S1</Scene>", "<Scene>Survie-Arena1</Scene>"); },
         "a survival arena's name"},
        {"six arenas",
         [&](DataFolder& d) {
             replace(d.arena,
                     "<Survie-Arena6><Wave1><Left><FratBoy>1</FratBoy></Left></Wave1></Survie-Arena6>", "");
         },
         "Arena.xml: no arena \"Survie-Arena6\""},
        {"an arena without waves",
         [&](DataFolder& d) {
             replace(d.arena, "<Survie-Arena2><Wave1><Left><FratBoy>1</FratBoy></Left></Wave1>",
                     "<Survie-Arena2>");
         },
         "the arena \"Survie-Arena2\" has no wave"},
        {"an enemy the survival scripts do not know",
         [&](DataFolder& d)
         {
             replace(d.arena, "<Survie-Arena3><Wave1><Left><FratBoy>1</FratBoy>",
                     "<Survie-Arena3><Wave1><Left><Junior>1</Junior>");
         },
         "'Junior' is no enemy the survival scripts bring in (file \"Arena.xml\", arena \"Survie-Arena3\", "
         "wave 1 \"Wave1\", element \"Left/Junior\")"},
        {"a negative count",
         [&](DataFolder& d)
         {
             replace(d.arena, "<Survie-Arena5><Wave1><Left><FratBoy>1</FratBoy>",
                     "<Survie-Arena5><Wave1><Left><FratBoy>-1</FratBoy>");
         },
         "the count of 'FratBoy' must be a whole number from 0 to 256, found '-1' (file \"Arena.xml\", arena "
         "\"Survie-Arena5\", wave 1 \"Wave1\", element \"Left/FratBoy\")"},
        {"a scene the level list names twice",
         [&](DataFolder& d) { replace(d.levels, "<Scene>L1S2</Scene>", "<Scene>L1S3</Scene>"); },
         "Levels.xml: level 1, scene 3 names 'L1S3' again, as level 1, scene 2 does"},
        {"a level list past its size", [&](DataFolder& d) { d.levels += std::string(1 << 20, ' '); },
         "Levels.xml holds 1049" /* bytes */},
        {"a placed prop without its catalogue entry",
         [&](DataFolder& d) { d.scenes["L1S2"] = SceneWith("0102Start", Object("Obstacle", 2, "Crate")); },
         "Missing entry while loading scene, Obstacles.xml has no 'Obstacle' for the type 'Crate' (file "
         "\"L1S2.xml\", element 3 \"Obstacle\")"},
        {"a band upside down",
         [&](DataFolder& d) { replace(d.scenes["L1S2"], "<Min>-300</Min>", "<Min>0</Min>"); },
         "the 'Min' of 'YLimits' (0) lies above its 'Max' (-60) (file \"L1S2.xml\", element 1 \"YLimits\")"},
        {"an arena child that is no wave",
         [&](DataFolder& d) { replace(d.arena, "<Survie-Arena4><Wave1>", "<Survie-Arena4><wave0/><Wave1>"); },
         "Survie-Arena4, wave0: a child of an arena is a wave"},
        {"a timed wave without its timer",
         [&](DataFolder& d) { replace(d.arena, "<URTimer>30</URTimer>", ""); },
         "Missing node while loading arena, a timed wave needs 'URTimer' (file \"Arena.xml\", arena "
         "\"Survie-ArenaUR\", wave 1 \"Wave1\")"},
        {"a timed batch from an empty side",
         [&](DataFolder& d)
         {
             replace(d.arena, "<URRightEnnemiesNumber>0</URRightEnnemiesNumber>",
                     "<URRightEnnemiesNumber>2</URRightEnnemiesNumber>");
         },
         "'URRightEnnemiesNumber' asks for 2 enemies from the 'Right' of a wave that brings nobody there "
         "(file "
         "\"Arena.xml\", arena \"Survie-ArenaUR\", wave 1 \"Wave1\", element \"URRightEnnemiesNumber\")"},
        {"another arena root", [&](DataFolder& d) { d.arena = "<Arenas/>"; },
         "Arena.xml: the root is \"Arenas\""},
        {"an enemy in an arena",
         [&](DataFolder& d) { d.scenes["Survie-Arena1"] = SceneWith("Survival1", enemy); },
         "an arena holds no enemy"},
        {"a prison door's Door naming an enemy",
         [&](DataFolder& d)
         {
             d.scenes["L1S2"] = SceneWith(
                 "0102Start",
                 LinkHolder(2, "0203Free", "<Liberator>8</Liberator><Enemies/><Door>7</Door>") + enemy + agent);
         },
         "Invalid link while loading scene, the 'Door' of the 'Trigger' 0203Free of level ID 2 names the "
         "'Enemy' FratBoy of level ID 7, not 'Obstacle' L23_P2_PortePrison (file \"L1S2.xml\", element 3 "
         "\"Trigger\")"},
        {"a prison door with no Door",
         [&](DataFolder& d)
         {
             d.scenes["L1S2"] = SceneWith(
                 "0102Start", LinkHolder(2, "0203Free", "<Liberator>8</Liberator><Enemies/><Door>0</Door>") + agent);
         },
         "Invalid link while loading scene, the 'Door' of the 'Trigger' 0203Free of level ID 2 names no "
         "object, "
         "but must name 'Obstacle' L23_P2_PortePrison (file \"L1S2.xml\", element 3 \"Trigger\")"},
        {"a NextTrigger chain in a circle",
         [&](DataFolder& d)
         {
             d.scenes["L1S2"] = SceneWith(
                 "0102Start",
                 LinkHolder(2, "0202Spawn", "<GameAssets/><NextTrigger>3</NextTrigger>") +
                     LinkHolder(3, "0202Spawn", "<GameAssets/><NextTrigger>2</NextTrigger>"));
         },
         "the 'Trigger' 0202Spawn of level ID 2: its 'NextTrigger' chain never ends (2 -> 3 -> 2) (file "
         "\"L1S2.xml\", element 3 \"Trigger\")"},
        {"a portal's OtherEnd naming itself",
         [&](DataFolder& d)
         {
             d.scenes["L1S2"] = SceneWith(
                 "0102Start", LinkHolder(2, "0402Portal", "<OtherEnd>2</OtherEnd><CameraArrival>0</CameraArrival>"));
         },
         "the 'OtherEnd' of the 'Trigger' 0402Portal of level ID 2 names its own owner"},
        {"the timed arena with the wave script",
         [&](DataFolder& d) { d.scenes["Survie-ArenaUR"] = SceneWith("Survival1"); },
         "the start trigger \"Survival1\" is not this scene's \"SurvivalUR\""},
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

// Every text the code names is in each language file, not empty, and as long at most as the place that shows
// it has room for: a HUD line on one line of a hero's panel, any other text within a screen.
TEST(Datacheck, RefusesATextTheGameShowsThatIsMissingEmptyOrPastItsLength)
{
    char const* const hud = "LOC01561";  // the word beside the stamina bar
    char const* const menu = "LOC01209"; // the title screen's first button
    std::string const where = "texts the game shows: the text ";
    struct
    {
        std::string entry; // in place of the id's entry in Ge.xml
        char const* id;
        std::string message;
    } const cases[] = {
        {"", hud, "texts the game shows: no text LOC01561 in Ge.xml"},
        {LocEntry(hud, ""), hud, where + "LOC01561 of Ge.xml is empty"},
        {LocEntry(hud, std::string(25, 'A')), hud,
         where + "LOC01561 of Ge.xml holds 25 characters, more than the 24 it may have there"},
        {LocEntry(menu, std::string(501, 'a')), menu,
         where + "LOC01209 of Ge.xml holds 501 characters, more than the 500 it may have there"},
        {LocEntry(menu, std::string(1 << 19, 'a')), menu,
         where + "LOC01209 of Ge.xml holds 524288 characters"},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.message);
        TestTempDir dir;
        DataFolder data;
        data.language = LanguageWith(c.id, c.entry);
        auto const run = RunDatacheck(dir, data);
        EXPECT_EQ(run.first, 1) << run.second.substr(0, 2000);
        EXPECT_NE(run.second.find(c.message), std::string::npos) << run.second.substr(0, 2000);
    }
    // At the limits, every one passes.
    TestTempDir dir;
    DataFolder data;
    data.language = LanguageWith(menu, LocEntry(menu, std::string(500, 'a')));
    data.language = data.language.replace(data.language.find(LocEntry(hud, "Word")),
                                          LocEntry(hud, "Word").size(), LocEntry(hud, std::string(24, 'A')));
    auto const run = RunDatacheck(dir, data);
    EXPECT_EQ(run.first, 0) << run.second.substr(0, 2000);
}

// A name longer than any file name may be, given where the check builds a path from it, is refused with
// the usual message and exit status: the check never aborts.
TEST(Datacheck, RefusesANameNoFileCanHaveWithItsUsualMessage)
{
    std::string const name(10000, 'a');
    struct
    {
        char const* what;
        std::function<void(DataFolder&)> change;
        std::string message;
    } const cases[] = {
        {"a scene of the level list",
         [&](DataFolder& d) { d.levels.replace(d.levels.find("L7S1"), 4, name); },
         "level 7, scene 1 names '" + name + "', whose file " + name + ".xml cannot be read"},
        {"a prop's sound",
         [&](DataFolder& d) { d.obstacles.replace(d.obstacles.find("Crash.wav"), 9, name); },
         "Obstacles.xml: Bin names the sound " + name + ", which has no file"},
        {"a sound of a frame table", [&](DataFolder& d) { d.frames = "sound " + name + "\n"; },
         "no sound " + name + " in Sounds.xml and the folder"},
    };
    for (auto const& c : cases)
    {
        TestTempDir dir;
        DataFolder data;
        c.change(data);
        auto const run = RunDatacheck(dir, data);
        EXPECT_EQ(run.first, 1) << c.what << ": " << run.second.substr(0, 2000);
        EXPECT_NE(run.second.find(c.message), std::string::npos)
            << c.what << ": " << run.second.substr(0, 2000);
    }
}

namespace
{
// A datacheck process's exit status (-1 when it did not exit) and what it printed, run with the arguments
// given and, when `input` is not empty, that file as its standard input.
std::pair<int, std::string> RunDatacheckProcess(const TestTempDir& dir, const std::vector<std::string>& args,
                                                const std::string& input = std::string())
{
    const std::string program = testpaths::BinDir() + "/datacheck", log = dir.File("process.log");
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testfiles::ReadText(log)};
}
} // namespace

// An argument the check cannot use (an empty folder name, a folder or a binary given as a frame table) is one
// line and the status of a failed run, never an abort, nor a line for each line of a binary read as a table.
// Through --cases, each such line gets its own block and status and every case after it is still checked; a
// last line without its newline is a case too.
TEST(Datacheck, EachArgumentItCannotUseIsOneLineAndTheOtherCasesAreStillChecked)
{
    TestTempDir dir;
    const std::filesystem::path folder = dir.Path() / "data";
    std::filesystem::create_directory(folder);
    WriteDataFolder(folder, DataFolder{});
    const std::string table = dir.File("frames.txt");
    testfiles::WriteText(table, DataFolder{}.frames);
    // Past any frame table's size, lines of text and bytes none holds (no NUL byte before its limit).
    std::string large;
    for (size_t i = 0; large.size() < 300 * 1024; ++i)
        large += "Hero_Coup1 frames>=3 loop=0\n\x01zz\x7f" + std::to_string(i) + " \xff\x80\n";
    testfiles::WriteText(dir.File("large.bin"), large);
    testfiles::WriteText(dir.File("small.bin"), std::string("Hero_Coup1 frames>=3\n\nab\0cd\x02\n", 28));
    struct
    {
        const char* what;
        std::vector<std::string> args;
        std::string says;
    } const cases[] = {
        {"an empty folder name",
         {"", table},
         "datacheck: the data folder has an empty name; nothing is checked"},
        {"a folder as a frame table",
         {folder.string(), dir.Path().string()},
         "datacheck: the frame table " + dir.Path().string() +
             " is no plain file (a folder, a pipe or a device); nothing of it is checked"},
        {"a large binary as a frame table",
         {folder.string(), table, dir.File("large.bin")},
         "datacheck: the frame table " + dir.File("large.bin") + " holds " + std::to_string(large.size()) +
             " bytes, more than the 262144 a frame table may; nothing of it is checked"},
        {"a small binary as a frame table",
         {folder.string(), dir.File("small.bin")},
         "datacheck: the frame table " + dir.File("small.bin") +
             " is no text (line 3 holds the byte 0x00); nothing of it is checked"},
    };
    std::string lines, expected;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto run = RunDatacheckProcess(dir, c.args);
        EXPECT_EQ(run.first, 1);
        EXPECT_EQ(run.second, c.says + "\n");
        std::string line = c.args[0];
        for (size_t i = 1; i < c.args.size(); ++i)
            line += "\t" + c.args[i];
        lines += line + "\n" + folder.string() + "\t" + table + "\n";
        expected += c.says + "\ndatacheck: end 1\ndatacheck: end 0\n";
    }
    // The last case without its newline.
    lines += folder.string() + "\t" + table;
    expected += "datacheck: end 0\n";
    testfiles::WriteText(dir.File("cases"), lines);
    const auto run = RunDatacheckProcess(dir, {"--cases"}, dir.File("cases"));
    EXPECT_EQ(run.first, 0);
    EXPECT_EQ(run.second, expected);
}

// The level editor's add-obstacle prompt on a data folder the check accepts: a menu's picture, which
// Animations.xml does not hold, is refused at the prompt with the reason and leaves Obstacles.xml as it
// was, byte for byte; an animation of Animations.xml gets its entry. The check passes after both.
TEST(Datacheck, TheAddObstaclePromptLeavesAFolderTheCheckAccepts)
{
    // The editor with the sprites the placed prop shows.
    struct ObstacleApp : BrEditorTestApp
    {
        ObstacleApp() { m_pSpriteManager = new NoxSpriteManager(this); }
    };
    TestTempDir dir;
    ObstacleApp app;
    DataFolder data;
    data.animations.insert(
        data.animations.find("</Animations>"),
        "<Animation><Name>Lamp</Name><Speed>1</Speed><Loop>1</Loop><Frame><Name>Lamp</Name>"
        "<XOffset>0</XOffset><YOffset>0</YOffset></Frame></Animation>");
    WriteDataFolder(app.data.Path(), data);
    for (char const* picture : {"Lamp", "Menu_Lock_00"})
        testfiles::WriteTGA(app.data.File(std::string(picture) + ".tga"), 8, 8, 32,
                            std::vector<unsigned char>(8 * 8 * 4, 200));
    std::string const catalogue = testfiles::ReadText(app.data.File("Obstacles.xml"));
    app.Editor()->SetActivated(true);
    app.Frame();
    auto open = [&app]() -> BrEditorStatePrompt*
    {
        BrEditorMenuCommands::AddObstacleButtonCallback(nullptr, nullptr, app.Editor());
        app.Frame();
        return dynamic_cast<BrEditorStatePrompt*>(app.State());
    };
    BrEditorStatePrompt* prompt = open();
    ASSERT_NE(prompt, nullptr);
    unsigned int const objects = app.GetWorldRoot()->GetChildCount();
    prompt->GetNameField()->SetText(NoxUnicode("Menu_Lock_00"));
    app.Press(NOX_KEY_RETURN);
    app.Frame();
    EXPECT_EQ(app.State(), prompt) << "the prompt stays, the name editable";
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), objects) << "nothing is placed";
    std::string const why = prompt->GetRefusal().ToUTF8();
    EXPECT_NE(why.find("Menu_Lock_00"), std::string::npos) << why;
    EXPECT_NE(why.find("Animations.xml"), std::string::npos) << why;
    EXPECT_EQ(app.Editor()->GetModeName(), prompt->GetRefusal()) << "the reason is shown";
    EXPECT_EQ(testfiles::ReadText(app.data.File("Obstacles.xml")), catalogue) << "byte for byte";
    // Nor can the catalogue be given such an entry another way.
    EXPECT_THROW(BrObstacleCatalogue::AddEntry(app.GetFileManager(), NoxUnicode("Menu_Lock_00")),
                 NoxException);
    EXPECT_EQ(testfiles::ReadText(app.data.File("Obstacles.xml")), catalogue);
    auto run = RunDatacheckOn(dir, app.data.Path(), data.frames);
    EXPECT_EQ(run.first, 0) << run.second;

    // An animation the check finds is offered, placed and gets its entry.
    prompt->GetNameField()->SetText(NoxUnicode("La"));
    EXPECT_EQ(prompt->GetNameField()->ComputePossibleValue(), "Lamp");
    prompt->GetNameField()->SetText(NoxUnicode("Lamp"));
    app.Press(NOX_KEY_RETURN);
    app.Frame();
    ASSERT_EQ(app.GetWorldRoot()->GetChildCount(), objects + 1) << prompt->GetRefusal().ToUTF8();
    EXPECT_NE(testfiles::ReadText(app.data.File("Obstacles.xml")).find("<Name>Lamp</Name>"),
              std::string::npos);
    run = RunDatacheckOn(dir, app.data.Path(), data.frames);
    EXPECT_EQ(run.first, 0) << run.second;
}

// One fault is one line, whatever reads the damaged file after it (the game's start check, each scene that
// places a prop, a frame table), followed by what it leaves unchecked; the exit status says it failed. The
// folder is the archive alone, as the build packs it and the game is shipped.
TEST(Datacheck, TellsEachFaultOnceWithWhatItLeavesUnchecked)
{
    using Damage = std::function<void(DataFolder&, const std::filesystem::path&)>;
    const auto packed = [](DataFolder&, const std::filesystem::path&) {};
    struct
    {
        const char* what;
        std::function<void(DataFolder&)> change; // of the data before it is packed
        Damage damage;                           // of the packed folder
        std::vector<std::string> says;           // what the one line holds
    } const cases[] = {
        {"a changed byte of a shader",
         nullptr,
         [](DataFolder&, const std::filesystem::path& folder)
         { ChangeArchiveByte(folder, "// ColorShader.txt", false, 3, 'X'); },
         {"\"MyBigFile.vbf\"", "\"ColorShader.txt\""}},
        {"a changed byte of a catalogue's entry",
         nullptr,
         [](DataFolder&, const std::filesystem::path& folder)
         { ChangeArchiveByte(folder, "<Obstacles>", false, 9, 'z'); },
         {"\"MyBigFile.vbf\"", "\"Obstacles.xml\"",
          "; left unchecked: ", "the rest of the game's start check", "L3S1.xml"}},
        {"a damaged record",
         nullptr,
         [](DataFolder&, const std::filesystem::path& folder)
         { ChangeArchiveByte(folder, "Characters.xml\t", true, 15, 'X'); },
         {"\"MyBigFile.vbf\"", "record", "; nothing is checked"}},
        {"a damaged Characters.xml",
         [](DataFolder& d) { d.characters = d.characters.substr(0, d.characters.size() / 2); },
         packed,
         {"Characters.xml: ", "; left unchecked: ", "the characters' animations and cries",
          "the rest of the game's start check"}},
        {"an archive missing",
         nullptr,
         [](DataFolder&, const std::filesystem::path& folder)
         { std::filesystem::remove(folder / "MyBigFile.vbf"); },
         {"(file \"MyBigFile.vbf\"); nothing is checked"}},
        {"a digit of an entry's hash changed in the record, a copy beside as packed",
         nullptr,
         [](DataFolder& d, const std::filesystem::path& folder)
         {
             const std::string line = "Obstacles.xml\t" + std::to_string(d.obstacles.size()) + "\t";
             const std::string archive = testfiles::ReadText((folder / "MyBigFile.vbf").string());
             const size_t digit = archive.rfind(line) + line.size() + 5;
             ChangeArchiveByte(folder, line, true, line.size() + 5, archive[digit] == '0' ? '1' : '0');
             testfiles::WriteText((folder / "Obstacles.xml").string(), d.obstacles);
         },
         {"\"MyBigFile.vbf\"", "damaged record", "\"Obstacles.xml\"", "; nothing is checked"}},
        {"the record's slot moved first in the table",
         nullptr,
         [](DataFolder&, const std::filesystem::path& folder)
         {
             const std::string archive = (folder / "MyBigFile.vbf").string();
             testfiles::WriteBytes(archive, testfiles::WithLastSlotFirst(testfiles::ReadBytes(archive)));
         },
         {"\"MyBigFile.vbf\"", "damaged record", "; nothing is checked"}},
        {"a picture whose header gives an image type the game does not draw",
         [](DataFolder& d) { d.sheetImageType = 99; },
         packed,
         {"Sheet.tga", "'image type' 99"}},
        {"an archive that is a folder",
         nullptr,
         [](DataFolder&, const std::filesystem::path& folder)
         {
             std::filesystem::remove(folder / "MyBigFile.vbf");
             std::filesystem::create_directory(folder / "MyBigFile.vbf");
         },
         {"/MyBigFile.vbf\" is no plain file (a folder, a pipe or a device) (file \"MyBigFile.vbf\"); "
          "nothing is checked"}},
        {"an archive that is a link to nothing",
         nullptr,
         [](DataFolder&, const std::filesystem::path& folder)
         {
             std::filesystem::remove(folder / "MyBigFile.vbf");
             std::filesystem::create_symlink(folder / "Nothing.vbf", folder / "MyBigFile.vbf");
         },
         {"(file \"MyBigFile.vbf\"); nothing is checked"}},
        {"a prop's value out of range, the prop placed in two scenes",
         [](DataFolder& d)
         {
             d.obstacles.replace(d.obstacles.find("</Sounds>"), 9,
                                 "</Sounds><GroundOffset>2000000</GroundOffset>");
             d.scenes["L1S2"] = SceneWith("0102Start", Object("Obstacle", 2, "Bin"));
             d.scenes["L2S1"] = SceneWith("0201Start", Object("Obstacle", 2, "Bin"));
         },
         packed,
         {"'GroundOffset' must be a number from -1000000 to 1000000, found '2000000'",
          "; left unchecked: ", "the rest of the game's start check", "L1S2.xml", "L2S1.xml"}},
        // An archived picture's damage, refused by the reader of the page that shows it and by the image
        // check.
        {"a changed byte 0 of an archived picture's header",
         nullptr,
         [](DataFolder&, const std::filesystem::path& folder)
         { ChangeArchiveByte(folder, SheetHeader(), false, 0, 'X'); },
         {"\"MyBigFile.vbf\"", "Sheet.tga", "damaged"}},
        {"a changed byte 12 of an archived picture's header",
         nullptr,
         [](DataFolder&, const std::filesystem::path& folder)
         { ChangeArchiveByte(folder, SheetHeader(), false, 12, 'X'); },
         {"\"MyBigFile.vbf\"", "Sheet.tga", "damaged"}},
        {"a changed byte 255 of an archived picture",
         nullptr,
         [](DataFolder&, const std::filesystem::path& folder)
         { ChangeArchiveByte(folder, SheetHeader(), false, 255, 'X'); },
         {"\"MyBigFile.vbf\"", "Sheet.tga", "damaged"}},
        {"a changed byte of an archived picture's second piece",
         nullptr,
         [](DataFolder&, const std::filesystem::path& folder)
         { ChangeArchiveByte(folder, SheetHeader(), false, 300, 'X'); },
         {"\"MyBigFile.vbf\"", "Sheet.tga", "damaged"}},
    };
    {
        TestTempDir dir;
        const auto run = RunDatacheckOn(dir, PackedDataFolder(dir, DataFolder{}), DataFolder{}.frames);
        ASSERT_EQ(run.first, 0) << "the packed folder as it was made: " << run.second;
    }
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestTempDir dir;
        DataFolder data;
        if (c.change)
            c.change(data);
        const std::filesystem::path folder = PackedDataFolder(dir, data);
        c.damage(data, folder);
        const auto run = RunDatacheckOn(dir, folder, data.frames);
        EXPECT_EQ(run.first, 1) << run.second;
        const std::string& out = run.second;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << "one line: " << out.substr(0, 4000);
        EXPECT_EQ(out.rfind("datacheck: ", 0), 0u) << out.substr(0, 4000);
        for (const std::string& part : c.says)
            EXPECT_NE(out.find(part), std::string::npos) << part << " in: " << out.substr(0, 4000);
    }
}

namespace
{
// The data check's exit status and the bytes it read (the system's count of what its reads took in), on the
// folder with the frame table given.
std::pair<int, unsigned long long> DatacheckReads(const TestTempDir& dir, const std::filesystem::path& folder,
                                                  const std::string& frames)
{
    testfiles::WriteText(dir.File("frames.txt"), frames);
    const std::string program = testpaths::BinDir() + "/datacheck";
    const std::string folderText = folder.string(), table = dir.File("frames.txt"), log = dir.File("log");
    const pid_t child = fork();
    if (child == 0)
    {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        execl(program.c_str(), program.c_str(), folderText.c_str(), table.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // Its count is read while it can still be: once it has ended, before it is reaped.
    siginfo_t ended{};
    EXPECT_EQ(waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT), 0);
    unsigned long long read = 0;
    std::ifstream io("/proc/" + std::to_string(child) + "/io");
    for (std::string word; io >> word;)
        if (word == "rchar:")
            io >> read;
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read};
}
} // namespace

// The check reads each entry of the archive once, however many of its checks read the file. What a run reads
// besides the archive (its libraries, a sanitizer's reading of the process's map) is neither small nor steady,
// so two folders are checked that differ only in how long their sounds play: the second run reads what the
// second archive has more, once.
TEST(Datacheck, ReadsEachEntryOfTheArchiveOnce)
{
    struct Run
    {
        unsigned long long archive = 0, read = 0;
    };
    const auto checkWithSoundsOf = [](double seconds) {
        TestTempDir dir;
        DataFolder data;
        data.soundSeconds = seconds; // the sounds make most of the archive: 16-bit samples
        const std::filesystem::path folder = PackedDataFolder(dir, data);
        Run r;
        r.archive = std::filesystem::file_size(folder / "MyBigFile.vbf");
        const auto run = DatacheckReads(dir, folder, data.frames);
        EXPECT_EQ(run.first, 0) << testfiles::ReadText(dir.File("log"));
        r.read = run.second;
        return r;
    };
    const Run shorter = checkWithSoundsOf(1), longer = checkWithSoundsOf(8);
    ASSERT_GT(longer.archive, shorter.archive + 4000000u);
    ASSERT_GT(longer.read, shorter.read);
    const unsigned long long more = longer.archive - shorter.archive, readMore = longer.read - shorter.read;
    EXPECT_GE(readMore, more - more / 20);
    EXPECT_LE(readMore, more + more / 20) << "bytes read besides the shorter folder's, for an archive longer by "
                                          << more;
}

// Each document is read once a run, however many checks and game readers take it. Each row lengthens one
// document (blanks after its root's opening tag, near its limit) and compares the bytes read with those of
// the folder as made: the check reads the blanks once, where a second read of the document would read them
// twice. The bounds leave room for what a sanitized run reads unsteadily besides.
TEST(Datacheck, ReadsEachDocumentOnce)
{
    struct Row
    {
        const char* document;
        std::string DataFolder::*text;
        size_t blanks;
    };
    const Row rows[] = {
        {"Animations.xml", &DataFolder::animations, 4000000},
        {"Sounds.xml", &DataFolder::sounds, 250000},
        {"Characters.xml", &DataFolder::characters, 900000},
        {"Obstacles.xml", &DataFolder::obstacles, 250000},
        {"Levels.xml", &DataFolder::levels, 900000},
        {"Ge.xml", &DataFolder::language, 900000},
    };
    const auto checkRead = [](const Row* row)
    {
        TestTempDir dir;
        DataFolder data;
        if (row != nullptr)
        {
            std::string& text = data.*row->text;
            text.insert(text.find('>') + 1, std::string(row->blanks, ' '));
        }
        const auto run = DatacheckReads(dir, PackedDataFolder(dir, data), data.frames);
        EXPECT_EQ(run.first, 0) << (row != nullptr ? row->document : "as made") << ": "
                                << testfiles::ReadText(dir.File("log")).substr(0, 2000);
        return run.second;
    };
    const unsigned long long asMade = checkRead(nullptr);
    for (const Row& row : rows)
    {
        const unsigned long long read = checkRead(&row);
        ASSERT_GT(read, asMade) << row.document;
        const unsigned long long more = read - asMade;
        EXPECT_GE(more, row.blanks / 2) << row.document;
        EXPECT_LT(more, row.blanks + row.blanks / 2)
            << row.document << " read " << more << " bytes more for " << row.blanks << " blanks";
    }
}
