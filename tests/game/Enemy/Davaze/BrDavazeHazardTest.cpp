#include "BrDavazeTestWorld.h"

#include "BrCollisionZone.h"
#include "BrGameAssetDesc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A world object that counts its updates.
class DavazeUpdateCounter : public BrGameAsset
{
public:
    void Update(float dt) override
    {
        BrGameAsset::Update(dt);
        ++updates;
    }
    int updates = 0;
};

// A world object that makes Davaze's hazards in its third update.
class DavazeHazardSpawner : public DavazeUpdateCounter
{
public:
    void Update(float dt) override
    {
        DavazeUpdateCounter::Update(dt);
        if (updates == 3)
        {
            davaze->SpawnBurningMoney();
            davaze->SpawnBlackHole();
        }
    }
    BrDavaze* davaze = nullptr;
};

template <class T = DavazeUpdateCounter> T* AddDavazeCounter(BrDavazeTestWorld& world)
{
    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    auto* counter = world.app.GetGameAssetManager()->CreateGameAsset<T, BrGameAssetDesc>(&desc);
    world.app.AddWorldChild(counter);
    return counter;
}

// A hero standing with his position at that distance from the origin along x.
BrStateHero* DavazeHeroAt(BrDavazeTestWorld& world, float distance)
{
    return world.AddPlayer(NoxVector3D(distance, 0.0f, 0.0f));
}
} // namespace

TEST(BrDavazeHazardDrain, HitPointsGoAtTheRatePerSecondWhateverTheFrame)
{
    // Steps and rates exact in binary, so the owed fractions add up exactly.
    struct Case
    {
        float rate; // hit points per second
        float step; // seconds
        int frames;
        int lost;
    } const cases[] = {
        {2.0f, 1.0f / 64.0f, 32, 1}, // one hit point every 32 frames at 64 a second
        {2.0f, 1.0f / 64.0f, 31, 0}, {2.0f, 1.0f / 16.0f, 16, 2}, // one second at 16 frames a second: as much
        {16.0f, 0.125f, 8, 16},                                   // two a frame: not capped at one a frame
        {0.5f, 0.125f, 16, 1}, // below one a second, the first only after two seconds
        {0.5f, 0.125f, 15, 0},
    };
    for (Case const& c : cases)
    {
        BrDavazeTestWorld world;
        BrStateHero* hero = DavazeHeroAt(world, 10.0f);
        world.AddBlackHole(NoxVector3D(), 300.0f, 100.0f, c.rate);
        // The fire's polygon (y -63..-37 about its position) under the hero's feet, 150 below him.
        world.AddMoney(NoxVector3D(400.0f, -100.0f, 0.0f), c.rate);
        BrStateHero* burned = world.AddPlayer(NoxVector3D(400.0f, 0.0f, 0.0f), "Dozi");
        world.Step(c.step, c.frames);
        EXPECT_EQ(hero->GetCurrentHitPoints(), 100 - c.lost) << c.rate << " a second, frames of " << c.step;
        EXPECT_EQ(burned->GetCurrentHitPoints(), 100 - c.lost) << c.rate << " a second in the fire";
    }
}

TEST(BrDavazeHazardDrain, NeverBelowZero)
{
    BrDavazeTestWorld world;
    BrStateHero* hero = DavazeHeroAt(world, 0.0f);
    hero->SetCurrentHitPoints(1);
    world.AddBlackHole(NoxVector3D(), 300.0f, 100.0f, 1000.0f);
    world.Step(0.1f);
    EXPECT_EQ(hero->GetCurrentHitPoints(), 0);
}

TEST(BrDavazeHazardDrain, RadiusAndCoreBoundaries)
{
    struct Case
    {
        float distance; // world units from the centre
        bool drained;
        bool pulled;
    } const cases[] = {
        {0.0f, true, false},   {49.9f, true, false},   {50.0f, false, true},
        {299.0f, false, true}, {300.0f, false, false}, {500.0f, false, false},
    };
    for (Case const& c : cases)
    {
        BrDavazeTestWorld world;
        BrStateHero* hero = DavazeHeroAt(world, c.distance);
        world.AddBlackHole(NoxVector3D(), 300.0f, 100.0f, 10.0f);
        world.Step(0.1f);
        EXPECT_EQ(hero->GetCurrentHitPoints() < 100, c.drained) << c.distance;
        const float moved = c.distance - hero->GetPosition().GetX();
        EXPECT_NEAR(moved, c.pulled ? 10.0f : 0.0f, 1e-3f) << c.distance;
    }
}

TEST(BrDavazeHazardDrain, InvincibleHeroesAndDamageOffLoseNothingAndOweNothing)
{
    BrDavazeTestWorld world;
    BrStateHero* hero = DavazeHeroAt(world, 0.0f);
    BrStateHero* near = world.AddPlayer(NoxVector3D(200.0f, 0.0f, 0.0f), "Dozi");
    hero->SetInvincible(0.95f, false);
    near->SetInvincible(10.0f, false);
    world.AddBlackHole(NoxVector3D(), 300.0f, 100.0f, 1.0f);
    world.Step(0.1f, 9);
    EXPECT_EQ(hero->GetCurrentHitPoints(), 100);
    // Still pulled, though.
    EXPECT_LT(near->GetPosition().GetX(), 200.0f);
    // Nothing owed from the invincible time: the next hit point goes a whole second later.
    world.Step(0.1f, 9);
    EXPECT_EQ(hero->GetCurrentHitPoints(), 100);
    world.Step(0.1f, 2);
    EXPECT_EQ(hero->GetCurrentHitPoints(), 99);
}

