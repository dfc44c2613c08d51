/*
 * These tests drive FRedore through a fake world that steps only when told, so every hit, throw
 * and slide happens at a known frame. A test adds the boss and some recording heroes through the
 * fixture, sends messages or forces an AI state, steps the world, then reads his state and what
 * the heroes received. The aim tests need no world and check the launch angle against the parabola
 * itself. Objects die during many of these runs, so a handle is taken while the object lives and
 * asked afterwards, instead of reading an old pointer.
 */
#include "BrFRedore.h"
#include "../../World/BrFakeWorld.h"
#include "BrAIStateFRedoreAttack1.h"
#include "BrAIStateFRedoreAttack2.h"
#include "BrAIStateFRedoreAttack3.h"
#include "BrAIStateFRedoreDecide.h"
#include "BrAIStateIdle.h"
#include "BrCharacterStateFRedoreAttack2.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrCollisionZone.h"
#include "BrFRedoreGrenade.h"
#include "BrFRedoreGrenadeDesc.h"
#include "BrFRedoreNames.h"
#include "BrNames.h"
#include "BrPlayerDesc.h"
#include "BrSteeringBehaviorObstacleAvoidance.h"
#include "NoxGameAssetHandle.h"
#include "NoxMessage.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Fighter = BrFakeEnemy<BrFRedore>;

// Repeats the Hit2Range written in Characters() and has to change with it. The slide test places a
// hero at 170 - 20 = 150 to be inside it.
constexpr float RANGE2 = 170.0f; // the slide's reach

// A hero who notes each message with its sender and does nothing else with it.
class Witness : public BrPlayer
{
public:
    // The base handler is not called, so a blow neither harms nor moves this hero, and he stays
    // where the test put him. The sender is kept as a handle because he may be deleted before the
    // test counts.
    void HandleMessage(NoxMessage* message) override
    {
        received.emplace_back(message->GetMessage().ToUTF8(), NoxGameAssetHandle(message->GetSender()));
    }
    // Without a sender, messages from anybody count. With one, a message whose sender has since
    // been deleted no longer matches, as its handle then gives null.
    int Count(char const* name, NoxGameAsset const* from = nullptr) const
    {
        int n = 0;
        for (auto const& r : received)
            n += r.first == name && (from == nullptr || r.second.Get() == from) ? 1 : 0;
        return n;
    }
    std::vector<std::pair<std::string, NoxGameAssetHandle>> received;
};

// Out of the world and marked for deletion at the end of the frame (or deleted already).
bool Gone(NoxGameAssetHandle const& handle)
{
    // Two forms count as gone because removal comes in steps: the object leaves its parent and is
    // marked first, and is destroyed only by a later clean-up. One that is marked but still has a
    // parent is not gone yet.
    NoxGameAsset* asset = handle.Get();
    return asset == nullptr || (asset->GetToDelete() && asset->GetParent() == nullptr);
}

// An object that counts its updates.
class Counter : public BrGameAsset
{
public:
    void Update(float dt) override
    {
        BrGameAsset::Update(dt);
        ++updates;
    }
    // Tests set this back to zero before they measure, since adding FRedore already steps the
    // world.
    int updates = 0;
};

// Both zones are 20 high and centred on y = -150 relative to the position, from -160 to -140. The
// standing one is 60 wide and the lying one 120. FRedore and the heroes share them, so their
// ground lines compare directly.
std::string Ground()
{
    return "<StandingCollisionZone><XPos>-30</XPos><YPos>-160</YPos><XPos>30</XPos><YPos>-160</YPos>"
           "<XPos>30</XPos><YPos>-140</YPos><XPos>-30</XPos><YPos>-140</YPos></StandingCollisionZone>"
           "<LyingCollisionZone><XPos>-60</XPos><YPos>-160</YPos><XPos>60</XPos><YPos>-160</YPos>"
           "<XPos>60</XPos><YPos>-140</YPos><XPos>-60</XPos><YPos>-140</YPos></LyingCollisionZone>";
}

// FRedore's 100 hit points and his ranges of 150, 170 and 500 are what the positions in the tests
// are chosen against. The name Razad must stay equal to the type AddHero asks for.
std::string Characters()
{
    return "<Characters><Character><Name>FRedore</Name><Lives>1</Lives><HitPoints>100</HitPoints>"
           "<Speed>1</Speed><Toughness>0</Toughness><Hit1Power>9</Hit1Power><Hit1Range>150</Hit1Range>"
           "<Hit1Frame>1</Hit1Frame><Hit2Power>9</Hit2Power><Hit2Range>170</Hit2Range>"
           "<Hit3Power>9</Hit3Power><Hit3Range>500</Hit3Range>" +
           Ground() +
           "</Character><Character><Name>Razad</Name><Lives>3</Lives><HitPoints>100</HitPoints>"
           "<Speed>1</Speed>" +
           BrStateTestWorld::Hits(4, 2) +
           "<HitJumpPower>5</HitJumpPower><HitBackPower>5</HitBackPower>"
           "<HitSpecialSoftPower>5</HitSpecialSoftPower><HitSpecialHardPower>5</HitSpecialHardPower>"
           "<HitSpecialCollabPower>5</HitSpecialCollabPower>" +
           Ground() + "</Character></Characters>";
}

