// A hero's own grab and a FratBoy's grab of the hero meeting in the same frames: whatever the order of the
// messages, the hero ends free to walk and no enemy stays held by nobody.
#include "../../Enemy/BrHoldingAIState.h"
#include "../../World/BrFakeWorld.h"

#include "BrAIStateFratBoyDecide.h"
#include "BrAIStateFratBoyGrab.h"
#include "BrAIStateIdle.h"
#include "BrCharacterStateEnemyGrabbed.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateFratBoyGrab.h"
#include "BrCharacterStatePlayerGrab.h"
#include "BrCharacterStatePlayerGrabbed.h"
#include "BrFratBoy.h"
#include "BrFratBoyDesc.h"
#include "BrHeroMoves.h"
#include "BrNames.h"
#include "NoxClock.h"

#include <gtest/gtest.h>

namespace
{
// A hero who notes his messages and handles them as the game's hero does.
class LiveHero : public BrPlayer
{
public:
    void HandleMessage(NoxMessage* message) override
    {
        received.push_back(message->GetMessage().ToUTF8());
        BrPlayer::HandleMessage(message);
    }
    int Received(std::string const& name) const
    {
        return static_cast<int>(std::count(received.begin(), received.end(), name));
    }
    std::vector<std::string> received;
};

using FratBoy = BrFakeEnemy<BrFratBoy>;

// Razad with the keyboard, walking left towards a FratBoy ("the held one") that he will grab, and another
// FratBoy behind him that will try to grab him. Both FratBoys keep still until a test moves them.
struct GrabRaceScene
{
    GrabRaceScene()
    {
        // The hero's struggle reads the clock: it moves with the frames only.
        NoxClock::SetManualTime(100.0);
        BrHeroMoves::RegisterAll();
        world.MakeAnimation("Razad_Chop", 2, BrStateTiming::FRAME, false);
        world.MakeAnimation("Razad_ComboChop", 3, BrStateTiming::FRAME, true);
        hero = world.AddPlayer<LiveHero>("Razad", NoxVector3D(0.0f, 0.0f, 0.0f));
        world.GiveControls(hero);
        held = world.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy2", NoxVector3D(-300.0f, 0.0f, 0.0f));
        BrHoldingAIState::Hold(held);
        grabber = world.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy", NoxVector3D(120.0f, 0.0f, 0.0f));
        BrHoldingAIState::Hold(grabber);
    }
    ~GrabRaceScene()
    {
        NoxClock::UseRealTime();
        for (int i = 0; i < static_cast<int>(BrPlayer::Move::Count); ++i)
            BrPlayer::RegisterMove(static_cast<BrPlayer::Move>(i), nullptr);
    }

    // Whole frames of the game, the clock going along.
    void Step(float dt, int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            NoxClock::Advance(dt);
            world.Step(dt);
        }
    }
    // Frames until the condition holds: how many, or -1 after maxFrames.
    template <class Condition> int StepUntil(float dt, int maxFrames, Condition condition)
    {
        for (int i = 1; i <= maxFrames; ++i)
        {
            Step(dt);
            if (condition())
                return i;
        }
        return -1;
    }

    // Walks left until the hero grabs the held one: the frame of the grab has run, so the hero's grab
    // waits to begin at his next update and the held one's "Grabbed" is on its way.
    void WalkIntoTheGrab()
    {
        world.Hold(hero, ACTION_LEFT, true);
        int const frames =
            StepUntil(BrFakeWorld::FRAME60, 200, [this] { return hero->GetGrabbedEnemy() != nullptr; });
        world.Hold(hero, ACTION_LEFT, false);
        ASSERT_GT(frames, 0) << "the hero never reached the FratBoy";
        ASSERT_EQ(held, hero->GetGrabbedEnemy());
    }

    // The FratBoy behind (or another) starts his grab of the hero now: his "Grabbed" reaches the hero with
    // the messages of this frame.
    void GrabberGrabs(FratBoy* who = nullptr)
    {
        FratBoy* fratBoy = who != nullptr ? who : grabber;
        BrFakeWorld::EnterAI(fratBoy, new BrAIStateFratBoyGrab(fratBoy, hero));
        world.app.GetMessageManager()->Update(0.0f);
    }

