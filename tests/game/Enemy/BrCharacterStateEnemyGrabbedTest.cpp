#include "BrEnemyTestSupport.h"

#include "BrCharacterStateEnemyGrabbed.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrGameConstants.h"
#include "BrCharacterStateInPain.h"
#include "BrNames.h"

#include <algorithm>
#include <cmath>

using namespace BrAITest;
using namespace BrEnemyTest;

namespace
{
class BrEnemyGrabbed : public ::testing::Test
{
protected:
    // An enemy grabbed by a hero standing at x; the grabbed state is current afterwards.
    Enemy* Grab(Hero* grabber, int hitPoints = 20, int toughness = 2)
    {
        Enemy* enemy = MakeEnemy(world, Zero, hitPoints, toughness);
        enemy->Update(0.0f);
        Deliver(world, grabber, enemy, BrNames::MSG_GRABBED, 0.0f);
        return enemy;
    }

    BrFakeWorld world;
};
} // namespace

// The held enemy is drawn to the grabber's side at the grab's pull, frame by frame (put there at once, he
// jumped up to 139 units in a frame), and held there as the grabber moves.
TEST_F(BrEnemyGrabbed, DrawnToTheGrabbersSideAtItsDistanceAtTheGrabsPace)
{
    struct Case
    {
        char const* hero;
        float grabberX;
        float facingX;
        float heldX; // after the grabber moved to x + 30, y 30
    };
    const Case cases[] = {
        {"Razad", 200.0f, 1.0f, 230.0f - 55.0f},
        {"Zerido", 200.0f, 1.0f, 230.0f - 70.0f},
        {"Dozi", -200.0f, -1.0f, -170.0f + 70.0f},
        {"Razad", 0.0f, -1.0f, 30.0f - 55.0f}, // level: faces left, held on the left
    };
    float const dt = 0.1f;
    float const pace = BrGameConstants::GRAB_PULL_SPEED * dt + 1e-3f;
    for (Case const& c : cases)
    {
        SCOPED_TRACE(std::string(c.hero) + " at " + std::to_string(c.grabberX));
        Hero* hero = MakeHero(world, c.hero, NoxVector3D(c.grabberX, 0.0f, 0.0f));
        Enemy* enemy = Grab(hero);
        ASSERT_TRUE(Is<BrCharacterStateEnemyGrabbed>(enemy->GetStateMachine()->GetCurrentState()));
        EXPECT_TRUE(Near(enemy->GetDirection(), NoxVector3D(c.facingX, 0.0f, 0.0f)));
        hero->SetPosition(NoxVector3D(c.grabberX + 30.0f, 30.0f, 0.0f));
        NoxVector3D const held(c.heldX, 30.0f, 0.0f);
        int frames = 0;
        for (; frames < 20 && !Near(enemy->GetPosition(), held); ++frames)
        {
            NoxVector3D const before = enemy->GetPosition();
            enemy->Update(dt);
            EXPECT_LE(BrCharacterStateHelpers::Distance(before, enemy->GetPosition()), pace) << frames;
        }
        EXPECT_TRUE(Near(enemy->GetPosition(), held));
        enemy->Update(dt);
        EXPECT_TRUE(Near(enemy->GetPosition(), held)) << "and held there";
    }
}

