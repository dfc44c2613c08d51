#include "BrDialogLineRecorder.h"
#include "BrHelico.h"
#include "BrLocKit.h"
#include "BrNames.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0502End.h"
#include "NoxMessageManager.h"
#include "NoxRandom.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using HelicoEndScript = BrScriptRecorder<BrScriptTrigger0502End>;

// The roof of the fifth level: the helicopter out of sight, the heroes on the roof, the end script fired by
// the first hero.
class BrRoofFight
{
public:
    BrRoofFight(BrGameMode mode, std::vector<char const*> const& types, bool withHelico = true)
    {
        testfiles::WriteText(game.app.data.File("Characters.xml"),
                             "<Characters>" + BrStateTestWorld::Entry("Razad", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Dozi", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Helico", 1, 1, 2) + "</Characters>");
        testfiles::WriteText(game.app.data.File("En.xml"),
                             "<LocKit><Entry><ID>LOC01500</ID><Text>Over there!</Text></Entry></LocKit>");
        kit.reset(new BrLocKit(game.app.GetFileManager()));
        kit->SetCurrentLanguage(LANGUAGE_ENGLISH);
        game.app.SetLocKit(kit.get());
        game.app.GetHud()->Init();
        profile = game.UseProfile(mode);
        float x = -300.0f;
        for (char const* type : types)
        {
            heroes.push_back(game.AddHero(type, NoxVector3D(x, -200.0f, 0.0f)));
            game.GiveControls(heroes.back());
            x += 100.0f;
        }
        if (withHelico)
            helico = game.AddEnemy<BrHelico>(NoxVector3D(-3000.0f, 400.0f, 0.0f), 80, "Helico");
        script = game.AddScript<BrScriptTrigger0502End, BrScriptTrigger0502EndDesc>();
        script->Triggered(heroes[0]);
    }
    ~BrRoofFight() { game.app.SetLocKit(nullptr); }

    // Frames until the fight has started (the music noted); false when it never does.
    bool StartFight()
    {
        return lines.RunUntil(script, std::string("sound ") + BrScriptTrigger0502End::MUSIC) >= 0;
    }
    // The helicopter parked in the middle: a strafe order sends it back to a side.
    void Park() { helico->SetPosition(NoxVector3D(0.0f, 400.0f, 0.0f)); }
    bool Ordered() const { return helico->GetPosition().GetX() != 0.0f; }

    BrScriptTestGame game;
    BrDialogLineRecorder lines{game};
    std::unique_ptr<BrLocKit> kit;
    BrProfile* profile = nullptr;
    std::vector<BrPlayer*> heroes;
    BrHelico* helico = nullptr;
    HelicoEndScript* script = nullptr;
};
} // namespace

// The story frame by frame: the fight starts at once (no dialog), the helicopter's AI on in mode 1, the
// first strafe in the first frame of the fight along the nearest hero's ground row; missiles bring it
// down, the heroes lose their controls on that frame, the bonus comes 3 s later, then the recap, the fade
// and the next scene.
TEST(BrLevelFiveEndScriptTest, TheStoryFightEndsWhenMissilesBringTheHelicopterDown)
{
    BrRoofFight f(GAME_MODE_STORY, {"Razad", "Dozi"});
    ASSERT_TRUE(f.StartFight()) << f.game.Timeline();
    EXPECT_EQ(f.game.FrameOf("sound Niveau5_Boss.wav"), 1);
    EXPECT_TRUE(f.helico->GetIsAIActive());
    EXPECT_EQ(f.helico->GetAIMode(), 1);
    EXPECT_FALSE(f.helico->IsAttacking());
    f.lines.Frame(f.script);
    EXPECT_TRUE(f.helico->IsAttacking());
    float const row = f.helico->ComputeClosestPlayer()->GetPerspectiveCollisionZone()->GetCentroid().GetY();
    EXPECT_FLOAT_EQ(f.helico->GetLineRow(), row);

    // Four missiles of 20 from the first hero.
    for (int i = 0; i < 4; ++i)
        f.game.app.Send(f.heroes[0], f.helico, BrNames::MSG_HIT_MISSILE);
    f.game.app.GetMessageManager()->Update(0.0f);
    f.helico->Update(0.0f); // it reads its messages
    ASSERT_LE(f.helico->GetCurrentHitPoints(), 0);
    f.lines.Frame(f.script);
    int const defeat = f.game.app.frame;
    EXPECT_EQ(f.game.FrameOf("controls off 0"), defeat) << f.game.Timeline();
    EXPECT_EQ(f.game.FrameOf("controls off 1"), defeat);
    int const next = f.lines.RunUntil(f.script, "next scene", 400);
    ASSERT_GE(next, 0) << f.game.Timeline();
    // 3 s of 24 frames run down, then the bonus in the frame after.
    int const bonus =
        defeat + static_cast<int>(BrScriptTrigger0502End::DEFEAT_DELAY / BrScriptTestGame::STEP) + 1;
    EXPECT_GE(f.game.FrameOf("fade out"),
              bonus + static_cast<int>(BrBossScript::RECAP / BrScriptTestGame::STEP));
    EXPECT_EQ(f.game.Count("next scene"), 1);
    EXPECT_EQ(f.game.Count("level selection"), 0);
    EXPECT_EQ(f.game.Count("start screen"), 0);
}

