#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateKO.h"
#include "BrCharacterStateTestWorld.h"
#include "BrGameConstants.h"
#include "BrSteeringSeparation.h"
#include "BrWeapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr float kFlight = 0.5141f;          // seconds from the ground: 2 x 600 sin(45 deg) / 1650.5
constexpr float kHorizontalSpeed = 424.26f; // world units per second

BrCharacterStateFall* FallOf(BrCharacter* character)
{
    return BrStateTestWorld::StateOf<BrCharacterStateFall>(character);
}

// An enemy of another kind than the fixture's fighters (a class of its own, as each enemy kind has).
class BrStateOtherKind : public BrStateFighter
{
};

// Knocks the fallers down at once and steps the world until all of them are down (200 frames at most),
// checking every frame that none moved farther than the flight moves him nor left the view; each(i, x, frame)
// adds a check of faller i at x. Frame n lasts steps[n], the last of them from there on. Returns whether all
// came down.
template <class Faller>
bool FallTogether(BrStateTestWorld& world, const std::vector<Faller*>& fallers,
                  const std::vector<float>& steps, const std::function<void(size_t, float, int)>& each = {})
{
    float const edge = BrGameConstants::VIEW_HALF_WIDTH;
    for (Faller* faller : fallers)
        faller->GetStateMachine()->ChangeState(new BrCharacterStateFall(faller, 4, false, false));
    auto allDown = [&]
    {
        for (Faller* faller : fallers)
            if (FallOf(faller) == nullptr || !FallOf(faller)->GetIsOnGround())
                return false;
        return true;
    };
    for (int frame = 0; frame < 200 && !allDown(); ++frame)
    {
        float const dt = steps[std::min(static_cast<size_t>(frame), steps.size() - 1)];
        float const pace = kHorizontalSpeed * dt + 1e-3f;
        std::vector<float> before;
        for (Faller* faller : fallers)
            before.push_back(faller->GetPosition().GetX());
        world.Step(dt);
        for (size_t i = 0; i < fallers.size(); ++i)
        {
            float const x = fallers[i]->GetPosition().GetX();
            EXPECT_LE(std::fabs(x - before[i]), pace) << "faller " << i << ", frame " << frame;
            EXPECT_LE(std::fabs(x), edge) << "faller " << i << ", frame " << frame;
            if (each)
                each(i, x, frame);
        }
    }
    return allDown();
}

template <class Faller>
bool FallTogether(BrStateTestWorld& world, const std::vector<Faller*>& fallers, float dt,
                  const std::function<void(size_t, float, int)>& each = {})
{
    return FallTogether(world, fallers, std::vector<float>{dt}, each);
}
} // namespace

// A hero facing right is thrown left, lands after 0.5141 s about 218 units away on its ground line, lies
// 0.5 s, gets up and stands; invincible until 0.2 s after, its controls off meanwhile.
TEST(BrCharacterStateFall, FlightLieAndGetUp)
{
    for (float dt : {1.0f / 60.0f, 0.1f})
    {
        BrStateTestWorld world;
        BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 30, 0), 1.0f);
        world.Enter(hero, new BrCharacterStateFall(hero, 4, false, false), dt);
        BrCharacterStateFall* fall = FallOf(hero);
        ASSERT_NE(fall, nullptr);
        EXPECT_NEAR(fall->GetFlightTime(), kFlight, 1e-3f);
        EXPECT_NEAR(fall->GetAngle(), 2.3561945f, 1e-6f);
        EXPECT_TRUE(BrStateTestWorld::Animation(hero) == "Brute_Chute");
        EXPECT_TRUE(hero->GetSpriteAnimationPlayer()->GetMirrorX());
        EXPECT_FALSE(hero->GetEnableControls());
        EXPECT_TRUE(hero->GetInvincible());
        EXPECT_TRUE(hero->Played("Gen_Encaisse.wav"));

        float t = dt;
        float peak = 0.0f;
        while (!fall->GetIsOnGround() && t < 2.0f)
        {
            peak = std::max(peak, hero->GetGroundOffset());
            world.Step(dt);
            t += dt;
        }
        const float landedAt = t;
        EXPECT_GE(landedAt, kFlight - 1e-4f) << dt;
        EXPECT_LE(landedAt, kFlight + dt + 1e-4f) << dt;
        EXPECT_NEAR(peak, 54.53f, dt > 0.05f ? 6.0f : 1.0f) << dt;
        EXPECT_LE(hero->GetPosition().GetX(), -kHorizontalSpeed * kFlight + 1.0f) << dt;
        EXPECT_GE(hero->GetPosition().GetX(), -kHorizontalSpeed * (kFlight + dt) - 1.0f) << dt;
        EXPECT_FLOAT_EQ(hero->GetPosition().GetY(), 30.0f) << dt;
        EXPECT_EQ(hero->GetGroundOffset(), 0.0f);
        EXPECT_TRUE(hero->Played("Gen_ChuteSol.wav"));
        EXPECT_TRUE(BrStateTestWorld::Animation(hero) == "Brute_KO");

        // 0.5 s lying, then the 0.3 s get-up animation, then idle.
        const int frames = world.StepUntil(dt, 100, [&] { return FallOf(hero) == nullptr; });
        EXPECT_GT(frames * dt, 0.5f + 0.3f - 1e-3f) << dt;
        EXPECT_LE(frames * dt, 0.5f + 0.3f + 3 * dt + 1e-3f) << dt;
        EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(hero), nullptr);
        EXPECT_TRUE(hero->GetEnableControls());
        EXPECT_TRUE(hero->GetInvincible());
        world.Step(dt, static_cast<int>(std::ceil(0.2f / dt)) + 1);
        EXPECT_FALSE(hero->GetInvincible()) << dt;
    }
}

