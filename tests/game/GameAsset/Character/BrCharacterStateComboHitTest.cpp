/*
 * Checks the combo blows, and the warnings a hero's blow gives, in a test world stepped by hand. A
 * test places fighters, enters a blow with Enter, steps until that state is no longer current,
 * then reads the messages the target received, the sounds the attacker played and the state that
 * followed. Tests that run through a table build a new world for each row, so nothing carries over
 * from one to the next. Where messages are counted, two more steps usually run first, which gives
 * a blow sent late the time to arrive.
 */
#include "BrAIStateRiotCopBlock.h"
#include "BrAIStateTFoxDodge.h"
#include "BrAIStateYuppieDodge.h"
#include "BrCharacterStateBackHit.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateHit2.h"
#include "BrCharacterStateHit3.h"
#include "BrCharacterStateHit4.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateTestWorld.h"
#include "BrCharacterStateWakeUp.h"
#include "BrCharacterStateWalk.h"
#include "BrRiotCop.h"
#include "BrTFox.h"
#include "BrWeapon.h"
#include "BrYuppie.h"
#include "NoxRandom.h"

#include <gtest/gtest.h>

namespace
{
constexpr float kFrame60 = 1.0f / 60.0f;

class BrComboHit : public ::testing::Test
{
protected:
    // Frames until the character's current state is no longer one of type S; -1 when it still is.
    template <class S> int FramesWhile(BrCharacter* character, float dt, int maxFrames = 200)
    {
        // Any other state ends the wait, be it the next blow, walk or idle, so the caller still
        // has to check which one came.
        return world.StepUntil(dt, maxFrames,
                               [&] { return BrStateTestWorld::StateOf<S>(character) == nullptr; });
    }

    // The character is given only the weapon's ID; the weapon itself is an asset in the world,
    // disabled and hidden here. Give it before the blow is entered, since the blow's animation and
    // sound depend on it from the start.
    BrWeapon* GiveWeapon(BrCharacter* character, char const* type)
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        auto* weapon = world.app.GetGameAssetManager()->CreateGameAsset<BrWeapon, BrGameAssetDesc>(&desc);
        world.app.AddWorldChild(weapon);
        weapon->SetEnabled(false, true);
        weapon->SetRender(false, true);
        character->SetWeaponID(weapon->GetID());
        return weapon;
    }

    BrStateTestWorld world;
};

// The dice seeded so that their first draw is even: a Yuppie's chance comes out as a dodge.
void SeedAnEvenFirstDraw()
{
    uint32_t seed = 1;
    // Tries seeds 1, 2, 3 and so on until one gives an even first number. An odd draw moves on to
    // the next seed and starts the dice afresh.
    for (NoxRandom::Seed(seed); NoxRandom::Next() % 2 != 0; NoxRandom::Seed(++seed))
        ;
    // The trial has used up the even number, so the same seed is set again to make it the next
    // draw. For the same reason nothing else may draw between this call and the blow that warns
    // the Yuppie.
    NoxRandom::Seed(seed);
}

// A TFox or a Yuppie dodging.
bool Dodging(BrEnemy* enemy)
{
    // Dodging is a state of the enemy's AI machine, which is separate from the machine that runs
    // the blow states.
    NoxTStateMachine<BrEnemy>* ai = enemy->GetAIStateMachine();
    return dynamic_cast<BrAIStateTFoxDodge*>(ai->GetCurrentState()) != nullptr ||
           dynamic_cast<BrAIStateYuppieDodge*>(ai->GetCurrentState()) != nullptr;
}
} // namespace

TEST_F(BrComboHit, FirstBlowFacesTheHeadingAndStrikesOnceOnItsActiveFrame)
{
    BrStateFighter* attacker = world.AddCharacter("Brute", NoxVector3D(0, 0, 0), 1.0f);
    BrStateFighter* target = world.AddCharacter("Brute", NoxVector3D(100, 0, 0));
    // When Enter returns, the blow is already the current state, so its animation, mirroring and
    // direction can be checked without another step.
    world.Enter(attacker, new BrCharacterStateHit1(attacker), kFrame60);

    auto* blow = BrStateTestWorld::StateOf<BrCharacterStateHit1>(attacker);
    ASSERT_NE(blow, nullptr);
    EXPECT_TRUE(BrStateTestWorld::Animation(attacker) == "Brute_Coup1");
    EXPECT_TRUE(attacker->GetSpriteAnimationPlayer()->GetMirrorX());
    EXPECT_TRUE(attacker->GetLastHitDirection() == NoxVector3D(1, 0, 0));
    // Entering the blow does not strike yet; that waits for the active frame.
    EXPECT_FALSE(blow->GetHasHit());

    FramesWhile<BrCharacterStateHit1>(attacker, kFrame60);
    world.Step(kFrame60, 2);
    EXPECT_EQ(target->Received("Hit1"), 1);
    EXPECT_FALSE(attacker->Played("Gen_CoupAVide.wav"));
}