// The strafes: an even draw sends it from the right (leftwards), an odd one from the left; the next order
// follows after 6.0 to 8.9 s in tenths.
TEST(BrLevelFiveEndScriptTest, TheDrawsDecideTheSideAndTheWaitOfEachStrafe)
{
    struct Case
    {
        int draw;
        float wait;
    } const waits[] = {{0, 6.0f}, {29, 8.9f}, {30, 6.0f}, {45, 7.5f}, {-1, 8.9f}};
    for (Case const& c : waits)
        EXPECT_NEAR(BrScriptTrigger0502End::AttackWait(c.draw), c.wait, 1e-5f) << c.draw;

    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u})
    {
        BrRoofFight f(GAME_MODE_STORY, {"Razad"});
        ASSERT_TRUE(f.StartFight());
        NoxRandom::Seed(seed);
        int const side = NoxRandom::Next();
        int const wait = NoxRandom::Next();
        NoxRandom::Seed(seed);
        f.Park();
        f.lines.Frame(f.script);
        ASSERT_TRUE(f.Ordered()) << seed;
        // Leftwards comes in from the right.
        EXPECT_EQ(f.helico->GetPosition().GetX() > 0.0f, side % 2 == 0) << seed;
        EXPECT_FLOAT_EQ(f.script->GetAttackTimer(), BrScriptTrigger0502End::AttackWait(wait)) << seed;
        // No order before the wait has run out.
        f.Park();
        int frames = 0;
        while (!f.Ordered() && frames < 100)
        {
            f.lines.Frame(f.script);
            ++frames;
        }
        float const expected = BrScriptTrigger0502End::AttackWait(wait) / BrScriptTestGame::STEP;
        EXPECT_GE(frames, static_cast<int>(expected)) << seed;
        EXPECT_LE(frames, static_cast<int>(expected) + 2) << seed;
    }
}

// The defeat test comes first: a helicopter down in the frame of an order is not sent out again.
TEST(BrLevelFiveEndScriptTest, AHelicopterDownInTheFrameOfAnOrderIsNotSentOut)
{
    BrRoofFight f(GAME_MODE_STORY, {"Razad"});
    ASSERT_TRUE(f.StartFight());
    f.helico->SetCurrentHitPoints(0);
    f.Park();
    f.lines.Frame(f.script);
    EXPECT_FALSE(f.Ordered());
    EXPECT_EQ(f.game.FrameOf("controls off 0"), f.game.app.frame);
}

// A dialog still typing holds the fight's start; the fight begins in the first frame it no longer types.
TEST(BrLevelFiveEndScriptTest, TheFightWaitsForTheDialogToBeTypedOut)
{
    BrRoofFight f(GAME_MODE_STORY, {"Razad"});
    f.script->SetDialogFromLoc(1, NoxUnicode("TV"), "LOC01500");
    BrHudDialog* dialog = f.game.app.GetHud()->GetHudDialog();
    ASSERT_TRUE(dialog->IsTyping());
    int typedOut = -1;
    for (int i = 0; i < 200 && f.game.FrameOf("sound Niveau5_Boss.wav") < 0; ++i)
    {
        bool const typing = dialog->IsTyping();
        f.lines.Frame(f.script);
        if (typing && !dialog->IsTyping())
            typedOut = f.game.app.frame;
    }
    ASSERT_GT(typedOut, 1);
    // The dialog types on before the script looks: the fight starts in the frame its typing ended.
    EXPECT_EQ(f.game.FrameOf("sound Niveau5_Boss.wav"), typedOut) << f.game.Timeline();
    EXPECT_EQ(f.game.FrameOf("controls on 0"), -1); // the hero had his controls already
}

// Time attack: the clock stops in the frame the helicopter falls, and the card ends the run on the start
// screen.
TEST(BrLevelFiveEndScriptTest, InTimeAttackTheClockStopsAtTheFallAndTheCardEndsOnTheStartScreen)
{
    BrRoofFight f(GAME_MODE_TIME_ATTACK, {"Razad"});
    f.profile->GetTimer()->Start();
    ASSERT_TRUE(f.StartFight());
    f.lines.Frame(f.script);
    EXPECT_TRUE(f.profile->GetTimer()->IsRunning());
    f.helico->SetCurrentHitPoints(0);
    f.lines.Frame(f.script);
    EXPECT_FALSE(f.profile->GetTimer()->IsRunning());
    EXPECT_GE(f.lines.RunUntil(f.script, "start screen", 400), 0) << f.game.Timeline();
    EXPECT_EQ(f.game.Count("next scene"), 0);
    EXPECT_EQ(f.game.Count("level selection"), 0);
}

// A roof without its helicopter still ends the level.
TEST(BrLevelFiveEndScriptTest, WithoutAHelicopterTheLevelStillEnds)
{
    BrRoofFight f(GAME_MODE_STORY, {"Razad"}, false);
    EXPECT_EQ(f.script->GetHelico(), nullptr);
    EXPECT_GE(f.lines.RunUntil(f.script, "next scene", 400), 0) << f.game.Timeline();
}
