#include "BrAchievementBool.h"
#include "BrAchievementInt.h"
#include "BrAgent.h"
#include "BrArena.h"
#include "BrFatCat.h"
#include "BrFratBoy.h"
#include "BrFratBoyVespa.h"
#include "BrHud.h"
#include "BrIvy.h"
#include "BrLevelScriptKinds.h"
#include "BrLocKit.h"
#include "BrMainMenuStateGameOverScreen.h"
#include "BrRiotCop.h"
#include "BrScriptTestGame.h"
#include "BrScriptTriggerSurvival1.h"
#include "BrScriptTriggerSurvivalUR.h"
#include "BrTriggerGenerator.h"
#include "BrWeapon.h"
#include "BrYuppie.h"
#include "BrZEV.h"
#include "NoxLabel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Waves = BrScriptRecorder<BrScriptTriggerSurvival1>;
using Timed = BrScriptRecorder<BrScriptTriggerSurvivalUR>;

char const* const kSurvivalTypes[] = {"FratBoy", "FratBoy2",  "FratBoy3", "FratBoyVespa", "Ivy",
                                      "FatCat",  "AgentSecu", "Yuppie",   "RiotCop",      "ZEV"};

std::string SurvivalWeapon(char const* type)
{
    return std::string("<Weapon><Type>") + type +
           "</Type><CollisionZone><XPos>-10</XPos><YPos>-5</YPos><XPos>10</XPos><YPos>-5</YPos><XPos>10</"
           "XPos>"
           "<YPos>5</YPos><XPos>-10</XPos><YPos>5</YPos></CollisionZone></Weapon>";
}

// One wave of Arena.xml: the sides' names with their counts, and the timed values when given.
std::string SurvivalWave(std::string const& left, std::string const& right, std::string const& timed = "")
{
    return "<Wave><Left>" + left + "</Left><Right>" + right + "</Right>" + timed + "</Wave>";
}

std::string Timing(float timer, float freq, int left, int right)
{
    return "<URTimer>" + std::to_string(timer) + "</URTimer><URFreqTimer>" + std::to_string(freq) +
           "</URFreqTimer><URLeftEnnemiesNumber>" + std::to_string(left) +
           "</URLeftEnnemiesNumber><URRightEnnemiesNumber>" + std::to_string(right) +
           "</URRightEnnemiesNumber>";
}

// A survival arena in the script test game: every survival enemy and weapon known, the caption's and the
// recap's texts as "Arena %d", "Cleared %d" and "SCORE: ", random draws from a fixed list (round again).
class BrSurvivalArena
{
public:
    explicit BrSurvivalArena(BrGameMode mode = GAME_MODE_SURVIVAL, int level = 0, int heroes = 1)
    {
        std::string characters =
            BrStateTestWorld::Entry("Razad", 3, 4, 2) + BrStateTestWorld::Entry("Dozi", 3, 4, 2);
        for (char const* type : kSurvivalTypes)
            characters += BrStateTestWorld::Entry(type, 1, 1, 2);
        testfiles::WriteText(game.app.data.File("Characters.xml"),
                             "<Characters>" + characters + "</Characters>");
        testfiles::WriteText(game.app.data.File("Weapons.xml"),
                             "<Weapons>" + SurvivalWeapon("Golf") + SurvivalWeapon("Taser") + "</Weapons>");
        testfiles::WriteText(game.app.data.File("En.xml"),
                             "<LocKit><Entry><ID>LOC20002</ID><Text>Arena %d</Text></Entry>"
                             "<Entry><ID>LOC20010</ID><Text>Cleared %d</Text></Entry>"
                             "<Entry><ID>LOC20021</ID><Text>SCORE: </Text></Entry></LocKit>");
        kit.reset(new BrLocKit(game.app.GetFileManager()));
        kit->SetCurrentLanguage(LANGUAGE_ENGLISH);
        game.app.SetLocKit(kit.get());
        game.app.GetHud()->Init();
        profile = game.UseProfile(mode, level);
        char const* const types[] = {"Razad", "Dozi"};
        for (int i = 0; i < heroes; ++i)
            this->heroes.push_back(game.AddHero(types[i], NoxVector3D(0.0f, 0.0f, 0.0f)));
    }
    ~BrSurvivalArena() { game.app.SetLocKit(nullptr); }

