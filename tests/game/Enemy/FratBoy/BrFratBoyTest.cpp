#include "../../World/BrFakeWorld.h"
#include "../BrHoldingAIState.h"

#include "BrAIStateFratBoyAttackBack.h"
#include "BrAIStateFratBoyDecide.h"
#include "BrAIStateFratBoyGrab.h"
#include "BrAIStateFratBoyProtect.h"
#include "BrAIStateFratboyAttackFront.h"
#include "BrAIStateFratboyHit.h"
#include "BrAIStateIdle.h"
#include "BrAIStateJuniorEvade.h"
#include "BrAIStateJuniorPanic.h"
#include "BrCharacterStateFratBoyGrab.h"
#include "BrGameConstants.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateIdle.h"
#include "BrEnemyRoster.h"
#include "BrFratBoy.h"
#include "BrFratBoyDesc.h"
#include "BrFratBoyNames.h"
#include "BrJunior.h"
#include "BrJuniorDesc.h"
#include "BrNames.h"
#include "NoxGameAssetDesc.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorEvade.h"
#include "NoxSteeringBehaviors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace
{
using FratBoy = BrFakeEnemy<BrFratBoy>;

// Junior as the FratBoys find him: keeping away from the heroes, or in another state (his panic).
BrJunior* AddJunior(BrFakeWorld& world, NoxVector3D position, bool evading)
{
    auto* junior = world.AddEnemy<BrJunior, BrJuniorDesc>("Junior", position);
    if (evading)
        BrFakeWorld::EnterAI(junior, new BrAIStateJuniorEvade(junior));
    else
        BrFakeWorld::EnterAI(junior, new BrAIStateJuniorPanic(junior));
    return junior;
}

// An object that runs what the test gives it when the world updates it: the test's hand inside a frame.
class FrameHand : public NoxGameAsset
{
public:
    void Update(float dt) override
    {
        NoxGameAsset::Update(dt);
        if (act)
            act();
    }
    std::function<void()> act;
};

class BrFratBoyFight : public ::testing::Test
{
protected:
    FratBoy* AddFratBoy(NoxVector3D position, char const* type = "FratBoy")
    {
        FratBoy* fratBoy = world.AddEnemy<BrFratBoy, BrFratBoyDesc>(type, position);
        BrHoldingAIState::Hold(fratBoy);
        return fratBoy;
    }
    BrStateHero* AddHero(NoxVector3D position = NoxVector3D(0.0f, 0.0f, 0.0f), char const* type = "Razad")
    {
        return world.AddPlayer(type, position);
    }
    // The AI state the FratBoy asked for, from the pending request or, once made, the current one.
    template <class S> static bool Asked(BrEnemy* enemy)
    {
        return BrFakeWorld::PendingAIStateOf<S>(enemy) != nullptr ||
               BrFakeWorld::AIStateOf<S>(enemy) != nullptr;
    }
    void Read(BrCharacter* reader)
    {
        world.app.GetMessageManager()->Update(0.0f);
        reader->Update(0.0f);
    }

    BrFakeWorld world{BrFakeWorld::Cast::Fighters};
};

// The state a FratBoy's request made: the name of the AI state asked for.
std::string Choice(BrEnemy* enemy)
{
    auto* pending = enemy->GetAIStateMachine()->GetPendingState();
    if (dynamic_cast<BrAIStateFratBoyProtect*>(pending))
        return "protect";
    if (dynamic_cast<BrAIStateFratBoyAttackBack*>(pending))
        return "back";
    if (dynamic_cast<BrAIStateFratboyAttackFront*>(pending))
        return "front";
    return "think again";
}
} // namespace

TEST_F(BrFratBoyFight, EachLookReadsItsOwnEntryAndAFreshOneCanGrab)
{
    BrStateHero* hero = AddHero();
    for (char const* type : BrFakeWorld::FRAT_BOYS)
    {
        FratBoy* fratBoy = AddFratBoy(NoxVector3D(300.0f, 0.0f, 0.0f), type);
        EXPECT_EQ(NoxUnicode(type), fratBoy->GetType());
        EXPECT_FALSE(fratBoy->GetNoGrabTimer()->IsRunning());
        EXPECT_TRUE(fratBoy->CanGrab(hero)) << type;
        EXPECT_TRUE(fratBoy->GetVanishOnDeath());
        // The punch he throws is his look's.
        BrFakeWorld::EnterAI(fratBoy, new BrAIStateFratboyHit(fratBoy, hero, 0.0f));
        static_cast<BrAIStateFratboyHit*>(fratBoy->GetAIStateMachine()->GetCurrentState())->EndWaitTime();
        world.Step(BrFakeWorld::FRAME60);
        EXPECT_EQ(NoxUnicode(type) + NoxUnicode("_Coup1"), BrFakeWorld::Animation(fratBoy));
    }
}

