/*
 * Checks how a character changes from one step of the game to the next: its place in the scene's
 * band, the collision polygon it stands or lies on, its drawing order, its timed effects and the
 * launch of a jump. Tests build their own application, put a character in a chosen condition and
 * advance time with Step. A change of state takes two stages: a request waits as the state
 * machine's pending state, and a later update makes it current. A test therefore looks for the
 * pending or the current state according to how many steps it has run.
 */
#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateJump.h"
#include "BrCharacterStateKO.h"
#include "BrCharacterStateWakeUp.h"
#include "BrCharacterTestApplication.h"
#include "BrCollisionZone.h"
#include "BrGameAssetDesc.h"
#include "BrGameAsset.h"
#include "BrUnjumpableZone.h"
#include "BrUnjumpableZoneDesc.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxMesh.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxTStateMachine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Gives -1 when the material is of another type; a real opacity cannot be negative, so the caller
// can tell that case from a fully transparent character. The mesh itself must exist, as it is used
// unchecked.
float OpacityOf(BrCharacter* character)
{
    auto* material = dynamic_cast<NoxColoredTextureMaterial*>(character->GetMesh()->GetMaterial());
    return material != nullptr ? material->GetColor().GetAlpha() : -1.0f;
}

// The band of the scene: y from -360 to -50.
BrCharacterTestApplication& WithBand(BrCharacterTestApplication& app)
{
    app.GetScene()->SetMinYPos(-360.0f);
    app.GetScene()->SetMaxYPos(-50.0f);
    return app;
}

// A dynamic_cast of a null pointer gives null, so a machine with no current state answers false
// rather than crashing. Types derived from T match too.
template <class T> bool CurrentIs(BrCharacter* character)
{
    return dynamic_cast<T*>(character->GetStateMachine()->GetCurrentState()) != nullptr;
}

// Answers true from the moment a change is requested until the machine takes it up; after that
// CurrentIs is the one to ask.
template <class T> bool PendingIs(BrCharacter* character)
{
    return dynamic_cast<T*>(character->GetStateMachine()->GetPendingState()) != nullptr;
}
} // namespace

TEST(BrCharacterUpdate, GroundPolygonIsKeptInsideTheBand)
{
    struct Case
    {
        float startY;
        float endY;
    };
    // One start below the band, one on its upper edge, one inside and one above: -400 is raised to
    // -360, 0 is lowered to -50, and the other two must come through unchanged.
    Case const cases[] = {{-400.0f, -360.0f}, {-50.0f, -50.0f}, {-200.0f, -200.0f}, {0.0f, -50.0f}};
    for (Case const& c : cases)
    {
        BrCharacterTestApplication app;
        WithBand(app);
        BrTestCharacter* character = app.MakeCharacter("Brawler", NoxVector3D(0.0f, c.startY, 0.0f));
        // Hit points above zero keep the forced knock-down out of this case, so the step leaves
        // him on his standing polygon.
        character->SetCurrentHitPoints(40);
        app.Step();
        EXPECT_FLOAT_EQ(character->GetPosition().GetY(), c.endY) << c.startY;
    }

    // Without a ground polygon there is nothing to place: the character does not drift.
    BrCharacterTestApplication app;
    WithBand(app);
    // A height of 100 is well above the band's top of -50, so a clamp applied without a polygon
    // would show. The second step catches a shift that begins late or builds up.
    BrTestCharacter* shapeless = app.MakeCharacter("Nobody", NoxVector3D(0.0f, 100.0f, 0.0f));
    shapeless->SetIsScriptPuppet(true);
    app.Step();
    app.Step();
    EXPECT_EQ(shapeless->GetPosition().GetY(), 100.0f);
}