    // Arena.xml with one arena of these waves, read into the arena the scripts are given.
    void Load(std::string const& waves)
    {
        testfiles::WriteText(game.app.data.File("Arena.xml"),
                             "<Arena><Survie-Test>" + waves + "</Survie-Test></Arena>");
        arena.Load(NoxUnicode("Survie-Test"));
    }

    template <class T, class TDesc> BrScriptRecorder<T>* Start(bool withArena = true)
    {
        auto* script = game.AddScript<T, TDesc>();
        if (withArena)
            script->UseArena(&arena);
        script->SetDraw([this]() { return draws[nextDraw++ % draws.size()]; });
        script->Triggered(heroes[0]);
        return script;
    }

    // Frames until the heroes' controls come on (the waves begin in the next frame).
    void ToFight(BrScriptTrigger* script)
    {
        ASSERT_GE(game.RunUntil(script, "controls on 0"), 0) << game.Timeline();
    }

    std::vector<BrEnemy*> Enemies() const
    {
        std::vector<BrEnemy*> out;
        game.app.CollectEnemies(out);
        return out;
    }
    void KnockOutAll()
    {
        for (BrEnemy* enemy : Enemies())
            enemy->SetCurrentHitPoints(0);
    }
    int Achieved(BrAchievementType type) const
    {
        BrAchievement* achievement = profile->GetAchievement(type);
        if (auto* count = dynamic_cast<BrAchievementInt*>(achievement))
            return count->GetCount();
        return achievement != nullptr && achievement->IsAccomplished() ? 1 : 0;
    }

    BrScriptTestGame game;
    std::unique_ptr<BrLocKit> kit;
    BrProfile* profile = nullptr;
    std::vector<BrPlayer*> heroes;
    BrArena arena{&game.app};
    std::vector<unsigned int> draws{100};
    size_t nextDraw = 0;
};

template <class T> bool IsSurvivor(BrEnemy const* enemy)
{
    return dynamic_cast<T const*>(enemy) != nullptr;
}
} // namespace

// The factory makes both survival scripts under their type names.
TEST(BrSurvivalKindsTest, TheFactoryMakesBothSurvivalScripts)
{
    BrScriptTestGame game;
    BrLevelScriptKinds::RegisterSceneKinds(*game.app.GetScene());
    BrTriggerGenerator factory(&game.app);
    BrGameAsset* waves = factory.GenerateTrigger(NoxUnicode("Survival1"));
    BrGameAsset* timed = factory.GenerateTrigger(NoxUnicode("SurvivalUR"));
    EXPECT_NE(dynamic_cast<BrScriptTriggerSurvival1*>(waves), nullptr);
    EXPECT_NE(dynamic_cast<BrScriptTriggerSurvivalUR*>(timed), nullptr);
    EXPECT_EQ(timed->GetType().ToUTF8(), "SurvivalUR");
}