// FRedore, his grenade and heroes on one street whose ground lines lie 150 below the positions.
class BrFRedoreTest : public ::testing::Test
{
protected:
    BrFRedoreTest() : world(BrFakeWorld::Cast::Bosses)
    {
        using BrStateTiming::FRAME;
        // Written before any test body runs, so the definitions are there when the first character
        // is created.
        testfiles::WriteText(world.app.data.File("Characters.xml"), Characters());
        world.MakeAnimation(BrNames::FRedore::ANIM_THROW, 6, FRAME, false);
        world.MakeAnimation(BrNames::FRedore::ANIM_SLIDE_START, 2, FRAME, false);
        world.MakeAnimation(BrNames::FRedore::ANIM_SLIDE, 2, 0.1f, true);
        world.MakeAnimation(BrNames::FRedore::ANIM_GRENADE_SPIN, 4, FRAME, true);
        world.MakeAnimation(BrNames::FRedore::ANIM_GRENADE_EXPLODE, 5, FRAME, false);
        world.MakeCharacterAnimations("FRedore");
    }

    // Standing, his AI off unless asked.
    Fighter* AddFRedore(NoxVector3D position = NoxVector3D(0.0f, 0.0f, 0.0f), bool ai = false)
    {
        Fighter* fredore = world.AddEnemy<BrFRedore>(BrNames::FRedore::TYPE, position);
        // Switched before the first step, so that with the AI off he makes no decision of his own,
        // not even in that frame. The step runs the whole world, so objects added earlier are
        // updated too.
        fredore->SetIsAIActive(ai);
        world.Step(BrFakeWorld::FRAME60);
        return fredore;
    }

    Witness* AddHero(NoxVector3D position)
    {
        BrPlayerDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = "Razad";
        desc.m_Position = position;
        desc.m_Scale = NoxVector3D(1.0f, 1.0f, 1.0f);
        // Counting up gives each hero of a test his own player index, even after earlier ones were
        // deleted.
        desc.m_PlayerIndex = world.players++;
        auto* hero = world.app.Create<Witness>(desc);
        world.app.AddWorldChild(hero);
        world.app.RegisterPlayer(hero);
        // Runs the state machine once with no time passing, so the hero is set up without stepping
        // the world and anyone else in it.
        hero->GetStateMachine()->Update(0.0f);
        hero->SetEnableControls(true); // in play
        return hero;
    }

    // The list is built anew from the world's objects at each call. Its pointers hold only until
    // the next step that may remove a grenade, so callers ask again or keep a handle.
    std::vector<BrFRedoreGrenade*> Grenades() const
    {
        std::vector<BrFRedoreGrenade*> found;
        for (unsigned int i = 0; i < world.app.CountObjects(); ++i)
            if (auto* grenade = dynamic_cast<BrFRedoreGrenade*>(world.app.ObjectAt(i)))
                found.push_back(grenade);
        return found;
    }

    // The hit from the hero, handled at FRedore's next update.
    void Hit(BrPlayer* hero, BrFRedore* fredore, char const* message)
    {
        // Sending only queues the message; the manager's update delivers it, and FRedore's own
        // update then acts on it. Both updates take zero seconds, so his timers do not run down
        // between the blow and the check.
        world.app.GetMessageManager()->SendMessage(hero, fredore, NoxUnicode(message), nullptr, 0);
        world.app.GetMessageManager()->Update(0.0f);
        fredore->Update(0.0f);
    }

    // Each test has its own world, so grenades, heroes and player indices never carry over from
    // one test to another. Within a looping test they do, which is why such tests delete their
    // characters after each case.
    BrFakeWorld world;
};

// --- Hit reception: the hit count and the spell of blinking invincibility ---