TEST(BrCharacterUpdate, LyingPolygonWhileDownAndStandingOneWithoutIt)
{
    BrCharacterTestApplication app;
    WithBand(app);
    BrTestCharacter* brawler = app.MakeCharacter("Brawler", NoxVector3D(0.0f, -200.0f, 0.0f));
    BrTestCharacter* upright = app.MakeCharacter("Upright", NoxVector3D(0.0f, -200.0f, 0.0f));
    brawler->SetCurrentHitPoints(0);
    upright->SetCurrentHitPoints(0);
    app.Step(); // both at 0 hit points: a knock-down is requested
    // The first step leaves the fall pending; it takes this one to make it current. The lying
    // polygon depends on the current state, so the checks below need both steps.
    app.Step();
    ASSERT_TRUE(CurrentIs<BrCharacterStateFall>(brawler));
    ASSERT_TRUE(CurrentIs<BrCharacterStateFall>(upright));

    // Facing left selects the lying polygon and facing right its mirror image. The choice is read
    // straight after SetDirection, with no step between.
    brawler->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(brawler->GetPerspectiveCollisionZone(), brawler->GetLyingZone());
    brawler->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(brawler->GetPerspectiveCollisionZone(), brawler->GetMirroredLyingZone());

    // No lying polygon: the standing one serves, and the band clamp goes on working.
    ASSERT_EQ(upright->GetLyingZone(), nullptr);
    // Naming the base class in the call goes past the character's own choice between standing and
    // lying, and so gives the standing polygon whatever state he is in.
    EXPECT_EQ(upright->GetPerspectiveCollisionZone(), upright->BrGameAsset::GetPerspectiveCollisionZone());
    upright->SetPosition(NoxVector3D(0.0f, -500.0f, 0.0f));
    upright->SetGroundOffset(0.0f);
    app.Step();
    // From -500 the clamp has to bring the polygon's centroid up to the band's bottom at -360; the
    // 0.001 allows for float rounding in the move.
    EXPECT_GE(upright->GetPerspectiveCollisionZone()->GetCentroid().GetY(), -360.0f - 0.001f);
}

// The polygon in use follows every change of state, down and up again and down again, and a state asked
// for again: the answer of whether he lies is kept only while his state stays.
TEST(BrCharacterUpdate, LyingPolygonFollowsEveryChangeOfState)
{
    BrCharacterTestApplication app;
    WithBand(app);
    BrTestCharacter* brawler = app.MakeCharacter("Brawler", NoxVector3D(0.0f, -200.0f, 0.0f));
    brawler->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
    BrCollisionZone* const standing = brawler->BrGameAsset::GetPerspectiveCollisionZone();
    NoxTStateMachine<NoxGameAsset>* machine = brawler->GetStateMachine();
    // ChangeState alone only files the request. The update of zero seconds makes the state current
    // without letting any of its time pass, so each check sees a state just entered.
    auto enter = [&](NoxTState<NoxGameAsset>* state)
    {
        machine->ChangeState(state);
        machine->Update(0.0f);
    };
    app.Step(); // his first state
    EXPECT_EQ(brawler->GetPerspectiveCollisionZone(), standing);
    enter(new BrCharacterStateKO(brawler));
    EXPECT_EQ(brawler->GetPerspectiveCollisionZone(), brawler->GetLyingZone());
    enter(new BrCharacterStateWakeUp(brawler));
    EXPECT_EQ(brawler->GetPerspectiveCollisionZone(), standing);
    enter(new BrCharacterStateFall(brawler, false, false));
    EXPECT_EQ(brawler->GetPerspectiveCollisionZone(), brawler->GetLyingZone());
    enter(new BrCharacterStateIdle(brawler));
    EXPECT_EQ(brawler->GetPerspectiveCollisionZone(), standing);
    // Idle came straight after the fall, so the previous state is that same fall object, handed
    // back to the machine instead of a new one. A kept answer must be renewed even when the state
    // entered is one seen before.
    enter(machine->GetPreviousState());
    EXPECT_EQ(brawler->GetPerspectiveCollisionZone(), brawler->GetLyingZone()) << "the fall again";
}

