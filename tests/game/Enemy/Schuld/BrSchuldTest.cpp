/*
 * Exercises the enemy Schuld in a fake world stepped frame by frame: his gun, burst, volley,
 * spray, reload, his run between way points, and his loading from and saving to a scene. A typical
 * test adds him with his AI off, adds a hero, and puts him either into a character state directly
 * or into an AI state that asks for character states in its turn. It then steps until a condition
 * holds and reads the hits the hero received, the sounds, the ammunition or the position. A change
 * asked for with ChangeState waits until the machine is next updated, so the new state is looked
 * for only after a step or an update. Tables whose rows step the world build a new world for each
 * row, so no hit count, ammunition or position carries over. Random choices come from one shared
 * generator, which a test seeds when it has to know the draw.
 */
#include "../../AI/BrAITestSupport.h"
#include "../../World/BrFakeWorld.h"

#include "BrAIStateIdle.h"
#include "BrAIStateSchuldAttack1.h"
#include "BrAIStateSchuldAttack2.h"
#include "BrAIStateSchuldRun.h"
#include "BrAIStateSchuldShoot.h"
#include "BrCharacterStateEnemyGrabbed.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateSchuldAttack1.h"
#include "BrCharacterStateSchuldAttack2.h"
#include "BrCharacterStateSchuldReload.h"
#include "BrCharacterStateSchuldShoot.h"
#include "BrEnemyRoster.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrSchuld.h"
#include "BrSchuldDesc.h"
#include "BrSchuldNames.h"
#include "BrSheperd.h"
#include "BrSheperdDesc.h"
#include "BrView.h"
#include "BrWayPoint.h"
#include "BrWayPointDesc.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxXMLElement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{
using Schuld = BrFakeEnemy<BrSchuld>;
// Two tests compare a frame length with this constant by exact equality to tell short frames from
// long ones, so their tables must use the constant itself and not a rounded number.
constexpr float TICK = 1.0f / 60.0f;

// Frames of 1/60 s until the character stands idle again; -1 after 10 s.
int UntilIdleIn(BrFakeWorld& world, BrCharacter* character)
{
    // Callers check the result with "greater than 0", so the -1 of a timeout fails them.
    return world.StepUntil(
        TICK, 600, [&] { return BrStateTestWorld::StateOf<BrCharacterStateIdle>(character) != nullptr; });
}

// A Schuld in a world of his own, his AI off and a hero far to his left (no flight, no spray), put in the
// attack the factory makes; the test drives the rest.
Schuld* StartSchuldAttack(BrFakeWorld& local, std::function<BrAIState*(BrSchuld*)> const& makeAttack,
                          BrAIState*& attack)
{
    // The hero comes in at -600, so the two stand 900 apart: well past the 400 within which he
    // flees and the 250 at which he starts the spray.
    Schuld* schuld = local.AddEnemy<BrSchuld, BrSchuldDesc>("Schuld", NoxVector3D(300.0f, -100.0f, 0.0f), 0);
    schuld->SetIsAIActive(false);
    local.Step(TICK);
    local.AddPlayer("Razad", NoxVector3D(-600.0f, -100.0f, 0.0f));
    local.Step(TICK);
    // Handed back to the caller as well, who compares it by address with the machine's current
    // state to see that this same object is still in charge.
    attack = makeAttack(schuld);
    schuld->GetAIStateMachine()->ChangeState(attack);
    // An update of zero seconds makes the waiting change take effect without letting any time
    // pass, so the attack's first shot is not yet due when the caller takes over.
    schuld->GetAIStateMachine()->Update(0.0f);
    return schuld;
}

// Fits attacks that are built from the Schuld alone. The spray also needs the point he runs to
// afterwards, so its table row uses a lambda instead.
template <typename Attack> BrAIState* MakeSchuldAttack(BrSchuld* schuld)
{
    return new Attack(schuld);
}

// A null state gives false, as a dynamic_cast of null is null, so the machine's current state can
// be passed in unchecked.
template <typename State> bool IsCharacterIn(NoxTState<NoxGameAsset>* state)
{
    return dynamic_cast<State*>(state) != nullptr;
}

// The test framework builds this fixture anew for each test, so the world starts empty each time.
// Several tests leave it untouched and build worlds of their own, one per table row.
class BrSchuldFight : public ::testing::Test
{
protected:
    // A Schuld whose AI stays idle, so the test alone drives his states.
    Schuld* AddSchuld(NoxVector3D position = NoxVector3D(0.0f, -100.0f, 0.0f), int aiMode = 1,
                      bool ai = false)
    {
        // The AI flag is set before the step, so a Schuld wanted without AI does not decide
        // anything in that first frame.
        Schuld* schuld = world.AddEnemy<BrSchuld, BrSchuldDesc>("Schuld", position, aiMode);
        schuld->SetIsAIActive(ai);
        world.Step(TICK);
        return schuld;
    }
    BrStateHero* AddHero(NoxVector3D position, int power = 12)
    {
        BrStateHero* hero = world.AddPlayer("Razad", position);
        // The same power goes to each kind of hit from 0 up to HitCount, so a test can send
        // whichever hit message it likes and the power is already set.
        for (int hit = 0; hit < HitCount; ++hit)
            hero->SetHitPower(static_cast<eBrHits>(hit), power);
        return hero;
    }
    // The point is returned so that a test can compare it by address with the target of a run, or
    // measure where he stops beside it.
    BrWayPoint* AddWayPoint(NoxVector3D position)
    {
        BrWayPointDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = position;
        auto* point = world.app.GetGameAssetManager()->CreateGameAsset<BrWayPoint, BrWayPointDesc>(&desc);
        world.app.AddWorldChild(point);
        return point;
    }
    BrFakeWorld world{BrFakeWorld::Cast::Bosses};
};
} // namespace

// The pattern follows his hit points alone: 0 from 51 up, 1 from 50 to 34, 2 from 33 down; the
// pairs 51/50 and 34/33 pin both edges. With 6 rounds he fires one more shot than the pattern's
// number. With 2 rounds left this changes: at 51 he fires both, at 50 only one, at 33 both. An
// empty gun gives 0 shots and leaves the pattern as it is.
TEST(BrSchuldGun, FireCountAndPatternByHealthAndAmmunition)
{
    BrFakeWorld world{BrFakeWorld::Cast::Bosses};
    BrSchuld* schuld = world.AddEnemy<BrSchuld, BrSchuldDesc>("Schuld", NoxVector3D(0.0f, -100.0f, 0.0f));
    // The table's hit points are chosen against a full 100; with another starting value its edges
    // would no longer mean a half and a third.
    ASSERT_EQ(schuld->GetInitialHitPoints(), 100);
    struct Case
    {
        int hitPoints;
        int ammo;
        int shots;
        int pattern;
    } const cases[] = {{51, 6, 1, 0}, {51, 2, 2, 0}, {51, 1, 1, 0}, {50, 6, 2, 1},
                       {50, 2, 1, 1}, {34, 3, 2, 1}, {33, 6, 3, 2}, {33, 2, 2, 2},
                       {0, 6, 3, 2},  {51, 0, 0, 0}, {50, 0, 0, 1}, {33, 0, 0, 2}};
    for (Case const& c : cases)
    {
        // Both values are set anew for each row, so the rows do not depend on their order. The
        // world is not stepped here, so the row with 0 hit points only tests the arithmetic and
        // not his death.
        schuld->SetCurrentHitPoints(c.hitPoints);
        schuld->SetAmmo(c.ammo);
        EXPECT_EQ(schuld->ComputeFireCount(), c.shots) << c.hitPoints << " hp, " << c.ammo << " shots";
        EXPECT_EQ(schuld->GetAttackPattern(), c.pattern) << c.hitPoints << " hp";
    }
}

