/*
 * Runs the ZEV enemy inside a throwaway fake world and checks his damage rules, attacks, decisions
 * and backup call by their outward effects: hit points, position, messages received by heroes,
 * sounds and the states he is in. Tests either put him straight into a character or AI state, or
 * step the world and let his own AI get there. AI states live on one state machine and character
 * states on another, and a requested state stays pending until the machine is updated, so several
 * tests look at the pending state instead of the current one. Timing tests repeat with long and
 * short frames, and build a new world for each.
 */
#include "BrZEV.h"
#include "../../World/BrFakeWorld.h"
#include "../BrHoldingAIState.h"
#include "BrRiotCop.h"

#include "BrAIStateIdle.h"
#include "BrAIStateZEVAttack1.h"
#include "BrAIStateZEVAttack2.h"
#include "BrAIStateZEVAttack3.h"
#include "BrAIStateZEVCallBackup.h"
#include "BrAIStateZEVDecide.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateZEVAttack1.h"
#include "BrCharacterStateZEVAttack2.h"
#include "BrCharacterStateZEVAttack3.h"
#include "BrCharacterStateZEVCallBackup.h"
#include "BrEnemyRoster.h"
#include "BrEnemyTriggerZEVBackup.h"
#include "BrEnemyTriggerZEVBackupDesc.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrView.h"

#include <gtest/gtest.h>

namespace
{
using ZEV = BrFakeEnemy<BrZEV>;
// One sixtieth of a second, the short frame; tests pair it with 0.1f, six times as long, to show
// that results do not hang on the frame length.
constexpr float kFrame60 = 1.0f / 60.0f;

// An enemy that holds a hero in its grab.
class Holder : public BrEnemy
{
public:
    // Hands out whatever the test has put in held, so a grab can be switched on in the middle of a
    // test without playing one. It is null until then, which stands for an enemy holding nobody.
    BrPlayer* GetGrabbedPlayer() const override { return held; }
    BrPlayer* held = nullptr;
};
} // namespace

// Three triggers surround one call: an empty one of his own, one of his own that lists the cop,
// and one belonging to another ZEV. The cop has to come although the empty trigger was added
// first, so a call that stopped at the first matching trigger would fail here.
TEST(BrZEVTest, BackupOnceAndOnlyWhenLow)
{
    BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
    ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
    ZEV* other = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(300, 0, 0));
    auto* backup = world.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(500, 0, 0));
    // The cop starts hidden and disabled, so finding him shown, enabled and active at the end can
    // be put down to the call.
    backup->SetRender(false, true);
    backup->SetEnabled(false, true);
    BrEnemyTriggerZEVBackupDesc desc;
    desc.m_Mouse = false;
    auto* first = world.app.GetGameAssetManager()
                      ->CreateGameAsset<BrEnemyTriggerZEVBackup, BrEnemyTriggerZEVBackupDesc>(&desc);
    auto* second = world.app.GetGameAssetManager()
                       ->CreateGameAsset<BrEnemyTriggerZEVBackup, BrEnemyTriggerZEVBackupDesc>(&desc);
    auto* foreign = world.app.GetGameAssetManager()
                        ->CreateGameAsset<BrEnemyTriggerZEVBackup, BrEnemyTriggerZEVBackupDesc>(&desc);
    for (BrEnemyTriggerZEVBackup* trigger : {first, second, foreign})
        world.app.AddWorldChild(trigger);
    first->SetZEV(zev);
    second->SetZEV(zev);
    second->AddEnemy(backup->GetID());
    foreign->SetZEV(other);
    foreign->AddEnemy(zev->GetID());

    // The two values sit on either side of the limit: 31 is too many hit points to call, 30 is
    // already few enough.
    zev->SetCurrentHitPoints(31);
    EXPECT_FALSE(zev->CanCallBackup());
    zev->SetCurrentHitPoints(30);
    EXPECT_TRUE(zev->CanCallBackup());
    zev->CallBackup();
    // His hit points are still 30 here, so the refusal comes from the call having been spent and
    // not from his health.
    EXPECT_FALSE(zev->CanCallBackup());
    EXPECT_TRUE(backup->GetRender() && backup->GetEnabled() && backup->GetIsAIActive());
}