TEST(BrCharacterStateFall, KnockedDownInTheAirLandsOnItsGroundLine)
{
    const float dt = 1.0f / 60.0f;
    BrStateTestWorld world;
    BrStateFighter* fighter = world.AddCharacter("Brute", NoxVector3D(0, 100, 0), -1.0f);
    fighter->SetGroundOffset(100.0f);
    world.Enter(fighter, new BrCharacterStateFall(fighter, false, false), dt);
    BrCharacterStateFall* fall = FallOf(fighter);
    ASSERT_NE(fall, nullptr);
    const float rise = 600.0f * std::sin(0.7853982f);
    const float expected = rise / 1650.5f + std::sqrt(2.0f * (100.0f + rise * rise / 3301.0f) / 1650.5f);
    EXPECT_NEAR(fall->GetFlightTime(), expected, 1e-4f);
    world.StepUntil(dt, 200,
                    [&]
                    {
                        // His height counts from the line he was knocked from, all the way down: his ground
                        // (and shadow) stays on it.
                        EXPECT_NEAR(fighter->GetPosition().GetY() - fighter->GetGroundOffset(), 0.0f, 1e-3f);
                        return fall->GetIsOnGround();
                    });
    EXPECT_NEAR(fighter->GetPosition().GetY(), 0.0f, 1e-3f);
    EXPECT_EQ(fighter->GetGroundOffset(), 0.0f);
}

// The street moves under a flying enemy as the world scrolls: his flight moves with it, running along the
// street at the flight's pace every frame, the frame the scroll stops included (put back where the flight
// alone would have him, he moved a scroll's step farther in that frame).
TEST(BrCharacterStateFall, AFlightIsCarriedByTheWorldsScrollAsTheStreetIs)
{
    for (float const dt : {0.1f, 1.0f / 60.0f})
    {
        SCOPED_TRACE("frames of " + std::to_string(dt));
        BrStateTestWorld world;
        // A post standing on the street, and a fighter facing right: thrown left.
        BrStateFighter* post = world.AddCharacter("Pair", NoxVector3D(300, 0, 0));
        BrStateFighter* faller = world.AddCharacter("Brute", NoxVector3D(0, 0, 0), 1.0f);
        for (BrStateFighter* character : {post, faller})
            character->SetHScrollingSpeedCoef(1.0f);
        world.app.StartAutoScroll(300.0f, NoxVector3D(-1.0f, 0.0f, 0.0f));
        world.Step(dt, 2);
        ASSERT_LT(post->GetPosition().GetX(), 300.0f) << "the world scrolls";
        faller->GetStateMachine()->ChangeState(new BrCharacterStateFall(faller, 4, false, false));
        world.Step(dt);
        for (int frame = 0; frame < 100 && !FallOf(faller)->GetIsOnGround(); ++frame)
        {
            if (frame == 2)
                world.app.StopAutoScroll();
            float const before = faller->GetPosition().GetX() - post->GetPosition().GetX();
            world.Step(dt);
            float const run = faller->GetPosition().GetX() - post->GetPosition().GetX() - before;
            EXPECT_NEAR(run, -kHorizontalSpeed * dt, 0.01f) << "frame " << frame;
        }
    }
}

// How a fall ends, by hit points, the forced knock-out and the taser.
TEST(BrCharacterStateFall, EndingTable)
{
    struct Case
    {
        char const* what;
        int hitPoints;
        bool forceKO;
        bool electrified;
        bool knockedOut;
    } const cases[] = {
        {"hit points left", 5, false, false, false},
        {"no hit points", 0, false, false, true},
        {"forced knock-out", 5, true, false, true},
        {"electrified", 5, false, true, false},
    };
    for (Case const& c : cases)
    {
        BrStateTestWorld world;
        BrStateFighter* fighter = world.AddCharacter("Brute", NoxVector3D(0, 0, 0), -1.0f);
        fighter->SetCurrentHitPoints(c.hitPoints);
        world.Enter(fighter, new BrCharacterStateFall(fighter, 1000, c.forceKO, c.electrified), 0.1f);
        EXPECT_EQ(fighter->Played("Brute_KO.wav"), c.hitPoints == 0) << c.what;
        world.StepUntil(0.1f, 20,
                        [&] { return FallOf(fighter) == nullptr || FallOf(fighter)->GetIsOnGround(); });
        EXPECT_EQ(BrStateTestWorld::StateOf<BrCharacterStateKO>(fighter) != nullptr, c.knockedOut) << c.what;
    }
}

TEST(BrCharacterStateFall, TaserShockLiesThreeSecondsAndLeavesTheCharacterDizzyAndSlow)
{
    const float dt = 0.1f;
    BrStateTestWorld world;
    BrStateFighter* fighter = world.AddCharacter("Brute", NoxVector3D(0, 0, 0), -1.0f);
    fighter->SetFlyOnFall(false); // a taser shock throws every character
    world.Enter(fighter, new BrCharacterStateFall(fighter, 4, false, true), dt);
    EXPECT_TRUE(BrStateTestWorld::Animation(fighter) == "Brute_ChuteElec");
    BrCharacterStateFall* fall = FallOf(fighter);
    world.StepUntil(dt, 20, [&] { return fall->GetIsOnGround(); });
    EXPECT_GT(fighter->GetPosition().GetX(), 200.0f); // facing left, thrown right
    EXPECT_GT(fighter->GetStarShowTime(), 100.0f);
    const int frames = world.StepUntil(dt, 100, [&] { return FallOf(fighter) == nullptr; });
    EXPECT_GE(frames * dt, 3.0f + 0.3f - 1e-3f);
    EXPECT_NEAR(fighter->GetSlowedTime(), 2.5f, 0.2f);
    EXPECT_NEAR(fighter->GetStarShowTime(), 2.5f, 0.2f);
}