// A first blow with no heading goes to the left: the recorded direction is -1 and the sprite is
// not mirrored, just as with a heading of -1.
TEST_F(BrComboHit, HeadingOfZeroFacesLeft)
{
    BrStateFighter* attacker = world.AddCharacter("Brute", NoxVector3D(0, 0, 0), 0.0f);
    world.Enter(attacker, new BrCharacterStateHit1(attacker), kFrame60);
    EXPECT_FALSE(attacker->GetSpriteAnimationPlayer()->GetMirrorX());
    EXPECT_TRUE(attacker->GetLastHitDirection() == NoxVector3D(-1, 0, 0));
}

// The active frame is reached and not yet done: struck even when a long frame passes it, also when the
// animation ends in the same step.
TEST_F(BrComboHit, LongFramesStillStrikeOnTheActiveFrame)
{
    for (int hitFrame : {1, 2, 3})
    {
        // The active frame is part of the character data given to the constructor, so each value
        // needs a world of its own.
        BrStateTestWorld local("<Characters>" + BrStateTestWorld::Entry("Brute", 2, 4, hitFrame) +
                               "</Characters>");
        BrStateFighter* attacker = local.AddCharacter("Brute", NoxVector3D(0, 0, 0), 1.0f);
        BrStateFighter* target = local.AddCharacter("Brute", NoxVector3D(100, 0, 0));
        local.Enter(attacker, new BrCharacterStateHit1(attacker), 0.1f);
        local.StepUntil(0.1f, 20,
                        [&] { return BrStateTestWorld::StateOf<BrCharacterStateHit1>(attacker) == nullptr; });
        local.Step(0.1f, 2);
        // Exactly one message: a long frame must neither skip the active frame nor strike on it
        // twice.
        EXPECT_EQ(target->Received("Hit1"), 1) << "active frame " << hitFrame;
        EXPECT_FALSE(attacker->Played("Gen_CoupAVide.wav")) << "active frame " << hitFrame;
    }
}

// No target is placed, so the blow can only miss. What follows depends on whether there is a
// heading at all, not on its sign: 1 and -1 both lead to walking, 0 to idle.
TEST_F(BrComboHit, MissPlaysTheMissSoundAndEndsInWalkOrIdle)
{
    struct Case
    {
        float heading;
        bool walks;
    } const cases[] = {{1.0f, true}, {-1.0f, true}, {0.0f, false}};
    for (Case const& c : cases)
    {
        BrStateTestWorld local;
        BrStateFighter* attacker = local.AddCharacter("Brute", NoxVector3D(0, 0, 0), c.heading);
        local.Enter(attacker, new BrCharacterStateHit1(attacker), kFrame60);
        local.StepUntil(kFrame60, 60,
                        [&] { return BrStateTestWorld::StateOf<BrCharacterStateHit1>(attacker) == nullptr; });
        EXPECT_TRUE(attacker->Played("Gen_CoupAVide.wav"));
        NoxGameAssetState* next =
            static_cast<NoxGameAssetState*>(attacker->GetStateMachine()->GetCurrentState());
        EXPECT_EQ(dynamic_cast<BrCharacterStateWalk*>(next) != nullptr, c.walks) << c.heading;
        // Together with the check above this also rejects a third state: one of the two
        // comparisons fails when the character is neither walking nor idle.
        EXPECT_EQ(dynamic_cast<BrCharacterStateIdle*>(next) != nullptr, !c.walks) << c.heading;
    }
}