// The world's drawing order reads the polygon a character stands or lies on as it is at each ordering:
// one lying down that turns round goes behind or before an object half-way between his two lying polygons.
TEST(BrCharacterUpdate, DrawingOrderFollowsTheLyingPolygonInUse)
{
    BrCharacterTestApplication app;
    WithBand(app);
    BrTestCharacter* brawler = app.MakeCharacter("Brawler", NoxVector3D(100.0f, -200.0f, 0.0f));
    brawler->SetCurrentHitPoints(0);
    app.Step();
    app.Step();
    ASSERT_TRUE(CurrentIs<BrCharacterStateFall>(brawler));
    NoxVector2D const lying = brawler->GetLyingZone()->GetCentroid();
    NoxVector2D const mirrored = brawler->GetMirroredLyingZone()->GetCentroid();
    // Suppose the two centroids share a height and lie at x 90 and 110: the middle is then at 100,
    // the lying one comes before it and the mirrored one after. Turning round is thus enough to
    // change the order.
    NoxVector2D const middle((lying.GetX() + mirrored.GetX()) / 2.0f, (lying.GetY() + mirrored.GetY()) / 2.0f);
    // Drawn first: further back, or level and further left.
    auto first = [](NoxVector2D a, NoxVector2D b) {
        return a.GetY() > b.GetY() || (a.GetY() == b.GetY() && a.GetX() < b.GetX());
    };
    // If both centroids fell on the same side of the middle, the loop below would expect the same
    // order for each heading and prove nothing, so the test stops here.
    ASSERT_NE(first(lying, middle), first(mirrored, middle));

    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    BrGameAsset* crate = app.Create<BrGameAsset>(desc);
    // With a single point the crate's centroid is that very point, with no rounding from averaging
    // corners; the next line makes sure of it.
    crate->GetPerspectiveCollisionZone()->AddPoint(middle, true);
    ASSERT_EQ(crate->GetPerspectiveCollisionZone()->GetCentroid(), middle);
    app.AddWorldChild(crate);
    NoxGameAsset* root = app.GetWorldRoot();
    // The order of the root's children is the drawing order, so the first of the two met in the
    // list is the one drawn first.
    auto brawlerFirst = [&] {
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            if (root->GetChild(i) == brawler || root->GetChild(i) == crate)
                return root->GetChild(i) == brawler;
        return false;
    };
    // Left, right and left again: the order has to flip and then flip back, which a sort done
    // once, or one that kept an old centroid, would fail.
    for (float heading : {-1.0f, 1.0f, -1.0f})
    {
        brawler->SetDirection(NoxVector3D(heading, 0.0f, 0.0f));
        app.OrderWorldRoot();
        EXPECT_EQ(brawlerFirst(), first(heading <= 0.0f ? lying : mirrored, middle)) << heading;
    }
}

// Every polygon goes with the character, the one not in use too: one thrown against the edge of the view
// stands up where he lies, not where he was hit (left there, his standing polygon could neither be reached
// nor walk past the one who hit him).
TEST(BrCharacterUpdate, EveryPolygonFollowsTheCharacterWhicheverIsInUse)
{
    BrCharacterTestApplication app;
    WithBand(app);
    BrTestCharacter* brawler = app.MakeCharacter("Brawler", NoxVector3D(0.0f, -200.0f, 0.0f));
    auto centroidX = [](BrCollisionZone const* zone) { return zone->GetCentroid().GetX(); };
    BrCollisionZone const* standing = brawler->BrGameAsset::GetPerspectiveCollisionZone();
    // The lying polygon's middle lies 20 units behind the origin, before the character's scale.
    float const behind = 20.0f * brawler->GetScale().GetX();

    // He is still upright here, so neither lying polygon is in use, yet both must have moved with
    // him.
    brawler->SetPosition(NoxVector3D(100.0f, -200.0f, 0.0f));
    EXPECT_FLOAT_EQ(centroidX(brawler->GetLyingZone()), 100.0f - behind);
    EXPECT_FLOAT_EQ(centroidX(brawler->GetMirroredLyingZone()), 100.0f + behind);

    brawler->SetCurrentHitPoints(0);
    app.Step();
    app.Step();
    ASSERT_TRUE(CurrentIs<BrCharacterStateFall>(brawler));
    // The standing polygon has to be out of use before the next move; otherwise its following him
    // would show nothing new.
    ASSERT_NE(brawler->GetPerspectiveCollisionZone(), standing);
    // Only x changes. The height is taken from his present position, which the band clamp may have
    // altered during the steps.
    brawler->SetPosition(NoxVector3D(-300.0f, brawler->GetPosition().GetY(), 0.0f));
    EXPECT_FLOAT_EQ(centroidX(standing), -300.0f);
    EXPECT_FLOAT_EQ(centroidX(brawler->GetLyingZone()), -300.0f - behind);
    EXPECT_FLOAT_EQ(centroidX(brawler->GetMirroredLyingZone()), -300.0f + behind);
}

