/*
 * Drives three hero states through a headless scene: holding an enemy, being held, and brawling
 * with a boss. Each scene struct builds on the shared move scene, enters the state under test in
 * its constructor and keeps a raw pointer to it. The tests then feed key presses, messages or
 * asset deletions and step time by hand. The outcome is read from recorded messages and sounds,
 * hit points, score and the state machine's current state. A request and its effect can fall in
 * different steps, so most checks come after two or three short steps.
 */
#include "BrCharacterStateIdle.h"
#include "BrCharacterStatePlayerBrawling.h"
#include "BrCharacterStatePlayerGrab.h"
#include "BrCharacterStatePlayerGrabbed.h"
#include "BrEnemy.h"
#include "BrHeroMoveTestScene.h"
#include "NoxGameAssetManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using BrTestEnemy = BrRecordingCharacter<BrEnemy>;

// Keeps just the three messages of the grab conversation, in arrival order, so that anything else
// the enemy receives can't upset the exact comparisons.
std::vector<std::string> HeroGrabMessages(BrTestEnemy* enemy)
{
    std::vector<std::string> grab;
    for (std::string const& m : enemy->messages)
        if (m == "GrabComboHit" || m == "GrabComboFinish" || m == "Free")
            grab.push_back(m);
    return grab;
}

// Zerido holding an enemy; his grab animation lasts 0.1 s, each combo pass 0.15 s.
struct HeroGrabScene : BrHeroMoveScene
{
    // The animations set the timing the press times rely on: 2 frames of 0.05 s make the 0.1 s
    // grab, 3 frames make the 0.15 s pass. Changing either moves the moments at which a press
    // counts.
    HeroGrabScene()
    {
        app.AddAnimation("Zerido_Chop", 2, 0.05f, false);
        app.AddAnimation("Zerido_ComboChop", 3, 0.05f, true);
        hero = Hero("Zerido", 0.0f, 1.0f);
        enemy = app.MakeCharacter<BrTestEnemy>("Dummy", NoxVector3D(60.0f, GROUND_Y, 0.0f));
        HoldStill(enemy);
        app.Step(0.0f);
        // Must come before the state is entered: the state is constructed with the hero alone, so
        // the held enemy reaches it through him.
        hero->SetGrabbedEnemy(enemy);
        state = Enter(hero, new BrCharacterStatePlayerGrab(hero));
    }

    // Steps of 0.05 s up to the time (seconds since the grab began), pressing hit at the given times.
    void Play(std::vector<float> const& presses, float until)
    {
        size_t next = 0;
        // The margin of 1e-4 absorbs the rounding of repeatedly adding 0.05, which could otherwise
        // add a step or delay a press by one.
        for (float t = 0.0f; t < until - 1e-4f; t += 0.05f)
        {
            // Once the grab has been replaced, the remaining presses must not reach the state that
            // follows. The old pointer is compared here, not dereferenced.
            if (hero->GetStateMachine()->GetCurrentState() != state)
                return;
            // At most one press goes out per step, before that step runs, and the times must be in
            // ascending order. A press at 0.2 is sent when t reaches 0.2, ahead of the fifth step.
            if (next < presses.size() && presses[next] <= t + 1e-4f)
            {
                Press(hero);
                ++next;
            }
            Step(0.05f);
        }
    }

    BrTestHero* hero = nullptr;
    BrTestEnemy* enemy = nullptr;
    BrCharacterStatePlayerGrab* state = nullptr;
};
} // namespace

TEST(BrHeroGrab, PressSequencesGiveTheirBlows)
{
    struct Case
    {
        char const* what;
        std::vector<float> presses; // seconds since the grab began
        std::vector<std::string> expected;
        bool idle;
    };
    // A press at 0.2 comes after the 0.1 s grab and starts pass 1, which lasts until about 0.35.
    // The press at 0.25 falls inside it and earns pass 2, and the one at 0.4 falls inside pass 2
    // and earns the finish. The finish case expects no "Free" after it.
    Case const cases[] = {
        {"no press: holds", {}, {}, false},
        {"presses during the grab animation only: nothing starts", {0.0f}, {}, false},
        {"one press after the grab: one blow, then free", {0.2f}, {"GrabComboHit", "Free"}, true},
        {"a press in pass 1: two blows, then free", {0.2f, 0.25f}, {"GrabComboHit", "GrabComboHit", "Free"}, true},
        {"presses kept up: two blows and the finish",
         {0.2f, 0.25f, 0.4f},
         {"GrabComboHit", "GrabComboHit", "GrabComboFinish"},
         true},
    };
    for (Case const& c : cases)
    {
        HeroGrabScene scene;
        scene.Play(c.presses, 1.2f);
        scene.Step(0.05f);
        scene.Step(0.05f);
        EXPECT_EQ(HeroGrabMessages(scene.enemy), c.expected) << c.what;
        EXPECT_EQ(BrIsIdleOrGoingIdle(scene.hero), c.idle) << c.what;
    }
}