// Knocked out (down a pit, his hit points taken there), he starts no call, and a call he had begun brings
// nobody when it ends.
TEST(BrZEVTest, WithNoHitPointsHeCallsNobody)
{
    BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
    ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
    auto* backup = world.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(500, 0, 0));
    backup->SetRender(false, true);
    backup->SetEnabled(false, true);
    BrEnemyTriggerZEVBackupDesc desc;
    desc.m_Mouse = false;
    auto* trigger = world.app.GetGameAssetManager()
                        ->CreateGameAsset<BrEnemyTriggerZEVBackup, BrEnemyTriggerZEVBackupDesc>(&desc);
    world.app.AddWorldChild(trigger);
    trigger->SetZEV(zev);
    trigger->AddEnemy(backup->GetID());

    zev->SetCurrentHitPoints(0);
    EXPECT_FALSE(zev->CanCallBackup());
    // Called directly, without asking CanCallBackup first: CallBackup has to refuse by itself,
    // because a call already under way can end after his hit points are gone.
    zev->CallBackup();
    EXPECT_FALSE(backup->GetRender() || backup->GetEnabled()) << "nobody came";
    // With 1 hit point he may call again. Together with the limit of 30 this fixes the range as 1
    // to 30, and shows that the refused call left no mark.
    zev->SetCurrentHitPoints(1);
    EXPECT_TRUE(zev->CanCallBackup()) << "the call not used up by the one he could not make";
}

TEST(BrZEVTest, HitMessagesStopHisAttackSoundsAndTheDamageRuleFollowsTheMessage)
{
    // The check is a case-sensitive prefix match on "Hit": the bare prefix passes, a shorter
    // string and a lower-case one do not.
    EXPECT_TRUE(BrZEV::IsHitMsg("Hit"));
    EXPECT_TRUE(BrZEV::IsHitMsg("HitZEVPower"));
    EXPECT_FALSE(BrZEV::IsHitMsg("Hi"));
    EXPECT_FALSE(BrZEV::IsHitMsg("hit1"));

    struct Case
    {
        char const* message;
        int combo; // the attacker's combo length: four, or two
        bool invincible;
        int hitPoints;    // before the hit
        int expectedLoss; // power 6, toughness 0 (the Razad special takes the full power)
        bool knockedDown;
    };
    // The same message can give different results. Hit3 ends a combo of two and knocks him down,
    // but in a combo of four that falls to Hit4. Invincibility cancels Hit1 and Hit2 yet lets Hit3
    // through for the full 6, without a fall. HitObstacleFall costs 10 although the hero's powers
    // are set to 6, so its damage does not come from the hero.
    Case const cases[] = {
        {"Hit1", 4, false, 100, 6, false},
        {"Hit1", 4, true, 100, 0, false},
        {"Hit2", 4, true, 100, 0, false},
        {"Hit3", 2, false, 100, 6, true},
        {"Hit3", 4, false, 100, 6, false},
        {"Hit4", 4, false, 100, 6, true},
        {"Hit3", 4, true, 100, 6, false},
        {"HitJump", 4, false, 100, 6, true},
        {"HitSpecialSoft", 4, false, 100, 6, true},
        {"HitZeridoSpecialHard", 4, true, 100, 0, false},
        {"HitRazadSpecialHard", 4, false, 100, 6, false},
        {"HitBack", 4, false, 3, 6, true},
        {"HitObstacleFall", 4, false, 100, 10, false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(std::string(c.message) + " combo " + std::to_string(c.combo) +
                     (c.invincible ? " invincible" : ""));
        BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
        BrStateHero* hero = world.AddPlayer(c.combo == 4 ? "Brute" : "Pair", NoxVector3D(-100, 0, 0), 1.0f);
        // Giving every kind of hit the same power makes the expected loss independent of which
        // kind a message is mapped to.
        for (int hit = 0; hit < HitCount; ++hit)
            hero->SetHitPower(static_cast<eBrHits>(hit), 6);
        ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
        zev->SetCurrentHitPoints(c.hitPoints);
        if (c.invincible)
            zev->SetInvincible(10.0f, false);
        world.Send(hero, zev, c.message);
        // Hit points stop at zero: HitBack for 6 on a ZEV with 3 leaves 0, not -3. This is read
        // before the world is stepped, so the damage has to be applied while the message is
        // handled.
        EXPECT_EQ(zev->GetCurrentHitPoints(), std::max(0, c.hitPoints - c.expectedLoss));
        // The attack sound must be stopped exactly once per message, including the rows where
        // invincibility cancels the damage.
        EXPECT_EQ(std::count(zev->stopped.begin(), zev->stopped.end(), "ZEV_Special1.wav"), 1);
        world.Step(kFrame60);
        // The fall is looked for after a frame has run, to give the state machine its chance to
        // switch. StateOf gives null when he is in some other state.
        EXPECT_EQ(BrStateTestWorld::StateOf<BrCharacterStateFall>(zev) != nullptr, c.knockedDown);
    }
}

TEST(BrZEVTest, TheSoftSpecialOnAFallingZEVCostsNothingNorTurnsHimYetCalmsHim)
{
    BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(-100, 0, 0), 1.0f);
    ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
    world.Enter(zev, new BrCharacterStateFall(zev, 4, false, false));
    ASSERT_NE(BrStateTestWorld::StateOf<BrCharacterStateFall>(zev), nullptr);
    BrFakeWorld::EnterAI(zev, new BrAIStateZEVDecide(zev));
    // The turn is judged by comparing the X of two directions, which would prove nothing if the
    // hero's were zero.
    ASSERT_NE(hero->GetDirection().GetX(), 0.0f);
    // He faces the same way as the hero, so being turned towards the attacker or away from his
    // present heading would flip the sign and show up below.
    zev->SetDirection(hero->GetDirection());
    world.Send(hero, zev, "HitSpecialSoft");
    EXPECT_EQ(zev->GetCurrentHitPoints(), 100);
    EXPECT_FLOAT_EQ(zev->GetDirection().GetX(), hero->GetDirection().GetX());
    // No frame is run after the message, so the idle state may already be current or still be
    // waiting on the AI machine; both count as calmed.
    EXPECT_TRUE(BrFakeWorld::AIStateOf<BrAIStateIdle>(zev) != nullptr ||
                BrFakeWorld::PendingAIStateOf<BrAIStateIdle>(zev) != nullptr);
}

