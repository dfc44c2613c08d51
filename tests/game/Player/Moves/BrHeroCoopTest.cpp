#include "BrCharacterStateIdle.h"
#include "BrCharacterStateRazadDoziCoop.h"
#include "BrCharacterStateRazadZeridoCoop.h"
#include "BrCharacterStateZeridoDoziCoop.h"
#include "BrHeroMoveTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Gives an empty string when the character has no animation player or no animation set, so a
// comparison with a real name simply fails instead of following a null pointer.
std::string CoopCurrentAnimation(BrCharacter* character)
{
    NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer();
    return player != nullptr && player->GetSpriteAnimation() != nullptr
               ? player->GetSpriteAnimation()->GetName().ToUTF8()
               : std::string();
}

// Zerido (left, facing right) and Dozi (right, facing left), close together.
struct ZeridoDoziScene : BrHeroMoveScene
{
    // At 0.05 s a frame the default of 14 makes each half last 0.7 s; a test passes a smaller
    // count to get a shorter half.
    explicit ZeridoDoziScene(unsigned int halfFrames = 14)
    {
        app.AddAnimation("Coop_ZeridoDozi", halfFrames, 0.05f, false);
        app.AddAnimation("Coop_DoziZerido", halfFrames, 0.05f, false);
        app.AddAnimation("Zerido_SpecHardFx", 2, 0.05f, true);
        zerido = Hero("Zerido", -100.0f, 1.0f);
        dozi = Hero("Dozi", 0.0f, -1.0f);
    }

    // Both changes are asked for before the step, so neither hero is updated in the coop while his
    // partner is still outside it.
    void EnterBoth()
    {
        zerido->GetStateMachine()->ChangeState(new BrCharacterStateZeridoDoziCoop(zerido));
        dozi->GetStateMachine()->ChangeState(new BrCharacterStateZeridoDoziCoop(dozi));
        app.Step(0.0f);
    }

    BrTestHero* zerido = nullptr;
    BrTestHero* dozi = nullptr;
};
} // namespace

TEST(BrHeroCoop, ZeridoDoziStrikesBehindEachHeroWithinReachAndAlwaysEnds)
{
    // A short and a long frame must give the same results: at 0.1 s one step covers two animation
    // frames, so a strike tied to seeing one exact frame could be missed.
    for (float dt : {1.0f / 60.0f, 0.1f})
    {
        ZeridoDoziScene scene;
        // Zerido takes his place 122 to the left of Dozi (x -122) and strikes towards smaller x; Dozi
        // strikes towards greater x.
        BrTestCharacter* farLeft = scene.Target(-122.0f - 600.0f);
        // One unit past the 600 that still counts for farLeft, which pins the reach as inclusive:
        // -722 is hit, -723 is not.
        BrTestCharacter* tooFar = scene.Target(-122.0f - 601.0f);
        // Shares Zerido's x once he has taken his place, so it is behind neither hero: not at
        // smaller x than Zerido, not at greater x than Dozi.
        BrTestCharacter* level = scene.Target(-122.0f, BrHeroMoveScene::GROUND_Y + 5.0f);
        BrTestCharacter* right = scene.Target(500.0f);
        scene.EnterBoth();
        EXPECT_TRUE(scene.zerido->GetInvincible());
        EXPECT_FALSE(scene.dozi->GetEnableControls());
        // The limit is 3 s of game time, about 180 steps at 1/60 and 30 at 0.1.
        for (int i = 0; i < static_cast<int>(3.0f / dt) && !(BrIsIdleOrGoingIdle(scene.zerido) && BrIsIdleOrGoingIdle(scene.dozi)); ++i)
            scene.Step(dt);
        // The loop may stop while a hero is still only going idle; these steps let that change
        // finish before controls and invincibility are read.
        scene.Step(dt);
        scene.Step(dt);
        for (BrTestHero* hero : {scene.zerido, scene.dozi})
        {
            EXPECT_TRUE(BrIsIdleOrGoingIdle(hero)) << dt;
            EXPECT_FALSE(hero->GetInvincible()) << dt;
            EXPECT_TRUE(hero->GetEnableControls()) << dt;
            EXPECT_EQ(hero->GetCurrentStamina(), 15) << dt;
            EXPECT_EQ(BrHeroMoveScene::CountSound(hero, "play DoziZerido_Coop.wav"), 1) << dt;
        }
        EXPECT_FLOAT_EQ(scene.zerido->GetPosition().GetX(), -122.0f);
        // Exactly one, so a strike repeated on later frames fails as surely as a missing one.
        EXPECT_EQ(BrHeroMoveScene::Count(farLeft, "HitSpecialCollab"), 1) << dt;
        EXPECT_EQ(BrHeroMoveScene::Count(tooFar, "HitSpecialCollab"), 0) << dt;
        EXPECT_EQ(BrHeroMoveScene::Count(level, "HitSpecialCollab"), 0) << dt;
        EXPECT_EQ(BrHeroMoveScene::Count(right, "HitSpecialCollab"), 1) << dt;
        EXPECT_EQ(BrHeroMoveScene::Count(scene.dozi, "HitSpecialCollab"), 0) << dt;
    }
}