    bool HeldEnemyIsGlued() const
    {
        return BrFakeWorld::StateOf<BrCharacterStateEnemyGrabbed>(held) != nullptr && !Holds();
    }
    bool Holds() const
    {
        return BrFakeWorld::StateOf<BrCharacterStatePlayerGrab>(hero) != nullptr &&
               hero->GetGrabbedEnemy() == held;
    }

    // The hero answers the keys: holding right moves him right.
    bool Walks()
    {
        float const before = hero->GetPosition().GetX();
        world.Hold(hero, ACTION_RIGHT, true);
        Step(BrFakeWorld::FRAME60, 30);
        world.Hold(hero, ACTION_RIGHT, false);
        return hero->GetPosition().GetX() > before + 20.0f;
    }

    BrFakeWorld world{BrFakeWorld::Cast::Fighters};
    LiveHero* hero = nullptr;
    FratBoy* held = nullptr;
    FratBoy* grabber = nullptr;
};
} // namespace

// The FratBoy's "Grabbed" arrives in the frame after the hero grabbed, either decided in that same frame
// (his grab is still waiting to begin) or a frame later (he holds already). The hero keeps his own grab;
// the FratBoy never holds him and goes back to thinking.
TEST(BrHeroGrabRace, AHeroHoldingAnEnemyIsNotGrabbed)
{
    for (bool late : {false, true})
    {
        SCOPED_TRACE(late ? "the hero holds already" : "the hero's grab still waits to begin");
        GrabRaceScene scene;
        scene.WalkIntoTheGrab();
        if (late)
            scene.Step(BrFakeWorld::FRAME60);
        // The FratBoy decided before he could see the grab: his message is on its way whatever he checks now.
        scene.world.app.GetMessageManager()->SendMessage(scene.grabber, scene.hero,
                                                         NoxUnicode(BrNames::Hero::MSG_GRABBED), nullptr, 0);
        scene.GrabberGrabs();
        scene.Step(BrFakeWorld::FRAME60, 3);
        EXPECT_TRUE(scene.Holds());
        EXPECT_EQ(nullptr, BrFakeWorld::StateOf<BrCharacterStatePlayerGrabbed>(scene.hero));
        // The FratBoy behind gives up within his answer time and never holds the hero.
        scene.Step(BrFakeWorld::STEP, 15);
        EXPECT_EQ(nullptr, scene.grabber->GetGrabbedPlayer());
        EXPECT_EQ(nullptr, BrFakeWorld::AIStateOf<BrAIStateFratBoyGrab>(scene.grabber));
        EXPECT_TRUE(scene.Holds());
        // The hero still ends his hold with the jump key, and walks.
        scene.world.Press(scene.hero, ACTION_JUMP);
        scene.Step(BrFakeWorld::STEP, 15);
        EXPECT_FALSE(scene.HeldEnemyIsGlued());
        EXPECT_EQ(nullptr, scene.hero->GetGrabbedEnemy());
        EXPECT_TRUE(scene.Walks());
    }
}