// A hero who joins after the FratBoy was made is kept away from like the first.
TEST_F(BrFratBoyFight, ThinkingKeepsAwayFromHeroesWhoJoinLater)
{
    FratBoy* fratBoy = AddFratBoy(NoxVector3D(300.0f, 0.0f, 0.0f));
    BrFakeWorld::EnterAI(fratBoy, new BrAIStateFratBoyDecide(fratBoy));
    AddHero(NoxVector3D(0.0f, 0.0f, 0.0f));
    world.Step(BrFakeWorld::FRAME60);
    AddHero(NoxVector3D(-100.0f, 0.0f, 0.0f), "Dozi");
    world.Step(BrFakeWorld::FRAME60);
    EXPECT_EQ(2u, fratBoy->GetEvadeBehavior()->GetPursurerCount());
}

TEST_F(BrFratBoyFight, ThinkingStandsStillWithoutATarget)
{
    FratBoy* fratBoy = AddFratBoy(NoxVector3D(300.0f, 0.0f, 0.0f));
    fratBoy->EnableTargetAcquisition(false);
    BrFakeWorld::EnterAIAfterDraw(fratBoy, new BrAIStateFratBoyDecide(fratBoy),
                                  BrAIStateFratBoyDecide::THOUGHT_TENTHS, 5);
    auto* decide = BrFakeWorld::AIStateOf<BrAIStateFratBoyDecide>(fratBoy);
    ASSERT_NE(nullptr, decide);
    EXPECT_FLOAT_EQ(0.6f, decide->GetThinkingTime());
    world.Step(BrFakeWorld::STEP, 20);
    EXPECT_FLOAT_EQ(0.6f, decide->GetThinkingTime());
}