TEST(BrSchuldGun, DefinedBeforeCreateAndFullAfter)
{
    // Made by the constructor alone, without a description or a world, so both getters can only
    // read what construction itself has set.
    BrSchuld unmade;
    EXPECT_EQ(unmade.GetAmmo(), BrSchuld::FULL_AMMO);
    EXPECT_EQ(unmade.GetHitCount(), 0);
    BrFakeWorld world{BrFakeWorld::Cast::Bosses};
    BrSchuld* schuld = world.AddEnemy<BrSchuld, BrSchuldDesc>("Schuld", NoxVector3D(0.0f, -100.0f, 0.0f));
    EXPECT_EQ(schuld->GetAmmo(), BrSchuld::FULL_AMMO);
    EXPECT_FALSE(schuld->IsGrabbable());
    EXPECT_EQ(schuld->GetMaxAIMode(), BrSchuld::MAX_AI_MODE);
}

// Four hits leave him open; the fifth starts the spell and puts the count back to 0, so the next
// spell again takes five counted hits.
TEST_F(BrSchuldFight, EveryFifthCountedHitGivesASpellOfInvincibility)
{
    Schuld* schuld = AddSchuld();
    BrStateHero* hero = AddHero(NoxVector3D(100.0f, -100.0f, 0.0f), 3);
    for (int i = 0; i < 4; ++i)
        world.Send(hero, schuld, BrNames::MSG_HIT3);
    EXPECT_FALSE(schuld->GetInvincible());
    world.Send(hero, schuld, BrNames::MSG_HIT3);
    // The tolerance is far smaller than a frame of 1/60 s, so the spell must still have its full
    // length here.
    EXPECT_NEAR(schuld->GetInvincibleTime(), BrSchuld::HIT_SPELL_INVINCIBILITY, 1e-4f);
    EXPECT_EQ(schuld->GetHitCount(), 0);
    const int hitPoints = schuld->GetCurrentHitPoints();
    // During the spell this hit neither costs hit points nor counts towards the next spell.
    world.Send(hero, schuld, BrNames::MSG_HIT2);
    EXPECT_EQ(schuld->GetCurrentHitPoints(), hitPoints);
    EXPECT_EQ(schuld->GetHitCount(), 0);
    // This kind of hit goes through the spell: it takes a hit point and counts as the first of the
    // next five. The hero's power of 3 costs just one hit point.
    world.Send(hero, schuld, BrNames::MSG_HIT4);
    EXPECT_EQ(schuld->GetCurrentHitPoints(), hitPoints - 1);
    EXPECT_EQ(schuld->GetHitCount(), 1);
    // The spell wears off by itself.
    world.Step(0.1f, 51);
    // 51 frames of 0.1 s make 5.1 s, by which time the spell must be over.
    EXPECT_FALSE(schuld->GetInvincible());
}

TEST_F(BrSchuldFight, MessagesHeIgnores)
{
    Schuld* schuld = AddSchuld();
    BrStateHero* hero = AddHero(NoxVector3D(100.0f, -100.0f, 0.0f));
    // He is put in pain first, so that a message which moved him to another state would show up,
    // and not only one which hurt him.
    world.Enter(schuld, new BrCharacterStateInPain(schuld, 4));
    world.Send(hero, schuld, BrNames::MSG_HIT_SPECIAL_SOFT);
    world.Send(hero, schuld, BrNames::MSG_HIT_OBSTACLE_FALL);
    world.Send(hero, schuld, BrNames::MSG_HIT_RIOT_CHARGE);
    world.Send(hero, schuld, BrNames::MSG_GRAB_COMBO_FINISH);
    EXPECT_EQ(schuld->GetCurrentHitPoints(), 100);
    EXPECT_EQ(schuld->GetHitCount(), 0);
    EXPECT_NE(world.StateOf<BrCharacterStateInPain>(schuld), nullptr);
    // A hit from anything but a hero does nothing.
    BrCharacter* other = world.AddCharacter("Razad", NoxVector3D(50.0f, -100.0f, 0.0f));
    // The power is set so that the lack of damage comes from who sent the hit and not from a blow
    // without strength.
    other->SetHitPower(Hit2, 12);
    world.app.GetMessageManager()->SendMessage(other, schuld, NoxUnicode(BrNames::MSG_HIT2), nullptr, 0);
    world.Step(TICK);
    EXPECT_EQ(schuld->GetCurrentHitPoints(), 100);
}

// The number of hits and of shot sounds must equal the shots asked for, with short frames and with
// frames of 0.1 s that can pass over whole pictures of the animation. A burst of 0 shots must
// still come to an end and return him to idle, without a sound.
TEST_F(BrSchuldFight, ABurstFiresOncePerCycleAtItsSecondFrame)
{
    struct Case
    {
        int shots;
        float dt;
        int hits;
    } const cases[] = {{3, TICK, 3}, {1, TICK, 1}, {0, TICK, 0}, {3, 0.1f, 3}, {0, 0.1f, 0}};
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        BrSchuld* schuld = local.AddEnemy<BrSchuld, BrSchuldDesc>("Schuld", NoxVector3D(0.0f, -100.0f, 0.0f));
        schuld->SetIsAIActive(false);
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(300.0f, -100.0f, 0.0f));
        local.Step(TICK);
        local.Enter(schuld, new BrCharacterStateSchuldShoot(schuld, c.shots), c.dt);
        bool lowered = false;
        // The limit of 600 frames is 10 s at 1/60 s and 60 s at 0.1 s. If it runs out, the check
        // for the idle state below fails, so a burst that never ends does not hang the test.
        for (int i = 0; i < 600 && local.StateOf<BrCharacterStateIdle>(schuld) == nullptr; ++i)
        {
            // Looked at before the step and remembered, because by the time he is idle this
            // animation has been replaced.
            lowered = lowered || BrStateTestWorld::Animation(schuld) == BrNames::Schuld::ANIM_SHOOT_END;
            local.Step(c.dt);
        }
        // Asked only of the short frames: at 0.1 s the lowering of the gun may begin and end
        // between two looks.
        EXPECT_TRUE(lowered || c.dt != TICK) << c.shots;
        EXPECT_NE(local.StateOf<BrCharacterStateIdle>(schuld), nullptr) << c.shots << " at " << c.dt;
        EXPECT_EQ(hero->Received(BrNames::MSG_HIT1), c.hits) << c.shots << " at " << c.dt;
        // The cast down is valid because AddEnemy builds the fake enemy class around BrSchuld,
        // which is what records the sounds played.
        EXPECT_EQ(static_cast<BrFakeEnemy<BrSchuld>*>(schuld)->Played(BrNames::Schuld::SOUND_SHOOT), c.hits);
    }
}