TEST_F(BrFRedoreTest, FourHandledHitsMakeHimInvincibleAndBlinkingForFiveSecondsAtHisNextUpdate)
{
    // Each case sends its whole list before one single update, so the count and the start of the
    // spell are settled together.
    struct Case
    {
        char const* name;
        std::vector<char const*> hits;
        bool invincibleBefore;
        int countAfter;       // after the update that handles them
        bool invincibleAfter; // a fresh spell of 5 s
    };
    using namespace BrNames;
    // The threshold is four counted hits, and reaching it puts the count back to zero. In the
    // second case the count goes 1, 2, 3, 4 and ends at 0 with a new spell; in the prop case four
    // messages arrive but only three count, so it ends at 3 without one.
    const Case cases[] = {
        {"three hits change nothing", {MSG_HIT1, MSG_HIT2, MSG_HIT_BACK}, false, 3, false},
        {"the fourth starts the spell", {MSG_HIT1, MSG_HIT2, MSG_HIT_BACK, MSG_HIT1}, false, 0, true},
        {"hits that do no harm while invincible are not counted",
         {MSG_HIT1, MSG_HIT2, MSG_HIT_JUMP},
         true,
         0,
         false},
        {"finishing blows reach him while invincible and count",
         {MSG_HIT3, MSG_HIT4, MSG_HIT_BACK, MSG_HIT3},
         true,
         0,
         true},
        {"a fallen prop is not counted",
         {MSG_HIT1, MSG_HIT_OBSTACLE_FALL, MSG_HIT2, MSG_HIT_BACK},
         false,
         3,
         false},
        {"messages he ignores are not counted",
         {MSG_HIT_TASER, MSG_HIT_HELICO, MSG_GRAB_COMBO_FINISH, MSG_HIT_RIOT_CHARGE},
         false,
         0,
         false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        Fighter* fredore = AddFRedore();
        // Ten times his defined hit points, to keep the blows of a case well away from a
        // knock-out, which would change what is measured.
        fredore->SetCurrentHitPoints(1000);
        Witness* hero = AddHero(NoxVector3D(100.0f, 0.0f, 0.0f));
        // Two seconds differ from INVINCIBLE_TIME, so a spell started by the hits can be told from
        // the one he already had.
        if (c.invincibleBefore)
            fredore->SetInvincible(2.0f, false);
        for (char const* hit : c.hits)
            world.app.GetMessageManager()->SendMessage(hero, fredore, NoxUnicode(hit), nullptr, 0);
        world.app.GetMessageManager()->Update(0.0f);
        fredore->Update(0.0f);
        EXPECT_EQ(fredore->GetHitCount(), c.countAfter);
        if (c.invincibleAfter)
        {
            // The full time can be compared because the update that started the spell took zero
            // seconds.
            EXPECT_FLOAT_EQ(fredore->GetInvincibleTime(), BrFRedore::INVINCIBLE_TIME);
            EXPECT_TRUE(fredore->GetInvincibilityBlinks());
        }
        else
        {
            // The two conditions are denied together, not one by one: in the third case he is
            // still invincible from the earlier spell, and only a fresh blinking one of full
            // length would be wrong.
            EXPECT_FALSE(fredore->GetInvincibilityBlinks() &&
                         fredore->GetInvincibleTime() == BrFRedore::INVINCIBLE_TIME);
        }
        world.DeleteNow(fredore);
        world.DeleteNow(hero);
    }
}

// The blow must take hit points, put him in the pain state and leave his AI idle. The hit points
// are read again after it, so that the second comparison measures the special alone.
TEST_F(BrFRedoreTest, HitsStaggerHimAndOnlyThePlainBlowsStartTheStaggerAgain)
{
    Fighter* fredore = AddFRedore();
    Witness* hero = AddHero(NoxVector3D(100.0f, 0.0f, 0.0f));
    Hit(hero, fredore, BrNames::MSG_HIT3);
    world.Step(BrFakeWorld::FRAME60);
    auto* pain = BrFakeWorld::StateOf<BrCharacterStateInPain>(fredore);
    ASSERT_NE(pain, nullptr);
    EXPECT_LT(fredore->GetCurrentHitPoints(), 100);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateIdle>(fredore), nullptr);
    // A special on a staggering FRedore does nothing.
    const int hp = fredore->GetCurrentHitPoints();
    Hit(hero, fredore, BrNames::MSG_HIT_SPECIAL_SOFT);
    EXPECT_EQ(fredore->GetCurrentHitPoints(), hp);
}