TEST(BrHeroCoop, AHalfTooShortForTheStrikeFrameStillStrikesAndEnds)
{
    // Eight frames last 0.4 s instead of 0.7 s, so the half runs out before the moment at which it
    // would normally strike.
    ZeridoDoziScene scene(8);
    BrTestCharacter* right = scene.Target(300.0f);
    scene.EnterBoth();
    scene.app.RunFor(2.0f);
    EXPECT_TRUE(BrIsIdleOrGoingIdle(scene.dozi));
    EXPECT_FALSE(scene.dozi->GetInvincible());
    EXPECT_EQ(BrHeroMoveScene::Count(right, "HitSpecialCollab"), 1);
}

TEST(BrHeroCoop, APartnerOutsideTheCoopDoesNotPlayHisHalf)
{
    ZeridoDoziScene scene;
    scene.zerido->GetStateMachine()->ChangeState(new BrCharacterStateZeridoDoziCoop(scene.zerido));
    scene.Step(0.1f);
    scene.Step(0.1f);
    // Read after 0.2 s, well inside the 0.7 s half, while Zerido's animation is still playing.
    EXPECT_EQ(CoopCurrentAnimation(scene.zerido), "Coop_ZeridoDozi");
    EXPECT_NE(CoopCurrentAnimation(scene.dozi), "Coop_DoziZerido");
    scene.app.RunFor(2.0f);
    EXPECT_TRUE(BrIsIdleOrGoingIdle(scene.zerido));
}

TEST(BrHeroCoop, AHeroWaitingForAPartnerWhoNeverComesIsReleased)
{
    BrHeroMoveScene scene;
    scene.app.AddAnimation("Coop_ZeridoRazad", 8, 0.05f, false);
    BrTestHero* razad = scene.Hero("Razad", 100.0f, 1.0f);
    // Stands in the scene but is never put into the coop state, so Razad has a partner to wait for
    // who does not answer.
    BrTestHero* zerido = scene.Hero("Zerido", 0.0f, -1.0f);
    razad->GetStateMachine()->ChangeState(new BrCharacterStateRazadZeridoCoop(razad));
    scene.Step(0.0f);
    // Allows up to 12 s of waiting before the test counts Razad as stuck.
    for (int i = 0; i < 120 && !BrIsIdleOrGoingIdle(razad); ++i)
        scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_TRUE(BrIsIdleOrGoingIdle(razad));
    EXPECT_FALSE(razad->GetInvincible());
    EXPECT_TRUE(razad->GetEnableControls());
    EXPECT_EQ(razad->GetGroundOffset(), 0.0f);
    (void)zerido;
}

TEST(BrHeroCoop, RazadZeridoLaunchAngles)
{
    struct Case
    {
        char const* what;
        NoxVector3D start;
        NoxVector3D target;
        float expected; // radians
    };
    const float pi = 3.1415927f;
    // v must equal the speed passed to ComputeLaunchAngle below, and g the gravity it works with,
    // or the expected angles no longer apply.
    const float dx = 560.0f, dy = 90.0f + 200.0f, v = 1600.0f, g = 1650.5f;
    const float a = g * dx * dx / (2.0f * v * v);
    // With t the tangent of the angle, the arc through the target solves a*t*t - dx*t + (a + dy) =
    // 0, and D is its discriminant. Here a is about 101.1 and D about 155450, giving tangents of
    // about 0.82 and 4.72; the smaller root is the flatter arc, about 0.687 rad. From x -5000, dx
    // is 5560 and D is negative, so no arc exists and a level throw towards the target is
    // expected. Right below the point dx and a are both 0, where this formula would divide by
    // zero.
    const float D = dx * dx - 4.0f * a * (a + dy);
    const float flat = std::atan((dx - std::sqrt(D)) / (2.0f * a));
    Case const cases[] = {
        {"flatter of two arcs, to the right", NoxVector3D(0, -200, 0), NoxVector3D(560, 90, 0), flat},
        {"the same to the left", NoxVector3D(0, -200, 0), NoxVector3D(-560, 90, 0), pi - flat},
        {"out of reach", NoxVector3D(-5000, -200, 0), NoxVector3D(560, 90, 0), 0.0f},
        {"out of reach to the left", NoxVector3D(5000, -200, 0), NoxVector3D(-560, 90, 0), pi},
        {"right below the point", NoxVector3D(560, -200, 0), NoxVector3D(560, 90, 0), pi * 0.5f},
    };
    for (Case const& c : cases)
    {
        const float angle = BrCharacterStateRazadZeridoCoop::ComputeLaunchAngle(c.start, c.target, 1600.0f);
        EXPECT_NEAR(angle, c.expected, 1e-4f) << c.what;
        EXPECT_TRUE(std::isfinite(angle)) << c.what;
    }
}