// One grabbed in his stride is drawn from where he stood: the step his own speed takes in the grab's first
// frame is not added to the draw (he moved up to 73 units in that frame, his step and the draw's together).
// The side he is held on is the one he stood on too: a stride that takes him past the grabber's x does not
// send him round to the grabber's other side. As the view scrolls, he keeps with his grabber, who keeps his
// place in it: the scroll does not carry him a step away from the grabber's side after the draw (72 units
// in the first frame, 34.5 back the next).
TEST_F(BrEnemyGrabbed, TheDrawStartsFromWhereHeStoodAtItsPace)
{
    struct Case
    {
        char const* what;
        NoxVector3D velocity;
        float grabberX; // Zerido's, who holds at 70 units
        float heldX;    // the place at the grabber's side he is drawn to, from 0
    };
    const Case cases[] = {
        {"walking at the grabber", NoxVector3D(300.0f, 0.0f, 0.0f), 200.0f, 130.0f},
        {"walking away", NoxVector3D(-300.0f, 0.0f, 0.0f), 200.0f, 130.0f},
        {"walking across", NoxVector3D(0.0f, 300.0f, 0.0f), 200.0f, 130.0f},
        {"striding past the grabber's x", NoxVector3D(300.0f, 0.0f, 0.0f), 3.0f, 3.0f - 70.0f},
    };
    for (Case const& c : cases)
        for (bool const scrolling : {false, true})
            for (float const dt : {0.1f, 1.0f / 60.0f})
            {
                SCOPED_TRACE(std::string(c.what) + (scrolling ? ", the view scrolling" : "") +
                             ", frames of " + std::to_string(dt));
                BrFakeWorld local;
                Hero* hero = MakeHero(local, "Zerido", NoxVector3D(c.grabberX, 0.0f, 0.0f));
                Enemy* enemy = MakeEnemy(local, Zero);
                enemy->SetIsScrolling(true);
                enemy->SetHScrollingSpeedCoef(1.0f);
                if (scrolling)
                    local.app.StartAutoScroll(345.0f, NoxVector3D(-1.0f, 0.0f, 0.0f));
                local.Step(0.0f); // the scroll in force
                enemy->Update(0.0f);
                Deliver(local, hero, enemy, BrNames::MSG_GRABBED, 0.0f);
                ASSERT_TRUE(Is<BrCharacterStateEnemyGrabbed>(enemy->GetStateMachine()->GetCurrentState()));
                enemy->SetVelocity(c.velocity);
                enemy->Update(dt);
                // From 0 towards his place at the grabber's side at the grab's pull, frame by frame.
                auto const drawn = [&c, dt](float frames)
                {
                    float const pulled =
                        std::min(std::fabs(c.heldX), BrGameConstants::GRAB_PULL_SPEED * dt * frames);
                    return NoxVector3D(c.heldX < 0.0f ? -pulled : pulled, 0.0f, 0.0f);
                };
                EXPECT_TRUE(Near(enemy->GetPosition(), drawn(1.0f)))
                    << "at " << enemy->GetPosition().GetX() << ", " << enemy->GetPosition().GetY();
                enemy->Update(dt);
                EXPECT_TRUE(Near(enemy->GetPosition(), drawn(2.0f))) << "and on at the pull, his stride gone";
            }
}