TEST(BrCharacterUpdate, ForcedKnockDownSparesPuppetsAndCharactersGettingUp)
{
    BrCharacterTestApplication app;
    BrTestCharacter* puppet = app.MakeCharacter("Upright");
    puppet->SetIsScriptPuppet(true);
    BrTestCharacter* waking = app.MakeCharacter("Upright");
    BrTestCharacter* plain = app.MakeCharacter("Upright");
    // Lets all three enter their first state before one of them is sent to the wake-up state.
    app.Step();
    waking->GetStateMachine()->ChangeState(new BrCharacterStateWakeUp(waking));
    app.Step();
    ASSERT_TRUE(CurrentIs<BrCharacterStateWakeUp>(waking));
    for (BrTestCharacter* character : {puppet, waking, plain})
        character->SetCurrentHitPoints(0);
    // A single step on purpose: the plain character's fall is then requested but not yet current,
    // so the request itself and its priority can be read. He is the control that shows the
    // knock-down does happen to the others' equals.
    app.Step();
    EXPECT_FALSE(CurrentIs<BrCharacterStateFall>(puppet));
    EXPECT_FALSE(PendingIs<BrCharacterStateFall>(puppet));
    EXPECT_FALSE(PendingIs<BrCharacterStateFall>(waking));
    EXPECT_TRUE(PendingIs<BrCharacterStateFall>(plain));
    EXPECT_EQ(plain->GetStateMachine()->GetPendingState()->GetPriority(), 1000);
}

TEST(BrCharacterUpdate, InvincibilityBlinksAndEndsOpaque)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = app.MakeCharacter("Brawler");
    character->SetCurrentHitPoints(40);
    app.Step();
    // Rules out the -1 of OpacityOf, so the figures below are known to come from a real material.
    ASSERT_GE(OpacityOf(character), 0.0f);

    struct Case
    {
        float remaining; // after the step
        float opacity;
    };
    // The opacity is (sin(6 pi t) + 1) / 2 for t seconds remaining, three blinks a second, never
    // under 0.1. The third case lies between the extremes: at 0.2 s the sine is about -0.588,
    // giving about 0.206, which the lower limit leaves alone.
    Case const cases[] = {
        {1.0f / 12.0f, 1.0f}, // sin(pi/2) = 1
        {0.25f, 0.1f},        // sin(3 pi / 2) = -1, raised to 0.1
        {0.2f, (std::sin(0.2f * 18.849556f) + 1.0f) / 2.0f},
    };
    for (Case const& c : cases)
    {
        // The step takes its 0.05 s off before the opacity is worked out, so the extra 0.05 leaves
        // exactly the time the case names: 0.30 becomes 0.25.
        character->SetInvincible(c.remaining + 0.05f, true);
        app.Step(0.05f);
        EXPECT_NEAR(OpacityOf(character), c.opacity, 1e-4f) << c.remaining;
        EXPECT_TRUE(character->GetInvincible());
    }
    character->SetInvincible(0.05f, true);
    // The step is longer than the time left. Whatever point of the blink that falls on, the
    // opacity must end at exactly 1, hence the exact comparison.
    app.Step(0.1f);
    EXPECT_FALSE(character->GetInvincible());
    EXPECT_EQ(OpacityOf(character), 1.0f);

    character->SetInvincible(0.3f, true);
    // Leaves 0.2 s, where the opacity is about 0.206, so the switch to a steady invincibility has
    // a half-faded character to restore.
    app.Step(0.1f);
    character->SetInvincible(5.0f, false); // not blinking: opaque at once
    EXPECT_EQ(OpacityOf(character), 1.0f);
    app.Step(0.1f);
    EXPECT_EQ(OpacityOf(character), 1.0f);
}