// Range is inclusive, and a hero behind him is hit too. A prop covers the hero only if it stands
// between the two and strictly less than 300 from the hero: with the hero at 400, a prop at 101 is
// 299 away and stops the shot, while one at 100 is 300 away and does not. A prop past the hero,
// only 50 from him, gives no cover.
TEST_F(BrSchuldFight, AShotReachesHeroesInRangeUnlessAPropCoversThem)
{
    struct Case
    {
        char const* name;
        float heroX;
        float propX; // 0: no prop
        int hits;
    } const cases[] = {
        {"exactly at the range", BrFakeWorld::SHOT_RANGE, 0.0f, 1},
        {"10 beyond the range", BrFakeWorld::SHOT_RANGE + 10.0f, 0.0f, 0},
        {"behind him", -200.0f, 0.0f, 1},
        {"a prop between, 299 from the hero", 400.0f, 101.0f, 0},
        {"a prop between, 300 from the hero", 400.0f, 100.0f, 1},
        {"a prop beyond the hero", 400.0f, 450.0f, 1},
    };
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        BrSchuld* schuld = local.AddEnemy<BrSchuld, BrSchuldDesc>("Schuld", NoxVector3D(0.0f, -100.0f, 0.0f));
        schuld->SetIsAIActive(false);
        // Schuld stands at x = 0 on the same line, so the hero's x is also the distance between
        // them.
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(c.heroX, -100.0f, 0.0f));
        // 0 stands for "no prop", so a row cannot place a prop at x = 0.
        if (c.propX != 0.0f)
            // Deep enough to overlap the hero's ground polygon in depth.
            local.AddBlock<BrObstacle>(NoxVector3D(c.propX, -100.0f, 0.0f), 20.0f, 400.0f);
        local.Step(TICK);
        local.Enter(schuld, new BrCharacterStateSchuldShoot(schuld, 1));
        // 30 frames are half a second, enough for the single shot to go off and for the hero to
        // handle the hit.
        local.Step(TICK, 30);
        EXPECT_EQ(hero->Received(BrNames::MSG_HIT1), c.hits) << c.name;
    }
}

// He faces the middle of the view, not the hero: right from -200, left from 200, and right when
// exactly on the middle. Hits depend on depth and distance and not on facing, so the hero behind
// him still takes both shots. A depth gap of 10 is hit and one of 40 is not; 510 to the side is
// too far.
TEST_F(BrSchuldFight, AVolleyTurnsToTheMiddleAndHitsOnlyNearHisDepth)
{
    struct Case
    {
        float schuldX;
        float heroDepthGap; // between the ground polygons
        float heroDistanceX;
        int hits;
        bool facesRight;
    } const cases[] = {{-200.0f, 10.0f, 100.0f, 2, true},
                       {-200.0f, 40.0f, 100.0f, 0, true},
                       {200.0f, 0.0f, -100.0f, 2, false},
                       {200.0f, 0.0f, 100.0f, 2, false}, // behind him
                       {0.0f, 0.0f, 510.0f, 0, true}};
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        BrSchuld* schuld =
            local.AddEnemy<BrSchuld, BrSchuldDesc>("Schuld", NoxVector3D(c.schuldX, -100.0f, 0.0f));
        schuld->SetIsAIActive(false);
        // The polygons are 20 deep: a gap of g puts the hero's line 20 + g away.
        const float line = c.heroDepthGap > 0.0f ? 20.0f + c.heroDepthGap : 0.0f;
        // With a gap of 10 the hero stands at y = -100 + 30 = -70, with a gap of 40 at y = -40. A
        // gap of 0 does not mean polygons that just touch: it leaves the hero on Schuld's own
        // line.
        BrStateHero* hero =
            local.AddPlayer("Razad", NoxVector3D(c.schuldX + c.heroDistanceX, -100.0f + line, 0.0f));
        local.Step(TICK);
        local.Enter(schuld, new BrCharacterStateSchuldAttack1(schuld, 2));
        EXPECT_EQ(schuld->GetDirection().GetX() > 0.0f, c.facesRight) << c.schuldX;
        // The mirrored picture belongs to facing right, so the direction and the mirror flag must
        // change together.
        EXPECT_EQ(schuld->GetSpriteAnimationPlayer()->GetMirrorX(), c.facesRight) << c.schuldX;
        EXPECT_GT(UntilIdleIn(local, schuld), 0);
        EXPECT_EQ(hero->Received(BrNames::MSG_HIT1), c.hits) << c.schuldX << " " << c.heroDepthGap;
    }
}

// The hits depend on the hero's direction from him and not on the distance: 200 and 3000 up and to
// the right give the same frames. The two frames of a window add up to 23 (2 and 21, 6 and 17, 10
// and 13), as the spray sweeps across and comes back. A hero on his very spot counts as straight
// below, and one straight to the right is in no window.
TEST_F(BrSchuldFight, TheSprayFiresIntoFixedWindowsAtAnyDistance)
{
    struct Case
    {
        char const* name;
        NoxVector3D offset; // from the Schuld
        std::vector<unsigned int> frames;
    } const cases[] = {
        {"up and to the right", NoxVector3D(200.0f, 200.0f, 0.0f), {2, 21}},
        {"far up and to the right", NoxVector3D(3000.0f, 3000.0f, 0.0f), {2, 21}},
        {"straight below", NoxVector3D(0.0f, -200.0f, 0.0f), {6, 17}},
        {"on his spot", NoxVector3D(0.0f, 0.0f, 0.0f), {6, 17}},
        {"down and to the left", NoxVector3D(-200.0f, -150.0f, 0.0f), {10, 13}},
        {"straight to the right", NoxVector3D(300.0f, 0.0f, 0.0f), {}},
    };
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        BrSchuld* schuld = local.AddEnemy<BrSchuld, BrSchuldDesc>("Schuld", NoxVector3D(0.0f, -100.0f, 0.0f));
        schuld->SetIsAIActive(false);
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(0.0f, -100.0f, 0.0f) + c.offset);
        // Facing right would mirror the picture in the volley or the reload. The spray must leave
        // it unmirrored, or its fixed windows would no longer agree with what is drawn.
        schuld->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
        local.Step(TICK);
        local.Enter(schuld, new BrCharacterStateSchuldAttack2(schuld));
        EXPECT_FALSE(schuld->GetSpriteAnimationPlayer()->GetMirrorX()) << "whatever way he faces";
        std::vector<unsigned int> frames;
        for (int i = 0; i < 600 && local.StateOf<BrCharacterStateIdle>(schuld) == nullptr; ++i)
        {
            const int before = hero->Received(BrNames::MSG_HIT1);
            // Read before the step: the hero counts a hit one frame after it was sent, so the
            // picture shown now is the one the shot belongs to, and after the step it may already
            // have moved on.
            const unsigned int frame = schuld->GetSpriteAnimationPlayer()->GetCurrentFrameIndex();
            local.Step(TICK);
            // The hit sent in one frame is handled by the hero in the next.
            if (hero->Received(BrNames::MSG_HIT1) > before)
                frames.push_back(frame);
        }
        // Comparing the whole list checks the order of the hits and that no other frame hits.
        EXPECT_EQ(frames, c.frames) << c.name;
        // The six shots sound whether or not they hit anyone, one for each frame of the three
        // windows.
        EXPECT_EQ(static_cast<Schuld*>(schuld)->Played(BrNames::Schuld::SOUND_SPRAY), 6) << c.name;
    }
}