// The choice at the end of the thought, by what the other FratBoys do and whether Junior keeps away.
TEST_F(BrFratBoyFight, DecisionTable)
{
    enum class Junior
    {
        None,
        Evades,
        Panics
    };
    enum class Other
    {
        Front,
        Back,
        Protecting,
        Grabbing
    };
    struct Case
    {
        char const* name;
        Junior boss; // Junior in the street, and what he does
        bool weapon; // this FratBoy carries one
        std::vector<Other> others;
        int grabDraw; // the draw for the grab by chance (mod 3)
        std::string choice;
        bool grab = false; // from behind: he means to grab
        unsigned int heroes = 1;
    } const cases[] = {
        {"Junior evades: the first protector", Junior::Evades, false, {}, 0, "protect"},
        {"Junior evades: protected from the one hero, another grabs",
         Junior::Evades,
         false,
         {Other::Protecting, Other::Grabbing},
         0,
         "think again"},
        {"Junior evades: one behind already, grab forced",
         Junior::Evades,
         false,
         {Other::Protecting, Other::Back},
         0,
         "back",
         true},
        {"Junior evades: two behind",
         Junior::Evades,
         false,
         {Other::Protecting, Other::Back, Other::Back},
         0,
         "front"},
        {"Junior evades: the weapon is not looked at",
         Junior::Evades,
         true,
         {Other::Protecting, Other::Back},
         0,
         "back",
         true},
        {"Junior evades, two heroes: the second protector",
         Junior::Evades,
         false,
         {Other::Protecting},
         0,
         "protect",
         false,
         2},
        {"Junior evades, two heroes, both kept away: behind",
         Junior::Evades,
         false,
         {Other::Protecting, Other::Protecting},
         0,
         "back",
         true,
         2},
        {"Junior panics: from the front, as alone", Junior::Panics, false, {}, 0, "front"},
        {"Junior panics: behind beside the one in front", Junior::Panics, false, {Other::Front}, 0, "back"},
        {"alone: from the front", Junior::None, false, {}, 0, "front"},
        {"armed: from the front", Junior::None, true, {Other::Front}, 0, "front"},
        {"one in front, nobody behind: behind, grab by chance",
         Junior::None,
         false,
         {Other::Front},
         1,
         "back",
         true},
        {"one in front, nobody behind: behind, no grab", Junior::None, false, {Other::Front}, 0, "back"},
        {"someone grabs: behind too",
         Junior::None,
         false,
         {Other::Front, Other::Back, Other::Grabbing},
         2,
         "back",
         true},
        {"three in front, one behind: think again",
         Junior::None,
         false,
         {Other::Front, Other::Front, Other::Front, Other::Back},
         0,
         "think again"},
        {"two in front, one behind: from the front",
         Junior::None,
         false,
         {Other::Front, Other::Front, Other::Back},
         0,
         "front"},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld local{BrFakeWorld::Cast::Fighters};
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(0.0f, 0.0f, 0.0f));
        BrStateHero* second =
            c.heroes > 1 ? local.AddPlayer("Dozi", NoxVector3D(-100.0f, 0.0f, 0.0f)) : nullptr;
        BrJunior* junior = c.boss != Junior::None
                               ? AddJunior(local, NoxVector3D(600.0f, 300.0f, 0.0f), c.boss == Junior::Evades)
                               : nullptr;
        for (Other other : c.others)
        {
            auto* mate =
                local.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy2", NoxVector3D(-500.0f, 300.0f, 0.0f));
            BrHoldingAIState::Hold(mate);
            if (other == Other::Front)
                mate->SetAITarget(hero, true);
            if (other == Other::Back)
                mate->SetAITarget(hero, false);
            if (other == Other::Protecting)
                BrFakeWorld::EnterAI(mate, new BrAIStateFratBoyProtect(mate, mate, hero));
            if (other == Other::Grabbing)
                BrFakeWorld::EnterAI(mate, new BrAIStateFratBoyGrab(mate, nullptr));
        }
        auto* fratBoy = local.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy", NoxVector3D(400.0f, 0.0f, 0.0f));
        BrHoldingAIState::Hold(fratBoy);
        fratBoy->SetWeaponID(c.weapon ? 999 : 0);
        fratBoy->MonitorTargets(true);
        auto* decide = new BrAIStateFratBoyDecide(fratBoy);
        BrFakeWorld::EnterAI(fratBoy, decide);
        // The grab state of a mate without a hero goes back to thinking at its next update; the survey is
        // taken now.
        decide->EndThinkingTime();
        EXPECT_EQ(c.choice, Choice(fratBoy));
        // Each protector takes the hero of his rank off Junior.
        if (auto* protect =
                dynamic_cast<BrAIStateFratBoyProtect*>(fratBoy->GetAIStateMachine()->GetPendingState()))
        {
            EXPECT_EQ(junior, protect->GetAlly());
            EXPECT_EQ(c.heroes > 1 ? second : hero, protect->GetThreat());
        }
        if (c.choice == "back")
        {
            BrFakeWorld::SeedFor(3, c.grabDraw);
            fratBoy->GetAIStateMachine()->Update(0.0f);
            auto* back = BrFakeWorld::AIStateOf<BrAIStateFratBoyAttackBack>(fratBoy);
            ASSERT_NE(nullptr, back);
            EXPECT_EQ(c.grab, back->GetGrabIntent());
        }
    }
}