TEST(BrCharacterStateFall, CharacterThatDoesNotFlyCrumplesWhereItStands)
{
    BrStateTestWorld world;
    BrStateFighter* fighter = world.AddCharacter("Brute", NoxVector3D(50, 0, 0), 1.0f);
    fighter->SetFlyOnFall(false);
    world.Enter(fighter, new BrCharacterStateFall(fighter, 4, false, false), 0.1f);
    BrCharacterStateFall* fall = FallOf(fighter);
    const int frames = world.StepUntil(0.1f, 20, [&] { return fall->GetIsOnGround(); });
    EXPECT_NEAR(frames * 0.1f, 0.3f, 0.15f); // the end of the 0.3 s fall animation
    EXPECT_FLOAT_EQ(fighter->GetPosition().GetX(), 50.0f);
    EXPECT_EQ(fighter->GetGroundOffset(), 0.0f);
}

// A flight that runs into a blocking prop side-on stops at the prop's face, however deep the frame carried
// him into it, moving no farther in a frame than the flight does: not pushed back out from where the last
// frame left him (which threw him tens of units back towards the hero in one frame). Two thrown into it
// together come down apart, not on one spot at its face.
TEST(BrCharacterStateFall, ThrownIntoABlockingPropFallersStopAtItsFaceAtTheFlightsPaceAndApart)
{
    float const R = BrSteeringSeparation::RADIUS;
    float const half = 60.0f; // a faller lies on the fixture's lying polygon, 120 wide
    for (float const side : {-1.0f, 1.0f})
        for (int const fallers : {1, 2})
            for (float const dt : {0.1f, 1.0f / 60.0f, 0.07f})
            {
                SCOPED_TRACE(std::string(side < 0.0f ? "prop on the left" : "prop on the right") + ", " +
                             std::to_string(fallers) + " thrown, frames of " + std::to_string(dt));
                BrStateTestWorld world;
                // Its face 200 units out.
                world.AddBlock(NoxVector3D(side * 300.0f, 0, 0), 200, 200);
                float const face = side * (200.0f - half);
                std::vector<BrStateFighter*> thrown;
                for (int i = 0; i < fallers; ++i)
                    thrown.push_back(world.AddCharacter("Brute", NoxVector3D(side * 3.0f * i, 0, 0), -side));
                for (BrStateFighter* faller : thrown)
                    faller->GetStateMachine()->ChangeState(new BrCharacterStateFall(faller, 4, false, false));
                float peak = 0.0f;
                float const pace = kHorizontalSpeed * dt + 1e-3f;
                auto allDown = [&]
                {
                    for (BrStateFighter* faller : thrown)
                        if (FallOf(faller) == nullptr || !FallOf(faller)->GetIsOnGround())
                            return false;
                    return true;
                };
                for (int frame = 0; frame < 200 && !allDown(); ++frame)
                {
                    std::vector<float> before;
                    for (BrStateFighter* faller : thrown)
                        before.push_back(faller->GetPosition().GetX());
                    world.Step(dt);
                    for (size_t i = 0; i < thrown.size(); ++i)
                    {
                        float const x = thrown[i]->GetPosition().GetX();
                        peak = std::max(peak, thrown[i]->GetGroundOffset());
                        EXPECT_LE(std::fabs(x - before[i]), pace) << "faller " << i << ", frame " << frame;
                        EXPECT_LE(side * x, side * face + 1e-3f) << "faller " << i << " in the prop";
                    }
                }
                ASSERT_TRUE(allDown());
                EXPECT_GT(peak, 50.0f); // the fall goes on
                EXPECT_TRUE(FallOf(thrown[0])->GetIsBlocked());
                float outermost = 0.0f;
                for (BrStateFighter* faller : thrown)
                    outermost = std::max(outermost, side * faller->GetPosition().GetX());
                EXPECT_NEAR(outermost, side * face, 1e-3f) << "at the face";
                if (fallers == 2)
                {
                    EXPECT_GE(std::fabs(thrown[0]->GetPosition().GetX() - thrown[1]->GetPosition().GetX()),
                              R - 1e-3f);
                }
            }
}

TEST(BrCharacterStateFall, ThrownCharacterStaysInView)
{
    BrStateTestWorld world;
    BrStateFighter* fighter = world.AddCharacter("Brute", NoxVector3D(-600, 0, 0), 1.0f);
    world.Enter(fighter, new BrCharacterStateFall(fighter, 4, false, false), 0.1f);
    world.StepUntil(0.1f, 20, [&] { return FallOf(fighter)->GetIsOnGround(); });
    EXPECT_GE(fighter->GetPosition().GetX(), -640.0f);
}

// Two enemies, of one kind or of two, knocked down together by one blow towards the view's edge, from one
// spot or a few units apart: both stay in view and they land beside each other, as far apart as the push
// between two of a kind reaches, not on one spot at the edge.
TEST(BrCharacterStateFall, KnockedDownTogetherAtTheViewsEdgeTheyLandApart)
{
    float const R = BrSteeringSeparation::RADIUS;
    for (bool const twoKinds : {false, true})
        for (float const side : {1.0f, -1.0f})
            for (float const gap : {0.0f, 5.0f})
                for (float const dt : {0.1f, 1.0f / 60.0f})
                {
                    SCOPED_TRACE(std::string(twoKinds ? "two kinds, " : "one kind, ") +
                                 (side > 0.0f ? "right edge, gap " : "left edge, gap ") + std::to_string(gap) +
                                 ", frames of " + std::to_string(dt));
                    BrStateTestWorld world;
                    // Facing away from the edge: thrown towards it.
                    BrStateFighter* pair[2] = {
                        world.AddCharacter("Brute", NoxVector3D(side * 560.0f, 0, 0), -side),
                        twoKinds ? world.AddCharacter<BrStateOtherKind>(
                                       "Pair", NoxVector3D(side * (560.0f + gap), 0, 0), -side)
                                 : world.AddCharacter("Brute", NoxVector3D(side * (560.0f + gap), 0, 0),
                                                      -side)};
                    for (BrStateFighter* fighter : pair)
                        fighter->GetStateMachine()->ChangeState(
                            new BrCharacterStateFall(fighter, 4, false, false));
                    world.StepUntil(
                        dt, 100,
                        [&] { return FallOf(pair[0])->GetIsOnGround() && FallOf(pair[1])->GetIsOnGround(); });
                    for (BrStateFighter* fighter : pair)
                    {
                        ASSERT_TRUE(FallOf(fighter)->GetIsOnGround());
                        EXPECT_LE(std::fabs(fighter->GetPosition().GetX()), BrGameConstants::VIEW_HALF_WIDTH);
                    }
                    EXPECT_GE(std::fabs(pair[0]->GetPosition().GetX() - pair[1]->GetPosition().GetX()),
                              R - 1e-3f);
                }
}