TEST(BrZEVTest, ToughZEVIsNeverHealedByAFallingProp)
{
    BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(-100, 0, 0), 1.0f);
    ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
    // The falling prop deals 10. Against a toughness of 12 a bare subtraction gives a loss of -2,
    // which would add hit points; the loss has to be held at zero instead.
    zev->SetCurrentToughness(12);
    world.Send(hero, zev, "HitObstacleFall");
    EXPECT_EQ(zev->GetCurrentHitPoints(), 100);
}

TEST(BrZEVTest, ACoopKnockOutIsNoticedByBothHeroesOnce)
{
    BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
    BrStateHero* first = world.AddPlayer("Brute", NoxVector3D(-100, 0, 0), 1.0f);
    BrStateHero* second = world.AddPlayer("Brute", NoxVector3D(-150, 0, 0), 1.0f);
    first->SetHitPower(HitSpecialCollab, 50);
    ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
    zev->SetCurrentHitPoints(20);
    world.Send(first, zev, "HitSpecialCollab");
    // The first message already takes 50 from his 20 hit points. The repeat reaches a ZEV who is
    // knocked out and must not announce it again, to the striker or to the partner who never hit
    // him.
    world.Send(first, zev, "HitSpecialCollab");
    world.Step(kFrame60);
    EXPECT_EQ(first->Received("KO"), 1);
    EXPECT_EQ(second->Received("KO"), 1);
}

TEST(BrZEVTest, ComboStrikesOnItsFramesAndThePowerHitOnceWhateverTheFrameLength)
{
    struct Case
    {
        float dt;
        float heroX; // the ZEV faces left from the origin
        int combo;   // combo hits expected
        int ends;
        int power;
    };
    // A hero in front takes two combo hits, the closing hit and the power hit, and one behind
    // takes none. The last row puts the hero at the ZEV's own X, which still counts as being in
    // reach.
    Case const cases[] = {
        {0.1f, -100.0f, 2, 1, 1},
        {kFrame60, -100.0f, 2, 1, 1},
        {0.1f, 100.0f, 0, 0, 0},
        {kFrame60, 0.0f, 2, 1, 1},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.dt) + " hero at " + std::to_string(c.heroX));
        BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
        BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(c.heroX, 0, 0), 1.0f);
        ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
        BrHoldingAIState::Hold(zev); // his attack, which ends the strikes
        world.Enter(zev, new BrCharacterStateZEVAttack1(zev), c.dt);
        // The wait uses >= and not ==, since a long frame could carry the animation past index 8
        // without stopping on it.
        world.StepUntil(c.dt, 100,
                        [&] { return zev->GetSpriteAnimationPlayer()->GetCurrentFrameIndex() >= 8; });
        EXPECT_EQ(hero->Received("HitZEVCombo"), c.combo);
        EXPECT_EQ(hero->Received("HitZEVEndCombo"), c.ends);

        // The power attack runs in the same world after the combo has been counted, so the hero's
        // message counts carry over between the two attacks.
        world.Enter(zev, new BrCharacterStateZEVAttack3(zev), c.dt);
        // Thirty frames are 3 seconds at 0.1 but half a second at 1/60. The hit therefore has to
        // land within the half second and must not repeat during the 3 seconds.
        world.Step(c.dt, 30);
        EXPECT_EQ(hero->Received("HitZEVPower"), c.power);
        EXPECT_EQ(std::count(zev->sounds.begin(), zev->sounds.end(), "ZEV_Special1.wav"), 1);
    }
}