// Junior keeps away by himself while FratBoys are in play, and as their thoughts end the first of them
// each take one hero off him, one protector per hero.
TEST_F(BrFratBoyFight, FratBoysShieldJuniorWhileHeKeepsAway)
{
    for (unsigned int heroes : {1u, 2u})
    {
        SCOPED_TRACE(heroes);
        BrFakeWorld local{BrFakeWorld::Cast::Fighters};
        std::vector<BrStateHero*> all{local.AddPlayer("Razad", NoxVector3D(-600.0f, 0.0f, 0.0f))};
        if (heroes > 1)
            all.push_back(local.AddPlayer("Dozi", NoxVector3D(-600.0f, 60.0f, 0.0f)));
        auto* junior = local.AddEnemy<BrJunior, BrJuniorDesc>("Junior", NoxVector3D(300.0f, 0.0f, 0.0f));
        std::vector<BrEnemy*> fratBoys;
        for (float y : {-40.0f, 0.0f, 40.0f})
            fratBoys.push_back(
                local.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy", NoxVector3D(500.0f, y, 0.0f)));
        ASSERT_GT(
            local.StepUntil(BrFakeWorld::FRAME60, 10,
                            [&] { return BrFakeWorld::AIStateOf<BrAIStateJuniorEvade>(junior) != nullptr; }),
            0);
        std::map<BrEnemy*, BrPlayer*> threats; // each protector and the hero he keeps off Junior
        local.StepUntil(BrFakeWorld::FRAME60, 5 * 60,
                        [&]
                        {
                            EXPECT_NE(nullptr, BrFakeWorld::AIStateOf<BrAIStateJuniorEvade>(junior));
                            for (BrEnemy* fratBoy : fratBoys)
                                if (auto* protect = BrFakeWorld::AIStateOf<BrAIStateFratBoyProtect>(fratBoy))
                                {
                                    EXPECT_EQ(junior, protect->GetAlly());
                                    threats.emplace(fratBoy, protect->GetThreat());
                                }
                            return threats.size() >= heroes;
                        });
        ASSERT_EQ(heroes, threats.size());
        std::set<BrPlayer*> kept;
        for (auto const& threat : threats)
            kept.insert(threat.second);
        EXPECT_EQ(std::set<BrPlayer*>(all.begin(), all.end()), kept) << "one protector per hero";
    }
}

// The survey reads the other FratBoys as they stand when it is taken, in the world's order: only the first
// Junior counts, and the partner is the last FratBoy in front; after the world is ordered anew, after a
// FratBoy or Junior changes his state and after one leaves and another joins.
TEST_F(BrFratBoyFight, SurveyReadsTheCrowdAsItIsInTheWorldsOrder)
{
    BrStateHero* hero = AddHero();
    BrJunior* calm = AddJunior(world, NoxVector3D(600.0f, 300.0f, 0.0f), false);
    BrJunior* keepsAway = AddJunior(world, NoxVector3D(700.0f, 300.0f, 0.0f), true);
    FratBoy* first = AddFratBoy(NoxVector3D(-500.0f, 300.0f, 0.0f));
    first->SetAITarget(hero, true);
    FratBoy* behind = AddFratBoy(NoxVector3D(-400.0f, 300.0f, 0.0f));
    behind->SetAITarget(hero, false);
    FratBoy* second = AddFratBoy(NoxVector3D(-300.0f, 300.0f, 0.0f));
    second->SetAITarget(hero, true);
    FratBoy* asking = AddFratBoy(NoxVector3D(400.0f, 0.0f, 0.0f));
    asking->SetAITarget(hero, true);
    BrAIStateFratBoyDecide decide(asking);
    auto const swapped = [this](NoxGameAsset* one, NoxGameAsset* other)
    {
        NoxGameAsset* root = world.app.GetWorldRoot();
        std::vector<NoxGameAsset*> order;
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            order.push_back(root->GetChild(i));
        std::iter_swap(std::find(order.begin(), order.end(), one),
                       std::find(order.begin(), order.end(), other));
        root->SetChildOrder(order);
    };
    struct Expected
    {
        BrEnemy* boss;
        unsigned int front, back, protecting;
        BrFratBoy* frontPartner;
    };
    auto const check = [&decide](Expected const& expected)
    {
        BrAIStateFratBoyDecide::Survey const survey = decide.TakeSurvey();
        EXPECT_EQ(expected.boss, survey.boss);
        EXPECT_EQ(expected.front, survey.front) << "he does not count himself";
        EXPECT_EQ(expected.back, survey.back);
        EXPECT_EQ(expected.protecting, survey.protecting);
        EXPECT_EQ(expected.frontPartner, survey.frontPartner);
    };
    {
        SCOPED_TRACE("as made: the first boss stays close, so nobody is shielded");
        check({nullptr, 2, 1, 0, second});
    }
    {
        SCOPED_TRACE("ordered anew");
        swapped(calm, keepsAway);
        swapped(first, second);
        check({keepsAway, 2, 1, 0, first});
    }
    {
        SCOPED_TRACE("one starts shielding");
        BrFakeWorld::EnterAI(behind, new BrAIStateFratBoyProtect(behind, keepsAway, hero));
        check({keepsAway, 2, 1, 1, first});
    }
    {
        SCOPED_TRACE("the first Junior stops keeping away: nobody is shielded");
        BrFakeWorld::EnterAI(keepsAway, new BrAIStateJuniorPanic(keepsAway));
        check({nullptr, 2, 1, 1, first});
        BrFakeWorld::EnterAI(keepsAway, new BrAIStateJuniorEvade(keepsAway));
    }
    {
        SCOPED_TRACE("the partner leaves, the boss too, another comes in front");
        world.app.RemoveObject(first);
        world.app.RemoveObject(keepsAway);
        FratBoy* late = AddFratBoy(NoxVector3D(-200.0f, 300.0f, 0.0f));
        late->SetAITarget(hero, true);
        check({nullptr, 2, 1, 1, late});
    }
}

// With nobody in front the back approach comes from 20 degrees off; past a FratBoy who faces the hero
// within his reach, by that one's own angle off the hero's way, in degrees, plus 5.
TEST_F(BrFratBoyFight, BackApproachAngleIsInDegrees)
{
    struct Case
    {
        char const* name;
        bool inFront;
        NoxVector3D mate; // where the FratBoy in front stands, hero at the origin facing right
        float angle;
    } const cases[] = {
        {"nobody in front", false, NoxVector3D(100.0f, 0.0f, 0.0f), -20.0f},
        {"straight ahead", true, NoxVector3D(100.0f, 0.0f, 0.0f), 5.0f},
        {"30 degrees off", true, NoxVector3D(86.6025f, 50.0f, 0.0f), 35.0f},
        {"out of his reach", true, NoxVector3D(400.0f, 0.0f, 0.0f), -20.0f},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld local{BrFakeWorld::Cast::Fighters};
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(0.0f, 0.0f, 0.0f), 1.0f);
        auto* mate = local.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy2", c.mate);
        BrHoldingAIState::Hold(mate);
        if (c.inFront)
            mate->SetAITarget(hero, true);
        auto* fratBoy = local.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy", NoxVector3D(-300.0f, 0.0f, 0.0f));
        EXPECT_NEAR(c.angle, BrAIStateFratBoyAttackBack::ApproachAngle(fratBoy, hero), 0.01f);
    }
}