// The one spawn table: the first row that matches decides the class, the type text, the weapon and the
// height band; names match case by case, and a name of no row (the empty one included) spawns nothing. Every
// survivor goes with the arena's ground as the view scrolls, as a scene's figure does.
TEST(BrSurvivalSpawnTableTest, EachNameGivesItsClassTypeWeaponAndBand)
{
    BrSurvivalArena game;
    struct Row
    {
        char const* name;
        std::function<bool(BrEnemy const*)> is;
        char const* type;
        char const* weapon;
        float y; // with the draw 100 and the walkable band's middle at 0
    };
    Row const rows[] = {
        {"FratBoyVespa", IsSurvivor<BrFratBoyVespa>, "FratBoyVespa", nullptr, 100.0f - 223.0f},
        {"FratBoy", IsSurvivor<BrFratBoy>, "FratBoy", nullptr, 0.0f},
        {"FratBoy1", IsSurvivor<BrFratBoy>, "FratBoy", nullptr, 0.0f},
        {"FratBoy2", IsSurvivor<BrFratBoy>, "FratBoy2", nullptr, 0.0f},
        {"FratBoy3", IsSurvivor<BrFratBoy>, "FratBoy3", nullptr, 0.0f},
        {"FratBoyX", IsSurvivor<BrFratBoy>, "FratBoy", nullptr, 0.0f},
        {"FratBoy1Golf", IsSurvivor<BrFratBoy>, "FratBoy", "Golf", 0.0f},
        {"FratBoy2Golf", IsSurvivor<BrFratBoy>, "FratBoy2", "Golf", 0.0f},
        {"FratBoy3Golf", IsSurvivor<BrFratBoy>, "FratBoy3", "Golf", 0.0f},
        {"Ivy", IsSurvivor<BrIvy>, "Ivy", nullptr, 0.0f},
        {"FatCat", IsSurvivor<BrFatCat>, "FatCat", nullptr, 0.0f},
        {"AgentSecu", IsSurvivor<BrAgent>, "AgentSecu", nullptr, 100.0f - 123.0f},
        {"AgentSecuTaser", IsSurvivor<BrAgent>, "AgentSecu", "Taser", 100.0f - 123.0f},
        {"Yuppie", IsSurvivor<BrYuppie>, "Yuppie", nullptr, 0.0f},
        {"RiotCop", IsSurvivor<BrRiotCop>, "RiotCop", nullptr, 0.0f},
        {"ZEV", IsSurvivor<BrZEV>, "ZEV", nullptr, 0.0f},
        {"yuppie", nullptr, nullptr, nullptr, 0.0f},
        {"Ivy2", nullptr, nullptr, nullptr, 0.0f},
        {"Junior", nullptr, nullptr, nullptr, 0.0f},
        {"", nullptr, nullptr, nullptr, 0.0f},
    };
    auto* script = game.game.AddScript<BrScriptTriggerSurvival1, BrScriptTriggerSurvival1Desc>();
    auto draw = []() { return 100u; };
    for (Row const& row : rows)
    {
        BrEnemy* enemy = BrSurvivalSpawnTable::Spawn(*script, NoxUnicode(row.name), -500.0f, 0, draw);
        if (row.is == nullptr)
        {
            EXPECT_EQ(enemy, nullptr) << row.name;
            EXPECT_EQ(BrSurvivalSpawnTable::Find(NoxUnicode(row.name)), nullptr) << row.name;
            continue;
        }
        ASSERT_NE(enemy, nullptr) << row.name;
        EXPECT_TRUE(row.is(enemy)) << row.name;
        EXPECT_EQ(enemy->GetType().ToUTF8(), row.type) << row.name;
        EXPECT_FLOAT_EQ(enemy->GetPosition().GetX(), -500.0f) << row.name;
        EXPECT_FLOAT_EQ(enemy->GetPosition().GetY(), row.y) << row.name;
        EXPECT_EQ(enemy->GetParent(), game.game.app.GetWorldRoot()) << row.name;
        EXPECT_EQ(enemy->GetHScrollingSpeedCoef(), 1.0f) << row.name;
        EXPECT_EQ(enemy->GetVScrollingSpeedCoef(), 1.0f) << row.name;
        auto* weapon = dynamic_cast<BrWeapon*>(
            game.game.app.GetGameAssetManager()->GetGameAssetByID(enemy->GetWeaponID()));
        if (row.weapon == nullptr)
            EXPECT_EQ(enemy->GetWeaponID(), 0) << row.name;
        else
        {
            ASSERT_NE(weapon, nullptr) << row.name;
            EXPECT_EQ(weapon->GetType().ToUTF8(), row.weapon) << row.name;
            EXPECT_FALSE(weapon->GetRender()) << row.name;
        }
    }
}