// Several of one kind knocked down towards the view's edge at once, a hero further in (the crowds a brawl
// drives to the edge), enemies of their kind or of another standing there: held at the edge, each moves no
// farther in a frame than the flight moves him, none is carried past the hero, and they come down apart
// from every enemy: as far apart as the push between two of a kind reaches where there is room, on spots
// of their own where there is not.
TEST(BrCharacterStateFall, HeldAtTheViewsEdgeFallersMoveAtAFallsPaceAndComeDownApartShortOfTheHero)
{
    float const R = BrSteeringSeparation::RADIUS;
    float const edge = BrGameConstants::VIEW_HALF_WIDTH;
    struct Case
    {
        char const* what;
        int fallers;
        int standing;     // standing at the edge already, R apart
        bool otherKind;   // those standing are of another kind
        float hero;       // distance of the hero from the edge
        bool room;        // room for all of them R apart
    } const cases[] = {
        {"three, hero far", 3, 0, false, 640.0f, true},
        {"two beside two standing", 2, 2, false, 640.0f, true},
        {"two beside two of another kind", 2, 2, true, 640.0f, true},
        {"five, hero near", 5, 0, false, 120.0f, false},
        {"ten, hero in the middle", 10, 0, false, 190.0f, false},
        {"four beside four standing, hero near", 4, 4, false, 240.0f, false},
        {"four beside four of another kind, hero near", 4, 4, true, 240.0f, false},
    };
    for (Case const& c : cases)
        for (float const side : {-1.0f, 1.0f})
            for (float const dt : {0.1f, 1.0f / 60.0f})
            {
                SCOPED_TRACE(std::string(c.what) + (side > 0.0f ? ", right edge" : ", left edge") +
                             ", frames of " + std::to_string(dt));
                BrStateTestWorld world;
                BrStateHero* hero =
                    world.AddHero("Brute", 0, NoxVector3D(side * (edge - c.hero), 0, 0), side);
                world.app.RegisterPlayer(hero);
                std::vector<float> spots;
                for (int i = 0; i < c.standing; ++i)
                {
                    NoxVector3D const at(side * (edge - i * R), 0, 0);
                    spots.push_back((c.otherKind ? world.AddCharacter<BrStateOtherKind>("Pair", at, -side)
                                                 : world.AddCharacter("Brute", at, -side))
                                        ->GetPosition()
                                        .GetX());
                }
                // Facing away from the edge, 26 and 60 units short of it by turns: thrown towards it.
                std::vector<BrStateFighter*> fallers;
                for (int i = 0; i < c.fallers; ++i)
                    fallers.push_back(world.AddCharacter(
                        "Brute", NoxVector3D(side * (edge - (i % 2 == 0 ? 26.0f : 60.0f)), 0, 0), -side));
                ASSERT_TRUE(FallTogether(world, fallers, dt,
                                         [&](size_t i, float x, int frame)
                                         {
                                             EXPECT_GT(side * (x - hero->GetPosition().GetX()), 0.0f)
                                                 << "faller " << i << " past the hero, frame " << frame;
                                         }));
                for (BrStateFighter* faller : fallers)
                    spots.push_back(faller->GetPosition().GetX());
                std::sort(spots.begin(), spots.end());
                float closest = 1e9f;
                for (size_t i = 1; i < spots.size(); ++i)
                    closest = std::min(closest, spots[i] - spots[i - 1]);
                if (c.room)
                    EXPECT_GE(closest, R - 1e-3f);
                else
                    EXPECT_GT(closest, 2.0f) << "on one spot";
            }
}

// Four of one kind knocked down by one blow towards the view's edge, the hero who struck them only 40 to 77
// units further in: the room short of him holds no spot of their own for them all (they came down on one
// spot at the edge). They still come down apart, no two on one spot (nearer than a fifth of the push's
// reach), inside the view, each moving no
// farther in a frame than the flight moves him; whoever has no spot short of the hero goes on past him,
// clear of him too.
TEST(BrCharacterStateFall, KnockedDownWhereTheHeroLeavesNoRoomTheyStillLandApartInTheView)
{
    float const R = BrSteeringSeparation::RADIUS;
    float const edge = BrGameConstants::VIEW_HALF_WIDTH;
    for (float const heroIn : {40.0f, 55.0f, 77.0f})
        for (float const side : {-1.0f, 1.0f})
            for (float const dt : {0.1f, 1.0f / 60.0f})
            {
                SCOPED_TRACE("hero " + std::to_string(heroIn) + " in" +
                             (side > 0.0f ? ", right edge" : ", left edge") + ", frames of " +
                             std::to_string(dt));
                BrStateTestWorld world;
                BrStateHero* hero =
                    world.AddHero("Brute", 0, NoxVector3D(side * (edge - heroIn), 0, 0), side);
                world.app.RegisterPlayer(hero);
                // Between the hero and the edge, facing him: thrown towards the edge.
                std::vector<BrStateFighter*> fallers;
                for (int i = 0; i < 4; ++i)
                    fallers.push_back(world.AddCharacter(
                        "Brute",
                        NoxVector3D(side * (edge - heroIn + 15.0f + 5.0f * static_cast<float>(i)), 0, 0),
                        -side));
                ASSERT_TRUE(FallTogether(world, fallers, dt));
                std::vector<float> spots;
                for (BrStateFighter* faller : fallers)
                {
                    float const x = faller->GetPosition().GetX();
                    spots.push_back(x);
                    EXPECT_LE(std::fabs(x), edge) << "in the view";
                    // One that went on past the hero came down clear of him.
                    if (side * (x - hero->GetPosition().GetX()) <= 0.0f)
                    {
                        EXPECT_GE(std::fabs(x - hero->GetPosition().GetX()), R - 1e-3f) << "on the hero";
                    }
                }
                std::sort(spots.begin(), spots.end());
                for (size_t i = 1; i < spots.size(); ++i)
                    EXPECT_GE(spots[i] - spots[i - 1], R / 5.0f - 0.5f)
                        << "two on one spot, at " << spots[i - 1] << " and " << spots[i];
            }
}