// The plain blow is sent first and the prop second, and one update handles both. The fall has to
// win over the stagger. A count of 1 shows that the blow was still counted and the prop was not.
TEST_F(BrFRedoreTest, AFallenPropThrowsHimDownAboveAnyHitOfTheFrame)
{
    Fighter* fredore = AddFRedore();
    Witness* hero = AddHero(NoxVector3D(100.0f, 0.0f, 0.0f));
    world.app.GetMessageManager()->SendMessage(hero, fredore, NoxUnicode(BrNames::MSG_HIT1), nullptr, 0);
    world.app.GetMessageManager()->SendMessage(hero, fredore, NoxUnicode(BrNames::MSG_HIT_OBSTACLE_FALL),
                                               nullptr, 0);
    world.app.GetMessageManager()->Update(0.0f);
    fredore->Update(0.0f);
    auto* fall = BrFakeWorld::StateOf<BrCharacterStateFall>(fredore);
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->GetPriority(), 10);
    auto* idle = BrFakeWorld::AIStateOf<BrAIStateIdle>(fredore);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->GetPriority(), 10);
    EXPECT_EQ(fredore->GetHitCount(), 1);
}

// With one hit point left, the first finisher knocks him out. Two heroes are present so that a
// score given to everyone, and not just to the sender of the blow, would show. The later blows
// must not score again, so the count stays at 1.
TEST_F(BrFRedoreTest, HisKnockOutIsScoredOnceAndOnlyByTheAttacker)
{
    for (char const* finisher : {BrNames::MSG_HIT3, BrNames::MSG_HIT_SPECIAL_COLLAB})
    {
        SCOPED_TRACE(finisher);
        Fighter* fredore = AddFRedore();
        Witness* hero = AddHero(NoxVector3D(100.0f, 0.0f, 0.0f));
        Witness* partner = AddHero(NoxVector3D(-100.0f, 0.0f, 0.0f));
        fredore->SetCurrentHitPoints(1);
        Hit(hero, fredore, finisher);
        world.Step(BrFakeWorld::FRAME60);
        ASSERT_NE(BrFakeWorld::StateOf<BrCharacterStateFall>(fredore), nullptr);
        // The finishing blows of a combo land again on the fallen boss.
        Hit(hero, fredore, BrNames::MSG_HIT3);
        Hit(hero, fredore, BrNames::MSG_HIT4);
        world.Step(BrFakeWorld::FRAME60);
        EXPECT_EQ(hero->Count(BrNames::MSG_KO), 1);
        EXPECT_EQ(partner->Count(BrNames::MSG_KO), 0);
        world.DeleteNow(fredore);
        world.DeleteNow(hero);
        world.DeleteNow(partner);
    }
}

// --- The grenade's aim ---

TEST(BrFRedoreGrenadeAim, TheArcPassesThroughTheAimPointOnTheFlatterOfItsTwoArcs)
{
    // The fixed seed draws the same 2000 aim points on each run, so a failure can be repeated.
    std::mt19937 random(30);
    std::uniform_real_distribution<float> across(1.0f, 1300.0f);
    std::uniform_real_distribution<float> up(-500.0f, 300.0f);
    const float v = BrFRedore::GRENADE_SPEED;
    const float g = BrFRedoreGrenade::GRAVITY;
    int reachable = 0;
    for (int i = 0; i < 2000; ++i)
    {
        const float dx = across(random);
        const float dy = up(random);
        const float angle = BrFRedoreGrenade::ComputeLaunchAngle(dx, dy, v);
        ASSERT_TRUE(std::isfinite(angle));
        // At distance dx the height is dx * T - a * (1 + T * T), where T is the tangent of the
        // angle. Setting it to dy gives a quadratic in T with discriminant d, so a negative d
        // means no angle reaches the point. With dx = 400, a = 100 and dy = 0, d is 160000 - 40000
        // = 120000 and T is 0.27 or 3.73, about 15 or 75 degrees.
        const double a = double(dx) * dx * g / (2.0 * v * v);
        const double d = double(dx) * dx - 4.0 * a * (a + dy);
        if (d < 0.0)
        {
            EXPECT_EQ(angle, 0.0f) << "out of reach at " << dx << ", " << dy;
            continue;
        }
        ++reachable;
        // Where the arc is when it has come dx across.
        const double t = dx / (v * std::cos(double(angle)));
        const double y = v * std::sin(double(angle)) * t - 0.5 * g * t * t;
        // The tolerance grows with the height to allow for float rounding: 0.5 at dy = 0 and 1.5
        // at dy = -500.
        EXPECT_NEAR(y, dy, 0.5 + 2e-3 * std::fabs(dy)) << "at " << dx << ", " << dy;
        // The plus sign gives the larger root, the steep arc. The test is for less or equal
        // because both arcs become one when d is zero.
        const double steeper = std::atan((dx + std::sqrt(d)) / (2.0 * a));
        EXPECT_LE(angle, steeper + 1e-6) << "at " << dx << ", " << dy;
    }
    // Guards against a test that passes because nearly every point was taken as out of reach and
    // skipped.
    EXPECT_GT(reachable, 1500);
}