TEST(BrZEVTest, SlideHitsEveryGroundedHeroOnceOnEitherSide)
{
    for (float dt : {0.1f, kFrame60})
    {
        SCOPED_TRACE(dt);
        BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
        BrStateHero* front = world.AddPlayer("Brute", NoxVector3D(-200, 0, 0), 1.0f);
        BrStateHero* behind = world.AddPlayer("Brute", NoxVector3D(150, 0, 0), 1.0f);
        ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
        BrHoldingAIState::Hold(zev); // his slide, which ends the slide's state
        world.Enter(zev, new BrCharacterStateZEVAttack2(zev), dt);
        // The slide state is updated over many frames while both heroes stay where they are, one
        // on each side, so a hit that was not remembered per hero would be counted more than once.
        world.Step(dt, 40);
        EXPECT_EQ(front->Received(BrNames::Hero::MSG_HIT_REDORE_SLIDE), 1);
        EXPECT_EQ(behind->Received(BrNames::Hero::MSG_HIT_REDORE_SLIDE), 1);
        EXPECT_EQ(std::count(zev->sounds.begin(), zev->sounds.end(), "ZEV_Special2.wav"), 1);
    }
}

TEST(BrZEVTest, DecisionThinksThenCallsBackupOrPicksAnAttack)
{
    struct Case
    {
        uint32_t seed;
        int hitPoints;
    };
    for (Case const c : {Case{1, 100}, Case{2, 100}, Case{3, 100}, Case{4, 100}, Case{5, 100}, Case{6, 30}})
    {
        SCOPED_TRACE(c.seed);
        BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
        world.AddPlayer("Brute", NoxVector3D(-600, 0, 0), 1.0f);
        ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
        zev->SetCurrentHitPoints(c.hitPoints);
        world.Step(kFrame60); // the target is acquired
        // The test draws the same two random numbers as the state, in the same order: first the
        // thinking time, then the attack. A first draw of 17 gives 7 / 10 + 0.2 = 0.9 seconds.
        // Seeding again afterwards lets the state see the same sequence; adding, removing or
        // swapping a draw in the state breaks this prediction.
        NoxRandom::Seed(c.seed);
        const float thinking = static_cast<float>(NoxRandom::Next() % 10) / 10.0f + 0.2f;
        const int pick = NoxRandom::Next() % 3;
        NoxRandom::Seed(c.seed);
        auto* decide = new BrAIStateZEVDecide(zev);
        zev->GetAIStateMachine()->ChangeState(decide);
        // An update of zero length makes the pending decision current without using up any of its
        // thinking time, which is compared right after.
        zev->GetAIStateMachine()->Update(0.0f);
        EXPECT_NEAR(decide->GetThinkingTime(), thinking, 1e-5f);
        int frames = 0;
        // The state is updated directly and not through its machine, so the choice stays pending
        // and can be examined, and decide remains the current state during the loop. The cap of
        // 200 frames ends the loop if no choice is made.
        while (zev->GetAIStateMachine()->GetPendingState() == nullptr && frames < 200)
        {
            decide->Update(0.1f);
            ++frames;
        }
        // The remaining time is subtracted frame by frame: rounding may ask for one frame more.
        EXPECT_GE(frames * 0.1f, thinking - 0.001f);
        // The upper bound leaves room for one extra frame: 0.9 seconds takes 9 frames of 0.1, or
        // 10 after rounding, and 1.0 is still within 1.001.
        EXPECT_LE(frames * 0.1f, thinking + 0.101f);
        NoxTState<BrEnemy>* next = zev->GetAIStateMachine()->GetPendingState();
        // Few hit points take precedence over the random pick: the row with 30 must lead to the
        // call whatever pick came out as.
        if (c.hitPoints <= 30)
            EXPECT_NE(dynamic_cast<BrAIStateZEVCallBackup*>(next), nullptr);
        else if (pick == 0)
            EXPECT_NE(dynamic_cast<BrAIStateZEVAttack1*>(next), nullptr);
        else if (pick == 1)
            EXPECT_NE(dynamic_cast<BrAIStateZEVAttack2*>(next), nullptr);
        else
            EXPECT_NE(dynamic_cast<BrAIStateZEVAttack3*>(next), nullptr);
    }
}