// A band given by the caller spreads every row (the timed arena's), and heights stay in the walkable band.
TEST(BrSurvivalSpawnTableTest, AGivenBandSpreadsEveryRowInsideTheWalkableBand)
{
    BrSurvivalArena game;
    auto* script = game.game.AddScript<BrScriptTriggerSurvival1, BrScriptTriggerSurvival1Desc>();
    BrEnemy* ivy = BrSurvivalSpawnTable::Spawn(*script, NoxUnicode("Ivy"), 0.0f, 446, []() { return 0u; });
    ASSERT_NE(ivy, nullptr);
    EXPECT_FLOAT_EQ(ivy->GetPosition().GetY(), -223.0f);
    game.game.app.GetScene()->SetMinYPos(-330.0f);
    game.game.app.GetScene()->SetMaxYPos(-50.0f);
    for (unsigned int r : {0u, 445u})
    {
        BrEnemy* agent =
            BrSurvivalSpawnTable::Spawn(*script, NoxUnicode("Ivy"), 0.0f, 446, [r]() { return r; });
        ASSERT_NE(agent, nullptr);
        EXPECT_GE(agent->GetPosition().GetY(), -330.0f) << r;
        EXPECT_LE(agent->GetPosition().GetY(), -50.0f) << r;
    }
}

// The opening: one life each, the fade after 3 s, the arena's caption with the jingle, the arena music once
// the jingle has ended, the controls after 2 s; then the waves.
TEST(BrSurvivalWaveScriptTest, TheOpeningFadesInShowsTheArenaAndHandsOverToTheMusic)
{
    struct Row
    {
        int level;
        char const* caption;
        char const* music;
    };
    Row const rows[] = {{0, "Arena 1", "Niveau1_SousScene1.wav"},
                        {2, "Arena 3", "Niveau3_SousScene3.wav"},
                        {5, "Arena 6", "Niveau6_SousScene2.wav"},
                        {9, "Arena 10", "Niveau1_SousScene1.wav"}};
    for (Row const& row : rows)
    {
        BrSurvivalArena game(GAME_MODE_SURVIVAL, row.level, 2);
        game.Load(SurvivalWave("<Ivy>1</Ivy>", ""));
        auto* script = game.Start<BrScriptTriggerSurvival1, BrScriptTriggerSurvival1Desc>();
        for (BrPlayer* hero : game.heroes)
            EXPECT_EQ(hero->GetCurrentLifeCount(), 1) << row.level;
        int const fade = game.game.RunUntil(script, "fade in");
        EXPECT_EQ(fade, 25) << "24 frames run the 3 s down, the next one finds them spent";
        int const jingle = game.game.RunUntil(script, "sound Jingle_Survival.wav");
        EXPECT_EQ(jingle, fade + 8) << "the fade lasts 1 s";
        ASSERT_NE(script->GetCaption(), nullptr);
        EXPECT_EQ(dynamic_cast<NoxLabel*>(script->GetCaption())->GetText().ToUTF8(), row.caption);
        game.game.Frames(script, 3);
        EXPECT_EQ(game.game.Count(std::string("sound ") + row.music), 0) << "not over the jingle";
        script->playing.erase("Jingle_Survival.wav");
        game.game.Frame(script);
        EXPECT_EQ(game.game.Count(std::string("sound ") + row.music), 1) << row.level;
        int const controls = game.game.RunUntil(script, "controls on 1");
        EXPECT_EQ(controls, jingle + 17) << game.game.Timeline();
        EXPECT_EQ(game.game.FrameOf("controls on 0"), controls);
        EXPECT_EQ(script->GetCaption(), nullptr);
        EXPECT_EQ(game.Enemies().size(), 0u);
        game.game.Frame(script);
        EXPECT_EQ(game.Enemies().size(), 1u) << "the first wave enters the frame after";
        EXPECT_FLOAT_EQ(game.Enemies()[0]->GetPosition().GetX(),
                        BrScriptTriggerSurvival1::LeftSpawnX(row.level));
    }
}