// The hold as a conversation with the held hero: "Grabbed", "GotMe", struggling, and the end by an escape or
// by a hit from anybody.
TEST_F(BrFratBoyFight, GrabTimeline)
{
    BrStateHero* hero = AddHero(NoxVector3D(0.0f, 0.0f, 0.0f));
    FratBoy* fratBoy = AddFratBoy(NoxVector3D(-60.0f, 0.0f, 0.0f));
    BrFakeWorld::EnterAI(fratBoy, new BrAIStateFratBoyGrab(fratBoy, hero));
    Read(hero);
    EXPECT_EQ(1, hero->Received(BrNames::MSG_GRABBED));

    world.Send(hero, fratBoy, BrNames::FratBoy::MSG_GOT_ME);
    world.Step(BrFakeWorld::FRAME60);
    ASSERT_NE(nullptr, BrFakeWorld::StateOf<BrCharacterStateFratBoyGrab>(fratBoy));
    EXPECT_EQ(hero, fratBoy->GetGrabbedPlayer());
    EXPECT_EQ(NoxUnicode("FratBoy_RazadChope"), BrFakeWorld::Animation(fratBoy));
    // He draws in onto the hero's place, 60 units off, at the grab's pull (the hold begins within the frame
    // the answer comes, so one or two frames of it), not in one frame.
    EXPECT_GT(fratBoy->GetPosition().GetX() + 60.0f, 0.0f);
    EXPECT_LE(fratBoy->GetPosition().GetX() + 60.0f,
              2.0f * BrGameConstants::GRAB_PULL_SPEED * BrFakeWorld::FRAME60 + 1e-3f);
    world.Step(BrFakeWorld::FRAME60, 12);
    EXPECT_FLOAT_EQ(0.0f, hero->GetPosition().GetX() - fratBoy->GetPosition().GetX());
    // No time limit once he holds.
    world.Step(BrFakeWorld::STEP, 20);
    EXPECT_NE(nullptr, BrFakeWorld::AIStateOf<BrAIStateFratBoyGrab>(fratBoy));

    NoxSpriteAnimationPlayer* player = fratBoy->GetSpriteAnimationPlayer();
    world.Send(hero, fratBoy, BrNames::FratBoy::MSG_NO_SHAKE);
    EXPECT_FALSE(player->GetIsPlaying());
    EXPECT_EQ(0u, player->GetCurrentFrameIndex());
    world.Send(hero, fratBoy, BrNames::FratBoy::MSG_SHAKE);
    EXPECT_TRUE(player->GetIsPlaying());

    // A hit from an enemy, not a hero, lets the hero go all the same.
    auto* other = world.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy3", NoxVector3D(-200.0f, 0.0f, 0.0f));
    BrHoldingAIState::Hold(other);
    world.Send(other, fratBoy, BrNames::MSG_HIT_RIOT_CHARGE);
    Read(hero);
    EXPECT_EQ(1, hero->Received(BrNames::MSG_FREE));
    EXPECT_EQ(nullptr, fratBoy->GetGrabbedPlayer());

    world.Send(hero, fratBoy, BrNames::MSG_ESCAPED);
    Read(hero);
    EXPECT_EQ(1, hero->Received(BrNames::MSG_FREE));
}

