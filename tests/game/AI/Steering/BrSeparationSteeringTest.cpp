#include "../../World/BrFakeWorld.h"
#include "../BrAITestSupport.h"
#include "BrAgent.h"
#include "BrAgentDesc.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateWalk.h"
#include "BrEnemiesByX.h"
#include "BrFratBoy.h"
#include "BrFratBoyDesc.h"
#include "BrFratBoyVespa.h"
#include "BrFratBoyVespaDesc.h"
#include "BrPlayer.h"
#include "BrSteeringSeparation.h"
#include "BrYuppie.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorStop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>
#include "TestWorldEnemies.h"

namespace
{
// Two enemies closer than this on the ground stand on one spot: they show as one figure.
constexpr float ONE_SPOT = 2.0f;

float GroundDistance(BrEnemy const* a, BrEnemy const* b)
{
    NoxVector3D d = a->GetPosition() - b->GetPosition();
    d.SetZ(0.0f);
    return d.Length();
}

struct Pair
{
    char const* name;
    BrFakeWorld::Cast cast;
    std::function<BrEnemy*(BrFakeWorld&, NoxVector3D const&)> add;
};

template <class T, class TDesc> BrEnemy* Add(BrFakeWorld& world, char const* type, NoxVector3D const& at)
{
    BrEnemy* enemy = world.AddEnemy<T, TDesc>(type, at);
    enemy->SetIsAIActive(true);
    return enemy;
}

// Enemies of one kind that come on one spot (as a survival wave brings its enemies of one side in, or as
// a Yuppie's teleport puts every Yuppie in front of the hero) and fight a hero who does not hit back.
std::vector<Pair> Pairs()
{
    return {
        {"two FratBoys", BrFakeWorld::Cast::Fighters,
         [](BrFakeWorld& w, NoxVector3D const& at)
         { return Add<BrFratBoy, BrFratBoyDesc>(w, "FratBoy", at); }},
        {"two Agents", BrFakeWorld::Cast::AgentAndJunior,
         [](BrFakeWorld& w, NoxVector3D const& at) { return Add<BrAgent, BrAgentDesc>(w, "AgentSecu", at); }},
        {"two Yuppies", BrFakeWorld::Cast::YuppieAndTFox,
         [](BrFakeWorld& w, NoxVector3D const& at) { return Add<BrYuppie, BrEnemyDesc>(w, "Yuppie", at); }},
    };
}
// An AI state that keeps its enemy standing, as the decisions do: the brake in his steering set, nothing
// else.
class Standing : public BrAIState
{
public:
    explicit Standing(BrEnemy* owner) : BrAIState(owner, 100) {}
    void Enter() override { m_pOwner->AddSteering(m_pOwner->GetStopBehavior()); }
    void Update(float) override {}
    void Exit() override { m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior()); }
    void HandleMessage(NoxMessage*) override {}
};

// What one enemy's character did frame by frame: how often its state changed, and the longest run of
// frames in which it changed while the enemy's place stayed the same to the last bit.
struct StateWatch
{
    void Frame(BrEnemy const* enemy)
    {
        NoxTState<NoxGameAsset> const* state = enemy->GetStateMachine()->GetCurrentState();
        std::string const name = state != nullptr ? typeid(*state).name() : "-";
        NoxVector3D const at = enemy->GetPosition();
        bool const changed = !last.empty() && name != last;
        bool const still = started && at.GetX() == place.GetX() && at.GetY() == place.GetY();
        changes += changed ? 1 : 0;
        flipping = changed && still ? flipping + 1 : 0;
        longestFlipping = std::max(longestFlipping, flipping);
        last = name;
        place = at;
        started = true;
    }

    std::string last;
    NoxVector3D place;
    bool started = false;
    int changes = 0;
    int flipping = 0;
    int longestFlipping = 0; // frames
};
} // namespace