// The same rule as for the volley: exactly on the middle he turns right, and half a unit to its
// right he already turns left.
TEST_F(BrSchuldFight, AReloadTurnsHimToTheMiddle)
{
    for (float x : {0.0f, 0.5f})
    {
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        BrSchuld* schuld = local.AddEnemy<BrSchuld, BrSchuldDesc>("Schuld", NoxVector3D(x, -100.0f, 0.0f));
        schuld->SetIsAIActive(false);
        local.Step(TICK);
        local.Enter(schuld, new BrCharacterStateSchuldReload(schuld));
        EXPECT_EQ(schuld->GetDirection().GetX() > 0.0f, x == 0.0f) << x;
        EXPECT_EQ(schuld->GetSpriteAnimationPlayer()->GetMirrorX(), x == 0.0f) << x;
        EXPECT_GT(UntilIdleIn(local, schuld), 0);
    }
}

TEST_F(BrSchuldFight, ShootingFromAWayPointBurstsByTheDrawAndReloadsWhenEmpty)
{
    Schuld* schuld = AddSchuld(NoxVector3D(300.0f, -100.0f, 0.0f), 0, false);
    AddHero(NoxVector3D(-300.0f, -100.0f, 0.0f)); // 600 away: no flight
    // Seeding, drawing once and seeding again with the same number tells the test which burst
    // length the state will draw, from 1 to MAX_BURST. This holds only while that length is the
    // first draw taken after the second seeding; another draw put before it would break the test.
    NoxRandom::Seed(5);
    const int drawn = NoxRandom::Next() % BrAIStateSchuldShoot::MAX_BURST + 1;
    NoxRandom::Seed(5);
    schuld->GetAIStateMachine()->ChangeState(new BrAIStateSchuldShoot(schuld));
    world.Step(TICK);
    ASSERT_NE(world.AIStateOf<BrAIStateSchuldShoot>(schuld), nullptr);
    // He turns towards the hero, who stands to his left.
    EXPECT_EQ(schuld->GetDirection().GetX(), -1.0f);
    ASSERT_GT(world.StepUntil(TICK, 30,
                              [&] { return world.StateOf<BrCharacterStateSchuldShoot>(schuld) != nullptr; }),
              0);
    EXPECT_EQ(world.StateOf<BrCharacterStateSchuldShoot>(schuld)->GetShotCount(), drawn);
    // The rounds of the whole burst are gone as soon as the burst state is first seen; they are
    // not taken shot by shot.
    EXPECT_EQ(schuld->GetAmmo(), BrSchuld::FULL_AMMO - drawn);
    // Emptied meanwhile: the end of the burst reloads at once, briefly invincible.
    schuld->SetAmmo(0);
    ASSERT_GT(world.StepUntil(TICK, 120,
                              [&] { return world.StateOf<BrCharacterStateSchuldReload>(schuld) != nullptr; }),
              0);
    // The gun is full when the reload begins, not when its animation ends.
    EXPECT_EQ(schuld->GetAmmo(), BrSchuld::FULL_AMMO);
    EXPECT_TRUE(schuld->GetInvincible());
    // An upper bound and not an equality, as some of the time may already have run off by the
    // frame in which the reload is seen.
    EXPECT_LE(schuld->GetInvincibleTime(), BrSchuld::RELOAD_INVINCIBILITY);
    // The next burst comes 1 to 2 s after the reload.
    ASSERT_GT(UntilIdleIn(world, schuld), 0);
    // Counted from the frame in which he is idle again. 1 to 2 s are 60 to 120 frames, and the
    // bounds of 59 and 121 allow one frame either way for rounding.
    const int wait = world.StepUntil(
        TICK, 200, [&] { return world.StateOf<BrCharacterStateSchuldShoot>(schuld) != nullptr; });
    EXPECT_GE(wait, 59);
    EXPECT_LE(wait, 121);
}

TEST_F(BrSchuldFight, RunsToTheWayPointOnHisRightAndShootsBesideIt)
{
    Schuld* schuld = AddSchuld(NoxVector3D(0.0f, -100.0f, 0.0f), 0, false);
    AddHero(NoxVector3D(-600.0f, -100.0f, 0.0f));
    AddWayPoint(NoxVector3D(-100.0f, -100.0f, 0.0f)); // on his left: never a candidate
    // Of the two points on his right this is the nearer, 200 away against 500. The one at -100 is
    // nearer still, so distance alone would have picked the wrong one.
    BrWayPoint* near = AddWayPoint(NoxVector3D(200.0f, -100.0f, 0.0f));
    AddWayPoint(NoxVector3D(500.0f, -100.0f, 0.0f));
    schuld->SetIsAIActive(true);
    world.Step(TICK, 2);
    auto* run = world.AIStateOf<BrAIStateSchuldRun>(schuld);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetTarget(), near);
    ASSERT_GT(
        world.StepUntil(0.1f, 100, [&] { return world.AIStateOf<BrAIStateSchuldShoot>(schuld) != nullptr; }),
        0);
    // He stops 50 to the right of the point and not on it.
    EXPECT_TRUE(
        BrAITest::Near(schuld->GetPosition(), near->GetPosition() + NoxVector3D(50.0f, 0.0f, 0.0f), 1.0f));
}