TEST_F(BrFratBoyFight, AnEscapeStartsTheNoGrabTime)
{
    BrStateHero* hero = AddHero();
    FratBoy* fratBoy = AddFratBoy(NoxVector3D(-60.0f, 0.0f, 0.0f));
    BrFakeWorld::EnterAI(fratBoy, new BrAIStateFratBoyGrab(fratBoy, hero));
    world.Send(hero, fratBoy, BrNames::FratBoy::MSG_GOT_ME);
    world.Send(hero, fratBoy, BrNames::MSG_ESCAPED);
    EXPECT_TRUE(fratBoy->GetNoGrabTimer()->IsRunning());
    EXPECT_FALSE(fratBoy->CanGrab(hero));
    EXPECT_TRUE(Asked<BrAIStateFratBoyDecide>(fratBoy));
    // Free at the hero's word: no "Free" back.
    Read(hero);
    EXPECT_EQ(0, hero->Received(BrNames::MSG_FREE));
    world.Step(BrFakeWorld::STEP, 11);
    EXPECT_FALSE(fratBoy->GetNoGrabTimer()->IsRunning());
}

// A grab that no hold follows within the answer time lets the hero go and thinks again, whether the hero
// never answered or the hold was refused.
TEST_F(BrFratBoyFight, AGrabThatNeverHoldsLetsGo)
{
    for (bool answered : {false, true})
    {
        SCOPED_TRACE(answered ? "hold refused" : "no answer");
        BrFakeWorld local{BrFakeWorld::Cast::Fighters};
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(0.0f, 0.0f, 0.0f));
        auto* fratBoy = local.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy", NoxVector3D(-60.0f, 0.0f, 0.0f));
        BrHoldingAIState::Hold(fratBoy);
        BrFakeWorld::EnterAI(fratBoy, new BrAIStateFratBoyGrab(fratBoy, hero));
        if (answered)
        {
            // Every frame a stronger change waits on his body, so the hold never begins.
            local.app.GetMessageManager()->SendMessage(hero, fratBoy,
                                                       NoxUnicode(BrNames::FratBoy::MSG_GOT_ME), nullptr, 0);
            local.app.GetMessageManager()->Update(0.0f);
        }
        int frames = 0;
        for (; frames < 100 && BrFakeWorld::AIStateOf<BrAIStateFratBoyGrab>(fratBoy) != nullptr; ++frames)
        {
            if (answered)
                fratBoy->GetStateMachine()->ChangeState(new BrCharacterStateIdle(fratBoy, 50));
            local.Step(BrFakeWorld::STEP);
        }
        EXPECT_LE(frames, 23);
        EXPECT_EQ(nullptr, BrFakeWorld::StateOf<BrCharacterStateFratBoyGrab>(fratBoy));
        local.app.GetMessageManager()->Update(0.0f);
        hero->Update(0.0f);
        EXPECT_EQ(1, hero->Received(BrNames::MSG_FREE));
    }
}

// A grab meant for a hero who cannot be held now never tells him he is grabbed.
TEST_F(BrFratBoyFight, NoGrabWhileTheNoGrabTimeRuns)
{
    BrStateHero* hero = AddHero(NoxVector3D(0.0f, 0.0f, 0.0f), "Razad");
    FratBoy* fratBoy = AddFratBoy(NoxVector3D(-60.0f, 0.0f, 0.0f));
    fratBoy->GetNoGrabTimer()->Start();
    BrFakeWorld::EnterAI(fratBoy, new BrAIStateFratBoyGrab(fratBoy, hero));
    Read(hero);
    EXPECT_EQ(0, hero->Received(BrNames::MSG_GRABBED));
    EXPECT_TRUE(Asked<BrAIStateFratBoyDecide>(fratBoy));
}

TEST_F(BrFratBoyFight, APunchWithAWeaponWaitsATenth)
{
    BrStateHero* hero = AddHero();
    FratBoy* fratBoy = AddFratBoy(NoxVector3D(100.0f, 0.0f, 0.0f));
    fratBoy->SetWeaponID(999);
    BrFakeWorld::EnterAI(fratBoy, new BrAIStateFratboyHit(fratBoy, hero, 1.2f));
    auto* hit = BrFakeWorld::AIStateOf<BrAIStateFratboyHit>(fratBoy);
    ASSERT_NE(nullptr, hit);
    EXPECT_FLOAT_EQ(BrAIStateFratboyHit::ARMED_WAIT, hit->GetWaitTime());
}