TEST(BrHeroGrab, FinishPlaysTheHeroComboSoundAndTheLastPassNoVoice)
{
    HeroGrabScene scene;
    // The same presses as the finish case of the table, so two ordinary blows and one finish. The
    // counts are exact: one sound too many fails as surely as one too few.
    scene.Play({0.2f, 0.25f, 0.4f}, 1.0f);
    EXPECT_EQ(BrHeroMoveScene::CountSound(scene.hero, "play Zerido_Combo.wav"), 1);
    EXPECT_EQ(BrHeroMoveScene::CountSound(scene.hero, "play Gen_Coup.wav"), 2);
    EXPECT_EQ(BrHeroMoveScene::CountSound(scene.hero, "play Gen_ChoppeEnnemi.wav"), 1);
}

TEST(BrHeroGrab, JumpFreesTheEnemy)
{
    HeroGrabScene scene;
    scene.Press(scene.hero, NOX_KEY_J);
    scene.Step(0.05f);
    scene.Step(0.05f);
    // A list of exactly one "Free" also catches an enemy that is released twice.
    EXPECT_EQ(HeroGrabMessages(scene.enemy), std::vector<std::string>{"Free"});
    EXPECT_NE(scene.hero->GetStateMachine()->GetCurrentState(), scene.state);
}

TEST(BrHeroGrab, AHitOnTheHeroFreesTheEnemyAndEndsTheGrab)
{
    // Whether or not the hero's own damage handling reacts to the hit, the grab ends: an ignored hit
    // leaves him idle instead of frozen with nobody to hold.
    for (bool ignored : {false, true})
    {
        HeroGrabScene scene;
        BrTestCharacter* other = scene.Target(-50.0f);
        if (ignored)
            scene.hero->SetInvincible(10.0f, false);
        scene.app.GetMessageManager()->SendMessage(other, scene.hero, NoxUnicode("Hit1"), nullptr, 0);
        scene.Step(0.05f);
        scene.Step(0.05f);
        scene.Step(0.05f);
        EXPECT_EQ(HeroGrabMessages(scene.enemy), std::vector<std::string>{"Free"}) << ignored;
        EXPECT_NE(scene.hero->GetStateMachine()->GetCurrentState(), scene.state) << ignored;
        // Idle is required just for the ignored hit. A hit that counts may put the hero in a
        // reaction state instead, so there it is enough that the grab is over.
        if (ignored)
        {
            EXPECT_TRUE(BrIsIdleOrGoingIdle(scene.hero));
        }
        EXPECT_EQ(scene.hero->GetGrabbedEnemy(), nullptr) << ignored;
    }
}

TEST(BrHeroGrab, KnockOutOrEscapeOnlyFromTheHeldEnemyEndsTheGrab)
{
    HeroGrabScene scene;
    BrTestCharacter* other = scene.Target(-50.0f);
    // A knock-out announced by a bystander must leave the grab running; the later "Escaped" comes
    // from the held enemy and must end it.
    scene.app.GetMessageManager()->SendMessage(other, scene.hero, NoxUnicode("KO"), nullptr, 0);
    scene.Step(0.05f);
    scene.Step(0.05f);
    EXPECT_EQ(scene.hero->GetStateMachine()->GetCurrentState(), scene.state);
    scene.app.GetMessageManager()->SendMessage(scene.enemy, scene.hero, NoxUnicode("Escaped"), nullptr, 0);
    scene.Step(0.05f);
    scene.Step(0.05f);
    EXPECT_TRUE(BrIsIdleOrGoingIdle(scene.hero));
}

TEST(BrHeroGrab, AnEnemyDeletedWhileHeldLeavesTheHeroFree)
{
    HeroGrabScene scene;
    // From here on scene.enemy must not be used. The hero has to notice the loss by himself, since
    // no message tells him to let go.
    scene.app.GetGameAssetManager()->DeleteGameAsset(scene.enemy);
    scene.Step(0.05f);
    scene.Step(0.05f);
    scene.Step(0.05f);
    EXPECT_TRUE(BrIsIdleOrGoingIdle(scene.hero));
    EXPECT_EQ(scene.hero->GetGrabbedEnemy(), nullptr);
}