// A hold that ends by any road but the last blow of the combo lets the enemy go: the enemy leaves its held
// state and no longer follows the hero.
TEST(BrHeroGrabRace, EveryWayOutOfAHoldLetsTheEnemyGo)
{
    enum class Road
    {
        StrongerStateWhileHolding, // a script or a knock-down of higher priority takes the hero
        PunchInTheGrabsFrame,      // an enemy's blow lands before the grab begins: it never begins
    };
    for (Road road : {Road::StrongerStateWhileHolding, Road::PunchInTheGrabsFrame})
    {
        SCOPED_TRACE(road == Road::StrongerStateWhileHolding ? "stronger state while holding"
                                                             : "punch in the grab's frame");
        GrabRaceScene scene;
        scene.WalkIntoTheGrab();
        if (road == Road::StrongerStateWhileHolding)
        {
            scene.Step(BrFakeWorld::FRAME60, 2);
            ASSERT_TRUE(scene.Holds());
            scene.hero->GetStateMachine()->ChangeState(new BrCharacterStateFall(scene.hero, 8, false, false));
        }
        else
        {
            scene.world.app.GetMessageManager()->SendMessage(scene.grabber, scene.hero,
                                                             NoxUnicode(BrNames::MSG_HIT3), nullptr, 0);
            scene.world.app.GetMessageManager()->Update(0.0f);
        }
        scene.Step(BrFakeWorld::FRAME60, 3);
        EXPECT_EQ(nullptr, BrFakeWorld::StateOf<BrCharacterStatePlayerGrab>(scene.hero));
        scene.Step(BrFakeWorld::STEP, 3);
        EXPECT_EQ(nullptr, scene.hero->GetGrabbedEnemy());
        EXPECT_EQ(nullptr, BrFakeWorld::StateOf<BrCharacterStateEnemyGrabbed>(scene.held));
        // Not glued: the hero set down far away does not take the enemy along.
        float const enemyX = scene.held->GetPosition().GetX();
        scene.hero->SetPosition(scene.hero->GetPosition() + NoxVector3D(1000.0f, 0.0f, 0.0f));
        scene.Step(BrFakeWorld::FRAME60, 2);
        EXPECT_NEAR(enemyX, scene.held->GetPosition().GetX(), 50.0f);
    }
}

// A grab that cannot begin draws nobody: the hero knocked out in the frame he reaches the enemy (his fall
// decided in his own update, before he looks for an enemy to grab), or the enemy knocked down in the frame
// the hero grabbed him (the "Grabbed" comes after the fall began). Held for a frame, the enemy was pulled to
// the hero's side (30 units, past the view's edge) or set down from his flight (60 units).
TEST(BrHeroGrabRace, AGrabThatCannotBeginDrawsNobody)
{
    enum class Blow
    {
        HeroKnockedOut,
        EnemyKnockedDown,
    };
    for (Blow blow : {Blow::HeroKnockedOut, Blow::EnemyKnockedDown})
    {
        SCOPED_TRACE(blow == Blow::HeroKnockedOut ? "the hero knocked out as he reaches the enemy"
                                                  : "the enemy knocked down as the hero grabs him");
        GrabRaceScene scene;
        if (blow == Blow::HeroKnockedOut)
        {
            // Walking left, the enemy put just within his reach ahead of him, and the blow's damage taken.
            scene.world.Hold(scene.hero, ACTION_LEFT, true);
            scene.Step(BrFakeWorld::FRAME60, 5);
            ASSERT_EQ(nullptr, scene.hero->GetGrabbedEnemy());
            scene.held->SetPosition(scene.hero->GetPosition() - NoxVector3D(60.0f, 0.0f, 0.0f));
            scene.hero->SetCurrentHitPoints(0);
        }
        else
        {
            scene.WalkIntoTheGrab();
            scene.held->GetStateMachine()->ChangeState(new BrCharacterStateFall(scene.held, 4, false, false));
        }
        NoxVector3D const before = scene.held->GetPosition();
        int heldFrames = 0;
        for (int frame = 0; frame < 20; ++frame)
        {
            scene.Step(BrFakeWorld::FRAME60);
            heldFrames += BrFakeWorld::StateOf<BrCharacterStateEnemyGrabbed>(scene.held) != nullptr ? 1 : 0;
        }
        scene.world.Hold(scene.hero, ACTION_LEFT, false);
        EXPECT_EQ(0, heldFrames);
        EXPECT_EQ(nullptr, scene.hero->GetGrabbedEnemy());
        EXPECT_EQ(nullptr, BrFakeWorld::StateOf<BrCharacterStatePlayerGrab>(scene.hero));
        if (blow == Blow::HeroKnockedOut)
        {
            EXPECT_TRUE(scene.held->GetPosition() == before)
                << "moved to " << scene.held->GetPosition().GetX();
        }
        else
        {
            EXPECT_NE(nullptr, BrFakeWorld::StateOf<BrCharacterStateFall>(scene.held)) << "his fall goes on";
            EXPECT_EQ(1, scene.hero->Received(BrNames::MSG_ESCAPED));
            EXPECT_TRUE(scene.Walks());
        }
    }
}