// A blow during his call cuts it: nobody comes and the call is not used up, so he calls again once he has
// thought anew; that call, played out, brings his backup.
TEST(BrZEVTest, ABlowCutsHisCallWhichHeMakesAgainLater)
{
    BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
    // No state is entered by hand in this test; the ZEV has to reach his call through his own
    // decision, both times.
    world.parkEnemies = false;
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(-600, 0, 0), 1.0f);
    // A power of 1 takes him from 30 to 29, so he is alive and still low enough to call again. A
    // blow that emptied his hit points would rule out the second call.
    for (int hit = 0; hit < HitCount; ++hit)
        hero->SetHitPower(static_cast<eBrHits>(hit), 1);
    ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
    zev->SetCurrentHitPoints(30);
    ASSERT_GT(world.StepUntil(kFrame60, 120,
                              [&] { return BrStateTestWorld::StateOf<BrCharacterStateZEVCallBackup>(zev) != nullptr; }),
              0);
    world.Send(hero, zev, "Hit1");
    world.Step(kFrame60);
    EXPECT_EQ(BrFakeWorld::AIStateOf<BrAIStateZEVCallBackup>(zev), nullptr) << "the call cut";
    EXPECT_TRUE(zev->CanCallBackup()) << "the call not used up";
    EXPECT_FALSE(zev->HasCalledBackup());
    EXPECT_GT(world.StepUntil(kFrame60, static_cast<int>(6.0f / kFrame60), [&] { return zev->HasCalledBackup(); }),
              0)
        << "called again";
    // The sound is played when a call begins, so the cut call counts as well as the completed one.
    EXPECT_EQ(zev->Played("ZEV_Special3.wav"), 2);
}

// Two ZEVs low on hit points standing side by side, a little closer than the push between two of a kind
// reaches (as two knocked down together get up): each decides to call and calls from where he stands,
// his call played to its end and his backup called, at the game's longest frame and at 60 a second.
TEST(BrZEVTest, TwoLowZEVsSideBySideEachCallsFromWhereHeStands)
{
    for (float dt : {0.1f, kFrame60})
    {
        SCOPED_TRACE(dt);
        BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
        world.parkEnemies = false;
        world.AddPlayer("Brute", NoxVector3D(-600, 0, 0), 1.0f);
        // They stand 36 units apart.
        ZEV* pair[2] = {world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0)),
                        world.AddEnemy<BrZEV>("ZEV", NoxVector3D(36, 0, 0))};
        NoxVector3D decidedAt[2];
        NoxVector3D calledAt[2];
        bool decided[2] = {false, false};
        bool called[2] = {false, false};
        for (ZEV* zev : pair)
            zev->SetCurrentHitPoints(30);
        world.StepUntil(dt, static_cast<int>(6.0f / dt),
                        [&]
                        {
                            // The condition also serves as a recorder. The flags latch the
                            // position at the first sighting of the AI state and of the character
                            // state, so later movement cannot overwrite either.
                            for (int i = 0; i < 2; ++i)
                            {
                                if (!decided[i] && BrFakeWorld::AIStateOf<BrAIStateZEVCallBackup>(pair[i]))
                                {
                                    decided[i] = true;
                                    decidedAt[i] = pair[i]->GetPosition();
                                }
                                if (!called[i] &&
                                    BrStateTestWorld::StateOf<BrCharacterStateZEVCallBackup>(pair[i]))
                                {
                                    called[i] = true;
                                    calledAt[i] = pair[i]->GetPosition();
                                }
                            }
                            // Nobody strikes them and their hit points stay at 30, so a refusal
                            // from CanCallBackup means that the call has been used.
                            return !pair[0]->CanCallBackup() && !pair[1]->CanCallBackup();
                        });
        for (int i = 0; i < 2; ++i)
        {
            SCOPED_TRACE(i == 0 ? "the first" : "the second");
            // These two must hold before the positions are compared, because neither position is
            // recorded until its flag is set.
            ASSERT_TRUE(decided[i]) << "decided to call";
            ASSERT_TRUE(called[i]) << "his call played";
            EXPECT_FALSE(pair[i]->CanCallBackup()) << "the backup called";
            EXPECT_EQ(pair[i]->Played("ZEV_Special3.wav"), 1);
            // Exact equality: not even a slight push may move him between deciding and starting to
            // call.
            EXPECT_EQ(calledAt[i], decidedAt[i]);
        }
    }
}