namespace
{
// A hero held by a grabber that notes the conversation.
struct HeroHeldScene : BrHeroMoveScene
{
    HeroHeldScene()
    {
        hero = Hero("Razad", 0.0f);
        grabber = Target(-40.0f);
        // Damage is switched on so that the hit tests start from a hero who can be hurt; a test
        // that wants it off must change it after construction.
        app.SetDamageActif(true);
        state = Enter(hero, new BrCharacterStatePlayerGrabbed(hero, 5, grabber));
    }
    // Sends the named message and gives it 0.15 s to take effect. Nothing here is specific to
    // blows, so it also serves to send "Free".
    void Hit(BrCharacter* from, char const* name)
    {
        app.GetMessageManager()->SendMessage(from, hero, NoxUnicode(name), nullptr, 0);
        Step(0.05f);
        Step(0.05f);
        Step(0.05f);
    }
    BrTestHero* hero = nullptr;
    BrTestCharacter* grabber = nullptr;
    BrCharacterStatePlayerGrabbed* state = nullptr;
};

std::vector<std::string> HeroConversation(BrTestCharacter* grabber)
{
    std::vector<std::string> said;
    for (std::string const& m : grabber->messages)
        if (m == "GotMe" || m == "Shake" || m == "NoShake" || m == "Escaped")
            said.push_back(m);
    return said;
}
} // namespace

TEST(BrHeroGrabbed, APlayerWhoNeverPressesStrugglesOnlyAtFirst)
{
    HeroHeldScene scene;
    EXPECT_FALSE(scene.hero->GetRender());
    EXPECT_TRUE(scene.app.GetScrollBlock());
    // Three seconds without a press, longer than the two that free a mashing hero, so a hold that
    // wears off by itself would show up here.
    for (int i = 0; i < 30; ++i)
        scene.Step(0.1f);
    EXPECT_EQ(HeroConversation(scene.grabber), (std::vector<std::string>{"GotMe", "Shake", "NoShake"}));
    EXPECT_EQ(scene.hero->GetStateMachine()->GetCurrentState(), scene.state);
    // The looping voice must be started once and stopped once; a second start or a forgotten stop
    // breaks the pair.
    EXPECT_EQ(BrHeroMoveScene::CountSound(scene.hero, "play Razad_Choppe.wav"), 1);
    EXPECT_EQ(BrHeroMoveScene::CountSound(scene.hero, "stop Razad_Choppe.wav"), 1);
}

TEST(BrHeroGrabbed, MashingFreesTheHeroAfterTwoSeconds)
{
    // Run at a fine and a coarse step to show that the escape depends on elapsed time, not on the
    // number of frames. The tolerance grows with the step: about 0.13 s at 1/60 and 0.21 s at 0.1.
    for (float dt : {1.0f / 60.0f, 0.1f})
    {
        HeroHeldScene scene;
        float time = 0.0f;
        float sincePress = 0.0f;
        // The limit of 3 s ends the loop even if the hero never gets free; the time check below
        // then fails instead of the test hanging.
        while (time < 3.0f && scene.hero->GetStateMachine()->GetCurrentState() == scene.state)
        {
            if (sincePress >= 0.3f - 1e-4f)
            {
                scene.Press(scene.hero);
                sincePress = 0.0f;
            }
            scene.Step(dt);
            time += dt;
            sincePress += dt;
        }
        EXPECT_NEAR(time, 2.0f, dt + 0.11f) << dt;
        EXPECT_EQ(HeroConversation(scene.grabber), (std::vector<std::string>{"GotMe", "Shake", "Escaped"})) << dt;
        EXPECT_TRUE(scene.hero->GetRender());
        EXPECT_FALSE(scene.app.GetScrollBlock());
        EXPECT_GT(scene.hero->GetNoGrabTimer(), 4.0f);
    }
}