// A flight that ends on its own, inside the view, where another enemy lies (knocked down, knocked out) or
// comes down with him: he comes down on a spot of his own, OWN_SPOT or more from them, back along his run at
// the flight's pace (before, the rule held for fallers held at a stop only, and they lay 0.6 units apart).
// One standing there, or a hero thrown there, is no reason to land short.
TEST(BrCharacterStateFall, AFlightThatEndsOnItsOwnComesDownApartFromThoseDownThere)
{
    float const own = BrCharacterStateFall::OWN_SPOT;
    enum class There
    {
        Lying, // knocked down by a shock, lying 3 s where the flight ends
        KnockedOut,
        Together, // knocked down with him from his spot
        Standing,
    };
    struct Case
    {
        char const* what;
        There there;
        float shift; // the other one's place past the flight's end, along the run
        bool hero;   // the one thrown is a hero
        bool apart;  // comes down apart; else at the flight's end
    } const cases[] = {
        {"on one lying there", There::Lying, 0.0f, false, true},
        {"3 units short of one lying there", There::Lying, 3.0f, false, true},
        {"5 units past one lying there", There::Lying, -5.0f, false, true},
        {"on one knocked out there", There::KnockedOut, 0.0f, false, true},
        {"two knocked down together", There::Together, 0.0f, false, true},
        {"on one standing there", There::Standing, 0.0f, false, false},
        {"a hero on one lying there", There::Lying, 0.0f, true, false},
    };
    for (Case const& c : cases)
        for (float const way : {1.0f, -1.0f})
            for (float const dt : {0.1f, 1.0f / 60.0f})
            {
                SCOPED_TRACE(std::string(c.what) + (way > 0.0f ? ", thrown right" : ", thrown left") +
                             ", frames of " + std::to_string(dt));
                float const start = -way * 100.0f;
                // Where the flight comes down at these frames, alone.
                float end = 0.0f;
                {
                    BrStateTestWorld alone;
                    std::vector<BrStateFighter*> one{
                        alone.AddCharacter("Brute", NoxVector3D(start, 0, 0), -way)};
                    ASSERT_TRUE(FallTogether(alone, one, dt));
                    end = one[0]->GetPosition().GetX();
                }
                BrStateTestWorld world;
                NoxVector3D const there(end + way * c.shift, 0, 0);
                BrStateFighter* other = nullptr;
                std::vector<BrCharacter*> fallers;
                if (c.there == There::Together)
                    other = world.AddCharacter("Brute", NoxVector3D(start, 0, 0), -way);
                else
                    other = world.AddCharacter("Brute", there, -way);
                if (c.there == There::Lying)
                {
                    world.Enter(other, new BrCharacterStateFall(other, 4, false, true), dt);
                    ASSERT_GT(world.StepUntil(dt, 100, [&] { return FallOf(other)->GetIsOnGround(); }), 0);
                    NoxVector3D put = other->GetPosition();
                    put.SetX(there.GetX());
                    other->SetPosition(put);
                }
                else if (c.there == There::KnockedOut)
                {
                    other->SetCurrentLifeCount(1); // his last: out of play, he lies there until he vanishes
                    other->SetCurrentHitPoints(0);
                    world.Enter(other, new BrCharacterStateKO(other), dt);
                }
                else if (c.there == There::Together)
                    fallers.push_back(other);
                BrCharacter* thrown = nullptr;
                if (c.hero)
                {
                    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(start, 0, 0), -way);
                    world.app.RegisterPlayer(hero);
                    thrown = hero;
                }
                else
                    thrown = world.AddCharacter("Brute", NoxVector3D(start, 0, 0), -way);
                fallers.push_back(thrown);
                float const otherX = other->GetPosition().GetX();
                ASSERT_TRUE(FallTogether(world, fallers, dt));
                float const x = thrown->GetPosition().GetX();
                if (c.there == There::Together)
                {
                    EXPECT_GE(std::fabs(x - other->GetPosition().GetX()), own)
                        << "at " << x << " and " << other->GetPosition().GetX();
                }
                else if (c.apart)
                {
                    EXPECT_GE(std::fabs(x - otherX), own) << "at " << x << ", the other at " << otherX;
                    EXPECT_LE(way * (x - start), way * (end - start) + 1e-3f) << "no farther than the run";
                }
                else
                {
                    EXPECT_FLOAT_EQ(x, end);
                }
            }
}