// Whether the first blow chains into the second: combo length, press, connection, weapon and stars.
TEST_F(BrComboHit, ChainMatrix)
{
    // The first row meets every condition; most others take one away from it. Chaining needs a
    // press, a blow that connects, a further blow in the type's combo, no Golf or Taser in hand
    // and no stars. Lone has no second blow to chain into, while Pair has one.
    struct Case
    {
        char const* type;
        bool press;
        bool target;
        char const* weapon;
        bool stars;
        bool chains;
    } const cases[] = {
        {"Brute", true, true, nullptr, false, true},   {"Brute", false, true, nullptr, false, false},
        {"Brute", true, false, nullptr, false, false}, {"Lone", true, true, nullptr, false, false},
        {"Pair", true, true, nullptr, false, true},    {"Brute", true, true, "Golf", false, false},
        {"Brute", true, true, "Taser", false, false},  {"Brute", true, true, nullptr, true, false},
    };
    for (Case const& c : cases)
    {
        BrStateTestWorld local;
        BrStateHero* hero = local.AddHero(c.type, 0, NoxVector3D(0, 0, 0), 1.0f);
        local.GiveControls(hero);
        if (c.target)
            local.AddCharacter("Brute", NoxVector3D(100, 0, 0));
        if (c.weapon != nullptr)
        {
            BrGameAssetDesc desc;
            desc.m_Mouse = false;
            desc.m_Type = c.weapon;
            auto* weapon = local.app.GetGameAssetManager()->CreateGameAsset<BrWeapon, BrGameAssetDesc>(&desc);
            // The weapon is not added to the world here: the ID is enough to make the blow treat
            // the hero as armed.
            hero->SetWeaponID(weapon->GetID());
        }
        if (c.stars)
            hero->ShowStars(5.0f);
        local.Enter(hero, new BrCharacterStateHit1(hero), kFrame60);
        // The key is pressed once, right after the blow begins and before it can have struck. The
        // blow has to remember this early press until the moment it decides on the chain.
        if (c.press)
            local.Press(hero, ACTION_HIT);
        local.StepUntil(kFrame60, 60,
                        [&] { return BrStateTestWorld::StateOf<BrCharacterStateHit1>(hero) == nullptr; });
        // Read in the very step in which the first blow is left, so the second must follow
        // directly, with no walk or idle between.
        EXPECT_EQ(BrStateTestWorld::StateOf<BrCharacterStateHit2>(hero) != nullptr, c.chains)
            << c.type << " press " << c.press << " target " << c.target << " weapon "
            << (c.weapon ? c.weapon : "-") << " stars " << c.stars;
    }
}

TEST_F(BrComboHit, FullComboSendsEachBlowAndEndsWithTheComboEndSound)
{
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
    world.GiveControls(hero);
    BrStateFighter* target = world.AddCharacter("Brute", NoxVector3D(100, 0, 0));
    world.Enter(hero, new BrCharacterStateHit1(hero), kFrame60);
    // Starts at 1 because the first blow has already been entered.
    int blows = 1;
    for (int frame = 0; frame < 400; ++frame)
    {
        // The key is pressed on each frame, so the test does not depend on when a blow accepts it.
        // It also shows that the combo stops by itself after the fourth blow, although the
        // pressing goes on.
        world.Press(hero, ACTION_HIT);
        world.Step(kFrame60);
        // The cast gives null as soon as the current state is not a combo blow, which ends the
        // loop. The limit of 400 frames, about 6.7 s, stops a combo that would never finish.
        auto* current = dynamic_cast<BrCharacterStateComboHit*>(hero->GetStateMachine()->GetCurrentState());
        if (current == nullptr)
            break;
        if (current->GetBlowNumber() > blows)
        {
            // Checked each time the blow number rises: the sound belongs to the end of the combo
            // and must not be heard while a further blow is still to come.
            EXPECT_FALSE(hero->Played("Brute_Combo_2.wav")) << "before blow " << current->GetBlowNumber();
            blows = current->GetBlowNumber();
        }
    }
    // The last blow always ends the chain; with a heading, in walking.
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateWalk>(hero), nullptr);
    world.Step(kFrame60, 2);
    EXPECT_EQ(blows, 4);
    for (char const* message : {"Hit1", "Hit2", "Hit3", "Hit4"})
        EXPECT_EQ(target->Received(message), 1) << message;
    EXPECT_TRUE(hero->Played("Brute_Combo_2.wav"));
    EXPECT_TRUE(hero->GetLastHitDirection() == NoxVector3D(1, 0, 0));
}