// The FratBoy's "Free" overtakes the hero's grabbed state (it reaches him with the "Grabbed", in the same
// frame, because the FratBoy's grab ended as it began); the FratBoy never holds him. The hero is not held
// for good: his grabbed state ends by itself soon after the FratBoy's answer time.
TEST(BrHeroGrabRace, AGrabThatWasNeverMadeDoesNotHoldTheHero)
{
    GrabRaceScene scene;
    scene.Step(BrFakeWorld::FRAME60);
    BrFakeWorld::EnterAI(scene.grabber, new BrAIStateFratBoyGrab(scene.grabber, scene.hero));
    // Interrupted at once (a hit's reception asks for the idle AI state): he lets go with "Free".
    scene.grabber->GetAIStateMachine()->ChangeState(new BrAIStateIdle(scene.grabber, 5));
    scene.grabber->GetAIStateMachine()->Update(0.0f);
    BrHoldingAIState::Hold(scene.grabber);
    scene.world.app.GetMessageManager()->Update(0.0f);
    scene.Step(BrFakeWorld::FRAME60, 2);
    ASSERT_EQ(1, scene.hero->Received(BrNames::Hero::MSG_GRABBED));
    ASSERT_EQ(1, scene.hero->Received(BrNames::MSG_FREE));
    ASSERT_NE(nullptr, BrFakeWorld::StateOf<BrCharacterStatePlayerGrabbed>(scene.hero));
    EXPECT_EQ(nullptr, scene.grabber->GetGrabbedPlayer());
    int const frames = scene.StepUntil(
        BrFakeWorld::STEP, 100,
        [&scene] { return BrFakeWorld::StateOf<BrCharacterStatePlayerGrabbed>(scene.hero) == nullptr; });
    EXPECT_GT(frames, 0) << "still held by nobody after 10 s";
    EXPECT_LE(frames, 20);
    EXPECT_TRUE(scene.hero->GetRender());
    EXPECT_TRUE(scene.hero->GetEnabled());
    EXPECT_TRUE(scene.Walks());
}

