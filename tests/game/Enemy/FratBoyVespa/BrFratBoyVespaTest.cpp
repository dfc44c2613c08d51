/*
 * Checks the scooter enemy from its first charge, through the hits that crash it, to the rider it
 * throws off and its own end. Hits and their answers travel as messages: a test sends a hit from a
 * hero to the scooter, looks at the scooter's hit points, state and sounds, then has the hero read
 * his messages and counts what he received. Objects pile up in the fixture's world as a test adds
 * them, so tests that go through a table either clear up after a row or, for the strikes, build a
 * world per row.
 */
#include "../../World/BrFakeWorld.h"
#include "../BrHoldingAIState.h"

#include "BrAIStateFratboyVespaAttack.h"
#include "BrAIStateFratboyVespaIdle.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateKO.h"
#include "BrCharacterStateVespaCrash.h"
#include "BrFratBoy.h"
#include "BrFratBoyVespa.h"
#include "BrFratBoyVespaDesc.h"
#include "BrFratBoyVespaNames.h"
#include "BrGameAssetDesc.h"
#include "BrNames.h"
#include "BrSteeringBehavoirCharge.h"
#include "BrWorldGrid.h"
#include "NoxSteeringBehaviorStop.h"

#include <gtest/gtest.h>

namespace
{
using Vespa = BrFakeEnemy<BrFratBoyVespa>;

// GoogleTest makes a new fixture, and with it a new world, for each test, but the rows of one test
// share it. Helpers that search the world therefore also find what earlier rows added.
class BrScooter : public ::testing::Test
{
protected:
    Vespa* AddVespa(NoxVector3D position = NoxVector3D(200.0f, 0.0f, 0.0f))
    {
        return world.AddEnemy<BrFratBoyVespa, BrFratBoyVespaDesc>(BrNames::FratBoyVespa::TYPE, position);
    }
    // The same power is set for every hit kind, so the damage in a test doesn't depend on which
    // hit message it sends.
    BrStateHero* AddHero(NoxVector3D position, int power = 12)
    {
        BrStateHero* hero = world.AddPlayer("Razad", position);
        for (int kind = 0; kind < HitCount; ++kind)
            hero->SetHitPower(static_cast<eBrHits>(kind), power);
        return hero;
    }
    // Both steps are needed, in this order: the manager hands over the waiting messages, then the
    // reader's update takes them in. Without it, a count of received messages could miss the
    // latest ones. The zero time step lets no game time pass.
    void Read(BrCharacter* reader)
    {
        world.app.GetMessageManager()->Update(0.0f);
        reader->Update(0.0f);
    }
    // Finds riders by their class among all objects of the world, so the count also shows whether
    // a second one was released.
    std::vector<BrFratBoy*> Riders() const
    {
        std::vector<BrFratBoy*> riders;
        for (unsigned int i = 0; i < world.app.CountObjects(); ++i)
            if (auto* rider = dynamic_cast<BrFratBoy*>(world.app.ObjectAt(i)))
                riders.push_back(rider);
        return riders;
    }

    BrFakeWorld world{BrFakeWorld::Cast::Fighters};
};
} // namespace

TEST_F(BrScooter, ChargesFirstTowardsTheFarSide)
{
    struct Case
    {
        float x;
        // Sign along X: a scooter at 250 goes left, one at -250 goes right. The row at 0 fixes the
        // tie, which goes right.
        float direction;
    } const cases[] = {{250.0f, -1.0f}, {0.0f, 1.0f}, {-250.0f, 1.0f}};
    for (Case const& c : cases)
    {
        Vespa* vespa = AddVespa(NoxVector3D(c.x, 0.0f, 0.0f));
        // Read before any world step, so the direction has to be set by the time the scooter is
        // made.
        EXPECT_EQ(c.direction, vespa->GetChargeBehavior()->GetChargeDirection().GetX()) << c.x;
        EXPECT_FALSE(vespa->GetCollisionBlock());
        EXPECT_FALSE(vespa->IsGrabbable());
    }
}