// He comes into the view and leaves it on foot: whatever the frame, a move that ends or begins with his
// picture partly within the view is no longer than his run goes in it. Only between two places wholly past
// the view's edges (a way point far down the street) is he put at once, and he still stops beside his way
// point.
TEST(BrSchuldRunsInAndOutOfView, NoMoveWithinTheViewIsLongerThanHisRun)
{
    // Positions are measured from the view's middle at x = 0. The rows cover leaving the view,
    // entering it, staying in it and running wholly outside it.
    struct Case
    {
        char const* name;
        float schuldX;   // where he starts running, off the view's middle by this much
        float wayPointX; // the way point he runs to
    } const cases[] = {
        {"out over the right edge to a way point far beyond it", 500.0f, 2000.0f},
        {"in over the left edge to a way point in the view", -900.0f, 100.0f},
        {"within the view", -200.0f, 300.0f},
        {"past the right edge to a way point beyond it", 900.0f, 2500.0f},
    };
    // The game's frames and the play tests' long ones.
    for (float const step : {TICK, 0.1f})
        for (Case const& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (step == TICK ? ", frames of 1/60 s" : ", frames of 0.1 s"));
            BrFakeWorld local{BrFakeWorld::Cast::Bosses};
            Schuld* schuld =
                local.AddEnemy<BrSchuld, BrSchuldDesc>("Schuld", NoxVector3D(c.schuldX, -100.0f, 0.0f), 0);
            schuld->SetIsAIActive(false);
            local.Step(TICK);
            // Far behind him: he is not pressed on, nor does he flee.
            local.AddPlayer("Razad", NoxVector3D(c.schuldX - 1000.0f, -100.0f, 0.0f));
            BrWayPointDesc desc;
            desc.m_Mouse = false;
            desc.m_Position = NoxVector3D(c.wayPointX, -100.0f, 0.0f);
            auto* point = local.app.GetGameAssetManager()->CreateGameAsset<BrWayPoint, BrWayPointDesc>(&desc);
            local.app.AddWorldChild(point);
            schuld->GetAIStateMachine()->ChangeState(new BrAIStateSchuldRun(schuld));
            // Half his width is added because his position is his middle: nearer to 0 than this,
            // some part of his picture is still in the view.
            float const seenWithin = BrGameConstants::VIEW_HALF_WIDTH + schuld->GetWidth() * 0.5f;
            // The farthest he can run in one frame, plus 1 for rounding. With a top speed of 300
            // that is 6 for a frame of 1/60 s and 31 for one of 0.1 s.
            float const longestStep = schuld->GetMaxSpeed() * step + 1.0f;
            float was = schuld->GetPosition().GetX();
            // The limit is about 20 s of game time at either frame length: some 1200 short frames
            // or 200 long ones.
            int const frames =
                local.StepUntil(step, static_cast<int>(20.0f / step),
                                [&]
                                {
                                    // This condition also does the checking: on each call it
                                    // compares his position with the one from the call before, and
                                    // only then says whether the run is over.
                                    float const now = schuld->GetPosition().GetX();
                                    // One end of the move in the view is enough for the limit to
                                    // apply. Only a move with both ends outside may be longer,
                                    // which is where he can be put at his place at once.
                                    if (std::fabs(was) < seenWithin || std::fabs(now) < seenWithin)
                                    {
                                        EXPECT_LE(std::fabs(now - was), longestStep)
                                            << "from " << was << " to " << now;
                                    }
                                    // Must come after the comparison, or each move would be
                                    // measured as 0 and the check could not fail.
                                    was = now;
                                    return local.AIStateOf<BrAIStateSchuldShoot>(schuld) != nullptr;
                                });
            // A timeout gives -1, so a run that never ends fails here before his place is
            // compared.
            ASSERT_GT(frames, 0) << "he stops at his way point";
            EXPECT_TRUE(BrAITest::Near(schuld->GetPosition(),
                                       point->GetPosition() + NoxVector3D(50.0f, 0.0f, 0.0f), 1.0f));
        }
}

TEST_F(BrSchuldFight, WithoutAWayPointToHisRightHeStillFights)
{
    Schuld* schuld = AddSchuld(NoxVector3D(0.0f, -100.0f, 0.0f), 0, false);
    BrStateHero* hero = AddHero(NoxVector3D(-300.0f, -100.0f, 0.0f)); // near: he would flee if he could
    // The only way point is on his left, so there is nowhere to flee to although the hero, 300
    // away, is within the 400 that would make him run.
    AddWayPoint(NoxVector3D(-200.0f, -100.0f, 0.0f));
    schuld->SetIsAIActive(true);
    // He must settle in the shooting state and not go back and forth between shooting and a run
    // without a target.
    world.Step(TICK, 3);
    EXPECT_NE(world.AIStateOf<BrAIStateSchuldShoot>(schuld), nullptr);
    world.Step(0.1f, 30); // long frames do not swallow the shots
    EXPECT_NE(world.AIStateOf<BrAIStateSchuldShoot>(schuld), nullptr);
    EXPECT_GT(hero->Received(BrNames::MSG_HIT1), 0);
}

TEST_F(BrSchuldFight, AnEmptyGunInTheVolleyLoopReloadsWithoutAFreeShot)
{
    Schuld* schuld = AddSchuld(NoxVector3D(0.0f, -100.0f, 0.0f), 1, false);
    BrStateHero* hero = AddHero(NoxVector3D(300.0f, -100.0f, 0.0f)); // in range, beyond the spray's trigger
    // Emptied before the AI is switched on, so the volley loop meets an empty gun in its very
    // first decision.
    schuld->SetAmmo(0);
    schuld->SetIsAIActive(true);
    ASSERT_GT(world.StepUntil(TICK, 120,
                              [&] { return world.StateOf<BrCharacterStateSchuldReload>(schuld) != nullptr; }),
              0);
    EXPECT_EQ(schuld->GetAmmo(), BrSchuld::FULL_AMMO);
    // A hit is handled a frame after it is sent, so a few more frames are needed before a count of
    // 0 proves that no shot left the gun.
    world.Step(TICK, 3);
    EXPECT_EQ(hero->Received(BrNames::MSG_HIT1), 0);
}

// The trigger distance is inclusive: at exactly 250 he breaks off the volley for the spray.
TEST_F(BrSchuldFight, AHeroComingCloseSetsOffTheSprayToASideDrawnAtRandom)
{
    Schuld* schuld = AddSchuld(NoxVector3D(0.0f, -100.0f, 0.0f), 1, false);
    AddHero(NoxVector3D(250.0f, -100.0f, 0.0f)); // exactly at the trigger distance
    NoxRandom::Seed(3);
    // An even draw sends him to the left side point afterwards, an odd one to the right. The
    // generator is seeded again below so that the state draws the same number.
    const float side = NoxRandom::Next() % 2 == 0 ? -600.0f : 600.0f;
    NoxRandom::Seed(3);
    schuld->GetAIStateMachine()->ChangeState(new BrAIStateSchuldAttack1(schuld));
    // The first step makes the volley state current; the second lets it notice the hero and hand
    // over to the spray.
    world.Step(TICK);
    ASSERT_NE(world.AIStateOf<BrAIStateSchuldAttack1>(schuld), nullptr);
    world.Step(TICK);
    auto* spray = world.AIStateOf<BrAIStateSchuldAttack2>(schuld);
    ASSERT_NE(spray, nullptr);
    EXPECT_EQ(spray->GetAfterTarget().GetX(), side);
    EXPECT_TRUE(schuld->GetInvincible());
}