TEST(BrHeroCoop, RazadZeridoThrowStrikesOnTheWayAndPutsRazadDownAcross)
{
    for (float dt : {1.0f / 60.0f, 0.1f})
    {
        BrHeroMoveScene scene;
        scene.app.AddAnimation("Coop_ZeridoRazad", 8, 0.05f, false);
        // The first player stands right of the centre: the meeting point is (560, 90).
        BrTestHero* razad = scene.Hero("Razad", 300.0f, 1.0f);
        BrTestHero* zerido = scene.Hero("Zerido", 400.0f, -1.0f);
        // Its x lies between the meeting point at 560 and the place at -620 where Razad is put
        // down, so he has to pass it.
        BrTestCharacter* onTheWay = scene.Target(0.0f, -30.0f);
        razad->GetStateMachine()->ChangeState(new BrCharacterStateRazadZeridoCoop(razad));
        zerido->GetStateMachine()->ChangeState(new BrCharacterStateRazadZeridoCoop(zerido));
        scene.Step(0.0f);
        for (int i = 0; i < static_cast<int>(4.0f / dt) && !(BrIsIdleOrGoingIdle(razad) && BrIsIdleOrGoingIdle(zerido)); ++i)
            scene.Step(dt);
        scene.Step(dt);
        EXPECT_TRUE(BrIsIdleOrGoingIdle(razad)) << dt;
        EXPECT_TRUE(BrIsIdleOrGoingIdle(zerido)) << dt;
        EXPECT_FLOAT_EQ(razad->GetPosition().GetX(), -620.0f) << dt;
        EXPECT_FLOAT_EQ(razad->GetPosition().GetY(), -230.0f) << dt;
        EXPECT_FALSE(razad->GetFxRazadCoopEnabled()) << dt;
        EXPECT_EQ(zerido->GetGroundOffset(), 0.0f) << dt;
        // Crossing 200 units each side at 1900 a second takes about 0.21 s. One strike per frame
        // would give only about two hits at 0.1 s, outside the 8 to 16 accepted below.
        const long hits = BrHeroMoveScene::Count(onTheWay, "HitSpecialCollab");
        EXPECT_GT(hits, 0) << dt;
        // Strikes by fixed ticks: about the same at both frame rates (within 200 units at 1900/s: ~12).
        EXPECT_NEAR(hits, 12, 4) << dt;
    }
}

TEST(BrHeroCoop, RazadDoziWalksBesideDoziAndTurnsHimBerserk)
{
    BrHeroMoveScene scene;
    scene.app.AddAnimation("Coop_RazadDozi", 30, 0.05f, false);
    scene.app.AddAnimation("Coop_DoziRazad", 30, 0.05f, false);
    BrTestHero* razad = scene.Hero("Razad", -200.0f, 1.0f);
    BrTestHero* dozi = scene.Hero("Dozi", 0.0f, -1.0f);
    // The depths differ so that both changes show: Razad goes to 0.1 above Dozi's 2.0 during the
    // attack and must return to his own 1.0 afterwards.
    dozi->SetDepth(2.0f);
    razad->SetDepth(1.0f);
    razad->GetStateMachine()->ChangeState(new BrCharacterStateRazadDoziCoop(razad));
    dozi->GetStateMachine()->ChangeState(new BrCharacterStateRazadDoziCoop(dozi));
    scene.Step(0.0f);
    EXPECT_FLOAT_EQ(razad->GetDepth(), 2.1f);
    scene.Step(1.0f);
    EXPECT_NEAR(razad->GetPosition().GetX(), -150.0f, 0.01f); // 50 units per second from the start
    for (int i = 0; i < 60 && !(BrIsIdleOrGoingIdle(razad) && BrIsIdleOrGoingIdle(dozi)); ++i)
        scene.Step(0.1f);
    scene.Step(0.1f);
    // He ends 42 units to the left of Dozi, who stands at 0.
    EXPECT_FLOAT_EQ(razad->GetPosition().GetX(), -42.0f);
    EXPECT_TRUE(dozi->IsBerserkEnabled());
    EXPECT_FALSE(razad->IsBerserkEnabled());
    EXPECT_EQ(BrHeroMoveScene::CountSound(dozi, "play DoziRazad_Coop.wav"), 1);
    EXPECT_FLOAT_EQ(razad->GetDepth(), 1.0f);
    EXPECT_EQ(razad->GetCurrentStamina(), 15);
    EXPECT_EQ(dozi->GetCurrentStamina(), 15);
    EXPECT_FALSE(dozi->GetInvincible());
}