TEST_F(BrScooter, ExhaustPuffsGrowOverEachSecond)
{
    struct Case
    {
        float clock; // seconds, before a frame of 0
        bool shown[BrFratBoyVespa::SMOKE_PUFFS];
    } const cases[] = {
        {2.45f, {true, true, false, false}},
        {0.3f, {true, false, false, false}},
        {0.95f, {true, true, true, true}},
        {1.65f, {true, true, true, false}},
    };
    // One scooter serves all rows, so puffs must be hidden again as well as shown: from 2.45 to
    // 0.3 the second puff has to go.
    Vespa* vespa = AddVespa();
    for (Case const& c : cases)
    {
        // Only the part of the clock within the current second counts: 2.45 shows two puffs, as
        // 0.45 would, not the full four of a late second.
        vespa->SetExhaustClock(c.clock);
        vespa->Update(0.0f);
        for (unsigned int i = 0; i < BrFratBoyVespa::SMOKE_PUFFS; ++i)
        {
            EXPECT_EQ(c.shown[i], vespa->GetSmokePuff(i)->GetRender()) << c.clock << " puff " << i + 1;
        }
    }
}

// Only a jump hit, a special or a co-operative attack stops the scooter; a hit never heals it and its
// knock-out is scored once.
TEST_F(BrScooter, CrashingHits)
{
    enum class Before
    {
        Riding,
        Crashing,
        Invincible
    };
    // Damage is power less toughness, kept from going below zero: 12 - 1 = 11 takes 40 to 29,
    // while 3 against 8 leaves 40. Hit points stop at 0, so 10 less 11 gives 0 and one knock-out
    // notice.
    struct Case
    {
        char const* message;
        Before before;
        int power;
        int toughness;
        int hitPoints;
        int hitPointsAfter;
        bool crash; // a crash is asked for
        int koNotices;
    } const cases[] = {
        {BrNames::MSG_HIT_JUMP, Before::Riding, 12, 1, 40, 29, true, 0},
        {BrNames::MSG_HIT_JUMP, Before::Crashing, 12, 1, 40, 40, false, 0},
        {BrNames::MSG_HIT_SPECIAL_SOFT, Before::Crashing, 12, 1, 40, 29, true, 0},
        {BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD, Before::Invincible, 12, 1, 40, 40, false, 0},
        {BrNames::MSG_HIT_RAZAD_SPECIAL_HARD, Before::Invincible, 12, 1, 40, 29, true, 0},
        {BrNames::MSG_HIT_SPECIAL_COLLAB, Before::Riding, 12, 1, 10, 0, true, 1},
        {BrNames::MSG_HIT1, Before::Riding, 12, 1, 40, 40, false, 0},
        {BrNames::MSG_HIT_BACK, Before::Riding, 12, 1, 40, 40, false, 0},
        {"a toughness above the power does not heal", Before::Riding, 3, 8, 40, 40, true, 0},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.message);
        Vespa* vespa = AddVespa();
        BrHoldingAIState::Hold(vespa);
        vespa->SetCurrentHitPoints(c.hitPoints);
        vespa->SetCurrentToughness(c.toughness);
        if (c.before == Before::Crashing)
            world.Enter(vespa, new BrCharacterStateVespaCrash(vespa));
        if (c.before == Before::Invincible)
            vespa->SetInvincible(10.0f, false);
        BrStateHero* hero = AddHero(NoxVector3D(-200.0f, 0.0f, 0.0f), c.power);
        // The last row has a description in place of a message. As it doesn't begin with "Hit",
        // the soft special is sent instead, and the text still names the row in a failure.
        const std::string message =
            std::string(c.message).rfind("Hit", 0) == 0 ? c.message : BrNames::MSG_HIT_SPECIAL_SOFT;
        // Kept because a scooter may already be crashing before the hit. Only a different state
        // object afterwards counts as a new crash, so a jump hit that leaves the old crash running
        // gives false.
        auto* crashBefore = vespa->GetStateMachine()->GetCurrentState();
        // Drops sounds from the set-up, so the hit sound counted below comes from this hit.
        vespa->sounds.clear();
        world.Send(hero, vespa, message.c_str(), 0.0f);
        Read(hero);
        EXPECT_EQ(c.hitPointsAfter, vespa->GetCurrentHitPoints());
        auto* now = vespa->GetStateMachine()->GetCurrentState();
        EXPECT_EQ(c.crash, dynamic_cast<BrCharacterStateVespaCrash*>(now) != nullptr && now != crashBefore);
        EXPECT_EQ(c.crash ? 1 : 0, vespa->Played(BrNames::SND_HIT));
        EXPECT_EQ(c.koNotices, hero->Received(BrNames::MSG_KO));
        // The world outlives the row, so the used scooter is switched off and hidden before the
        // next one is added.
        vespa->SetEnabled(false, true);
        vespa->SetRender(false, true);
    }
}