TEST(BrHeroGrabbed, HitsOnTheHeldHeroFollowTheirGates)
{
    struct Case
    {
        char const* what;
        bool invincible;
        bool damage;
        bool fromHero;
        bool friendlyFire;
        bool hurt;
    };
    // Each refused case differs from the plain hit in a single flag, so a failure points to one
    // gate. The last case adds friendly fire to the refused hero attack and must hurt again.
    Case const cases[] = {
        {"plain hit", false, true, false, false, true},
        {"invincible", true, true, false, false, false},
        {"damage switched off", false, false, false, false, false},
        {"from the other hero, friendly fire off", false, true, true, false, false},
        {"from the other hero, friendly fire on", false, true, true, true, true},
    };
    for (Case const& c : cases)
    {
        HeroHeldScene scene;
        // The casts give both branches a common pointer type, which the conditional operator
        // needs.
        BrCharacter* attacker = c.fromHero ? static_cast<BrCharacter*>(scene.Hero("Dozi", 40.0f))
                                           : static_cast<BrCharacter*>(scene.Target(40.0f));
        // Power 12 against toughness 2 costs 10 points, taking the hero from 50 to 40. A hit that
        // counts also resets the multiplier from 3 to 1.
        attacker->SetHitPower(Hit2, 12);
        scene.hero->SetCurrentToughness(2);
        scene.hero->SetScoreMultiplier(3);
        if (c.invincible)
            scene.hero->SetInvincible(10.0f, false);
        // Must follow the scene's construction, which turns damage on.
        scene.app.SetDamageActif(c.damage);
        scene.app.SetFriendlyFire(c.friendlyFire);
        scene.Hit(attacker, "Hit2");
        EXPECT_EQ(scene.hero->GetCurrentHitPoints(), c.hurt ? 40 : 50) << c.what;
        EXPECT_EQ(scene.hero->GetScoreMultiplier(), c.hurt ? 1 : 3) << c.what;
    }
}

TEST(BrHeroGrabbed, AWeakHitStillHurtsTheMultiplierAndAKillingOneDropsTheHero)
{
    HeroHeldScene scene;
    BrTestCharacter* attacker = scene.Target(40.0f);
    // Power 1 is below toughness 2, so no points are lost, and the negative difference must not
    // heal him either. The multiplier still falls from 2 to 1.
    attacker->SetHitPower(Hit4, 1);
    scene.hero->SetCurrentToughness(2);
    scene.hero->SetScoreMultiplier(2);
    scene.Hit(attacker, "Hit4");
    EXPECT_EQ(scene.hero->GetCurrentHitPoints(), 50);
    EXPECT_EQ(scene.hero->GetScoreMultiplier(), 1);
    // 100 less 2 is far more than the 50 points left, and the total must stop at 0 rather than go
    // negative.
    attacker->SetHitPower(Hit4, 100);
    scene.Hit(attacker, "Hit4");
    EXPECT_EQ(scene.hero->GetCurrentHitPoints(), 0);
    EXPECT_EQ(HeroConversation(scene.grabber).back(), "Escaped");
    EXPECT_NE(scene.hero->GetStateMachine()->GetCurrentState(), scene.state);
}

TEST(BrHeroGrabbed, TwoHeldHeroesRestoreTheScrollBlockOnlyWhenBothAreFree)
{
    HeroHeldScene scene;
    BrTestHero* second = scene.Hero("Dozi", 100.0f);
    auto* secondState = scene.Enter(second, new BrCharacterStatePlayerGrabbed(second, 5, scene.grabber));
    // The first hero's capture has already blocked the scroll. The second state must report the
    // value from before both captures; remembering the block as the original value would leave the
    // scroll blocked for good.
    EXPECT_FALSE(secondState->GetWasScrollBlock());
    // Frees the first hero while the second is still held, so the block has to stay until the
    // second release below.
    scene.Hit(scene.grabber, "Free");
    EXPECT_TRUE(scene.app.GetScrollBlock());
    scene.app.GetMessageManager()->SendMessage(scene.grabber, second, NoxUnicode("Free"), nullptr, 0);
    scene.Step(0.05f);
    scene.Step(0.05f);
    EXPECT_FALSE(scene.app.GetScrollBlock());
}

TEST(BrHeroGrabbed, AGrabberDeletedWhileHoldingLetsTheHeroGo)
{
    HeroHeldScene scene;
    scene.app.GetGameAssetManager()->DeleteGameAsset(scene.grabber);
    scene.Step(0.05f);
    scene.Step(0.05f);
    scene.Step(0.05f);
    EXPECT_TRUE(scene.hero->GetRender());
    EXPECT_NE(scene.hero->GetStateMachine()->GetCurrentState(), scene.state);
}

namespace
{
struct HeroBrawlScene : BrHeroMoveScene
{
    HeroBrawlScene()
    {
        animation = app.AddAnimation("Zerido_Brawling", 4, 0.1f, true);
        app.AddAnimation("Zerido_BrawlingBras_03", 2, 0.1f, true);
        hero = Hero("Zerido", 0.0f, 1.0f);
        boss = app.MakeCharacter<BrTestEnemy>("Dummy", NoxVector3D(200.0f, GROUND_Y, 0.0f));
        HoldStill(boss);
        app.Step(0.0f);
        // Each blow is worth 10 points times this multiplier, so 20; the mashing test divides the
        // score by that to count blows.
        hero->SetScoreMultiplier(2);
        state = Enter(hero, new BrCharacterStatePlayerBrawling(hero, boss));
    }
    // Presses every `interval` seconds for `seconds`, in steps of dt.
    void Mash(float interval, float seconds, float dt)
    {
        // Starting at a full interval makes the first press go out before the first step. Every
        // call therefore opens with a press, whenever the previous one was.
        float sincePress = interval;
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
        {
            if (sincePress >= interval - 1e-4f)
            {
                Press(hero);
                sincePress = 0.0f;
            }
            Step(dt);
            sincePress += dt;
        }
    }
    NoxSpriteAnimation* animation = nullptr;
    BrTestHero* hero = nullptr;
    BrTestEnemy* boss = nullptr;
    BrCharacterStatePlayerBrawling* state = nullptr;
};
} // namespace