TEST(BrCharacterUpdate, StaminaRegainsOnePointAtATimeUpToTheInitialValue)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = app.MakeCharacter("Quick"); // 4 stamina, 60 points a minute
    character->SetCurrentStamina(1);
    // At one point a second, eleven steps rather than ten put the total clearly past the first
    // second, where rounding of 0.1 could otherwise leave it just short.
    for (int i = 0; i < 11; ++i) // 1.1 s
        app.Step(0.1f);
    EXPECT_EQ(character->GetCurrentStamina(), 2);
    // Four more seconds would bring him to 6 without a limit; he must stop at his initial 4.
    for (int i = 0; i < 40; ++i)
        app.Step(0.1f);
    EXPECT_EQ(character->GetCurrentStamina(), 4);
    EXPECT_LT(character->GetStaminaRemainder(), 1.0f); // full: the remainder still drops
}

TEST(BrCharacterUpdate, BerserkRaisesEverythingForItsTimeAndOtherChangesLast)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = app.MakeCharacter("Quick"); // speed level 3
    app.Step();
    EXPECT_EQ(character->GetMaxSpeed(), 525.0f);
    character->EnableBerserk(0.25f);
    EXPECT_TRUE(character->IsBerserkEnabled());
    // The same figure as speed level 5 gives further down, against 525 for his own level 3.
    EXPECT_EQ(character->GetMaxSpeed(), 750.0f);
    EXPECT_EQ(character->GetCurrentToughness(), 3);
    EXPECT_EQ(character->GetHitPower(Hit4), 3);
    EXPECT_EQ(character->GetHitPower(HitTaser), 8);
    EXPECT_TRUE(character->GetBerserkEffect()->GetRender());
    EXPECT_TRUE(character->sounds.empty()); // only one hero's berserk mode has a sound
    // Two steps leave 0.05 s of the 0.25, so the mode still holds; the third runs past the end.
    // Keeping the end between two steps makes the result independent of float rounding.
    app.Step(0.1f);
    app.Step(0.1f);
    EXPECT_EQ(character->GetMaxSpeed(), 750.0f);
    app.Step(0.1f);
    EXPECT_FALSE(character->IsBerserkEnabled());
    EXPECT_EQ(character->GetMaxSpeed(), 525.0f);
    EXPECT_EQ(character->GetHitPower(HitTaser), 5);
    EXPECT_FALSE(character->GetBerserkEffect()->GetRender());

    // Outside berserk mode a change of speed, toughness or power stays.
    character->SetCurrentSpeed(5.0f);
    character->SetCurrentToughness(9);
    character->SetHitPower(Hit1, 30);
    // Two updates with the mode off, to show that an update does not put the initial values back
    // by itself.
    app.Step();
    app.Step();
    EXPECT_EQ(character->GetMaxSpeed(), 750.0f);
    EXPECT_EQ(character->GetCurrentToughness(), 9);
    EXPECT_EQ(character->GetHitPower(Hit1), 30);

    // A knock-out ends berserk mode at the next update.
    character->EnableBerserk(10.0f);
    character->KO();
    app.Step();
    EXPECT_FALSE(character->IsBerserkEnabled());
    // Back to level 3's 525, not to the 750 set by hand above: that change does not outlive the
    // berserk mode and the knock-out.
    EXPECT_EQ(character->GetMaxSpeed(), 525.0f);
}