// The waves: all of a wave enter at once from their sides; the next comes when every enemy of the world
// is down (any number of them); after the last, the recap with one jingle, the achievements, the level
// selection.
TEST(BrSurvivalWaveScriptTest, WavesFollowOneAnotherWhenAllAreDownAndTheRunEndsOnTheLevelSelection)
{
    BrSurvivalArena game(GAME_MODE_SURVIVAL, 3);
    game.Load(SurvivalWave("<FratBoy>2</FratBoy>", "<Ivy>1</Ivy>") + SurvivalWave("", "<FatCat>1</FatCat>"));
    auto* script = game.Start<BrScriptTriggerSurvival1, BrScriptTriggerSurvival1Desc>();
    game.ToFight(script);
    game.game.Frame(script);
    std::vector<BrEnemy*> first = game.Enemies();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_FLOAT_EQ(first[0]->GetPosition().GetX(), -1623.0f);
    EXPECT_FLOAT_EQ(first[2]->GetPosition().GetX(), 1445.0f);
    EXPECT_EQ(script->GetWaveIndex(), 0);
    // More enemies than the old fixed registry held: the last one alive still holds the wave.
    for (int i = 0; i < 300; ++i)
        game.game.AddEnemy(NoxVector3D(0.0f, 0.0f, 0.0f), 0, "Ivy");
    BrEnemy* last = game.game.AddEnemy(NoxVector3D(0.0f, 0.0f, 0.0f), 5, "Ivy");
    for (BrEnemy* enemy : first)
        enemy->SetCurrentHitPoints(0);
    game.game.Frames(script, 10);
    EXPECT_EQ(script->GetWaveIndex(), 0) << "one enemy above 0 hit points holds the next wave";
    last->SetCurrentHitPoints(-3);
    game.game.Frames(script, 2);
    EXPECT_EQ(script->GetWaveIndex(), 1);
    EXPECT_EQ(game.Enemies().size(), 305u) << "the second wave's FatCat";
    game.KnockOutAll();
    int const end = game.game.RunUntil(script, "sound Niveau1_JingleFin.wav");
    ASSERT_GE(end, 0);
    EXPECT_EQ(game.game.Count("sound Niveau1_JingleFin.wav"), 1);
    EXPECT_EQ(game.game.Count("sound Jingle_Fin.wav"), 0) << "one jingle at a time";
    ASSERT_TRUE(script->GetRecap().IsCreated());
    EXPECT_EQ(script->GetRecap().GetTitleLabel()->GetText().ToUTF8(), "Cleared 4");
    EXPECT_EQ(game.Achieved(ACHIEVEMENT_FIRST_ARENA), 1);
    EXPECT_EQ(game.Achieved(ACHIEVEMENT_ALL_ARENA), 1) << "count 0 at most the level index 3";
    EXPECT_EQ(game.game.FrameOf("controls off 0"), -1) << "the controls stay on during the recap";
    int const menu = game.game.RunUntil(script, "level selection", 200);
    EXPECT_EQ(menu - end, 80 + 3) << "10 s of recap, then the card goes, the controls, the menu";
    EXPECT_EQ(game.game.FrameOf("controls off 0"), menu - 1);
    EXPECT_EQ(script->GetStep(), BrSurvivalScript::STEP_DONE);
}

// The recap counts the score up over 5 s and holds it; the heroes' hit points left went to the score.
TEST(BrSurvivalWaveScriptTest, TheRecapCountsTheScoreUpWithTheHitPointsLeft)
{
    BrSurvivalArena game;
    game.Load("<Wave1/>"); // a wave that brings nobody: the recap comes at once
    auto* script = game.Start<BrScriptTriggerSurvival1, BrScriptTriggerSurvival1Desc>();
    game.ToFight(script);
    game.heroes[0]->SetCurrentHitPoints(50);
    // The empty wave ends, then the recap books the hit points.
    for (int frame = 0; frame < 400 && game.heroes[0]->GetScore() == 0; ++frame)
        game.game.Frames(script, 1);
    int const score = game.heroes[0]->GetScore();
    EXPECT_EQ(score, 500) << "50 hit points left, ten points each";
    game.game.Frames(script, 20);
    std::string const half = script->GetRecap().GetDescLabel()->GetText().ToUTF8();
    EXPECT_NE(half, "SCORE: 500");
    game.game.Frames(script, 30);
    EXPECT_EQ(script->GetRecap().GetDescLabel()->GetText().ToUTF8(), "SCORE: 500");
}