// Two of one kind standing (their brake on) closer than the push's reach, at every gap up to it: each walks
// off while the push carries him and comes to rest once it no longer can, and then stays at rest. Neither
// turns between standing and walking again and again where he stands, whatever the frame's length.
TEST(BrSeparation, TwoStandingOfOneKindPartOnceAndSettle)
{
    float const R = BrSteeringSeparation::RADIUS;
    for (float const gap : {0.0f, 10.0f, 20.0f, 30.0f, 34.0f, 36.0f, 37.0f, 38.0f, 39.0f})
        for (float const dt : {BrFakeWorld::STEP, BrFakeWorld::FRAME60})
        {
            SCOPED_TRACE("gap " + std::to_string(gap) + " at frames of " + std::to_string(dt) + " s");
            BrFakeWorld world{BrFakeWorld::Cast::Fighters};
            BrEnemy* pair[2] = {
                world.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy", NoxVector3D(500, -100, 0)),
                world.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy", NoxVector3D(500 + gap, -100, 0))};
            StateWatch watch[2];
            int changesHalfWay[2] = {0, 0};
            for (BrEnemy* enemy : pair)
                BrFakeWorld::EnterAI(enemy, new Standing(enemy));
            for (float t = 0.0f; t < 5.0f; t += dt)
            {
                world.Step(dt);
                for (int i = 0; i < 2; ++i)
                {
                    watch[i].Frame(pair[i]);
                    if (t < 2.5f)
                        changesHalfWay[i] = watch[i].changes;
                }
            }
            for (int i = 0; i < 2; ++i)
            {
                SCOPED_TRACE(i == 0 ? "the first" : "the second");
                // A start that the other's first step cuts short turns him twice where he stands, once.
                EXPECT_LE(watch[i].longestFlipping, 2) << "frames flipping where he stands";
                EXPECT_LE(watch[i].changes, 4) << "changes of his character's state";
                EXPECT_EQ(watch[i].changes, changesHalfWay[i]) << "changes after he settled";
                EXPECT_EQ(pair[i]->GetVelocity(), BrAITest::Zero);
                EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(pair[i]), nullptr);
            }
            float const apart = GroundDistance(pair[0], pair[1]);
            // Carried a little past the push's reach at most.
            EXPECT_GE(apart, std::min(gap, 0.75f * R) - 1e-3f);
            EXPECT_LT(apart, 2.0f * R);
        }
}

// The longest the two stand on one spot while both fight, over 20 s of play at 60 frames a second and
// at the game's longest frame.
TEST(BrSeparation, EnemiesOfOneKindOnOneSpotPartAndStayApart)
{
    for (Pair const& pair : Pairs())
        for (float const dt : {BrFakeWorld::FRAME60, BrFakeWorld::STEP})
        {
            SCOPED_TRACE(std::string(pair.name) + " at frames of " + std::to_string(dt) + " s");
            BrFakeWorld world{pair.cast};
            NoxRandom::Seed(7);
            BrPlayer* hero = world.AddPlayer("Razad", NoxVector3D(0.0f, -100.0f, 0.0f));
            hero->SetInvincible(1000.0f, false);
            NoxVector3D const spot(500.0f, -100.0f, 0.0f);
            BrEnemy* first = pair.add(world, spot);
            BrEnemy* second = pair.add(world, spot);
            float together = 0.0f;
            float longest = 0.0f;
            float total = 0.0f;
            for (float t = 0.0f; t < 20.0f; t += dt)
            {
                world.Step(dt);
                ASSERT_GT(first->GetCurrentHitPoints(), 0);
                ASSERT_GT(second->GetCurrentHitPoints(), 0);
                float const d = GroundDistance(first, second);
                together = d < ONE_SPOT ? together + dt : 0.0f;
                longest = std::max(longest, together);
                total += d < ONE_SPOT ? dt : 0.0f;
            }
            // A Yuppie's teleport may put both on one spot again: they part once it has ended.
            EXPECT_LT(longest, 1.0f) << "seconds on one spot at a time";
            EXPECT_LT(total, 2.0f) << "seconds on one spot in all";
        }
}