// One knocked down from high up (a long flight) towards the view's edge, the hero just inside it and the
// street full of enemies from edge to edge, 10 units apart: no spot of his own anywhere, he goes on past the
// hero to the place farthest from them all, which the rest of his flight would put past the view's other
// edge. He is kept within the view all the same, moving no farther in a frame than his flight.
TEST(BrCharacterStateFall, PastTheHeroAFallersRunIsKeptWithinTheViewHoweverLongHisFlight)
{
    float const edge = BrGameConstants::VIEW_HALF_WIDTH;
    float const height = 8000.0f; // about 3.4 s of flight, 1,400 units of run
    for (float const side : {-1.0f, 1.0f})
        for (float const dt : {0.1f, 0.05f})
        {
            SCOPED_TRACE(std::string(side > 0.0f ? "right edge" : "left edge") + ", frames of " +
                         std::to_string(dt));
            BrStateTestWorld world;
            BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(side * (edge - 40.0f), 0, 0), side);
            world.app.RegisterPlayer(hero);
            for (float x = -edge + 5.0f; x < edge; x += 10.0f)
                world.AddCharacter("Brute", NoxVector3D(x, 0, 0), -side);
            BrStateFighter* faller =
                world.AddCharacter("Brute", NoxVector3D(side * (edge - 20.0f), height, 0), -side);
            faller->SetGroundOffset(height);
            ASSERT_TRUE(FallTogether(world, std::vector<BrStateFighter*>{faller}, dt));
            EXPECT_LE(std::fabs(faller->GetPosition().GetX()), edge);
        }
}

// Two flights that end in one frame, whichever of them is updated first: they come down OWN_SPOT or more
// apart, and apart from one lying there. The frames may end a flight sooner than those before it foretold
// (a short last frame), before a held one reached his place; one held at the view's edge at the end of his
// flight may find no room left in it beside one held there before him.
TEST(BrCharacterStateFall, TwoFlightsThatEndInOneFrameComeDownApart)
{
    float const own = BrCharacterStateFall::OWN_SPOT;
    float const edge = BrGameConstants::VIEW_HALF_WIDTH;
    // Frames of 0.1 s, then one of 1/60 s at 0.5 s: his flight ends there, where 0.1 s frames foretold 0.6 s.
    std::vector<float> const shortLast{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 1.0f / 60.0f};
    struct Case
    {
        char const* what;
        float first; // where they start, from the view's edge against the way they are thrown
        float second;
        bool lying; // one lies where the first's flight ends
        std::vector<float> steps;
    } const cases[] = {
        {"together, the last frame shorter", 700.0f, 700.0f, false, shortLast},
        {"together beside one lying there, the last frame shorter", 700.0f, 700.0f, true, shortLast},
        {"3 units apart, the last frame shorter", 700.0f, 697.0f, false, shortLast},
        // The second reaches the edge in his flight's last frame.
        {"at the view's edge, frames of 1/60 s", 150.0f, 217.0f, false, {1.0f / 60.0f}},
        {"at the view's edge, frames of 0.1 s", 150.0f, 217.0f, false, {0.1f}},
    };
    for (Case const& c : cases)
        for (float const way : {1.0f, -1.0f})
            for (bool const secondFirst : {false, true})
            {
                SCOPED_TRACE(std::string(c.what) + (way > 0.0f ? ", thrown right" : ", thrown left") +
                             (secondFirst ? ", the second updated first" : ""));
                BrStateTestWorld world;
                BrStateFighter* lying = nullptr;
                if (c.lying)
                {
                    // Where the first's flight ends alone.
                    BrStateTestWorld alone;
                    std::vector<BrStateFighter*> one{
                        alone.AddCharacter("Brute", NoxVector3D(way * (edge - c.first), 0, 0), -way)};
                    ASSERT_TRUE(FallTogether(alone, one, c.steps));
                    lying = world.AddCharacter("Brute", one[0]->GetPosition(), -way);
                    lying->SetCurrentLifeCount(1);
                    lying->SetCurrentHitPoints(0);
                    world.Enter(lying, new BrCharacterStateKO(lying), 1.0f / 60.0f);
                }
                // Facing against the way: thrown along it.
                std::vector<BrStateFighter*> pair(2);
                for (int i : secondFirst ? std::vector<int>{1, 0} : std::vector<int>{0, 1})
                    pair[i] = world.AddCharacter(
                        "Brute", NoxVector3D(way * (edge - (i == 0 ? c.first : c.second)), 0, 0), -way);
                int landed[2] = {-1, -1};
                ASSERT_TRUE(FallTogether(world, pair, c.steps,
                                         [&](size_t i, float, int frame)
                                         {
                                             if (landed[i] < 0 && FallOf(pair[i])->GetIsOnGround())
                                                 landed[i] = frame;
                                         }));
                float const x0 = pair[0]->GetPosition().GetX();
                float const x1 = pair[1]->GetPosition().GetX();
                EXPECT_GE(std::fabs(x0 - x1), own) << "at " << x0 << " and " << x1 << ", down in frames "
                                                   << landed[0] << " and " << landed[1];
                if (lying != nullptr)
                {
                    for (float const x : {x0, x1})
                        EXPECT_GE(std::fabs(x - lying->GetPosition().GetX()), own)
                            << "at " << x << ", the one lying at " << lying->GetPosition().GetX();
                }
            }
}