TEST_F(BrScooter, AKnockOutIsScoredOnceWhateverFollows)
{
    Vespa* vespa = AddVespa();
    vespa->SetCurrentHitPoints(5);
    BrStateHero* hero = AddHero(NoxVector3D(-200.0f, 0.0f, 0.0f));
    // The hits go on after the hit points have run out, and some of these kinds can crash a
    // scooter that is already crashing, so each could score again.
    for (char const* message : {BrNames::MSG_HIT_JUMP, BrNames::MSG_HIT_SPECIAL_SOFT,
                                BrNames::MSG_HIT_RAZAD_SPECIAL_HARD, BrNames::MSG_HIT_SPECIAL_COLLAB})
        world.Send(hero, vespa, message, 0.0f);
    Read(hero);
    EXPECT_EQ(1, hero->Received(BrNames::MSG_KO));
}

// The crash brakes the scooter, throws the rider off once as a falling FratBoy with 5 hit points where the
// scooter was, and ends the scooter when it stands.
TEST_F(BrScooter, CrashReleasesOneRiderAndEndsTheScooter)
{
    Vespa* vespa = AddVespa(NoxVector3D(150.0f, -20.0f, 0.0f));
    // A scale other than 1, like the position away from the origin, shows that the rider takes
    // these from the scooter and not from defaults.
    vespa->SetScale(NoxVector3D(0.75f, 0.75f, 0.75f));
    vespa->SetVelocity(NoxVector3D(-300.0f, 0.0f, 0.0f));
    BrStateHero* hero = AddHero(NoxVector3D(-400.0f, 0.0f, 0.0f));
    world.Send(hero, vespa, BrNames::MSG_HIT_JUMP, 0.0f);
    // The crash state is already current once the hit has been sent, with no world step between.
    auto* crash = BrFakeWorld::StateOf<BrCharacterStateVespaCrash>(vespa);
    ASSERT_NE(nullptr, crash);
    EXPECT_FLOAT_EQ(BrCharacterStateVespaCrash::BRAKING, crash->GetStopBehavior()->GetStopDeceleration());
    EXPECT_EQ(1, vespa->Played(BrNames::FratBoyVespa::SND_EXPLOSION));
    EXPECT_EQ(1, static_cast<int>(std::count(vespa->stopped.begin(), vespa->stopped.end(),
                                             std::string(BrNames::FratBoyVespa::SND_ENGINE))));
    EXPECT_TRUE(vespa->GetTopCrash()->GetRender());
    EXPECT_TRUE(vespa->GetIsScriptPuppet());

    std::vector<BrFratBoy*> riders = Riders();
    ASSERT_EQ(1u, riders.size());
    BrFratBoy* rider = riders[0];
    EXPECT_EQ(NoxUnicode("FratBoy"), rider->GetType());
    EXPECT_EQ(BrCharacterStateVespaCrash::RIDER_HIT_POINTS, rider->GetCurrentHitPoints());
    EXPECT_FLOAT_EQ(150.0f, rider->GetPosition().GetX());
    EXPECT_FLOAT_EQ(0.75f, rider->GetScale().GetX());
    // The rider's fall is looked for only after a frame, while his place, scale and hit points are
    // right from his release.
    world.Step(BrFakeWorld::FRAME60);
    EXPECT_NE(nullptr, BrFakeWorld::StateOf<BrCharacterStateFall>(rider));

    // A special during the crash crashes it again, but there is no second rider.
    world.Send(hero, vespa, BrNames::MSG_HIT_SPECIAL_SOFT, 0.0f);
    EXPECT_EQ(1u, Riders().size());

    // Braked to a stand, the scooter is gone.
    const int frames = world.StepUntil(BrFakeWorld::FRAME60, 600, [&] { return !vespa->GetRender(); });
    EXPECT_GT(frames, 0);
    world.Step(BrFakeWorld::FRAME60);
    EXPECT_NE(nullptr, BrFakeWorld::StateOf<BrCharacterStateKO>(vespa));
    EXPECT_FALSE(vespa->GetExhaustOn());
}