// The force on an enemy from one other: who pushes, which way and how hard.
TEST(BrSeparation, PushComesFromOneOfItsKindCloseByWhileItIsFreeToMove)
{
    float const R = BrSteeringSeparation::RADIUS;
    float const speed = 300.0f; // the Fighters' maximum
    enum class Owner
    {
        Idle,
        Walking, // moving at (100, 0, 0)
        InPain,
        BlowAskedFor, // idle, a blow of his waiting to start
        AIOff,
    };
    enum class Other
    {
        FratBoy,
        KnockedDown, // no hit points left
        Rider,       // another class
    };
    struct Case
    {
        char const* name;
        Owner owner;
        Other other;
        NoxVector3D otherAt; // the owner stands at (0, 0, 0)
        bool otherMadeFirst;
        NoxVector3D force;
    };
    Case const cases[] = {
        {"half the radius to the right: pushed left at half speed", Owner::Idle, Other::FratBoy,
         NoxVector3D(R / 2.0f, 0.0f, 0.0f), true, NoxVector3D(-speed / 2.0f, 0.0f, 0.0f)},
        {"straight above: along the street, made later: towards +x", Owner::Idle, Other::FratBoy,
         NoxVector3D(0.0f, -R / 4.0f, 0.0f), true, NoxVector3D(speed * 0.75f, 0.0f, 0.0f)},
        {"to the right and below: along the street only", Owner::Idle, Other::FratBoy,
         NoxVector3D(0.3f * R, -0.4f * R, 0.0f), true, NoxVector3D(-speed / 2.0f, 0.0f, 0.0f)},
        {"the same spot, made later: towards +x at full speed", Owner::Idle, Other::FratBoy, BrAITest::Zero,
         true, NoxVector3D(speed, 0.0f, 0.0f)},
        {"the same spot, made first: towards -x", Owner::Idle, Other::FratBoy, BrAITest::Zero, false,
         NoxVector3D(-speed, 0.0f, 0.0f)},
        {"walking: half its velocity taken back", Owner::Walking, Other::FratBoy,
         NoxVector3D(R / 2.0f, 0.0f, 0.0f), true, NoxVector3D(-speed / 2.0f - 50.0f, 0.0f, 0.0f)},
        {"at the radius: nothing", Owner::Idle, Other::FratBoy, NoxVector3D(R, 0.0f, 0.0f), true,
         BrAITest::Zero},
        {"another class: nothing", Owner::Idle, Other::Rider, BrAITest::Zero, true, BrAITest::Zero},
        {"one knocked down: nothing", Owner::Idle, Other::KnockedDown, BrAITest::Zero, true, BrAITest::Zero},
        {"in pain: nothing", Owner::InPain, Other::FratBoy, BrAITest::Zero, true, BrAITest::Zero},
        {"a blow asked for: nothing", Owner::BlowAskedFor, Other::FratBoy, BrAITest::Zero, true,
         BrAITest::Zero},
        {"AI off: nothing", Owner::AIOff, Other::FratBoy, BrAITest::Zero, true, BrAITest::Zero},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld world{BrFakeWorld::Cast::Fighters};
        auto addOther = [&]()
        {
            BrEnemy* other = c.other == Other::Rider
                                 ? static_cast<BrEnemy*>(world.AddEnemy<BrFratBoyVespa, BrFratBoyVespaDesc>(
                                       "FratBoyVespa", c.otherAt))
                                 : world.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy", c.otherAt);
            if (c.other == Other::KnockedDown)
                other->SetCurrentHitPoints(0);
        };
        if (c.otherMadeFirst)
            addOther();
        BrEnemy* owner = world.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy", BrAITest::Zero);
        if (!c.otherMadeFirst)
            addOther();
        if (c.owner == Owner::Walking)
        {
            owner->SetVelocity(NoxVector3D(100.0f, 0.0f, 0.0f));
            owner->GetStateMachine()->ChangeState(new BrCharacterStateWalk(owner));
        }
        if (c.owner == Owner::InPain)
            owner->GetStateMachine()->ChangeState(new BrCharacterStateInPain(owner, 4));
        owner->GetStateMachine()->Update(0.0f);
        if (c.owner == Owner::BlowAskedFor)
            owner->GetStateMachine()->ChangeState(new BrCharacterStateHit1(owner));
        owner->SetIsAIActive(c.owner != Owner::AIOff);
        EXPECT_TRUE(BrAITest::Near(BrSteeringSeparation::Compute(*owner), c.force));
    }
}