TEST(BrZEVTest, AHeroHeldByAnotherEnemyGetsThePowerHitAtOnce)
{
    BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
    BrStateHero* held = world.AddPlayer("Brute", NoxVector3D(-300, 0, 0), 1.0f);
    ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
    BrEnemyDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = "Brute";
    auto* holder = world.app.GetGameAssetManager()->CreateGameAsset<Holder, BrEnemyDesc>(&desc);
    world.app.AddWorldChild(holder);
    world.Step(kFrame60);
    auto* decide = new BrAIStateZEVDecide(zev);
    zev->GetAIStateMachine()->ChangeState(decide);
    zev->GetAIStateMachine()->Update(0.0f);
    // Thinking takes at least 0.2 seconds, and the two updates add up to 0.02. The first, with
    // nobody held, must choose nothing; the second comes right after the grab and must choose, so
    // the grab cuts the thinking short.
    decide->Update(0.01f);
    EXPECT_EQ(zev->GetAIStateMachine()->GetPendingState(), nullptr);
    holder->held = held;
    decide->Update(0.01f);
    auto* power = dynamic_cast<BrAIStateZEVAttack3*>(zev->GetAIStateMachine()->GetPendingState());
    ASSERT_NE(power, nullptr);
    // The attack must be aimed at the hero in the other enemy's grab, not merely be of the right
    // kind.
    EXPECT_EQ(power->GetPlayer(), held);
}

TEST(BrZEVTest, SlideWithoutATargetHandsBackToTheDecision)
{
    // No hero is added, so the slide finds no target and has to give up within a few frames
    // instead of waiting for one.
    BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
    ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
    zev->GetAIStateMachine()->ChangeState(new BrAIStateZEVAttack2(zev));
    world.Step(0.1f, 3);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateZEVDecide>(zev), nullptr);
}

TEST(BrZEVTest, SlideCoversALittleMoreThanItsReachAtItsSpeed)
{
    for (float dt : {0.1f, kFrame60})
    {
        SCOPED_TRACE(dt);
        BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
        world.AddPlayer("Brute", NoxVector3D(-140, 0, 0), 1.0f);
        ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
        world.Step(dt);
        auto* slide = new BrAIStateZEVAttack2(zev);
        zev->GetAIStateMachine()->ChangeState(slide);
        world.Step(dt);
        // The distance is worth measuring only if the slide is really under way and not still in
        // its approach.
        ASSERT_TRUE(slide->GetSliding());
        const float reach = zev->GetHitRange(Hit2);
        const int frames =
            world.StepUntil(dt, 200, [&] { return BrFakeWorld::AIStateOf<BrAIStateZEVDecide>(zev); });
        EXPECT_GT(frames, 0);
        // He starts at X 0 and slides left, so his negated X is the distance covered. The
        // tolerance is one frame of travel at 350 units a second plus 1: 36 units for a frame of
        // 0.1, about 6.8 at 1/60.
        EXPECT_NEAR(-zev->GetPosition().GetX(), reach, 350.0f * dt + 1.0f);
    }
}