// Showing a character again (a reset, the end of a vanish or of being held) shows its body, not the
// stars and flames of modes that are not running.
TEST(BrCharacterUpdate, ShowingTheCharacterShowsOnlyItsRunningEffects)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = app.MakeCharacter("Quick");
    app.Step();
    // Hiding and showing passes over the effects as well; neither mode has been started, so
    // neither effect may come on with the body.
    character->SetRender(false, true);
    character->SetRender(true, true);
    EXPECT_TRUE(character->GetRender());
    EXPECT_FALSE(character->GetDizzyStars()->GetRender());
    EXPECT_FALSE(character->GetBerserkEffect()->GetRender());
    character->Reset();
    EXPECT_FALSE(character->GetDizzyStars()->GetRender());
    EXPECT_FALSE(character->GetBerserkEffect()->GetRender());

    // No step follows, so neither time can run out and both effects must return when he is shown
    // again.
    character->EnableBerserk(10.0f);
    character->ShowStars(5.0f);
    character->SetRender(false, true);
    EXPECT_FALSE(character->GetBerserkEffect()->GetRender());
    character->SetRender(true, true);
    EXPECT_TRUE(character->GetDizzyStars()->GetRender());
    EXPECT_TRUE(character->GetBerserkEffect()->GetRender());
}

TEST(BrCharacterUpdate, SlowDownLastsItsTime)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = app.MakeCharacter("Quick"); // level 3
    app.Step();
    character->SetSlowed(0.35f);
    EXPECT_TRUE(character->GetSlowed());
    // The slowed speed is that of level 0.75 in place of his 3.
    float const slowed = BrCharacter::ComputeMaxSpeed(0.75f);
    // The time left goes 0.25, 0.15, 0.05, so he is slow after each of these three steps, and the
    // fourth uses it up.
    for (int i = 0; i < 3; ++i)
    {
        app.Step(0.1f);
        EXPECT_EQ(character->GetMaxSpeed(), slowed) << i;
    }
    app.Step(0.1f);
    EXPECT_FALSE(character->GetSlowed());
    EXPECT_EQ(character->GetMaxSpeed(), 525.0f);
}

TEST(BrCharacterUpdate, DoziBerserkLoopRestarts)
{
    BrCharacterTestApplication app;
    BrTestHero* dozi = app.MakeHero("Dozi");
    dozi->EnableBerserk(5.0f);
    // Enabling the mode while it runs stops the loop before playing it anew, so two copies never
    // sound together and each play in the list has its stop.
    dozi->EnableBerserk(5.0f);
    dozi->DisableBerserk();
    EXPECT_EQ(dozi->sounds,
              (std::vector<std::string>{"play Dozi_KissEffectLoop.wav", "stop Dozi_KissEffectLoop.wav",
                                        "play Dozi_KissEffectLoop.wav", "stop Dozi_KissEffectLoop.wav"}));
}

TEST(BrCharacterUpdate, DizzyStarsFollowTheFrameCustomPointUntilTheirTimeRunsOut)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = app.MakeCharacter("Brawler");
    HoldStill(character);
    app.Step();
    NoxSpriteAnimation* pose = app.AddAnimation("Brawler_Pose", 3, 1.0f, true);
    character->GetSpriteAnimationPlayer()->SetSpriteAnimation(pose, true, false);
    character->GetSpriteAnimationPlayer()->SetCurrentFrame(1); // custom point (10, 20)

    character->ShowStars(0.15f);
    EXPECT_TRUE(character->GetDizzyStars()->GetRender());
    // Leaves 0.05 s, so the stars are still up, and gives the update that places them at the
    // frame's custom point.
    app.Step(0.1f);
    EXPECT_EQ(character->GetDizzyStars()->GetPosition().GetX(), -10.0f); // mirrored
    EXPECT_EQ(character->GetDizzyStars()->GetPosition().GetY(), 20.0f);
    app.Step(0.1f);
    // The second step overshoots by 0.05 s; the time must stop at exactly zero, not go negative.
    EXPECT_EQ(character->GetStarShowTime(), 0.0f);
    EXPECT_FALSE(character->GetDizzyStars()->GetRender());
}