TEST_F(BrComboHit, GolfSwingUsesItsOwnReachAndStillSendsHit1)
{
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
    GiveWeapon(hero, "Golf");
    BrStateFighter* target = world.AddCharacter("Brute", NoxVector3D(200, 0, 0)); // beyond 150, within 220
    world.Enter(hero, new BrCharacterStateHit1(hero), kFrame60);
    EXPECT_TRUE(BrStateTestWorld::Animation(hero) == "Brute_GolfCoup1");
    EXPECT_TRUE(hero->Played("Gen_GolfCoup.wav"));
    FramesWhile<BrCharacterStateHit1>(hero, kFrame60);
    world.Step(kFrame60, 2);
    EXPECT_EQ(target->Received("Hit1"), 1);
}

// Who one blow reaches, the attacker at x 0 facing +x, range 150.
TEST_F(BrComboHit, ReachTable)
{
    // The two "level" rows fix the border between front and behind: a target at the attacker's own
    // x counts as being on the left, so it is hit facing left and missed facing right.
    struct Case
    {
        char const* what;
        int blow;
        float headingX;
        NoxVector3D position;
        float groundOffset;
        bool invincible;
        int hitPoints;
        bool hit;
    } const cases[] = {
        {"in front", 1, 1, {100, 0, 0}, 0, false, 10, true},
        {"at the edge of reach", 1, 1, {150, 0, 0}, 0, false, 10, true},
        {"beyond reach", 1, 1, {150.5f, 0, 0}, 0, false, 10, false},
        {"behind", 1, 1, {-100, 0, 0}, 0, false, 10, false},
        {"level, facing right", 1, 1, {0, 0, 0}, 0, false, 10, false},
        {"level, facing left", 1, -1, {0, 0, 0}, 0, false, 10, true},
        {"depth bands apart", 1, 1, {50, 25, 0}, 0, false, 10, false},
        {"depth bands overlapping", 1, 1, {50, 15, 0}, 0, false, 10, true},
        {"invincible", 1, 1, {100, 0, 0}, 0, true, 10, false},
        {"no hit points", 1, 1, {100, 0, 0}, 0, false, 0, false},
        {"in the air, first blow", 1, 1, {100, 40, 0}, 40, false, 10, false},
        {"in the air, second blow", 2, 1, {100, 40, 0}, 40, false, 10, true},
    };
    for (Case const& c : cases)
    {
        BrStateTestWorld local;
        BrStateFighter* attacker = local.AddCharacter("Brute", NoxVector3D(0, 0, 0), c.headingX);
        // The second blow is entered here without a first one before it, so the direction that a
        // first blow would have recorded is set by hand.
        attacker->SetLastHitDirection(NoxVector3D(c.headingX, 0, 0));
        BrStateFighter* target = local.AddCharacter("Brute", c.position);
        target->SetGroundOffset(c.groundOffset);
        // Brings the target's zone into line with its new offset before the blow looks for
        // targets. The airborne target stands at y 40 with an offset of 40, which keeps it on the
        // attacker's depth: the second blow reaches it and only the first passes below.
        target->RefreshPerspectiveCollisionZone();
        if (c.invincible)
            target->SetInvincible(100.0f, false);
        target->SetCurrentHitPoints(c.hitPoints);
        // Both branches are cast to the common base because the conditional operator needs a
        // single type.
        NoxGameAssetState* blow = c.blow == 1
                                      ? static_cast<NoxGameAssetState*>(new BrCharacterStateHit1(attacker))
                                      : static_cast<NoxGameAssetState*>(new BrCharacterStateHit2(attacker));
        local.Enter(attacker, blow, kFrame60);
        local.StepUntil(kFrame60, 60,
                        [&]
                        {
                            // Waits for the end of any combo blow, as the table starts some rows
                            // with the first and some with the second.
                            return dynamic_cast<BrCharacterStateComboHit*>(
                                       attacker->GetStateMachine()->GetCurrentState()) == nullptr;
                        });
        local.Step(kFrame60, 2);
        EXPECT_EQ(target->Received(c.blow == 1 ? "Hit1" : "Hit2"), c.hit ? 1 : 0) << c.what;
        EXPECT_EQ(attacker->Played("Gen_CoupAVide.wav"), !c.hit) << c.what;
    }
}