// The slide runs towards where the hero stood, a little past him: a hero near the band's edge led it off
// the band, up to 35 units in a frame, and the next frame's own band check pulled the ZEV back. Each frame
// of the slide ends with his feet on the band, whichever edge, and he still slides its length.
TEST(BrZEVTest, SlideStaysOnTheWalkingBand)
{
    float const minY = -100.0f;
    float const maxY = 0.0f;
    for (float const edge : {maxY, minY})
        for (float const dt : {0.1f, kFrame60})
        {
            SCOPED_TRACE(std::string(edge == maxY ? "upper edge" : "lower edge") + ", frames of " +
                         std::to_string(dt));
            BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
            world.app.GetScene()->SetMinYPos(minY);
            world.app.GetScene()->SetMaxYPos(maxY);
            // Points from the edge into the band. At the upper edge the hero stands at Y -2 and
            // the ZEV at -19; at the lower one they stand at -98 and -81.
            float const inward = edge == maxY ? -1.0f : 1.0f;
            // The hero 2 units in from the edge, the ZEV 17 further in: the slide heads out across the band.
            world.AddPlayer("Brute", NoxVector3D(-100, edge + inward * 2.0f, 0), 1.0f);
            ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, edge + inward * 19.0f, 0));
            world.Step(dt);
            auto* slide = new BrAIStateZEVAttack2(zev);
            zev->GetAIStateMachine()->ChangeState(slide);
            world.Step(dt);
            ASSERT_TRUE(slide->GetSliding());
            float const startX = zev->GetPosition().GetX();
            const int frames = world.StepUntil(dt, 200,
                                               [&]
                                               {
                                                   // The limits are checked inside the condition, while
                                                   // the slide is running. Looking at the end position
                                                   // alone would miss a frame that left the band and
                                                   // was corrected by the next.
                                                   float const y = zev->GetPosition().GetY();
                                                   EXPECT_GE(y, minY - 0.5f);
                                                   EXPECT_LE(y, maxY + 0.5f);
                                                   return BrFakeWorld::AIStateOf<BrAIStateZEVDecide>(zev);
                                               });
            EXPECT_GT(frames, 0);
            // Only the X part is measured, though the slide also runs across the band. With 100
            // units along and 17 across, X makes up about 0.99 of the path, so a full slide clears
            // the factor of 0.9.
            EXPECT_GT(startX - zev->GetPosition().GetX(), zev->GetHitRange(Hit2) * 0.9f) << "slid its length";
        }
}

// A hero pushing against the view's edge can neither see nor hit back a ZEV standing past it: each of his
// attacks comes in from the inner side and starts only once he stands within the view, whichever edge.
TEST(BrZEVTest, HisAttacksOnAHeroAtTheViewsEdgeStartOnlyWithinTheView)
{
    struct Case
    {
        char const* attack;
        float side; // +1 the right edge, -1 the left
    };
    Case const cases[] = {{"combo", 1.0f}, {"combo", -1.0f}, {"slide", 1.0f},
                          {"slide", -1.0f}, {"power", 1.0f}, {"power", -1.0f}};
    for (Case const& c : cases)
    {
        SCOPED_TRACE(std::string(c.attack) + (c.side > 0.0f ? " at the right edge" : " at the left edge"));
        BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
        BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(c.side * 600.0f, 0, 0), c.side);
        // Just past the edge, within his reach of the hero.
        ZEV* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(c.side * 700.0f, 0, 0), 0, -c.side);
        world.Step(kFrame60); // the target is acquired
        BrAIState* attack = nullptr;
        if (std::string(c.attack) == "combo")
            attack = new BrAIStateZEVAttack1(zev, hero);
        else if (std::string(c.attack) == "slide")
            attack = new BrAIStateZEVAttack2(zev);
        else
            attack = new BrAIStateZEVAttack3(zev, hero);
        zev->GetAIStateMachine()->ChangeState(attack);
        // The bound is taken for this ZEV and is checked below to be strictly less than half the
        // view's width, so standing exactly on the view's edge is not enough.
        float const bound = BrView::BoundX(zev);
        float startedAt = 0.0f;
        const int frames = world.StepUntil(kFrame60, 600,
                                           [&]
                                           {
                                               auto* now = zev->GetStateMachine()->GetCurrentState();
                                               bool const started =
                                                   dynamic_cast<BrCharacterStateZEVAttack1*>(now) ||
                                                   dynamic_cast<BrCharacterStateZEVAttack2*>(now) ||
                                                   dynamic_cast<BrCharacterStateZEVAttack3*>(now);
                                               // Overwritten at each check, so it ends up holding
                                               // his position when the attack state was first seen.
                                               startedAt = zev->GetPosition().GetX();
                                               return started;
                                           });
        // Needed beside the bound check: a ZEV who walked into view and never attacked would pass
        // that one.
        EXPECT_GT(frames, 0) << "he attacks";
        EXPECT_LE(std::fabs(startedAt), bound) << "from where the hero sees him";
        EXPECT_LT(bound, BrGameConstants::VIEW_HALF_WIDTH);
    }
}