// The invincibility of the dash belongs to the spray state, so leaving that state must end it,
// whether he is knocked out of it or moves on by himself.
TEST_F(BrSchuldFight, TheDashInvincibilityEndsWhenHeLeavesTheSprayByAnyRoad)
{
    Schuld* schuld = AddSchuld(NoxVector3D(300.0f, -100.0f, 0.0f), 1, false);
    BrStateHero* hero = AddHero(NoxVector3D(-400.0f, -100.0f, 0.0f), 3);
    schuld->GetAIStateMachine()->ChangeState(
        new BrAIStateSchuldAttack2(schuld, NoxVector3D(600.0f, -150.0f, 0.0f)));
    world.Step(TICK);
    ASSERT_NE(world.AIStateOf<BrAIStateSchuldAttack2>(schuld), nullptr);
    // The time is so long that it cannot run out during the dash. Only leaving the state can end
    // it, which is what the checks below rely on.
    EXPECT_GT(schuld->GetInvincibleTime(), 1000.0f);
    // Thrown out by a blow that ignores invincibility.
    world.Send(hero, schuld, BrNames::MSG_HIT3);
    EXPECT_EQ(world.AIStateOf<BrAIStateSchuldAttack2>(schuld), nullptr);
    EXPECT_FALSE(schuld->GetInvincible());
    EXPECT_EQ(schuld->GetAmmo(), BrSchuld::FULL_AMMO);

    // Leaving for the volley from the side point.
    world.Step(0.5f);
    schuld->GetAIStateMachine()->ChangeState(
        new BrAIStateSchuldAttack2(schuld, NoxVector3D(600.0f, -150.0f, 0.0f)));
    world.Step(TICK);
    auto* spray = world.AIStateOf<BrAIStateSchuldAttack2>(schuld);
    ASSERT_NE(spray, nullptr);
    // Skips the dash and the spray: with the phase set to the run to the side, his position on the
    // side point and no velocity, the next update finds him already arrived.
    spray->SetSchuldAttack2State(SCHULD_ATTACK2_TO_SIDE);
    schuld->SetPosition(NoxVector3D(600.0f, -150.0f, 0.0f));
    schuld->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    int seed = 1;
    // Looks for a seed whose first draw is odd, the draw that sends him into the volley within two
    // frames.
    for (;; ++seed)
    {
        NoxRandom::Seed(static_cast<uint32_t>(seed));
        if (NoxRandom::Next() % 2 != 0)
            break;
    }
    // The search has used up the first draw, so the seed is set again for the state to get the odd
    // number.
    NoxRandom::Seed(static_cast<uint32_t>(seed));
    world.Step(TICK, 2);
    EXPECT_NE(world.AIStateOf<BrAIStateSchuldAttack1>(schuld), nullptr);
    EXPECT_FALSE(schuld->GetInvincible());
}

// At 399 he flees, at exactly 400 he stays, and a hero with 0 hit points does not frighten him
// even at 100.
TEST_F(BrSchuldFight, FleesOnlyFromALivingHeroStrictlyWithin400)
{
    struct Case
    {
        float heroX; // from the Schuld
        int heroHitPoints;
        bool flees;
    } const cases[] = {{-399.0f, 100, true}, {-400.0f, 100, false}, {-100.0f, 0, false}};
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        BrSchuld* schuld = local.AddEnemy<BrSchuld, BrSchuldDesc>("Schuld", NoxVector3D(0.0f, -100.0f, 0.0f));
        schuld->SetIsAIActive(false);
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(c.heroX, -100.0f, 0.0f));
        hero->SetCurrentHitPoints(c.heroHitPoints);
        // There is a way point on his right in each row, so when he does not run it is because of
        // the hero and not for want of a place to go.
        BrWayPointDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = NoxVector3D(400.0f, -100.0f, 0.0f);
        local.app.AddWorldChild(
            local.app.GetGameAssetManager()->CreateGameAsset<BrWayPoint, BrWayPointDesc>(&desc));
        local.Step(TICK);
        schuld->GetAIStateMachine()->ChangeState(new BrAIStateSchuldShoot(schuld));
        // One step makes the shooting state current, the second lets it react to the hero.
        local.Step(TICK, 2);
        EXPECT_EQ(local.AIStateOf<BrAIStateSchuldRun>(schuld) != nullptr, c.flees)
            << c.heroX << " " << c.heroHitPoints;
    }
}

// The hero is within the distance that makes him flee, yet there is no further way point to run
// to. He must still finish at this one, 50 past it, and shoot, instead of running on.
TEST_F(BrSchuldFight, PressedAtTheLastWayPointHeStopsThereAndShoots)
{
    Schuld* schuld = AddSchuld(NoxVector3D(100.0f, -100.0f, 0.0f), 0, false);
    BrWayPoint* last = AddWayPoint(NoxVector3D(250.0f, -100.0f, 0.0f));
    AddHero(NoxVector3D(-100.0f, -100.0f, 0.0f)); // 200 behind him: pressing
    schuld->GetAIStateMachine()->ChangeState(new BrAIStateSchuldRun(schuld));
    world.Step(TICK);
    ASSERT_NE(world.AIStateOf<BrAIStateSchuldRun>(schuld), nullptr);
    // One more frame gives the new state time to choose its target before the target is read.
    world.Step(TICK);
    EXPECT_EQ(world.AIStateOf<BrAIStateSchuldRun>(schuld)->GetTarget(), last);
    ASSERT_GT(
        world.StepUntil(0.1f, 100, [&] { return world.AIStateOf<BrAIStateSchuldShoot>(schuld) != nullptr; }),
        0);
    EXPECT_TRUE(
        BrAITest::Near(schuld->GetPosition(), last->GetPosition() + NoxVector3D(50.0f, 0.0f, 0.0f), 1.0f));
}

// Follows the whole cycle with long frames of 0.1 s: a dash to the middle at a top speed of 750,
// the spray, the run to the side point, and the volley with the top speed back at 300.
TEST_F(BrSchuldFight, TheSprayRunDashesSpraysRunsToTheSideAndVolleysAgain)
{
    Schuld* schuld = AddSchuld(NoxVector3D(-300.0f, -100.0f, 0.0f), 1, false);
    BrStateHero* hero = AddHero(NoxVector3D(0.0f, -400.0f, 0.0f)); // straight below the middle
    schuld->GetAIStateMachine()->ChangeState(
        new BrAIStateSchuldAttack2(schuld, NoxVector3D(600.0f, -150.0f, 0.0f)));
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(schuld->GetMaxSpeed(), 750.0f);
    ASSERT_GT(world.StepUntil(
                  0.1f, 100, [&] { return world.StateOf<BrCharacterStateSchuldAttack2>(schuld) != nullptr; }),
              0);
    // He counts as arrived within REACHED of the middle and need not stand exactly on it.
    EXPECT_LE((schuld->GetPosition() - BrAIStateSchuldAttack2::Centre()).Length(),
              BrAIStateSchuldAttack2::REACHED);
    ASSERT_GT(world.StepUntil(0.1f, 100,
                              [&]
                              {
                                  // A null state also ends the wait, so that leaving the spray
                                  // altogether does not run into the timeout or a null pointer.
                                  auto* spray = world.AIStateOf<BrAIStateSchuldAttack2>(schuld);
                                  return spray == nullptr ||
                                         spray->GetSchuldAttack2State() == SCHULD_ATTACK2_TO_SIDE;
                              }),
              0);
    // Sprayed on frames 6 and 17 with long frames too.
    world.Step(0.1f);
    // The hero stands straight below the middle, so only two of the six shots meet him.
    EXPECT_EQ(hero->Received(BrNames::MSG_HIT1), 2);
    // At the side point he volleys again, at once or after a reload.
    ASSERT_GT(world.StepUntil(0.1f, 200,
                              [&] { return world.AIStateOf<BrAIStateSchuldAttack1>(schuld) != nullptr; }),
              0);
    EXPECT_LE((schuld->GetPosition() - NoxVector3D(600.0f, -150.0f, 0.0f)).Length(), 30.0f);
    // Both the invincibility and the higher speed of the dash must be gone once he volleys again.
    EXPECT_FALSE(schuld->GetInvincible());
    EXPECT_FLOAT_EQ(schuld->GetMaxSpeed(), 300.0f);
}