// Left before his punch ends (a hit), the end of that punch's animation no longer sends him to think.
TEST_F(BrFratBoyFight, ALeftPunchForgetsItsEnd)
{
    BrStateHero* hero = AddHero();
    FratBoy* fratBoy = AddFratBoy(NoxVector3D(100.0f, 0.0f, 0.0f));
    BrFakeWorld::EnterAI(fratBoy, new BrAIStateFratboyHit(fratBoy, hero, 0.0f));
    static_cast<BrAIStateFratboyHit*>(fratBoy->GetAIStateMachine()->GetCurrentState())->EndWaitTime();
    world.Step(BrFakeWorld::FRAME60);
    ASSERT_NE(nullptr, BrFakeWorld::StateOf<BrCharacterStateHit1>(fratBoy));
    BrHoldingAIState::Hold(fratBoy);
    world.Step(BrFakeWorld::STEP, 10);
    EXPECT_NE(nullptr, BrFakeWorld::AIStateOf<BrHoldingAIState>(fratBoy));
    EXPECT_FALSE(Asked<BrAIStateFratBoyDecide>(fratBoy));
}

// The enemies that go to a held hero's help ask the world who holds one, many of them in each frame: within
// the frame it knows at once of a hold that begins or ends, answers the first holder in the world's order,
// and leaves out the one asking, those the question's test refuses and one taken out of the world.
TEST_F(BrFratBoyFight, WhoHoldsAHeroIsKnownAtOnceInTheWorldsOrder)
{
    BrStateHero* razad = AddHero(NoxVector3D(0.0f, 0.0f, 0.0f));
    BrStateHero* dozi = AddHero(NoxVector3D(300.0f, 0.0f, 0.0f), "Dozi");
    FratBoy* first = AddFratBoy(NoxVector3D(-60.0f, 0.0f, 0.0f));
    FratBoy* second = AddFratBoy(NoxVector3D(240.0f, 0.0f, 0.0f), "FratBoy2");
    FratBoy* asking = AddFratBoy(NoxVector3D(-400.0f, 0.0f, 0.0f), "FratBoy3");
    world.Step(BrFakeWorld::FRAME60);
    // The steps, in the world's order after everybody else, so that all run in one frame's update.
    std::vector<BrEnemy*> answers;
    auto step = [this](std::function<void()> act)
    {
        NoxGameAssetDesc desc;
        auto* hand = world.app.Create<FrameHand>(desc);
        hand->act = std::move(act);
        world.app.AddWorldChild(hand);
    };
    auto ask = [&answers, asking] { answers.push_back(BrEnemyRoster::FindHolder(asking)); };
    step(ask);
    step([&] { second->SetGrabbedPlayer(dozi); });
    step(ask);
    step([&] { first->SetGrabbedPlayer(razad); });
    step(ask);
    step([&] { answers.push_back(BrEnemyRoster::FindHolder(first)); });
    step(
        [&]
        {
            answers.push_back(BrEnemyRoster::FindHolder(
                asking, [](BrEnemy const* holder) { return holder->GetType() != NoxUnicode("FratBoy"); }));
        });
    step([&] { first->SetGrabbedPlayer(nullptr); });
    step(ask);
    step([&] { world.app.RemoveObject(second); });
    step(ask);
    world.Step(BrFakeWorld::FRAME60);
    std::vector<BrEnemy*> const expected = {nullptr, second, first, second, second, second, nullptr};
    EXPECT_EQ(answers, expected)
        << "nobody; a hold begun; the first of two in the world's order; not the one "
           "asking; not one the test refuses; a hold ended; one out of the world";
}