// A zero distance leaves no parabola to solve, so the angle is straight up or down by the sign of
// dy. The other inputs must give exactly 0, and that comparison also catches a result that is not
// a number, since such a value equals nothing. A zero speed would otherwise be a divisor.
TEST(BrFRedoreGrenadeAim, DegenerateAimsGiveAnAngleAndNeverANumberThatIsNone)
{
    const float v = BrFRedore::GRENADE_SPEED;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FLOAT_EQ(BrFRedoreGrenade::ComputeLaunchAngle(0.0f, -100.0f, v), -1.5707964f); // right below
    EXPECT_FLOAT_EQ(BrFRedoreGrenade::ComputeLaunchAngle(0.0f, 100.0f, v), 1.5707964f);
    EXPECT_EQ(BrFRedoreGrenade::ComputeLaunchAngle(5000.0f, 0.0f, v), 0.0f); // out of reach: flat
    EXPECT_EQ(BrFRedoreGrenade::ComputeLaunchAngle(nan, 0.0f, v), 0.0f);
    EXPECT_EQ(BrFRedoreGrenade::ComputeLaunchAngle(100.0f, nan, v), 0.0f);
    EXPECT_EQ(BrFRedoreGrenade::ComputeLaunchAngle(100.0f, 0.0f, 0.0f), 0.0f);
}

// --- The grenade's flight ---

TEST_F(BrFRedoreTest, AThrownGrenadeLandsOnItsTargetWhateverTheFrameAndStrikesHimOnceInHisName)
{
    // Run at two frame lengths because a landing judged only at whole frames would overshoot by a
    // different distance with each.
    for (float step : {BrFakeWorld::FRAME60, BrFakeWorld::STEP})
    {
        SCOPED_TRACE(step);
        Fighter* fredore = AddFRedore();
        Witness* hero = AddHero(NoxVector3D(-600.0f, -80.0f, 0.0f));
        fredore->ThrowGrenade(hero);
        ASSERT_EQ(Grenades().size(), 1u);
        BrFRedoreGrenade* grenade = Grenades()[0];
        // Taken while the grenade lives; once it may have been deleted, only the handle can be
        // asked.
        NoxGameAssetHandle handle(grenade);
        // From his left side, 110 above him.
        EXPECT_FLOAT_EQ(grenade->GetPosition().GetX(), -BrFRedore::GRENADE_SIDE);
        EXPECT_FLOAT_EQ(grenade->GetPosition().GetY(), BrFRedore::GRENADE_RISE);
        EXPECT_EQ(grenade->GetPhase(), BrFRedoreGrenade::Phase::Flying);
        // StepUntil gives -1 when the condition has not come true within the allowed steps, so a
        // grenade that never lands fails here and the checks below are not reached.
        ASSERT_NE(world.StepUntil(step, 200,
                                  [&] { return grenade->GetPhase() != BrFRedoreGrenade::Phase::Flying; }),
                  -1);
        // The aim is the centre of the hero's collision zone, not his position, and the grenade
        // must come to rest within 1 unit of it at both frame lengths.
        const NoxVector2D aim = hero->GetPerspectiveCollisionZone()->GetCentroid();
        EXPECT_NEAR(grenade->GetPosition().GetX(), aim.GetX(), 1.0f);
        EXPECT_NEAR(grenade->GetPosition().GetY(), aim.GetY(), 1.0f);
        EXPECT_EQ(hero->Count(BrNames::Hero::MSG_HIT_GRENADE), 0) << "not in the landing frame";
        ASSERT_NE(world.StepUntil(step, 200, [&] { return Gone(handle); }), -1);
        // The sender must be FRedore and not the grenade. The second count, from anybody, shows
        // that no further hit came under another sender.
        EXPECT_EQ(hero->Count(BrNames::Hero::MSG_HIT_GRENADE, fredore), 1);
        EXPECT_EQ(hero->Count(BrNames::Hero::MSG_HIT_GRENADE), 1);
        EXPECT_TRUE(Grenades().empty());
        // Until this runs the grenade is only marked for deletion, so the handle could still give
        // it.
        world.app.GetGameAssetManager()->CleanUp();
        EXPECT_EQ(handle.Get(), nullptr) << "deleted at the end of the frame";
        world.DeleteNow(fredore);
        world.DeleteNow(hero);
    }
}