// The hero decides to grab from what he saw before the enemy's latest update; by the time "Grabbed" comes,
// a blow may have knocked the enemy down (in his flight, or the fall requested in that frame) or another
// hero may have taken him. Such a grab is refused: the enemy goes on as one who got no message (held, he
// dropped 60 units from his flight in a frame) and the hero is told he escaped, which ends his grab.
TEST_F(BrEnemyGrabbed, AGrabComingAfterHeWasKnockedDownOrTakenIsRefused)
{
    enum class Since
    {
        KnockedDownInFlight,  // the fall began at an earlier update: he is in the air
        KnockedDownThisFrame, // the fall is requested, to begin at his next update
        TakenByTheOtherHero,  // the other hero's grab came first, in the same messages
    };
    struct Case
    {
        char const* what;
        Since since;
    };
    const Case cases[] = {
        {"knocked down, in his flight", Since::KnockedDownInFlight},
        {"knocked down in this frame", Since::KnockedDownThisFrame},
        {"taken by the other hero first", Since::TakenByTheOtherHero},
    };
    float const dt = 0.1f;
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The same enemy twice, in worlds of their own: one gets the late "Grabbed", the other nothing.
        BrFakeWorld late;
        BrFakeWorld alone;
        Hero* zerido = MakeHero(late, "Zerido", NoxVector3D(60.0f, 0.0f, 0.0f));
        Hero* dozi = MakeHero(late, "Dozi", NoxVector3D(-60.0f, 0.0f, 0.0f));
        Enemy* enemy = MakeEnemy(late, Zero);
        Hero* doziAlone = MakeHero(alone, "Dozi", NoxVector3D(-60.0f, 0.0f, 0.0f));
        Enemy* twin = MakeEnemy(alone, Zero);
        for (Enemy* one : {enemy, twin})
        {
            one->Update(0.0f);
            if (c.since == Since::TakenByTheOtherHero)
                continue;
            one->GetStateMachine()->ChangeState(new BrCharacterStateFall(one, 4, false, false));
            if (c.since == Since::KnockedDownInFlight)
                one->Update(dt);
        }
        if (c.since == Since::KnockedDownInFlight)
        {
            ASSERT_GT(enemy->GetGroundOffset(), 0.0f) << "in the air when the grab comes";
        }
        if (c.since == Since::TakenByTheOtherHero)
        {
            late.app.GetMessageManager()->SendMessage(dozi, enemy, NoxUnicode(BrNames::MSG_GRABBED), nullptr,
                                                      0);
            alone.app.GetMessageManager()->SendMessage(doziAlone, twin, NoxUnicode(BrNames::MSG_GRABBED),
                                                       nullptr, 0);
        }
        late.app.GetMessageManager()->SendMessage(zerido, enemy, NoxUnicode(BrNames::MSG_GRABBED), nullptr,
                                                  0);
        for (int frame = 0; frame < 3; ++frame)
        {
            late.app.GetMessageManager()->Update(0.0f);
            alone.app.GetMessageManager()->Update(0.0f);
            enemy->Update(dt);
            twin->Update(dt);
            EXPECT_TRUE(Near(enemy->GetPosition(), twin->GetPosition()))
                << "frame " << frame << ": at " << enemy->GetPosition().GetX() << ", "
                << enemy->GetPosition().GetY() << " instead of " << twin->GetPosition().GetX() << ", "
                << twin->GetPosition().GetY();
            EXPECT_EQ(enemy->GetGroundOffset(), twin->GetGroundOffset()) << "frame " << frame;
        }
        EXPECT_EQ(c.since == Since::TakenByTheOtherHero ? static_cast<BrPlayer*>(dozi) : nullptr,
                  enemy->GetGrabber());
        DeliverTo(late, zerido);
        DeliverTo(late, dozi);
        EXPECT_EQ(1, zerido->Count(BrNames::MSG_ESCAPED));
        EXPECT_EQ(0, dozi->Count(BrNames::MSG_ESCAPED));
    }
}

TEST_F(BrEnemyGrabbed, ComboPunchesAndFinalBlow)
{
    struct Case
    {
        char const* name;
        std::vector<char const*> messages;
        int hitPoints;
        int power;
        int hitPointsAfter;
        int koNotices;
        bool falls;
    };
    const Case cases[] = {
        {"a punch not above the toughness takes nothing", {BrNames::MSG_GRAB_COMBO_HIT}, 20, 2, 20, 0, false},
        {"a punch leaving 1 hurts", {BrNames::MSG_GRAB_COMBO_HIT}, 4, 5, 1, 0, false},
        {"a punch to exactly 0 knocks out and falls", {BrNames::MSG_GRAB_COMBO_HIT}, 3, 5, 0, 1, true},
        {"the final blow knocks out without a state", {BrNames::MSG_GRAB_COMBO_FINISH}, 3, 5, 0, 1, false},
        {"punches then the final blow notify once",
         {BrNames::MSG_GRAB_COMBO_HIT, BrNames::MSG_GRAB_COMBO_HIT, BrNames::MSG_GRAB_COMBO_FINISH}, 6, 5, 0, 1, true},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        Hero* hero = MakeHero(world, "Zerido", NoxVector3D(100.0f, 0.0f, 0.0f), c.power);
        Enemy* enemy = Grab(hero, c.hitPoints);
        for (char const* message : c.messages)
        {
            world.app.GetMessageManager()->SendMessage(hero, enemy, NoxUnicode(message), nullptr, 0);
            world.app.GetMessageManager()->Update(0.0f);
            enemy->HandleFrameMessages();
        }
        enemy->GetStateMachine()->Update(0.0f);
        DeliverTo(world, hero);
        EXPECT_EQ(c.hitPointsAfter, enemy->GetCurrentHitPoints());
        EXPECT_EQ(c.koNotices, hero->Count(BrNames::MSG_KO));
        auto* now = enemy->GetStateMachine()->GetCurrentState();
        EXPECT_EQ(c.falls, Is<BrCharacterStateFall>(now));
        if (!c.falls)
        {
            EXPECT_TRUE(Is<BrCharacterStateEnemyGrabbed>(now));
        }
    }
}