// A burst, a volley or a spray asked for in the frame another change already waits (his walk or dash
// coming to rest) is refused: he asks again later instead of waiting for the end of a burst never begun.
TEST_F(BrSchuldFight, ARefusedBurstVolleyOrSprayIsAskedForAgain)
{
    struct Case
    {
        char const* name;
        std::function<BrAIState*(BrSchuld*)> attack;
        // Tells whether the character is really in the matching attack, which is a separate matter
        // from the AI state that asked for it.
        std::function<bool(NoxTState<NoxGameAsset>*)> fires;
    };
    Case const cases[] = {
        {"burst", &MakeSchuldAttack<BrAIStateSchuldShoot>, &IsCharacterIn<BrCharacterStateSchuldShoot>},
        {"volley", &MakeSchuldAttack<BrAIStateSchuldAttack1>, &IsCharacterIn<BrCharacterStateSchuldAttack1>},
        {"spray",
         [](BrSchuld* s) { return new BrAIStateSchuldAttack2(s, NoxVector3D(600.0f, -150.0f, 0.0f)); },
         &IsCharacterIn<BrCharacterStateSchuldAttack2>},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        BrAIState* attack = nullptr;
        Schuld* schuld = StartSchuldAttack(local, c.attack, attack);
        ASSERT_EQ(schuld->GetAIStateMachine()->GetCurrentState(), attack);
        // This also leaves the hero 600 away, still outside the distances for fleeing and for the
        // spray, so the burst and the volley rows are not disturbed.
        schuld->SetPosition(BrAIStateSchuldAttack2::Centre()); // the spray is due there
        const int ammo = schuld->GetAmmo();

        // Left waiting on purpose. Only the AI machine is updated next, as a step of the whole
        // world would carry out this change and there would be nothing to refuse the attack.
        schuld->GetStateMachine()->ChangeState(new BrCharacterStateIdle(schuld));
        schuld->GetAIStateMachine()->Update(0.5f); // the shot is due: refused
        // The idle state is still the one waiting, so the attack's request did not replace it.
        ASSERT_NE(dynamic_cast<BrCharacterStateIdle*>(schuld->GetStateMachine()->GetPendingState()), nullptr);
        EXPECT_EQ(schuld->GetAmmo(), ammo) << "no shot is spent on a refused burst";

        EXPECT_GT(local.StepUntil(TICK, 60,
                                  [&]
                                  {
                                      // Both must hold at once: the same AI state object is still
                                      // in charge, and the attack it was refused has now begun. A
                                      // new AI state that happened to fire would not count.
                                      return schuld->GetAIStateMachine()->GetCurrentState() == attack &&
                                             c.fires(schuld->GetStateMachine()->GetCurrentState());
                                  }),
                  0);
    }
}

// The reload asked for at the end of the last burst or volley, refused because another change already
// waits: he reloads at a later frame and fires again, instead of waiting for the end of a reload never begun.
TEST_F(BrSchuldFight, ARefusedReloadIsAskedForAgain)
{
    struct Case
    {
        char const* name;
        std::function<BrAIState*(BrSchuld*)> attack;
        // Calls the function that normally runs at the end of the shot's animation, with the AI
        // state as its data, so the test need not play a whole burst to get there.
        std::function<void(BrAIState*)> lastShotEnds;
        std::function<bool(NoxTState<NoxGameAsset>*)> fires;
    };
    Case const cases[] = {
        {"burst", &MakeSchuldAttack<BrAIStateSchuldShoot>,
         [](BrAIState* a) { BrAIStateSchuldShoot::EndShootAnimCallBack(nullptr, a); },
         &IsCharacterIn<BrCharacterStateSchuldShoot>},
        {"volley", &MakeSchuldAttack<BrAIStateSchuldAttack1>,
         [](BrAIState* a) { BrAIStateSchuldAttack1::EndAttack1AnimCallBack(nullptr, a); },
         &IsCharacterIn<BrCharacterStateSchuldAttack1>},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        BrAIState* attack = nullptr;
        Schuld* schuld = StartSchuldAttack(local, c.attack, attack);
        ASSERT_EQ(schuld->GetAIStateMachine()->GetCurrentState(), attack);

        // The empty gun and the waiting idle change must both be in place before the callback: the
        // first makes it ask for a reload, the second makes that request fail.
        schuld->SetAmmo(0);
        schuld->GetStateMachine()->ChangeState(new BrCharacterStateIdle(schuld));
        c.lastShotEnds(attack);
        ASSERT_NE(dynamic_cast<BrCharacterStateIdle*>(schuld->GetStateMachine()->GetPendingState()), nullptr);

        // Remembered across frames, because the reload is over by the time he fires again.
        bool reloaded = false;
        // 400 frames, nearly 7 s, against 60 in the test above: a whole reload and the wait after
        // it must fit in before the next shot.
        EXPECT_GT(local.StepUntil(
                      TICK, 400,
                      [&]
                      {
                          NoxTState<NoxGameAsset>* now = schuld->GetStateMachine()->GetCurrentState();
                          reloaded = reloaded || dynamic_cast<BrCharacterStateSchuldReload*>(now) != nullptr;
                          return schuld->GetAIStateMachine()->GetCurrentState() == attack && c.fires(now);
                      }),
                  0);
        EXPECT_TRUE(reloaded);
    }
}

TEST(BrSchuldScene, AnEnemyElementBuildsHimWithHisModeAndSavesItBack)
{
    BrFakeWorld world{BrFakeWorld::Cast::Bosses};
    BrScene* scene = world.app.GetScene();
    // Done before the load, so that the scene knows the kinds of enemy its elements name.
    BrEnemyRoster::RegisterSceneKinds(*scene);
    // Returns the new element so that children can be added to it in turn.
    auto add = [](NoxXMLElement* parent, char const* name, char const* content)
    {
        auto* child = new NoxXMLElement(NoxUnicode(name), NoxUnicode(content));
        parent->AddChild(child);
        return child;
    };
    NoxXMLElement root(NoxUnicode("Scene"), NoxUnicode());
    NoxXMLElement* start = add(&root, "PlayerStart", "");
    add(start, "XPos", "0");
    add(start, "YPos", "-200");
    NoxXMLElement* limits = add(&root, "YLimits", "");
    add(limits, "Min", "-360");
    add(limits, "Max", "-50");
    // Both modes lie above what their class allows: 3 for the Schuld, whose highest is 1, and 1
    // for the Sheperd, whose highest is 0.
    struct Enemy
    {
        char const* id;
        char const* type;
        char const* mode;
    } const enemies[] = {{"1", "Schuld", "3"}, {"2", "Sheperd", "1"}};
    for (Enemy const& e : enemies)
    {
        NoxXMLElement* element = add(&root, "Enemy", "");
        for (auto const& [name, value] :
             std::vector<std::pair<char const*, char const*>>{{"ID", e.id},
                                                              {"Type", e.type},
                                                              {"XPos", "100"},
                                                              {"YPos", "-100"},
                                                              {"Depth", "0"},
                                                              {"Rot", "0"},
                                                              {"Scale", "1"},
                                                              {"HScrollCoef", "1"},
                                                              {"VScrollCoef", "1"}})
            add(element, name, value);
        add(element, "ToSpawnOnDeath", "");
        add(element, "Weapon", "0");
        add(element, "AIMode", e.mode);
    }
    scene->LoadFromXMLRoot(&root);
    BrSchuld* schuld = nullptr;
    BrSheperd* sheperd = nullptr;
    NoxGameAsset* worldRoot = world.app.GetWorldRoot();
    for (unsigned int i = 0; i < worldRoot->GetChildCount(); ++i)
    {
        // The world root holds other things too, so each child is tried by type and the first
        // match is kept.
        schuld = schuld != nullptr ? schuld : dynamic_cast<BrSchuld*>(worldRoot->GetChild(i));
        sheperd = sheperd != nullptr ? sheperd : dynamic_cast<BrSheperd*>(worldRoot->GetChild(i));
    }
    ASSERT_NE(schuld, nullptr);
    ASSERT_NE(sheperd, nullptr);
    // Modes above the class's highest are lowered to it.
    EXPECT_EQ(schuld->GetAIMode(), 1);
    EXPECT_EQ(sheperd->GetAIMode(), 0);
    EXPECT_EQ(schuld->GetAmmo(), BrSchuld::FULL_AMMO);
    EXPECT_NE(sheperd->GetArriveBehavior(), nullptr);

    NoxXMLElement saved(NoxUnicode("Scene"), NoxUnicode());
    scene->SaveToXMLRoot(&saved);
    int schuldModes = 0;
    for (unsigned int i = 0; i < saved.GetChildCount(); ++i)
    {
        NoxXMLElement const* element = saved.GetChild(i);
        // The type is read by its place as the second child and not by name, so this check relies
        // on the order in which an enemy's values are saved.
        if (!(element->GetName() == "Enemy") || !(element->GetChild(1)->GetContent() == "Schuld"))
            continue;
        // Each match adds 1. A sum of exactly 1 means he was saved once, and with the lowered mode
        // 1 instead of the 3 he was loaded with.
        for (unsigned int k = 0; k < element->GetChildCount(); ++k)
            schuldModes +=
                element->GetChild(k)->GetName() == "AIMode" && element->GetChild(k)->GetContent() == "1";
    }
    EXPECT_EQ(schuldModes, 1);
}