TEST_F(BrComboHit, HeroesHitEachOtherOnlyWithFriendlyFire)
{
    for (bool friendlyFire : {false, true})
    {
        BrStateTestWorld local;
        local.app.SetFriendlyFire(friendlyFire);
        BrStateHero* hero = local.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
        BrStateHero* other = local.AddHero("Brute", 1, NoxVector3D(100, 0, 0));
        // The enemy stands behind the other hero, 120 against 100, and is struck in both runs: the
        // switch concerns heroes only, and a hero who is spared does not shield the one behind.
        BrStateFighter* enemy = local.AddCharacter("Brute", NoxVector3D(120, 0, 0));
        local.Enter(hero, new BrCharacterStateHit1(hero), kFrame60);
        local.StepUntil(kFrame60, 60,
                        [&] { return BrStateTestWorld::StateOf<BrCharacterStateHit1>(hero) == nullptr; });
        local.Step(kFrame60, 2);
        EXPECT_EQ(other->Received("Hit1"), friendlyFire ? 1 : 0);
        EXPECT_EQ(enemy->Received("Hit1"), 1);
    }
}

TEST_F(BrComboHit, HeroBlowWarnsDodgersInRangeAndDepth)
{
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
    // A raised shield plays the riot cop's own animations.
    for (char const* shield : {"RiotCop_TransBloque", "RiotCop_DuringBloque", "RiotCop_DuringBloqueHit"})
        world.MakeAnimation(shield, 2, 0.1f, false);
    // A cop tries to block when its heading is opposite to the direction of the blow. The blow
    // goes to +x, so the cop with heading -1 reacts and the one with +1 does not. The third is
    // already blocking and does not try again.
    auto* facingCop = world.AddCharacter<BrRiotCop>("Brute", NoxVector3D(100, 0, 0), -1.0f);
    auto* sameWayCop = world.AddCharacter<BrRiotCop>("Brute", NoxVector3D(-100, 0, 0), 1.0f);
    auto* blockingCop = world.AddCharacter<BrRiotCop>("Brute", NoxVector3D(50, 0, 0), -1.0f);
    blockingCop->GetAIStateMachine()->ChangeState(new BrAIStateRiotCopBlock(blockingCop));
    // An update of zero seconds makes the block the current state before the blow starts, without
    // letting any time pass.
    blockingCop->GetAIStateMachine()->Update(0.0f);
    // The range counts on both sides of the hero: the fox 140 behind him is warned although the
    // blow goes forward, while the one at 160 is beyond the 150. The Yuppie at depth 40 is near
    // enough but stands on another band.
    auto* fox = world.AddCharacter<BrTFox>("Brute", NoxVector3D(-140, 0, 0));
    auto* farFox = world.AddCharacter<BrTFox>("Brute", NoxVector3D(160, 0, 0));
    auto* yuppie = world.AddCharacter<BrYuppie>("Brute", NoxVector3D(30, 0, 0));
    auto* deepYuppie = world.AddCharacter<BrYuppie>("Brute", NoxVector3D(30, 40, 0));

    // The Yuppie's chance comes out as a dodge: the first draw is even.
    SeedAnEvenFirstDraw();
    // The warnings go out as the blow is entered, so the reactions are checked straight away, well
    // before the active frame.
    world.Enter(hero, new BrCharacterStateHit1(hero), kFrame60);

    EXPECT_EQ(facingCop->GetBlockTryCount(), 1u);
    EXPECT_EQ(sameWayCop->GetBlockTryCount(), 0u);
    EXPECT_EQ(blockingCop->GetBlockTryCount(), 0u);
    EXPECT_TRUE(Dodging(fox));
    EXPECT_FALSE(Dodging(farFox));
    EXPECT_TRUE(Dodging(yuppie));
    EXPECT_FALSE(Dodging(deepYuppie));
}