// Any other attack frees the held enemy: the grabber, not the attacker, is told, and the class's damage
// rule still applies.
TEST_F(BrEnemyGrabbed, OtherAttacksTellTheGrabberItEscaped)
{
    Hero* zerido = MakeHero(world, "Zerido", NoxVector3D(100.0f, 0.0f, 0.0f));
    Hero* dozi = MakeHero(world, "Dozi", NoxVector3D(-100.0f, 0.0f, 0.0f));
    Enemy* enemy = Grab(zerido);
    Deliver(world, dozi, enemy, BrNames::MSG_HIT1, 0.0f);
    DeliverTo(world, zerido);
    DeliverTo(world, dozi);
    EXPECT_EQ(1, zerido->Count(BrNames::MSG_ESCAPED));
    EXPECT_EQ(0, dozi->Count(BrNames::MSG_ESCAPED));
    EXPECT_EQ(17, enemy->GetCurrentHitPoints());
    EXPECT_TRUE(Is<BrCharacterStateInPain>(enemy->GetStateMachine()->GetCurrentState()));

    // Messages that are no attack change nothing.
    Enemy* other = Grab(zerido);
    Deliver(world, dozi, other, BrNames::MSG_HIT_TASER, 0.0f);
    DeliverTo(world, zerido);
    EXPECT_EQ(1, zerido->Count(BrNames::MSG_ESCAPED));
    EXPECT_TRUE(Is<BrCharacterStateEnemyGrabbed>(other->GetStateMachine()->GetCurrentState()));
}

// The grab keeps the held one out of the scroll while it lasts; however it ends, he goes with the scroll
// again as he did before it (left out, he stayed behind as the street scrolled on).
TEST_F(BrEnemyGrabbed, EveryEndOfTheGrabGivesBackTheScrollHeHad)
{
    struct Case
    {
        char const* what;
        char const* message;
        bool fromGrabber;
        int hitPoints;
    };
    const Case cases[] = {
        {"let go", BrNames::MSG_FREE, true, 20},
        {"hit by the other hero", BrNames::MSG_HIT1, false, 20},
        {"knocked out by the grab's punch", BrNames::MSG_GRAB_COMBO_HIT, true, 3},
    };
    for (Case const& c : cases)
        for (bool const scrolling : {true, false})
        {
            SCOPED_TRACE(std::string(c.what) + (scrolling ? ", going with the scroll" : ", left out of it"));
            BrFakeWorld local;
            Hero* zerido = MakeHero(local, "Zerido", NoxVector3D(100.0f, 0.0f, 0.0f));
            Hero* dozi = MakeHero(local, "Dozi", NoxVector3D(-100.0f, 0.0f, 0.0f));
            Enemy* enemy = MakeEnemy(local, Zero, c.hitPoints, 2);
            enemy->SetIsScrolling(scrolling);
            enemy->Update(0.0f);
            Deliver(local, zerido, enemy, BrNames::MSG_GRABBED, 0.0f);
            ASSERT_TRUE(Is<BrCharacterStateEnemyGrabbed>(enemy->GetStateMachine()->GetCurrentState()));
            EXPECT_FALSE(enemy->GetIsScrolling()) << "held";
            Deliver(local, c.fromGrabber ? zerido : dozi, enemy, c.message);
            enemy->Update(0.1f);
            ASSERT_FALSE(Is<BrCharacterStateEnemyGrabbed>(enemy->GetStateMachine()->GetCurrentState()));
            EXPECT_EQ(scrolling, enemy->GetIsScrolling());
        }
}

TEST_F(BrEnemyGrabbed, AGrabberDeletedWhileHoldingLeavesTheEnemyWhereItIs)
{
    Hero* zerido = MakeHero(world, "Zerido", NoxVector3D(100.0f, 0.0f, 0.0f));
    Enemy* enemy = Grab(zerido);
    enemy->Update(0.1f);
    const NoxVector3D held = enemy->GetPosition();
    world.DeleteNow(zerido);
    EXPECT_EQ(nullptr, enemy->GetGrabber());
    enemy->Update(0.1f);
    Hero* dozi = MakeHero(world, "Dozi", Zero);
    Deliver(world, dozi, enemy, BrNames::MSG_HIT2, 0.0f);
    EXPECT_TRUE(Near(enemy->GetPosition(), held));
}