TEST(BrCharacterUpdate, ShadowStaysOnTheGround)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = app.MakeCharacter("Brawler");
    character->SetCurrentHitPoints(40);
    character->SetGroundOffset(30.0f);
    app.Step();
    EXPECT_EQ(character->GetShadow().GetSprite()->GetPosition().GetY(), -180.0f);
    // Read without a step between: hiding the shadow takes effect at once.
    character->ShowShadow(false);
    EXPECT_FALSE(character->GetShadow().GetRender());
}

TEST(BrCharacterJump, LaunchAngleAndSpeedFollowTheFacing)
{
    struct Case
    {
        float directionX;
        float degrees;
        float speed;
    };
    // The upward part of the launch is the same in each case: 995.14 times sin 45 degrees is
    // 703.67, the speed of the straight jump. Facing left or right adds a sideways part of equal
    // size.
    Case const cases[] = {{1.0f, 45.0f, 995.14f}, {0.0f, 90.0f, 703.67f}, {-1.0f, 135.0f, 995.14f}};
    for (Case const& c : cases)
    {
        BrCharacterTestApplication app;
        BrTestCharacter* character = app.MakeCharacter("Brawler", NoxVector3D(5.0f, -100.0f, 0.0f));
        character->SetCurrentHitPoints(40);
        app.Step();
        character->SetDirection(NoxVector3D(c.directionX, 0.0f, 0.0f));
        character->Jump();
        // Jump only requests the state, so its launch values are read while it is pending, before
        // a step could move the character from x 5. The cast gives null if the jump was refused.
        auto* jump = dynamic_cast<BrCharacterStateJump*>(character->GetStateMachine()->GetPendingState());
        ASSERT_NE(jump, nullptr) << c.directionX;
        // The factor is pi / 180, as the state keeps its angle in radians: 135 degrees is about
        // 2.356.
        EXPECT_NEAR(jump->GetAngle(), c.degrees * 0.017453292f, 1e-5f);
        EXPECT_NEAR(jump->GetSpeed(), c.speed, 0.01f);
        EXPECT_EQ(jump->GetStartPosition().GetX(), 5.0f);
    }
}

TEST(BrCharacterJump, RefusedWhileDizzyOrInsideAnEnabledUnjumpableZone)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = app.MakeCharacter("Brawler");
    character->SetCurrentHitPoints(40);
    app.Step();
    character->ShowStars(1.0f);
    character->Jump();
    EXPECT_EQ(character->GetStateMachine()->GetPendingState(), nullptr);
    // The stars must be gone first, or the next refusal could be theirs and would say nothing of
    // the zone.
    character->HideStars();

    BrUnjumpableZoneDesc desc;
    BrUnjumpableZone* zone = app.Create<BrUnjumpableZone, BrUnjumpableZoneDesc>(desc);
    app.AddWorldChild(zone);
    // The corners, given in order round the edge, make a square 100 units wide about the origin.
    for (NoxVector2D point : {NoxVector2D(-50.0f, -50.0f), NoxVector2D(50.0f, -50.0f),
                              NoxVector2D(50.0f, 50.0f), NoxVector2D(-50.0f, 50.0f)})
        zone->GetPerspectiveCollisionZone()->AddPoint(point, true);
    character->Jump();
    EXPECT_EQ(character->GetStateMachine()->GetPendingState(), nullptr);

    // The zone keeps its shape and the character his place, so the jump accepted next shows that
    // being enabled is what made the zone refuse. The refused jumps left nothing pending that
    // could be mistaken for it.
    zone->SetEnabled(false, true);
    character->Jump();
    EXPECT_TRUE(PendingIs<BrCharacterStateJump>(character));
}