TEST(BrHeroBrawling, NoPressNoBlow)
{
    HeroBrawlScene scene;
    for (int i = 0; i < 20; ++i)
        scene.Step(0.1f);
    EXPECT_EQ(scene.hero->GetScore(), 0);
    EXPECT_FALSE(scene.state->GetArm()->GetRender());
    EXPECT_EQ(scene.hero->GetSpriteAnimationPlayer()->GetCurrentFrameIndex(), 0u);
}

TEST(BrHeroBrawling, MashingLandsOneBlowPerPressAndLeavesTheSharedAnimationAlone)
{
    HeroBrawlScene scene;
    scene.Mash(0.125f, 0.125f, 0.125f); // the first press only starts the clock
    // The score is taken after the opening press, so that the count covers just the second run.
    // That run presses at once, 0.125 s after the opening one, which keeps the rhythm unbroken
    // across the two calls.
    const int before = scene.hero->GetScore();
    scene.Mash(0.125f, 1.0f, 1.0f / 120.0f);
    const int blows = (scene.hero->GetScore() - before) / (10 * 2);
    // One second at 0.125 s per press gives 8 presses; the margin of one allows for a blow landing
    // just outside the measured second.
    EXPECT_NEAR(blows, 8, 1);
    EXPECT_NEAR(scene.state->GetPressRate(), 8.0f, 0.5f);
    // The animation object is shared by whoever plays it, so the mashing pace must not be written
    // into its speed.
    EXPECT_FLOAT_EQ(scene.animation->GetSpeed(), 0.1f);
    EXPECT_GE(BrHeroMoveScene::CountSound(scene.hero, "play Gen_Coup.wav"), blows);
}

TEST(BrHeroBrawling, PressesAtOneInstantKeepAFinitePace)
{
    HeroBrawlScene scene;
    // No step separates the two presses, so the clock reads the same for both. A rate computed as
    // one over the interval would divide by zero.
    scene.Press(scene.hero);
    scene.Press(scene.hero);
    EXPECT_TRUE(std::isfinite(scene.state->GetPressRate()));
    EXPECT_GT(scene.state->GetPressRate(), 0.0f);
    scene.Step(0.1f);
    EXPECT_TRUE(std::isfinite(scene.hero->GetSpriteAnimationPlayer()->GetCurrentFrameIndex() * 1.0f));
}

TEST(BrHeroBrawling, ABlowAfterAPauseStopsTheHeroOnTheFirstFrame)
{
    HeroBrawlScene scene;
    scene.Mash(0.125f, 0.5f, 0.025f);
    // A full second without presses, eight times the mashing interval, after which the rate must
    // be exactly zero and the hero back on frame 0.
    for (int i = 0; i < 10; ++i)
        scene.Step(0.1f);
    EXPECT_EQ(scene.state->GetPressRate(), 0.0f);
    EXPECT_EQ(scene.hero->GetSpriteAnimationPlayer()->GetCurrentFrameIndex(), 0u);
}

TEST(BrHeroBrawling, ClosingTheSceneMidFinisherLeavesNothingDangling)
{
    HeroBrawlScene scene;
    scene.Mash(0.125f, 0.3f, 0.05f);
    NoxGameAssetManager* manager = scene.app.GetGameAssetManager();
    manager->DeleteGameAsset(scene.boss);
    manager->DeleteGameAsset(scene.state->GetArm());
    // A step of zero length lets the deletions take effect without moving the clock. The brawling
    // state is still current, so its pointer can be queried for the two cleared references.
    scene.app.Step(0.0f);
    EXPECT_EQ(scene.state->GetEnemy(), nullptr);
    EXPECT_EQ(scene.state->GetArm(), nullptr);
    // Leaving the state runs its exit with both boss and arm gone, which must not touch either of
    // them.
    scene.hero->GetStateMachine()->ChangeState(new BrCharacterStateIdle(scene.hero));
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_NE(scene.hero->GetStateMachine()->GetCurrentState(), scene.state);
}