TEST(BrDavazeHazardDrain, HeroesWithNoLivesLeftAreLeftAlone)
{
    BrDavazeTestWorld world;
    BrStateHero* out = DavazeHeroAt(world, 200.0f);
    out->SetCurrentLifeCount(0);
    world.AddBlackHole(NoxVector3D(), 300.0f, 100.0f, 10.0f);
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(out->GetPosition().GetX(), 200.0f);
}

TEST(BrDavazeHazardDrain, ThePullKeepsHeroesInTheWalkableBand)
{
    BrDavazeTestWorld world;
    // The street's ground lies from -300 to -200: the centre, at the origin, is off it.
    world.app.GetScene()->SetMinYPos(-300.0f);
    world.app.GetScene()->SetMaxYPos(-200.0f);
    BrStateHero* hero = world.AddPlayer(NoxVector3D(-250.0f, -140.0f, 0.0f));
    world.AddBlackHole(NoxVector3D(), 800.0f, 250.0f, 1.0f);
    for (int frame = 0; frame < 30; ++frame)
    {
        world.Step(0.1f);
        const float ground = hero->GetPerspectiveCollisionZone()->GetCentroid().GetY();
        ASSERT_LE(ground, -200.0f + 1e-3f) << "frame " << frame;
        ASSERT_GE(ground, -300.0f - 1e-3f) << "frame " << frame;
    }
    // Along the street he is still drawn in.
    EXPECT_GT(hero->GetPosition().GetX(), -250.0f);
}

TEST(BrDavazeHazardDrain, TheFireBurnsOnlyHeroesWhoseGroundItOverlaps)
{
    BrDavazeTestWorld world;
    // The fire's polygon spans x -62..59 and y -63..-37 about its position; a hero's, 60 x 20 about his
    // ground centre 150 below him.
    BrStateHero* in = world.AddPlayer(NoxVector3D(80.0f, 100.0f, 0.0f));
    BrStateHero* beside = world.AddPlayer(NoxVector3D(95.0f, 100.0f, 0.0f), "Dozi");
    world.AddMoney(NoxVector3D(0.0f, 0.0f, 0.0f), 10.0f);
    world.Step(0.1f, 3);
    EXPECT_LT(in->GetCurrentHitPoints(), 100);
    EXPECT_EQ(beside->GetCurrentHitPoints(), 100);
    EXPECT_FLOAT_EQ(beside->GetPosition().GetX(), 95.0f) << "the fire pulls nobody";
}

TEST(BrDavazeHazardLife, AHazardEndingOrAppearingInTheWorldUpdateLeavesEveryOtherUpdatedOnce)
{
    BrDavazeTestWorld world;
    world.AddPlayer(NoxVector3D(500.0f, 0.0f, 0.0f));
    DavazeUpdateCounter* before = AddDavazeCounter(world);
    world.AddBlackHole(NoxVector3D(), 300.0f, 100.0f, 1.0f, 0.25f);
    world.AddMoney(NoxVector3D(300.0f, 0.0f, 0.0f), 1.0f, 0.15f);
    DavazeUpdateCounter* after = AddDavazeCounter(world);
    Davaze* davaze = world.AddDavaze(NoxVector3D(-300.0f, 0.0f, 0.0f));
    davaze->SetIsAIActive(false);
    // In the third frame, between the counters, Davaze makes hazards of his own in the middle of the pass.
    DavazeHazardSpawner* spawner = AddDavazeCounter<DavazeHazardSpawner>(world);
    spawner->davaze = davaze;
    DavazeUpdateCounter* last = AddDavazeCounter(world);
    world.Step(0.1f, 6);
    EXPECT_EQ(before->updates, 6);
    EXPECT_EQ(after->updates, 6);
    EXPECT_EQ(spawner->updates, 6);
    EXPECT_EQ(last->updates, 6);
    // The two hazards made by hand have run out, left the world and gone.
    EXPECT_EQ(world.Count<BrDrainingHazard>(), 2);
}

TEST(BrDavazeHazardLife, TerminatedHazardsStopAndGo)
{
    BrDavazeTestWorld world;
    BrStateHero* hero = DavazeHeroAt(world, 0.0f);
    BrFinancialBlackHole* hole = world.AddBlackHole(NoxVector3D(), 300.0f, 100.0f, 100.0f);
    NoxGameAssetHandle handle(hole);
    hole->Terminate();
    world.Step(0.1f);
    world.app.GetGameAssetManager()->CleanUp(); // the end of the frame
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(hero->GetCurrentHitPoints(), 100);
}

TEST(BrDavazeHazardLife, AHazardActsOnlyOnceItsStartAnimationEnded)
{
    BrDavazeTestWorld world;
    BrStateHero* hero = DavazeHeroAt(world, 0.0f);
    BrFinancialBlackHoleDesc desc;
    desc.m_Mouse = false;
    auto* hole =
        world.app.GetGameAssetManager()->CreateGameAsset<BrFinancialBlackHole, BrFinancialBlackHoleDesc>(
            &desc);
    world.app.AddWorldChild(hole);
    // Unspawned: hidden and inert.
    world.Step(0.1f, 5);
    EXPECT_FALSE(hole->GetRender());
    EXPECT_EQ(hole->GetLife(), 0.0f);
    EXPECT_EQ(hero->GetCurrentHitPoints(), 100);
    hole->Spawn(5.0f, 300.0f, 100.0f, 100.0f);
    EXPECT_TRUE(hole->GetRender());
    // Its start animation lasts 4 frames of 0.05 s.
    EXPECT_GT(world.StepUntil(0.1f, 10, [&] { return hole->IsActive(); }), 0);
    world.Step(0.1f);
    EXPECT_LT(hero->GetCurrentHitPoints(), 100);
}