// Enemies who do not fly crumple where they stand, or drop from where a blow caught them in the air: knocked
// down beside another lying there or coming down there, whichever is updated first, each comes to rest on a
// spot of his own, OWN_SPOT or more from the others, within the view, moving no faster than a flight.
TEST(BrCharacterStateFall, ThoseWhoDoNotFlyKnockedDownTogetherComeToRestApart)
{
    float const own = BrCharacterStateFall::OWN_SPOT;
    float const edge = BrGameConstants::VIEW_HALF_WIDTH;
    struct Case
    {
        char const* what;
        float first; // x
        float second;
        float height; // the second's, above his ground line
        bool lying;   // one lies at the first's place
    } const cases[] = {
        {"together", 100.0f, 100.0f, 0.0f, false},
        {"3 units apart", 100.0f, 103.0f, 0.0f, false},
        {"beside one lying there", 100.0f, 104.0f, 0.0f, true},
        {"caught in the air above one lying there", 100.0f, 101.0f, 150.0f, true},
        {"together at the view's edge", edge - 60.0f, edge - 60.0f, 0.0f, true},
    };
    for (Case const& c : cases)
        for (float const way : {1.0f, -1.0f})
            for (bool const secondFirst : {false, true})
            {
                SCOPED_TRACE(std::string(c.what) + (way > 0.0f ? ", on the right" : ", on the left") +
                             (secondFirst ? ", the second updated first" : ""));
                BrStateTestWorld world;
                BrStateFighter* lying = nullptr;
                if (c.lying)
                {
                    lying = world.AddCharacter("Brute", NoxVector3D(way * c.first, 0, 0), way);
                    lying->SetCurrentLifeCount(1);
                    lying->SetCurrentHitPoints(0);
                    world.Enter(lying, new BrCharacterStateKO(lying), 0.1f);
                }
                std::vector<BrStateFighter*> pair(2);
                for (int i : secondFirst ? std::vector<int>{1, 0} : std::vector<int>{0, 1})
                {
                    float const height = i == 1 ? c.height : 0.0f;
                    pair[i] = world.AddCharacter(
                        "Brute", NoxVector3D(way * (i == 0 ? c.first : c.second), height, 0), way);
                    pair[i]->SetFlyOnFall(false);
                    pair[i]->SetGroundOffset(height);
                }
                ASSERT_TRUE(FallTogether(world, pair, 0.1f));
                float const x0 = pair[0]->GetPosition().GetX();
                float const x1 = pair[1]->GetPosition().GetX();
                EXPECT_GE(std::fabs(x0 - x1), own) << "at " << x0 << " and " << x1;
                for (BrStateFighter* faller : pair)
                {
                    EXPECT_EQ(faller->GetGroundOffset(), 0.0f);
                    EXPECT_LE(std::fabs(faller->GetPosition().GetX()), edge - faller->GetWidth() * 0.5f);
                    if (lying != nullptr)
                    {
                        EXPECT_GE(std::fabs(faller->GetPosition().GetX() - lying->GetPosition().GetX()), own)
                            << "at " << faller->GetPosition().GetX() << ", the one lying at "
                            << lying->GetPosition().GetX();
                    }
                }
            }
}

// Apart on the ground is apart across the street's depth too: one who does not fly, knocked down among others
// lying a little nearer or farther along the depth, takes the first spot clear of them all, OWN_SPOT or more
// from each, and one already that far from them stays. Before, a spot the search found clear was turned down
// when along the street alone it lay nearer than OWN_SPOT to one, and he stayed where he crumpled, 0 units
// from one lying there in the pile, 7.3 from one 7 units deeper.
TEST(BrCharacterStateFall, OneWhoDoesNotFlyComesToRestApartAcrossTheStreetsDepthToo)
{
    float const own = BrCharacterStateFall::OWN_SPOT;
    struct Case
    {
        char const* what;
        float x;                       // his, on the ground line y 0
        std::vector<NoxVector3D> down; // those lying there
        bool moves;
    } const cases[] = {
        {"in a pile across the depth",
         100.0f,
         {NoxVector3D(100, 0, 0), NoxVector3D(112, 8, 0), NoxVector3D(88, -8, 0)},
         true},
        {"beside one lying 7 units deeper", 102.0f, {NoxVector3D(100, 7, 0)}, true},
        {"beside one lying 7 units nearer", 98.5f, {NoxVector3D(100, -7, 0)}, true},
        {"clear of one lying 8.6 units deeper", 100.0f, {NoxVector3D(97, 8.6f, 0)}, false},
    };
    for (Case const& c : cases)
        for (float const way : {1.0f, -1.0f})
        {
            SCOPED_TRACE(std::string(c.what) + (way > 0.0f ? ", on the right" : ", on the left"));
            BrStateTestWorld world;
            std::vector<BrStateFighter*> down;
            for (NoxVector3D const& at : c.down)
            {
                BrStateFighter* lying =
                    world.AddCharacter("Brute", NoxVector3D(way * at.GetX(), at.GetY(), 0), way);
                lying->SetCurrentLifeCount(1);
                lying->SetCurrentHitPoints(0);
                world.Enter(lying, new BrCharacterStateKO(lying), 0.1f);
                down.push_back(lying);
            }
            BrStateFighter* faller = world.AddCharacter("Brute", NoxVector3D(way * c.x, 0, 0), way);
            faller->SetFlyOnFall(false);
            ASSERT_TRUE(FallTogether(world, std::vector<BrStateFighter*>{faller}, 0.1f));
            NoxVector3D const rest = faller->GetPosition();
            EXPECT_EQ(rest.GetX() != way * c.x, c.moves) << "at " << rest.GetX();
            for (BrStateFighter* lying : down)
            {
                NoxVector3D const at = lying->GetPosition();
                EXPECT_GE(std::hypot(rest.GetX() - at.GetX(), rest.GetY() - at.GetY()), own)
                    << "at " << rest.GetX() << ", one lying at " << at.GetX() << ", " << at.GetY();
            }
        }
}