// FRedore stands at x = 0, so the grenade's x is the side offset itself: positive for a hero at
// 400, negative for one at -400. A hero at 0 is neither left nor right of him and goes to the
// left.
TEST_F(BrFRedoreTest, AGrenadeComesFromTheSideOfItsTargetAndFromHisLeftForOneRightAboveHim)
{
    const struct
    {
        float heroX;
        float side;
    } cases[] = {{400.0f, 1.0f}, {-400.0f, -1.0f}, {0.0f, -1.0f}};
    for (auto const& c : cases)
    {
        Fighter* fredore = AddFRedore();
        Witness* hero = AddHero(NoxVector3D(c.heroX, -200.0f, 0.0f));
        fredore->ThrowGrenade(hero);
        ASSERT_EQ(Grenades().size(), 1u);
        EXPECT_FLOAT_EQ(Grenades()[0]->GetPosition().GetX(), c.side * BrFRedore::GRENADE_SIDE);
        // The next case expects exactly one grenade in the world, so this one has to be gone
        // first.
        world.StepUntil(BrFakeWorld::STEP, 200, [&] { return Grenades().empty(); });
        world.DeleteNow(fredore);
        world.DeleteNow(hero);
    }
}

// The grenade must cope with a thrower who vanishes: GetThrower gives null, the flight and the
// explosion go on, and with nobody to strike for no hit is sent.
TEST_F(BrFRedoreTest, AGrenadeWhoseThrowerIsDeletedInFlightStillLandsAndHurtsNobody)
{
    Fighter* fredore = AddFRedore();
    Witness* hero = AddHero(NoxVector3D(600.0f, 0.0f, 0.0f));
    fredore->ThrowGrenade(hero);
    BrFRedoreGrenade* grenade = Grenades()[0];
    NoxGameAssetHandle handle(grenade);
    world.Step(BrFakeWorld::FRAME60, 3);
    world.DeleteNow(fredore);
    EXPECT_EQ(grenade->GetThrower(), nullptr);
    bool exploded = false;
    ASSERT_NE(world.StepUntil(BrFakeWorld::FRAME60, 600,
                              [&]
                              {
                                  // The handle is asked before the raw pointer is used, as the
                                  // grenade may be gone by then. The flag keeps what was seen,
                                  // because the exploding phase is over when the wait ends.
                                  if (handle.Get() != nullptr)
                                      exploded = exploded ||
                                                 grenade->GetPhase() == BrFRedoreGrenade::Phase::Exploding;
                                  return Gone(handle);
                              }),
              -1);
    EXPECT_TRUE(exploded);
    EXPECT_EQ(hero->Count(BrNames::Hero::MSG_HIT_GRENADE), 0);
}

// Throw is called directly, so these values reach the flight without passing through
// ComputeLaunchAngle. Comparisons with a value that is not a number are false, and a landing
// height of minus infinity is never reached, so only the limit on flight time can be relied on to
// end such a flight.
TEST_F(BrFRedoreTest, AGrenadeWithoutANumberToFlyByLandsAndGoesAllTheSame)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float speed, angle, landing;
    } cases[] = {{1500.0f, nan, 0.0f},
                 {1500.0f, 0.3f, nan},
                 {1500.0f, 0.3f, -inf},
                 {nan, 0.3f, 0.0f},
                 {1500.0f, 1.5707964f, 1e30f}};
    for (auto const& c : cases)
    {
        BrFRedoreGrenadeDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = BrNames::FRedore::TYPE_GRENADE;
        auto* grenade = world.app.Create<BrFRedoreGrenade>(desc);
        world.app.AddWorldChild(grenade);
        NoxGameAssetHandle handle(grenade);
        grenade->SetGroundOffset(200.0f);
        grenade->SetPosition(NoxVector3D(0.0f, 100.0f, 0.0f));
        grenade->Throw(c.speed, c.angle, c.landing);
        const int frames = world.StepUntil(BrFakeWorld::STEP, 200, [&] { return Gone(handle); });
        EXPECT_NE(frames, -1);
        // The longest flight counted in frames, plus 20 frames for the explosion and the removal
        // that follow it.
        EXPECT_LE(frames, static_cast<int>(BrFRedoreGrenade::MAX_FLIGHT_TIME / BrFakeWorld::STEP) + 20);
    }
}