// The ways out of a FratBoy's hold, and what does not free the hero: no time limit ends it, nor presses of
// the hit key a second apart, nor walking, jumping or use; hit pressed at least every half second for two
// seconds does, and so do a blow of the other hero on the FratBoy (he lets go) and a hazard (the hero falls).
TEST(BrHeroGrabRace, TheWaysOutOfAFratBoysHold)
{
    enum class Try
    {
        Nothing,
        HitEverySecond,
        OtherKeys,
        HitEveryFewTenths,
        OtherHerosBlow,
        Hazard,
    };
    struct Case
    {
        char const* what;
        Try tried;
        bool freed;
        bool falls; // else he stands, idle
    };
    const Case cases[] = {
        {"nothing for 20 s", Try::Nothing, false, false},
        {"hit once a second", Try::HitEverySecond, false, false},
        {"walking, jump and use", Try::OtherKeys, false, false},
        {"hit every 0.4 s", Try::HitEveryFewTenths, true, false},
        {"the other hero hits the FratBoy", Try::OtherHerosBlow, true, false},
        {"a hazard", Try::Hazard, true, true},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        GrabRaceScene scene;
        LiveHero* other = scene.world.AddPlayer<LiveHero>("Zerido", NoxVector3D(400.0f, 0.0f, 0.0f));
        scene.Step(BrFakeWorld::FRAME60);
        scene.GrabberGrabs();
        scene.Step(BrFakeWorld::FRAME60, 3);
        ASSERT_NE(nullptr, BrFakeWorld::StateOf<BrCharacterStatePlayerGrabbed>(scene.hero));
        ASSERT_EQ(scene.hero, scene.grabber->GetGrabbedPlayer());
        auto const held = [&scene]
        { return BrFakeWorld::StateOf<BrCharacterStatePlayerGrabbed>(scene.hero) != nullptr; };
        float const dt = BrFakeWorld::STEP;
        for (int frame = 0; frame < 200 && held(); ++frame)
        {
            if ((c.tried == Try::HitEverySecond && frame % 10 == 0) ||
                (c.tried == Try::HitEveryFewTenths && frame % 4 == 0))
                scene.world.Press(scene.hero, ACTION_HIT);
            if (c.tried == Try::OtherKeys)
            {
                scene.world.Hold(scene.hero, frame % 20 < 10 ? ACTION_LEFT : ACTION_UP, true);
                scene.world.Press(scene.hero, frame % 2 == 0 ? ACTION_JUMP : ACTION_USE);
            }
            if (c.tried == Try::OtherHerosBlow && frame == 10)
                scene.world.app.GetMessageManager()->SendMessage(other, scene.grabber,
                                                                 NoxUnicode(BrNames::MSG_HIT1), nullptr, 0);
            if (c.tried == Try::Hazard && frame == 10)
                scene.world.app.GetMessageManager()->SendMessage(
                    scene.held, scene.hero, NoxUnicode(BrNames::Moves::MSG_HIT_0202), nullptr, 0);
            scene.Step(dt);
        }
        scene.world.Hold(scene.hero, ACTION_LEFT, false);
        scene.world.Hold(scene.hero, ACTION_UP, false);
        EXPECT_EQ(c.freed, !held());
        if (!c.freed)
        {
            EXPECT_EQ(scene.hero, scene.grabber->GetGrabbedPlayer());
            continue;
        }
        scene.Step(dt);
        EXPECT_EQ(nullptr, scene.grabber->GetGrabbedPlayer());
        EXPECT_TRUE(scene.hero->GetRender());
        EXPECT_EQ(c.falls, BrFakeWorld::StateOf<BrCharacterStateFall>(scene.hero) != nullptr);
    }
}

// A FratBoy who holds the hero keeps him: the check above does not end a real hold.
TEST(BrHeroGrabRace, ARealHoldIsKept)
{
    GrabRaceScene scene;
    scene.Step(BrFakeWorld::FRAME60);
    scene.GrabberGrabs();
    scene.Step(BrFakeWorld::FRAME60, 3);
    ASSERT_NE(nullptr, BrFakeWorld::StateOf<BrCharacterStatePlayerGrabbed>(scene.hero));
    ASSERT_EQ(scene.hero, scene.grabber->GetGrabbedPlayer());
    scene.Step(BrFakeWorld::STEP, 50);
    EXPECT_NE(nullptr, BrFakeWorld::StateOf<BrCharacterStatePlayerGrabbed>(scene.hero));
    EXPECT_EQ(scene.hero, scene.grabber->GetGrabbedPlayer());
}