// An arena whose one wave brings nobody goes to the recap and still books the arena (an arena of no waves is
// refused when it loads); a scene without an arena stays in the
// waves' step; replaying a lower arena leaves the count.
TEST(BrSurvivalWaveScriptTest, ArenasWithoutWavesAndTheArenaCount)
{
    struct Row
    {
        int level;
        int before; // arenas counted already
        int after;
    };
    Row const rows[] = {{0, 0, 1}, {3, 2, 3}, {1, 2, 2}, {5, 5, 6}};
    for (Row const& row : rows)
    {
        BrSurvivalArena game(GAME_MODE_SURVIVAL, row.level);
        game.Load("<Wave1/>");
        if (auto* count =
                dynamic_cast<BrAchievementInt*>(game.profile->GetAchievement(ACHIEVEMENT_ALL_ARENA)))
            count->Add(row.before - count->GetCount());
        auto* script = game.Start<BrScriptTriggerSurvival1, BrScriptTriggerSurvival1Desc>();
        ASSERT_GE(game.game.RunUntil(script, "level selection", 400), 0) << row.level;
        EXPECT_EQ(game.Achieved(ACHIEVEMENT_ALL_ARENA), row.after) << row.level;
    }
    BrSurvivalArena none;
    auto* script = none.Start<BrScriptTriggerSurvival1, BrScriptTriggerSurvival1Desc>(false);
    none.game.Frames(script, 200);
    EXPECT_EQ(script->GetStep(), BrSurvivalScript::STEP_WAVE);
    EXPECT_EQ(none.game.Count("sound Niveau1_JingleFin.wav"), 0);
}

// The timed arena's clock: batches at the start of each wave and at each interval, until the wave's time
// is spent; a side of count 0 or without names sends nobody; after the last wave the run ends.
TEST(BrSurvivalTimedScriptTest, BatchesComeAtTheWavesIntervalsUntilTheirTimeIsSpent)
{
    struct Row
    {
        char const* what;
        float timer;
        float freq;
        int left;
        int right;
        std::string leftNames;
        std::string rightNames;
        size_t enemies; // after the wave
    };
    Row const rows[] = {
        {"interval at least the duration: one batch", 1.0f, 2.0f, 1, 1, "<Ivy>1</Ivy>", "<Ivy>1</Ivy>", 2},
        {"duration 0: the first batch only", 0.0f, 0.5f, 2, 0, "<Ivy>1</Ivy>", "<Ivy>1</Ivy>", 2},
        {"interval 0: the first batch, then one every second update", 1.0f, 0.0f, 1, 0, "<Ivy>1</Ivy>", "",
         9},
        {"every 0.5 s for 2 s", 2.0f, 0.5f, 1, 0, "<Ivy>1</Ivy>", "", 4},
        {"a batch of 0 sends nobody from its side", 1.0f, 2.0f, 0, 2, "<Ivy>1</Ivy>", "<Ivy>1</Ivy>", 2},
        {"an empty side with a positive count sends nobody", 2.0f, 0.5f, 3, 1, "", "<Ivy>1</Ivy>", 4},
    };
    for (Row const& row : rows)
    {
        BrSurvivalArena game(GAME_MODE_SURVIVAL, 6);
        game.Load(
            SurvivalWave(row.leftNames, row.rightNames, Timing(row.timer, row.freq, row.left, row.right)));
        auto* script = game.Start<BrScriptTriggerSurvivalUR, BrScriptTriggerSurvivalURDesc>();
        game.ToFight(script);
        int const end = game.game.RunUntil(script, "sound Niveau1_JingleFin.wav", 200);
        ASSERT_GE(end, 0) << row.what;
        EXPECT_EQ(game.Enemies().size(), row.enemies) << row.what << "\n" << game.game.Timeline();
        for (BrEnemy* enemy : game.Enemies())
        {
            EXPECT_FALSE(enemy->GetIsAIActive()) << row.what << ": the enemies freeze";
            EXPECT_FLOAT_EQ(std::fabs(enemy->GetPosition().GetX()), 1180.0f) << row.what;
            EXPECT_FLOAT_EQ(enemy->GetPosition().GetY(), 100.0f - 223.0f) << row.what;
        }
        EXPECT_EQ(game.game.FrameOf("controls off 0"), end) << row.what;
        ASSERT_GE(game.game.RunUntil(script, "start screen", 200), 0) << row.what;
        EXPECT_EQ(game.game.Count("level selection"), 0) << row.what;
    }
}