// Counters stand before, between and after the characters, so whichever place in the list a
// grenade joins or leaves, a neighbour skipped or updated twice shows in one of them.
TEST_F(BrFRedoreTest, GrenadesJoiningAndLeavingTheWorldLeaveEveryOtherObjectUpdatedOnceAFrame)
{
    std::vector<Counter*> counters;
    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    auto addCounter = [&]
    {
        counters.push_back(world.app.Create<Counter>(desc));
        world.app.AddWorldChild(counters.back());
    };
    addCounter();
    Fighter* fredore = AddFRedore();
    addCounter();
    Witness* near = AddHero(NoxVector3D(-300.0f, 0.0f, 0.0f));
    addCounter();
    Witness* far = AddHero(NoxVector3D(700.0f, -100.0f, 0.0f));
    addCounter();
    (void)near;
    (void)far;
    // The first counter was already updated by the step inside AddFRedore. From zero, and with
    // frames counted from 1, each must equal the frame number.
    for (Counter* counter : counters)
        counter->updates = 0;
    int thrown = 0;
    int removed = 0;
    size_t before = Grenades().size();
    for (int frame = 1; frame <= 400; ++frame)
    {
        // A throw every 20 frames, from inside the world's update as the wind-up's end makes it.
        if (frame % 20 == 1)
            BrFakeWorld::EnterAI(fredore, new BrAIStateFRedoreAttack3(fredore, far));
        world.Step(BrFakeWorld::FRAME60);
        const size_t now = Grenades().size();
        // Only the net change of a frame is seen: one grenade joining while another leaves counts
        // as neither. The 20 attacks started in 400 frames are therefore checked by modest lower
        // bounds below.
        thrown += now > before ? static_cast<int>(now - before) : 0;
        removed += now < before ? static_cast<int>(before - now) : 0;
        before = now;
        for (Counter* counter : counters)
            ASSERT_EQ(counter->updates, frame) << "frame " << frame;
    }
    EXPECT_GE(thrown, 5);
    EXPECT_GE(removed, 3);
}

// --- His AI ---

TEST_F(BrFRedoreTest, TheGrenadeAttackTakesOutOnlyTheSteeringHisOwnStatesAdd)
{
    Fighter* fredore = AddFRedore();
    Witness* hero = AddHero(NoxVector3D(700.0f, 0.0f, 0.0f));
    // A behaviour in use points to the set that holds it, and one taken out gives null. Both are
    // added here so that entering the attack has something to remove and something to leave.
    NoxSteeringBehavior* avoid = fredore->GetObstacleAvoidBehavior();
    fredore->AddSteering(avoid);
    fredore->AddSteering(fredore->GetArriveBehavior());
    BrFakeWorld::EnterAI(fredore, new BrAIStateFRedoreAttack3(fredore, hero));
    EXPECT_NE(avoid->GetSteeringBehaviors(), nullptr) << "the enemy core's behaviour stays";
    EXPECT_EQ(fredore->GetArriveBehavior()->GetSteeringBehaviors(), nullptr);
    fredore->RemoveSteering(avoid);
}

// Every attack is entered with nobody to fight, since a hero can be gone by the time an attack
// begins. The first two find their target themselves, while the third is handed one and has to
// accept null. A throw at null must create no grenade.
TEST_F(BrFRedoreTest, WithoutAHeroHeFightsNobodyAndNothingFails)
{
    Fighter* fredore = AddFRedore(NoxVector3D(300.0f, 0.0f, 0.0f), true);
    EXPECT_NO_THROW(world.Step(BrFakeWorld::STEP, 100));
    EXPECT_LT(std::fabs(fredore->GetPosition().GetX()), 300.0f) << "he walks towards the view's centre";
    EXPECT_NO_THROW(BrFakeWorld::EnterAI(fredore, new BrAIStateFRedoreAttack1(fredore)));
    EXPECT_NO_THROW(world.Step(BrFakeWorld::STEP, 3));
    EXPECT_NO_THROW(BrFakeWorld::EnterAI(fredore, new BrAIStateFRedoreAttack2(fredore)));
    EXPECT_NO_THROW(world.Step(BrFakeWorld::STEP, 3));
    EXPECT_NO_THROW(BrFakeWorld::EnterAI(fredore, new BrAIStateFRedoreAttack3(fredore, nullptr)));
    EXPECT_NO_THROW(world.Step(BrFakeWorld::STEP, 3));
    fredore->ThrowGrenade(nullptr);
    EXPECT_TRUE(Grenades().empty());
}