TEST_F(BrSchuldFight, TheSprayPointsAreKeptInsideTheWalkableBand)
{
    // Set before the spray state is entered, which is when its points are fitted to the band.
    // Ground from -360 to -200 means positions from -210 to -50, so his start at -100 and the side
    // point at -150 are inside, and only the middle at -15 has to move.
    world.app.GetScene()->SetMinYPos(-360.0f);
    world.app.GetScene()->SetMaxYPos(-200.0f);
    Schuld* schuld = AddSchuld(NoxVector3D(-300.0f, -100.0f, 0.0f), 1, false);
    schuld->GetAIStateMachine()->ChangeState(
        new BrAIStateSchuldAttack2(schuld, NoxVector3D(600.0f, -150.0f, 0.0f)));
    world.Step(TICK);
    // His ground lies 150 below his position: the middle (0, -15) is out of the band, moved to its edge.
    EXPECT_TRUE(BrAITest::Near(schuld->GetArriveBehavior()->GetTarget(), NoxVector3D(0.0f, -50.0f, 0.0f)));
    // He must also count as arrived at the moved point. Measured from the old middle he would stop
    // 35 short of it, and the spray might never start.
    ASSERT_GT(world.StepUntil(
                  0.1f, 100, [&] { return world.StateOf<BrCharacterStateSchuldAttack2>(schuld) != nullptr; }),
              0);
}

namespace
{
// A Schuld in the AI mode, his AI off, standing that far past the view's edge (its sign the edge's side) and
// a hero in the middle of the view, beyond the distances at which he flees or sprays.
Schuld* SchuldPastTheViewsEdge(BrFakeWorld& local, int aiMode, float past)
{
    Schuld* schuld =
        local.AddEnemy<BrSchuld, BrSchuldDesc>("Schuld", NoxVector3D(0.0f, -100.0f, 0.0f), aiMode);
    schuld->SetIsAIActive(false);
    local.Step(TICK);
    // The bound is asked for the Schuld himself, so he has to exist first and is moved past the
    // edge afterwards.
    float const bound = BrView::BoundX(schuld);
    // The sign of the distance picks the side: 100 puts him at bound + 100, -100 at -bound - 100.
    schuld->SetPosition(NoxVector3D(past + (past > 0.0f ? bound : -bound), -100.0f, 0.0f));
    local.AddPlayer("Razad", NoxVector3D(0.0f, -100.0f, 0.0f));
    local.Step(TICK);
    return schuld;
}
} // namespace

// A shot from past the view's edge reaches nobody and could not be seen coming; fired there, it would still
// sound and spend his ammunition. At a way point past either edge he holds his bursts until the street has
// brought him within the view, then fires.
TEST(BrSchuldAtTheViewsEdge, AtAWayPointPastItHeBurstsOnlyOnceWithinTheView)
{
    for (float side : {1.0f, -1.0f})
    {
        SCOPED_TRACE(side > 0.0f ? "the right edge" : "the left edge");
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        Schuld* schuld = SchuldPastTheViewsEdge(local, 0, side * 100.0f);
        float const bound = BrView::BoundX(schuld);
        schuld->GetAIStateMachine()->ChangeState(new BrAIStateSchuldShoot(schuld));
        auto const bursting = [&] { return local.StateOf<BrCharacterStateSchuldShoot>(schuld) != nullptr; };
        // The expected result is the timeout. 180 frames are 3 s, longer than the 2 s he waits at
        // most between bursts, so the silence is not just that pause.
        EXPECT_EQ(local.StepUntil(TICK, 180, bursting), -1);
        EXPECT_EQ(schuld->GetAmmo(), BrSchuld::FULL_AMMO);
        EXPECT_EQ(schuld->Played(BrNames::Schuld::SOUND_SHOOT), 0);

        // Stands in for the street carrying him along: he is now 100 inside the bound on the same
        // side, and must fire within half a second.
        schuld->SetPosition(NoxVector3D(side * (bound - 100.0f), -100.0f, 0.0f));
        EXPECT_GT(local.StepUntil(TICK, 30, bursting), 0);
    }
}

// In his volley loop he lines up with his hero where he stands; past the view's edge he comes in, and his
// first volley goes off from within the view.
TEST(BrSchuldAtTheViewsEdge, PastItHeComesInAndVolleysFromWithinTheView)
{
    for (float side : {1.0f, -1.0f})
    {
        SCOPED_TRACE(side > 0.0f ? "the right edge" : "the left edge");
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        Schuld* schuld = SchuldPastTheViewsEdge(local, 1, side * 150.0f);
        float const bound = BrView::BoundX(schuld);
        // Switched on only now, so that his first decision is already made from past the edge.
        schuld->SetIsAIActive(true);
        float firedFrom = 0.0f;
        int const frames =
            local.StepUntil(TICK, 600,
                            [&]
                            {
                                // Written on each call, so when the wait ends it holds his place
                                // in the frame in which the volley was first seen.
                                firedFrom = schuld->GetPosition().GetX();
                                return local.StateOf<BrCharacterStateSchuldAttack1>(schuld) != nullptr;
                            });
        EXPECT_GT(frames, 0) << "he fires";
        EXPECT_LE(std::fabs(firedFrom), bound);
    }
}