// Each draw picks an entry of the side's list, so a name listed more often comes more often.
TEST(BrSurvivalTimedScriptTest, EachDrawPicksAnEntryOfTheSidesList)
{
    BrSurvivalArena game;
    game.draws = {0, 7, 1, 7, 2, 7};
    game.Load(SurvivalWave("<Ivy>2</Ivy><FatCat>1</FatCat>", "", Timing(1.0f, 2.0f, 3, 0)));
    auto* script = game.Start<BrScriptTriggerSurvivalUR, BrScriptTriggerSurvivalURDesc>();
    game.ToFight(script);
    game.game.Frame(script);
    std::vector<std::string> types;
    for (BrEnemy* enemy : game.Enemies())
        types.push_back(enemy->GetType().ToUTF8());
    EXPECT_EQ(types, (std::vector<std::string>{"Ivy", "Ivy", "FatCat"}));
    EXPECT_FLOAT_EQ(game.Enemies()[0]->GetPosition().GetY(), 7.0f - 223.0f) << "the second draw places";
    EXPECT_EQ(game.game.Count("sound Niveau1_SousScene1.wav"), 0);
}

// The profile's clock: it ends the run while the enemies are still on the field, and is the profile's own
// again once the run has ended or the script is gone, so a later time attack still ends in its game over.
TEST(BrSurvivalTimedScriptTest, TheProfilesClockEndsTheRunAndGoesBackToTheProfile)
{
    for (bool deleteMidRun : {false, true})
    {
        BrSurvivalArena game;
        game.Load(SurvivalWave("<Ivy>1</Ivy>", "", Timing(1000.0f, 1.0f, 1, 0)));
        auto* script = game.Start<BrScriptTriggerSurvivalUR, BrScriptTriggerSurvivalURDesc>();
        EXPECT_TRUE(script->HoldsClock());
        game.ToFight(script);
        NoxTimer* clock = game.profile->GetTimer();
        EXPECT_TRUE(clock->IsRunning());
        EXPECT_FLOAT_EQ(clock->GetTimeLimit(), 10000.0f);
        game.game.Frames(script, 20);
        if (deleteMidRun)
        {
            script->DeleteThisGameAsset();
            game.game.app.GetGameAssetManager()->CleanUp();
        }
        else
        {
            clock->Update(10001.0f);
            game.game.Frame(script);
            EXPECT_EQ(script->GetStep(), BrSurvivalScript::STEP_RECAP);
            EXPECT_FALSE(game.Enemies().front()->GetIsAIActive());
            EXPECT_FALSE(script->HoldsClock());
            EXPECT_FALSE(clock->IsRunning());
        }
        // A time attack afterwards: its time-out hides the clock for the game-over screen.
        game.profile->SetGameMode(GAME_MODE_TIME_ATTACK);
        NoxLabel* shown = game.game.app.GetHud()->GetTimeLabel();
        ASSERT_NE(shown, nullptr);
        shown->SetRender(true, true);
        clock->Reset();
        clock->SetTimeLimit(60.0f);
        clock->Start();
        clock->Update(61.0f);
        EXPECT_FALSE(shown->GetRender()) << (deleteMidRun ? "script deleted" : "run ended");
    }
}