TEST_F(BrScooter, ReleasedRiderTakesAnIdentifierNobodyHolds)
{
    Vespa* vespa = AddVespa();
    // An object registered by hand under the identifier the manager would give next.
    NoxGameAssetManager* manager = world.app.GetGameAssetManager();
    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    desc.m_ID = manager->GetLastID() + 1;
    auto* squatter = new BrGameAsset();
    squatter->Create(&desc);
    manager->AddGameAsset(squatter);
    BrStateHero* hero = AddHero(NoxVector3D(-400.0f, 0.0f, 0.0f));
    world.Send(hero, vespa, BrNames::MSG_HIT_JUMP, 0.0f);
    std::vector<BrFratBoy*> riders = Riders();
    ASSERT_EQ(1u, riders.size());
    EXPECT_NE(squatter->GetID(), riders[0]->GetID());
    // The lookup must lead back to the rider himself, which a shared identifier could prevent.
    EXPECT_EQ(riders[0], manager->GetGameAssetByID(riders[0]->GetID()));
}

// Whoever stays in the scooter's way is struck once a second, at any frame rate; at the edge of the range
// or off its depth line, not at all; the same in a street crowded with far-off objects, where the world
// lookup offers only the near ones.
TEST_F(BrScooter, ChargeStrikesOnceASecond)
{
    struct Case
    {
        char const* name;
        float dx;      // world units from the scooter
        float dy;      // depth offset
        float seconds; // in the way
        float step;    // frame length
        int strikes;
        int crowd = 0; // far-off objects, on both sides
    };
    const float range = 150.0f; // the fixture's first-hit range
    const Case cases[] = {
        {"one second at 60 frames", 60.0f, 0.0f, 0.99f, BrFakeWorld::FRAME60, 1},
        {"one second at 10 frames", 60.0f, 0.0f, 0.95f, BrFakeWorld::STEP, 1},
        {"two seconds and a bit", 60.0f, 0.0f, 2.05f, BrFakeWorld::FRAME60, 3},
        {"at the range", range, 0.0f, 0.5f, BrFakeWorld::FRAME60, 0},
        {"just inside the range", range - 1.0f, 0.0f, 0.5f, BrFakeWorld::FRAME60, 1},
        {"off the depth line", 10.0f, 40.0f, 0.5f, BrFakeWorld::FRAME60, 0},
        {"crowded, in front", range - 1.0f, 0.0f, 0.5f, BrFakeWorld::FRAME60, 1, 60},
        {"crowded, behind", 1.0f - range, 0.0f, 0.5f, BrFakeWorld::FRAME60, 1, 60},
        {"crowded, at the range", range, 0.0f, 0.5f, BrFakeWorld::FRAME60, 0, 60},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld local{BrFakeWorld::Cast::Fighters};
        auto* vespa = local.AddEnemy<BrFratBoyVespa, BrFratBoyVespaDesc>(BrNames::FratBoyVespa::TYPE,
                                                                         NoxVector3D(0.0f, 0.0f, 0.0f));
        BrFakeWorld::EnterAI(vespa, new BrAIStateFratboyVespaAttack(vespa));
        // Without its charge steering the scooter doesn't drive past the hero, so the time in the
        // way is the row's own.
        vespa->RemoveSteering(vespa->GetChargeBehavior()); // it stays where it is
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(c.dx, c.dy, 0.0f));
        // The blocks alternate sides, from 2000 to the right and 2300 to the left outwards, far
        // beyond the range of 150.
        for (int i = 0; i < c.crowd; ++i)
            local.AddBlock(NoxVector3D((i % 2 == 0 ? 1.0f : -1.0f) * (2000.0f + 300.0f * i), 0.0f, 0.0f),
                           40.0f, 20.0f);
        // A crowded row proves something about the lookup only if the world holds more objects
        // than this limit.
        ASSERT_TRUE(c.crowd == 0 || local.app.CountObjects() > BrWorldGrid::LINEAR_LIMIT);
        // Rounds to the nearest frame: 0.99 seconds at 60 frames a second is 59.4, so 59 frames,
        // just short of a second strike. 2.05 seconds gives 123 frames, with strikes at about 0, 1
        // and 2 seconds.
        const int frames = static_cast<int>(c.seconds / c.step + 0.5f);
        for (int i = 0; i < frames; ++i)
        {
            // Both are put back before each frame, so no movement from the last one changes the
            // offset under test. At the edge one unit decides: 149 is struck, 150 is not.
            vespa->SetPosition(NoxVector3D(0.0f, 0.0f, 0.0f));
            hero->SetPosition(NoxVector3D(c.dx, c.dy, 0.0f));
            local.Step(c.step);
        }
        // A strike from the last frame may still be waiting, so it is delivered and read before
        // the count.
        local.app.GetMessageManager()->Update(0.0f);
        hero->Update(0.0f);
        EXPECT_EQ(c.strikes, hero->Received(BrNames::FratBoyVespa::MSG_HIT));
    }
}