// He starts alone and is already deciding when the hero arrives, so he has to take up a target in
// the middle of that state, not only on entering it.
TEST_F(BrFRedoreTest, AHeroWhoJoinsLaterIsKeptAtADistanceAndFoughtAsTheFirst)
{
    Fighter* fredore = AddFRedore(NoxVector3D(300.0f, 0.0f, 0.0f), true);
    world.Step(BrFakeWorld::STEP, 5);
    auto* decide = BrFakeWorld::AIStateOf<BrAIStateFRedoreDecide>(fredore);
    ASSERT_NE(decide, nullptr);
    Witness* hero = AddHero(NoxVector3D(-400.0f, 0.0f, 0.0f));
    // He hunts the newcomer, and the move he keeps to is a step beside him, not the walk to the centre.
    ASSERT_NE(
        world.StepUntil(BrFakeWorld::FRAME60, 600, [&] { return fredore->GetTargetPredated() == hero; }), -1);
    // Read again because his AI may have changed state during the wait, which would leave the
    // earlier pointer stale. If he is not deciding at this moment, there is no move to check.
    if ((decide = BrFakeWorld::AIStateOf<BrAIStateFRedoreDecide>(fredore)) != nullptr)
    {
        EXPECT_NEAR(decide->GetMoveOffset().Length(), 1.0f, 1e-4f);
    }
    // And is fought: a grenade or a blow comes his way.
    bool attacked = false;
    // Up to 1200 frames, 20 seconds at 60 a second. Which attack he picks is left open, so any of
    // the three signs ends the wait.
    world.StepUntil(BrFakeWorld::FRAME60, 60 * 20,
                    [&]
                    {
                        attacked = !Grenades().empty() || hero->Count(BrNames::MSG_HIT1) > 0 ||
                                   hero->Count(BrNames::Hero::MSG_HIT_REDORE_SLIDE) > 0;
                        return attacked;
                    });
    EXPECT_TRUE(attacked);
}

// Near and behind stand 150 to either side on his own line, within the reach of 170. The third
// hero is also near enough across, but 200 off in y, so only the line can exclude him. The slide
// lasts many frames, so a count of exactly 1 shows that nobody is struck anew in each.
TEST_F(BrFRedoreTest, ASlideStrikesEachHeroOnItsLineOnceAndNeverDuringItsWindUp)
{
    Fighter* fredore = AddFRedore();
    Witness* near = AddHero(NoxVector3D(RANGE2 - 20.0f, 0.0f, 0.0f));
    Witness* behind = AddHero(NoxVector3D(-150.0f, 0.0f, 0.0f));
    Witness* offLine = AddHero(NoxVector3D(100.0f, -200.0f, 0.0f));
    // Attack2 is given no target, so FRedore must have found one himself before it is entered.
    ASSERT_NE(
        world.StepUntil(BrFakeWorld::FRAME60, 600, [&] { return fredore->GetTargetPredated() != nullptr; }),
        -1);
    BrFakeWorld::EnterAI(fredore, new BrAIStateFRedoreAttack2(fredore));
    world.Step(BrFakeWorld::FRAME60);
    auto* slide = BrFakeWorld::StateOf<BrCharacterStateFRedoreAttack2>(fredore);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(near->Count(BrNames::Hero::MSG_HIT_REDORE_SLIDE), 0) << "the wind-up strikes nobody";
    world.StepUntil(BrFakeWorld::FRAME60, 120,
                    [&] { return BrFakeWorld::StateOf<BrCharacterStateFRedoreAttack2>(fredore) == nullptr; });
    EXPECT_EQ(near->Count(BrNames::Hero::MSG_HIT_REDORE_SLIDE, fredore), 1);
    EXPECT_EQ(behind->Count(BrNames::Hero::MSG_HIT_REDORE_SLIDE, fredore), 1);
    EXPECT_EQ(offLine->Count(BrNames::Hero::MSG_HIT_REDORE_SLIDE), 0);
    // The slide's sound has to be stopped when the state ends, or it would play on after he stands
    // up.
    EXPECT_NE(std::find(fredore->stopped.begin(), fredore->stopped.end(), BrNames::FRedore::SOUND_SLIDE),
              fredore->stopped.end());
}

// The hero is deleted while the slide state is running, and three frames later FRedore must have
// left it. No grenade may follow, as there is nobody left to throw at.
TEST_F(BrFRedoreTest, LosingTheHuntedHeroMidSlideStandsHimUpAndThrowsNothing)
{
    Fighter* fredore = AddFRedore();
    Witness* hero = AddHero(NoxVector3D(100.0f, 0.0f, 0.0f));
    ASSERT_NE(
        world.StepUntil(BrFakeWorld::FRAME60, 600, [&] { return fredore->GetTargetPredated() == hero; }), -1);
    BrFakeWorld::EnterAI(fredore, new BrAIStateFRedoreAttack2(fredore));
    world.Step(BrFakeWorld::FRAME60, 2);
    ASSERT_NE(BrFakeWorld::StateOf<BrCharacterStateFRedoreAttack2>(fredore), nullptr);
    world.DeleteNow(hero);
    world.Step(BrFakeWorld::FRAME60, 3);
    EXPECT_EQ(BrFakeWorld::StateOf<BrCharacterStateFRedoreAttack2>(fredore), nullptr);
    EXPECT_TRUE(Grenades().empty());
}
} // namespace