// However many enemies there are (up to a few they are looked through directly, beyond through the world's
// enemies ordered by x): the push on each comes from those of its kind within reach, the same at every count.
TEST(BrSeparation, ThePushIsTheSameAmongFewAndAmongMany)
{
    float const R = BrSteeringSeparation::RADIUS;
    float const speed = 300.0f; // the Fighters' maximum
    for (int const count : {4, static_cast<int>(BrEnemiesByX::DIRECT_LIMIT) + 1, 200})
    {
        SCOPED_TRACE(std::to_string(count) + " enemies");
        BrFakeWorld world{BrFakeWorld::Cast::Fighters};
        // A row of FratBoys, each twice the reach from the next, spread over the street and its depth.
        std::vector<BrEnemy*> row;
        for (int i = 0; i < count; ++i)
        {
            NoxVector3D const at(-2000.0f + 2.0f * R * static_cast<float>(i), -100.0f - 7.0f * (i % 5), 0.0f);
            row.push_back(world.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy", at));
        }
        // Two more: one half the reach to the right of the last, one a quarter of it above the middle one.
        BrEnemy* last = row.back();
        BrEnemy* middle = row[row.size() / 2];
        BrEnemy* right = world.AddEnemy<BrFratBoy, BrFratBoyDesc>(
            "FratBoy", last->GetPosition() + NoxVector3D(R / 2.0f, 0.0f, 0.0f));
        BrEnemy* above = world.AddEnemy<BrFratBoy, BrFratBoyDesc>(
            "FratBoy", middle->GetPosition() + NoxVector3D(0.0f, R / 4.0f, 0.0f));
        for (BrEnemy* enemy : testworld::Enemies(world.app))
        {
            enemy->GetStateMachine()->Update(0.0f);
            enemy->SetIsAIActive(true);
        }
        EXPECT_TRUE(
            BrAITest::Near(BrSteeringSeparation::Compute(*last), NoxVector3D(-speed / 2.0f, 0.0f, 0.0f)));
        EXPECT_TRUE(
            BrAITest::Near(BrSteeringSeparation::Compute(*right), NoxVector3D(speed / 2.0f, 0.0f, 0.0f)));
        EXPECT_TRUE(
            BrAITest::Near(BrSteeringSeparation::Compute(*middle), NoxVector3D(-speed * 0.75f, 0.0f, 0.0f)));
        EXPECT_TRUE(
            BrAITest::Near(BrSteeringSeparation::Compute(*above), NoxVector3D(speed * 0.75f, 0.0f, 0.0f)));
        EXPECT_TRUE(BrAITest::Near(BrSteeringSeparation::Compute(*row.front()), BrAITest::Zero));
        // In a later frame, the two others gone elsewhere: the push follows where they stand now.
        right->SetPosition(last->GetPosition() + NoxVector3D(3.0f * R, 0.0f, 0.0f));
        above->SetPosition(row.front()->GetPosition() + NoxVector3D(-R / 2.0f, 0.0f, 0.0f));
        world.app.InvalidateWorldLookups();
        EXPECT_TRUE(BrAITest::Near(BrSteeringSeparation::Compute(*last), BrAITest::Zero));
        EXPECT_TRUE(BrAITest::Near(BrSteeringSeparation::Compute(*middle), BrAITest::Zero));
        EXPECT_TRUE(BrAITest::Near(BrSteeringSeparation::Compute(*row.front()),
                                   NoxVector3D(speed / 2.0f, 0.0f, 0.0f)));
    }
}

// Two worlds in one process (as a benchmark keeps its crowds side by side): each enemy is pushed by those of
// its own world only, each world hands back only its own enemies and orders them once in each of its own
// frames, whatever frames the other runs; one that joins is handed back at once, one deleted no more.
TEST(BrSeparation, EachWorldOfAProcessKeepsItsOwnEnemiesApart)
{
    float const R = BrSteeringSeparation::RADIUS;
    float const speed = 300.0f; // the Fighters' maximum
    int const crowdCount = static_cast<int>(BrEnemiesByX::DIRECT_LIMIT) + 1;
    BrFakeWorld crowd{BrFakeWorld::Cast::Fighters};
    BrFakeWorld pair{BrFakeWorld::Cast::Fighters};
    // A row in the crowd, each twice the reach from the next, the first at the origin; in the other world
    // two, the second half the reach to the right of the first, both where the crowd's first stands.
    std::vector<BrEnemy*> row;
    for (int i = 0; i < crowdCount; ++i)
        row.push_back(crowd.AddEnemy<BrFratBoy, BrFratBoyDesc>(
            "FratBoy", NoxVector3D(2.0f * R * static_cast<float>(i), 0.0f, 0.0f)));
    BrEnemy* left = pair.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy", BrAITest::Zero);
    BrEnemy* right = pair.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy", NoxVector3D(R / 2.0f, 0.0f, 0.0f));
    EXPECT_TRUE(BrAITest::Near(BrSteeringSeparation::Compute(*left), NoxVector3D(-speed / 2.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(BrAITest::Near(BrSteeringSeparation::Compute(*right), NoxVector3D(speed / 2.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(BrAITest::Near(BrSteeringSeparation::Compute(*row.front()), BrAITest::Zero));

    auto handedBack = [](BrFakeWorld& world)
    {
        BrEnemy const* const* first = nullptr;
        BrEnemy const* const* last = nullptr;
        world.app.CollectEnemiesAlong(-1.0e9f, 1.0e9f, first, last);
        return std::vector<BrEnemy const*>(first, last);
    };
    auto sameEnemies = [](std::vector<BrEnemy const*> a, std::vector<BrEnemy*> b)
    {
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    };
    // Frames of the two taken in turn, the crowd's twice as many.
    unsigned int const ordered = crowd.app.GetEnemiesByX().GetOrderCount();
    for (int frame = 0; frame < 3; ++frame)
    {
        crowd.Step(BrFakeWorld::FRAME60);
        pair.Step(BrFakeWorld::FRAME60);
        crowd.Step(BrFakeWorld::FRAME60);
        EXPECT_TRUE(sameEnemies(handedBack(crowd), row));
        EXPECT_TRUE(sameEnemies(handedBack(pair), {left, right}));
    }
    EXPECT_EQ(crowd.app.GetEnemiesByX().GetOrderCount(), ordered + 6);
    EXPECT_EQ(pair.app.GetEnemiesByX().GetOrderCount(), 0u) << "two are looked through directly";

    // Within a frame: children put in another order (the drawing order) leave the order by x as it is; one
    // that joins is handed back, and one deleted no more.
    std::vector<NoxGameAsset*> reversed;
    for (unsigned int i = crowd.app.GetWorldRoot()->GetChildCount(); i > 0; --i)
        reversed.push_back(crowd.app.GetWorldRoot()->GetChild(i - 1));
    crowd.app.GetWorldRoot()->SetChildOrder(reversed);
    EXPECT_TRUE(sameEnemies(handedBack(crowd), row));
    EXPECT_EQ(crowd.app.GetEnemiesByX().GetOrderCount(), ordered + 6);
    row.push_back(crowd.AddEnemy<BrFratBoy, BrFratBoyDesc>("FratBoy", NoxVector3D(-500.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(sameEnemies(handedBack(crowd), row));
    crowd.DeleteNow(row.front());
    row.erase(row.begin());
    EXPECT_TRUE(sameEnemies(handedBack(crowd), row));
}