namespace
{
// The back approach's angle as a walk of every object of the world in child order finds it.
float ApproachAngleByWalking(BrWorld& world, BrEnemy const* fratBoy, BrPlayer const* hero)
{
    using AttackBack = BrAIStateFratBoyAttackBack;
    float angle = AttackBack::LONE_ANGLE;
    NoxVector3D const facing(hero->GetDirection().GetX() > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
    {
        auto* other = KindCast<BrFratBoy>(world.ObjectAt(i));
        if (other == nullptr || other == fratBoy || other->GetFrontTarget() != hero)
            continue;
        if (BrEnemyRoster::DistanceTo(other, hero) >= other->GetReach() - AttackBack::REACH_MARGIN)
            continue;
        float const cosine = -BrEnemyRoster::DirectionTo(other, hero).Dot(facing);
        float const off = std::acos(std::max(-1.0f, std::min(1.0f, cosine))) * 57.29577951f;
        if (angle <= off)
            angle = off + AttackBack::ANGLE_MARGIN;
    }
    return angle;
}
} // namespace

// The back approach reads the FratBoys near the hero from the world's lists by place, in child order: in a
// street of more FratBoys than the lists hand back whole, its angle is the one a walk of the whole world
// finds, as FratBoys join, leave, walk from far off into the hero's reach and out again, and the world orders
// its objects anew (the FratBoys in front bump the angle one after the other, so their order counts).
TEST_F(BrFratBoyFight, TheBackApproachFindsTheFratBoysInFrontAsAWalkOfTheWorldDoes)
{
    BrFakeWorld local{BrFakeWorld::Cast::Fighters};
    BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(0.0f, 0.0f, 0.0f), 1.0f);
    std::vector<BrFratBoy*> crowd;
    auto add = [&](NoxVector3D const& at, bool inFront)
    {
        auto* fratBoy =
            local.AddEnemy<BrFratBoy, BrFratBoyDesc>(crowd.size() % 2 == 0 ? "FratBoy" : "FratBoy2", at);
        BrHoldingAIState::Hold(fratBoy);
        if (inFront)
            fratBoy->SetAITarget(hero, true);
        crowd.push_back(fratBoy);
        return fratBoy;
    };
    // Far along the street on both sides, most facing the hero from afar.
    for (int i = 0; i < 70; ++i)
        add(NoxVector3D((i % 2 == 0 ? 1.0f : -1.0f) * (400.0f + 90.0f * static_cast<float>(i)), 0.0f, 0.0f),
            i % 3 != 0);
    // Within reach in front of him, each at his own angle off the hero's way.
    for (float degrees : {10.0f, 12.0f, 30.0f, 31.0f})
    {
        float const radians = degrees / 57.29577951f;
        add(NoxVector3D(100.0f * std::cos(radians), 100.0f * std::sin(radians), 0.0f), true);
    }
    add(NoxVector3D(90.0f, 20.0f, 0.0f), false); // near, facing nobody
    BrFratBoy* approaching = add(NoxVector3D(-1500.0f, 0.0f, 0.0f), false); // coming from afar
    BrWorld& world = local.app;
    auto expectTheWalksAngle = [&](char const* when)
    {
        SCOPED_TRACE(when);
        float const walked = ApproachAngleByWalking(world, approaching, hero);
        EXPECT_FLOAT_EQ(BrAIStateFratBoyAttackBack::ApproachAngle(approaching, hero), walked);
        return walked;
    };
    local.Step(1.0f / 60.0f);
    float const first = expectTheWalksAngle("as they stand");
    EXPECT_GT(first, 30.0f) << "the FratBoys in front count";

    // The world's objects in another order: the ones in front met the other way round.
    std::vector<NoxGameAsset*> order;
    for (unsigned int i = world.CountObjects(); i-- > 0;)
        order.push_back(world.ObjectAt(i));
    local.app.GetWorldRoot()->SetChildOrder(order);
    EXPECT_NE(expectTheWalksAngle("ordered the other way"), first) << "the order counts";
    local.Step(1.0f / 60.0f);
    expectTheWalksAngle("ordered the other way, a frame later");

    // Far ones walk into his reach a few frames apart; near ones walk off.
    for (int step = 0; step < 6; ++step)
    {
        BrFratBoy* far = crowd[static_cast<size_t>(step * 7)];
        float const radians = static_cast<float>(5 * step + 3) / 57.29577951f;
        far->SetPosition(NoxVector3D(110.0f * std::cos(radians), 110.0f * std::sin(radians), 0.0f));
        if (step % 2 == 0)
            crowd[static_cast<size_t>(70 + step / 2)]->SetPosition(NoxVector3D(2000.0f, 0.0f, 0.0f));
        local.Step(1.0f / 60.0f);
        expectTheWalksAngle("after some walked in and out of his reach");
    }

    // Some leave the world, one joins right in front of him.
    for (int i = 1; i < 40; i += 5)
        local.app.RemoveObject(crowd[static_cast<size_t>(i)]);
    add(NoxVector3D(95.0f, -10.0f, 0.0f), true);
    expectTheWalksAngle("some left, one joined");
    local.Step(1.0f / 60.0f);
    expectTheWalksAngle("some left, one joined, a frame later");
}