// Two heroes walking side by side reach one enemy in the same frame: both grabs are decided before the enemy
// hears of either. The first "Grabbed" he takes makes him held; the other hero is answered "Escaped", and his
// grab, ending, lets go of nobody he held: the enemy stays in the first hero's hands, whose blows land and
// whose finish knocks him down.
TEST(BrHeroGrabRace, TwoHeroesGrabbingOneEnemyInTheSameFrameLeaveHimInTheFirstOnesHands)
{
    GrabRaceScene scene;
    scene.world.MakeAnimation("Zerido_Chop", 2, BrStateTiming::FRAME, false);
    scene.world.MakeAnimation("Zerido_ComboChop", 3, BrStateTiming::FRAME, true);
    LiveHero* other = scene.world.AddPlayer<LiveHero>("Zerido", NoxVector3D(0.0f, 0.0f, 0.0f));
    scene.world.Hold(other, ACTION_LEFT, true);
    scene.WalkIntoTheGrab();
    scene.world.Hold(other, ACTION_LEFT, false);
    ASSERT_EQ(scene.held, other->GetGrabbedEnemy()) << "the other hero grabbed in another frame";
    scene.Step(BrFakeWorld::FRAME60, 3);
    BrPlayer* first = scene.held->GetGrabber();
    ASSERT_TRUE(first == scene.hero || first == other);
    BrPlayer* second = first == scene.hero ? static_cast<BrPlayer*>(other) : scene.hero;
    EXPECT_EQ(1, static_cast<LiveHero*>(second)->Received(BrNames::MSG_ESCAPED));
    EXPECT_EQ(nullptr, BrFakeWorld::StateOf<BrCharacterStatePlayerGrab>(second));
    EXPECT_EQ(nullptr, second->GetGrabbedEnemy());
    ASSERT_NE(nullptr, BrFakeWorld::StateOf<BrCharacterStatePlayerGrab>(first));
    EXPECT_NE(nullptr, BrFakeWorld::StateOf<BrCharacterStateEnemyGrabbed>(scene.held)) << "let go";
    // The first hero's presses: two blows on the held enemy, then the finish drops him.
    int looseFrames = 0;
    for (int frame = 0; frame < 60 && BrFakeWorld::StateOf<BrCharacterStatePlayerGrab>(first) != nullptr; ++frame)
    {
        looseFrames += BrFakeWorld::StateOf<BrCharacterStateEnemyGrabbed>(scene.held) == nullptr ? 1 : 0;
        if (frame % 3 == 0)
            scene.world.Press(first, ACTION_HIT);
        scene.Step(BrFakeWorld::FRAME60);
    }
    EXPECT_EQ(0, looseFrames) << "frames of the combo with the enemy out of the hero's hands";
    EXPECT_EQ(nullptr, BrFakeWorld::StateOf<BrCharacterStatePlayerGrab>(first));
    EXPECT_NE(nullptr, BrFakeWorld::StateOf<BrCharacterStateFall>(scene.held)) << "the finish did not drop him";
}

// Two FratBoys start their grab of the hero in the same frame: both "Grabbed" are on their way before the
// hero hears of either. He is held by the first; the other, never answered, lets go of him when his answer
// time runs out. That "Free" is not the holder's: the hero stays held.
TEST(BrHeroGrabRace, TwoFratBoysGrabbingTheHeroInTheSameFrameLeaveHimInTheFirstOnesHands)
{
    GrabRaceScene scene;
    scene.Step(BrFakeWorld::FRAME60);
    BrFakeWorld::EnterAI(scene.grabber, new BrAIStateFratBoyGrab(scene.grabber, scene.hero));
    scene.held->SetPosition(NoxVector3D(-120.0f, 0.0f, 0.0f));
    scene.GrabberGrabs(scene.held);
    scene.Step(BrFakeWorld::FRAME60, 3);
    ASSERT_EQ(2, scene.hero->Received(BrNames::Hero::MSG_GRABBED));
    auto* held = BrFakeWorld::StateOf<BrCharacterStatePlayerGrabbed>(scene.hero);
    ASSERT_NE(nullptr, held);
    auto* first = dynamic_cast<BrFratBoy*>(held->GetGrabber());
    ASSERT_TRUE(first == scene.grabber || first == scene.held);
    BrFratBoy* second = first == scene.grabber ? scene.held : scene.grabber;
    EXPECT_EQ(scene.hero, first->GetGrabbedPlayer());
    // The other's answer time runs out: he goes back to thinking and lets go with a "Free".
    scene.Step(BrFakeWorld::STEP, 15);
    EXPECT_EQ(nullptr, second->GetGrabbedPlayer());
    EXPECT_EQ(nullptr, BrFakeWorld::AIStateOf<BrAIStateFratBoyGrab>(second));
    EXPECT_EQ(1, scene.hero->Received(BrNames::MSG_FREE));
    EXPECT_NE(nullptr, BrFakeWorld::StateOf<BrCharacterStatePlayerGrabbed>(scene.hero)) << "freed by the other";
    EXPECT_EQ(scene.hero, first->GetGrabbedPlayer());
}