// Held at the view's edge, his flight ends beside one who came to lie at his place meanwhile: the spot he
// then makes for back along his run lies within the view, though none of his own is left there.
TEST(BrCharacterStateFall, OneHeldAtTheViewsEdgeWhoComesDownBesideAnotherStaysWithinTheView)
{
    for (float const side : {-1.0f, 1.0f})
    {
        SCOPED_TRACE(side < 0.0f ? "at the left edge" : "at the right edge");
        BrStateTestWorld world;
        // Past the edge, thrown back into the view.
        BrStateFighter* faller = world.AddCharacter("Brute", NoxVector3D(side * 700.0f, 0, 0), side);
        world.Enter(faller, new BrCharacterStateFall(faller, 4, false, false), 0.1f);
        world.Step(0.1f);
        BrCharacterStateFall* fall = FallOf(faller);
        ASSERT_NE(fall, nullptr);
        ASSERT_TRUE(fall->GetIsHeld());
        float const bound = BrGameConstants::VIEW_HALF_WIDTH - faller->GetWidth() * 0.5f;
        BrStateFighter* lying = world.AddCharacter("Brute", NoxVector3D(fall->GetPlace() - side * 2.0f, 0, 0));
        lying->SetCurrentLifeCount(1);
        lying->SetCurrentHitPoints(0);
        world.Enter(lying, new BrCharacterStateKO(lying), 0.1f);
        world.StepUntil(0.1f, 100, [&] { return fall->GetIsOnGround(); });
        ASSERT_TRUE(fall->GetIsOnGround());
        EXPECT_LE(std::fabs(faller->GetPosition().GetX()), bound + 0.01f);
    }
}

// Two heroes, each with his own looks, thrown together to the view's edge are held there, as any faller is;
// they are not set apart as two of a kind are.
TEST(BrCharacterStateFall, TwoHeroesKnockedDownTogetherAtTheViewsEdgeLandAtIt)
{
    BrStateTestWorld world;
    BrStateHero* pair[2] = {world.AddHero("Brute", 0, NoxVector3D(560.0f, 0, 0), -1.0f),
                            world.AddHero("Brute", 1, NoxVector3D(565.0f, 0, 0), -1.0f)};
    for (BrStateHero* hero : pair)
        hero->GetStateMachine()->ChangeState(new BrCharacterStateFall(hero, 4, false, false));
    world.StepUntil(0.1f, 100,
                    [&] { return FallOf(pair[0])->GetIsOnGround() && FallOf(pair[1])->GetIsOnGround(); });
    for (BrStateHero* hero : pair)
        ASSERT_TRUE(FallOf(hero)->GetIsOnGround());
    EXPECT_FLOAT_EQ(pair[0]->GetPosition().GetX(), pair[1]->GetPosition().GetX());
}

TEST(BrCharacterStateFall, WeaponIsPutDownAtTheFeet)
{
    BrStateTestWorld world;
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(10, 40, 0), 1.0f);
    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = "Golf";
    auto* weapon = world.app.GetGameAssetManager()->CreateGameAsset<BrWeapon, BrGameAssetDesc>(&desc);
    world.app.AddWorldChild(weapon);
    weapon->SetRenderAndEnabled(false);
    hero->SetWeaponID(weapon->GetID());
    world.Enter(hero, new BrCharacterStateFall(hero, 4, false, false), 0.1f);
    EXPECT_EQ(hero->GetWeaponID(), 0);
    EXPECT_TRUE(weapon->GetEnabled());
    EXPECT_TRUE(weapon->GetRender());
    EXPECT_FLOAT_EQ(weapon->GetPosition().GetX(), 10.0f);

    // An enemy with hit points left keeps its weapon.
    BrStateFighter* enemy = world.AddCharacter("Brute", NoxVector3D(0, 0, 0));
    enemy->SetWeaponID(weapon->GetID());
    world.Enter(enemy, new BrCharacterStateFall(enemy, 4, false, false), 0.1f);
    EXPECT_EQ(enemy->GetWeaponID(), weapon->GetID());
}

// Each moves with the world's scroll after his state in his turn of the frame: one lying where the view's
// edge holds a flight, whose turn comes before the faller's, has moved with the scroll when the faller looks
// where he comes down. He comes down apart from him all the same, the world scrolling back into the view.
TEST(BrCharacterStateFall, HeldAtTheViewsEdgeInAScrollingWorldAFallerComesDownApartFromOneLyingThere)
{
    float const own = BrCharacterStateFall::OWN_SPOT;
    float const edge = BrGameConstants::VIEW_HALF_WIDTH;
    for (float const way : {1.0f, -1.0f})
        for (float const dt : {0.1f, 1.0f / 60.0f})
        {
            SCOPED_TRACE(std::string(way > 0.0f ? "thrown right" : "thrown left") + ", frames of " +
                         std::to_string(dt));
            float const start = way * (edge - 60.0f);
            // Where the edge holds the flight at these frames, alone in a still world.
            float end = 0.0f;
            {
                BrStateTestWorld alone;
                std::vector<BrStateFighter*> one{alone.AddCharacter("Brute", NoxVector3D(start, 0, 0), -way)};
                ASSERT_TRUE(FallTogether(alone, one, dt));
                end = one[0]->GetPosition().GetX();
            }
            BrStateTestWorld world;
            // Knocked out of play there, his turn before the faller's.
            BrStateFighter* lying = world.AddCharacter("Brute", NoxVector3D(end, 0, 0), -way);
            BrStateFighter* thrown = world.AddCharacter("Brute", NoxVector3D(start, 0, 0), -way);
            lying->SetCurrentLifeCount(1);
            lying->SetCurrentHitPoints(0);
            world.Enter(lying, new BrCharacterStateKO(lying), dt);
            thrown->GetStateMachine()->ChangeState(new BrCharacterStateFall(thrown, 4, false, false));
            for (BrStateFighter* character : {lying, thrown})
                character->SetHScrollingSpeedCoef(1.0f);
            for (int frame = 0; frame < 200; ++frame)
            {
                // The view scrolls back towards the edge he was thrown to as his flight ends.
                if (frame == 4)
                    world.app.StartAutoScroll(240.0f, NoxVector3D(-way, 0, 0));
                world.Step(dt);
                if (FallOf(thrown) == nullptr || FallOf(thrown)->GetIsOnGround())
                    break;
            }
            world.app.StopAutoScroll();
            float const x = thrown->GetPosition().GetX();
            float const other = lying->GetPosition().GetX();
            EXPECT_GE(std::fabs(x - other), own) << "at " << x << ", the other at " << other;
        }
}