// The back hit warns the enemies within its range and depth as the combo does; a riot cop blocks when it
// faces the blow, which goes behind the hero.
TEST(BrHeroBackHit, WarnsDodgersInRangeAndDepthLikeTheCombo)
{
    // The back-hit values are added to the character's entry here, with the range of 150 that the
    // positions below are chosen around.
    BrStateTestWorld world(
        "<Characters>" +
        BrStateTestWorld::Entry("Brute", 2, 4, 2,
                                "<HitBackPower>2</HitBackPower><HitBackRange>150</HitBackRange>"
                                "<HitBackFrame>2</HitBackFrame>") +
        "</Characters>");
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
    for (char const* shield : {"RiotCop_TransBloque", "RiotCop_DuringBloque", "RiotCop_DuringBloqueHit"})
        world.MakeAnimation(shield, 2, 0.1f, false);
    // The hero heads +x and his back hit is directed to -x, so the cops' headings are the reverse
    // of the combo test's: +1 now faces the blow and tries to block, -1 does not.
    auto* copFacingTheBlow = world.AddCharacter<BrRiotCop>("Brute", NoxVector3D(-100, 0, 0), 1.0f);
    auto* copFacingAway = world.AddCharacter<BrRiotCop>("Brute", NoxVector3D(100, 0, 0), -1.0f);
    auto* fox = world.AddCharacter<BrTFox>("Brute", NoxVector3D(-140, 0, 0));
    auto* farFox = world.AddCharacter<BrTFox>("Brute", NoxVector3D(160, 0, 0));
    auto* yuppie = world.AddCharacter<BrYuppie>("Brute", NoxVector3D(30, 0, 0));
    auto* deepYuppie = world.AddCharacter<BrYuppie>("Brute", NoxVector3D(30, 40, 0));

    SeedAnEvenFirstDraw();
    world.Enter(hero, new BrCharacterStateBackHit(hero), kFrame60);

    EXPECT_EQ(copFacingTheBlow->GetBlockTryCount(), 1u);
    EXPECT_EQ(copFacingAway->GetBlockTryCount(), 0u);
    EXPECT_TRUE(Dodging(fox));
    EXPECT_FALSE(Dodging(farFox));
    EXPECT_TRUE(Dodging(yuppie));
    EXPECT_FALSE(Dodging(deepYuppie));
}

TEST_F(BrComboHit, EnemyBlowWarnsNobodyAndIgnoresInput)
{
    BrStateFighter* enemy = world.AddCharacter("Brute", NoxVector3D(0, 0, 0), 1.0f);
    // At 50 the fox is well within the range of 150, so distance cannot be the reason why it does
    // not dodge.
    auto* fox = world.AddCharacter<BrTFox>("Brute", NoxVector3D(50, 0, 0));
    world.Enter(enemy, new BrCharacterStateHit1(enemy), kFrame60);
    EXPECT_EQ(dynamic_cast<BrAIStateTFoxDodge*>(fox->GetAIStateMachine()->GetCurrentState()), nullptr);
    world.StepUntil(kFrame60, 60,
                    [&] { return BrStateTestWorld::StateOf<BrCharacterStateHit1>(enemy) == nullptr; });
    EXPECT_EQ(BrStateTestWorld::StateOf<BrCharacterStateHit2>(enemy), nullptr);
}

TEST_F(BrComboHit, BlowTakesBackTheStepOfTheFrame)
{
    BrStateFighter* attacker = world.AddCharacter("Brute", NoxVector3D(0, 0, 0), 1.0f);
    world.Enter(attacker, new BrCharacterStateHit1(attacker), kFrame60);
    // The velocity is set after the blow has begun. Over 5 frames it would carry the attacker
    // about 8.3 units, yet he must end within 0.001 of where he stood.
    attacker->SetVelocity(NoxVector3D(100, 0, 0));
    world.Step(kFrame60, 5);
    EXPECT_NEAR(attacker->GetPosition().GetX(), 0.0f, 1e-3f);
}

TEST_F(BrComboHit, InterruptedBlowIsNotCalledBack)
{
    BrStateFighter* attacker = world.AddCharacter("Brute", NoxVector3D(0, 0, 0), 1.0f);
    world.Enter(attacker, new BrCharacterStateHit1(attacker), kFrame60);
    // The wake-up state plays nothing for 2 s: the blow's animation runs on to its end meanwhile.
    world.Enter(attacker, new BrCharacterStateWakeUp(attacker), kFrame60);
    // 30 frames are 0.5 s, well short of the wake-up's 2 s, so that state must still be current.
    // No pending state may appear either: the end of the old blow's animation must not ask for a
    // follow-up once the blow has been left.
    world.Step(kFrame60, 30);
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateWakeUp>(attacker), nullptr);
    EXPECT_EQ(attacker->GetStateMachine()->GetPendingState(), nullptr);
}