// Terminate ends the run at the next update, once; a scene without an arena waits for the clock.
TEST(BrSurvivalTimedScriptTest, TerminateAndAnArenalessSceneEndOnTheNextUpdate)
{
    BrSurvivalArena game;
    auto* script = game.Start<BrScriptTriggerSurvivalUR, BrScriptTriggerSurvivalURDesc>(false);
    game.ToFight(script);
    game.game.Frames(script, 50);
    EXPECT_EQ(script->GetStep(), BrSurvivalScript::STEP_WAVE);
    script->Terminate();
    game.game.Frame(script);
    EXPECT_EQ(script->GetStep(), BrSurvivalScript::STEP_RECAP);
    script->Terminate();
    game.game.Frame(script);
    EXPECT_EQ(game.game.Count("sound Niveau1_JingleFin.wav"), 1);
}

// The script does not watch the heroes: when both are out of lives it keeps waiting on its wave (the
// heroes' own knock-out handling shows the game over), with no recap and no menu of its own.
// What the game over of a survival run reads from the world: each hero's score and the waves met, the one
// the heroes fell in included, out of the arena's.
TEST(BrSurvivalWaveScriptTest, TheRunsResultCountsTheWaveTheHeroesFellIn)
{
    BrSurvivalArena game(GAME_MODE_SURVIVAL, 0, 2);
    game.Load(SurvivalWave("<Ivy>1</Ivy>", "") + SurvivalWave("<Ivy>1</Ivy>", "") +
              SurvivalWave("", "<Ivy>1</Ivy>"));
    auto* script = game.Start<BrScriptTriggerSurvival1, BrScriptTriggerSurvival1Desc>();
    using Result = BrMainMenuStateGameOverScreen::RunResult;
    Result before = BrMainMenuStateGameOverScreen::ReadRunResult(game.game.app);
    EXPECT_EQ(before.wavesReached, 0) << "no wave yet";
    game.ToFight(script);
    game.game.Frame(script);
    game.KnockOutAll();
    game.game.Frames(script, 2);
    ASSERT_EQ(script->GetWaveIndex(), 1);
    game.heroes[0]->AddToScore(700);
    game.heroes[1]->AddToScore(40);
    Result const result = BrMainMenuStateGameOverScreen::ReadRunResult(game.game.app);
    EXPECT_EQ(result.heroes, 2u);
    EXPECT_EQ(result.scores[0], game.heroes[0]->GetScore());
    EXPECT_EQ(result.scores[1], game.heroes[1]->GetScore());
    EXPECT_EQ(result.wavesReached, 2);
    EXPECT_EQ(result.waveCount, 3);
}

TEST(BrSurvivalWaveScriptTest, HeroesOutOfLivesLeaveTheEndToTheGameOver)
{
    for (bool timed : {false, true})
    {
        BrSurvivalArena game(GAME_MODE_SURVIVAL, 0, 2);
        game.Load(SurvivalWave("<Ivy>1</Ivy>", "", Timing(1000.0f, 500.0f, 1, 0)));
        BrSurvivalScript* script =
            timed ? static_cast<BrSurvivalScript*>(
                        game.Start<BrScriptTriggerSurvivalUR, BrScriptTriggerSurvivalURDesc>())
                  : game.Start<BrScriptTriggerSurvival1, BrScriptTriggerSurvival1Desc>();
        game.ToFight(script);
        game.game.Frame(script);
        for (BrPlayer* hero : game.heroes)
        {
            hero->SetCurrentLifeCount(0);
            hero->SetCurrentHitPoints(0);
        }
        game.game.Frames(script, 100);
        EXPECT_EQ(script->GetStep(), BrSurvivalScript::STEP_WAVE_PLAY) << timed;
        EXPECT_EQ(game.game.Count("sound Niveau1_JingleFin.wav"), 0) << timed;
        EXPECT_EQ(game.game.Count("level selection") + game.game.Count("start screen"), 0) << timed;
    }
}
