/*
 * Sends hit messages to one enemy put beforehand into a chosen state, then checks what the blow
 * did to it: hit points, character state, sounds, heading, AI state and the knock-out notice sent
 * back to the hero. Two tests run tables of rows, and two follow a single enemy through a longer
 * sequence. The fixture's Prepare builds the enemy, the test then adds the attackers and delivers
 * the message, and the notice has to be delivered to the hero before it can be counted. All rows
 * of a table share one world, so Prepare first clears out what earlier rows left.
 */
#include "BrEnemyTestSupport.h"

#include "BrAIStateIdle.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrNames.h"

using namespace BrAITest;
using namespace BrEnemyTest;

namespace
{
// The enemy's condition when the blow arrives; Prepare brings it about.
enum class Before
{
    Standing,
    InPain,
    Falling,
    Invincible
};

// The state expected after the blow. PainRestarted means that the very same pain state object is
// still current, not a new one of the same type.
enum class After
{
    Standing, // nothing requested
    InPain,
    PainRestarted,
    Falling
};

class BrEnemyHits : public ::testing::Test
{
protected:
    // Returns an enemy at x = 100 that is already in the wanted state, with its sound list empty.
    // It deletes the enemies it collects from the world, so an enemy that is to act as attacker
    // must be made after this call.
    Enemy* Prepare(Before before, int hitPoints, int toughness)
    {
        // Each case's enemy alone: those of earlier cases on its spot would push it off it.
        std::vector<BrEnemy*> earlier;
        world.app.CollectEnemies(earlier);
        for (BrEnemy* left : earlier)
            world.DeleteNow(left);
        Enemy* enemy = MakeEnemy(world, NoxVector3D(100.0f, -200.0f, 0.0f), hitPoints, toughness);
        enemy->Update(0.0f); // idle
        // ChangeState only makes a request; the update of 0.2 below enters the state.
        if (before == Before::InPain)
            enemy->GetStateMachine()->ChangeState(new BrCharacterStateInPain(enemy, 4));
        if (before == Before::Falling)
            enemy->GetStateMachine()->ChangeState(new BrCharacterStateFall(enemy, 4, false, false));
        // Long enough to outlast the 0.2 of the update below, so the enemy is still invincible
        // when the blow comes.
        if (before == Before::Invincible)
            enemy->SetInvincible(10.0f, false);
        enemy->Update(0.2f);
        // After this the pain time stands at 0.2. That lets a test tell an ignored hit (still
        // above 0.1) from one that restarts the stagger (back to 0).
        if (before == Before::InPain)
            enemy->Update(0.2f); // the stagger counts from the frame after its start
        enemy->sounds.clear();   // only what the hit plays
        return enemy;
    }

    BrFakeWorld world;
};
} // namespace

TEST_F(BrEnemyHits, RowsGatesAndResults)
{
    // One row: the message, who sends it, the enemy's condition before and the results after. The
    // power is given to the attacker, and koNotices counts the knock-out messages that reach
    // Razad.
    struct Case
    {
        char const* name;
        char const* message;
        bool fromHero;
        Before before;
        int hitPoints;
        int toughness;
        int power;
        int hitPointsAfter;
        After after;
        int koNotices;
        std::vector<std::string> sounds;
        bool damageOn = true;
    };
    const std::string hit = BrNames::SND_HIT;
    const std::string hit2 = BrNames::SND_HIT2;
    const std::string ko = std::string(ENEMY_TYPE) + BrNames::SOUND_KO_SUFFIX; // the knock-down cue
    // An ordinary hit takes power less toughness: 5 against 2 leaves 17 of 20, and 3 against 5
    // takes nothing yet still staggers. Hit points stop at 0, as with 3 left and a blow of 5. The
    // Razad special ignores toughness (20 - 12 = 8), while the Zerido one does not (20 - (12 - 5)
    // = 13). Invincibility stops the two special hits tried here but not Hit2.
    const Case cases[] = {
        {"Hit1 hurts above the toughness", BrNames::MSG_HIT1, true, Before::Standing, 20, 2, 5, 17, After::InPain, 0,
         {hit}},
        {"a hit not above the toughness still staggers", BrNames::MSG_HIT2, true, Before::Standing, 20, 5, 3, 20,
         After::InPain, 0, {hit2}},
        {"the last hit point knocks down and notifies", BrNames::MSG_HIT2, true, Before::Standing, 3, 0, 5, 0,
         After::Falling, 1, {hit2, ko}},
        {"Hit4 knock-out plays the attacker's combo cry", BrNames::MSG_HIT4, true, Before::Standing, 3, 0, 5, 0,
         After::Falling, 1, {"Razad_Combo.wav", ko}},
        {"Hit3 wounds with the second sound", BrNames::MSG_HIT3, true, Before::Standing, 20, 0, 5, 15, After::InPain,
         0, {hit2}},
        {"HitJump", BrNames::MSG_HIT_JUMP, true, Before::Standing, 20, 0, 5, 15, After::InPain, 0, {hit}},
        {"HitBack", BrNames::MSG_HIT_BACK, true, Before::Standing, 20, 0, 5, 15, After::InPain, 0, {hit2}},
        {"in pain: the timer restarts, no new state", BrNames::MSG_HIT2, true, Before::InPain, 20, 0, 5, 15,
         After::PainRestarted, 0, {hit2}},
        {"HitSpecialSoft on a staggering enemy does nothing", BrNames::MSG_HIT_SPECIAL_SOFT, true, Before::InPain, 20,
         0, 5, 20, After::PainRestarted, 0, {}},
        {"HitZeridoSpecialHard on an invincible enemy does nothing", BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD, true,
         Before::Invincible, 20, 0, 5, 20, After::Standing, 0, {}},
        {"HitDoziSpecialHard on an invincible enemy does nothing", BrNames::MSG_HIT_DOZI_SPECIAL_HARD, true,
         Before::Invincible, 20, 0, 5, 20, After::Standing, 0, {}},
        {"Hit2 hurts an invincible enemy", BrNames::MSG_HIT2, true, Before::Invincible, 20, 0, 5, 15, After::InPain,
         0, {hit2}},
        {"HitRazadSpecialHard takes the full power, silently", BrNames::MSG_HIT_RAZAD_SPECIAL_HARD, true,
         Before::Standing, 20, 5, 12, 8, After::InPain, 0, {}},
        {"HitZeridoSpecialHard takes power less toughness", BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD, true,
         Before::Standing, 20, 5, 12, 13, After::InPain, 0, {hit}},
        {"HitSpecialCollab is silent", BrNames::MSG_HIT_SPECIAL_COLLAB, true, Before::Standing, 20, 0, 5, 15,
         After::InPain, 0, {}},
        {"a hero row from a character that is no hero does nothing", BrNames::MSG_HIT1, false, Before::Standing, 20,
         0, 5, 20, After::Standing, 0, {}},
        {"HitRiotCharge from any character", BrNames::MSG_HIT_RIOT_CHARGE, false, Before::Standing, 20, 0, 5, 15,
         After::InPain, 0, {hit2}},
        {"a name without a row does nothing", BrNames::MSG_HIT_TASER, true, Before::Standing, 20, 0, 5, 20,
         After::Standing, 0, {}},
        {"damage switch off", BrNames::MSG_HIT2, true, Before::Standing, 20, 0, 5, 20, After::Standing, 0, {}, false},
        {"already falling: no second fall, no second notice", BrNames::MSG_HIT2, true, Before::Falling, 0, 0, 5, 0,
         After::Falling, 0, {hit2}},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        world.app.SetDamageActif(c.damageOn);
        Enemy* enemy = Prepare(c.before, c.hitPoints, c.toughness);
        // Null unless the row starts in pain. The PainRestarted branch below dereferences it, so a
        // row expecting that result must start from InPain.
        auto* painBefore = dynamic_cast<BrCharacterStateInPain*>(enemy->GetStateMachine()->GetCurrentState());
        auto* fallBefore = enemy->GetStateMachine()->GetCurrentState();
        Hero* razad = MakeHero(world, "Razad", NoxVector3D(0.0f, -200.0f, 0.0f), c.power);
        // Made after Prepare, which would otherwise delete it. It stands on Razad's spot, so the
        // enemy has to turn the same way whichever of the two strikes.
        Enemy* other = MakeEnemy(world, NoxVector3D(0.0f, -200.0f, 0.0f));
        // Every kind of hit gets the row's power, so the result does not depend on which kind the
        // message draws on.
        for (int kind = 0; kind < HitCount; ++kind)
            other->SetHitPower(static_cast<eBrHits>(kind), c.power);
        other->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
        BrCharacter* attacker = c.fromHero ? static_cast<BrCharacter*>(razad) : other;
        const NoxVector3D headingBefore = enemy->GetDirection();

        Deliver(world, attacker, enemy, c.message, 0.0f);
        // The knock-out notice is itself a message to the hero, who must handle it before Count
        // can see it.
        DeliverTo(world, razad);

        EXPECT_EQ(c.hitPointsAfter, enemy->GetCurrentHitPoints());
        EXPECT_EQ(c.koNotices, razad->Count(BrNames::MSG_KO));
        EXPECT_EQ(c.sounds, enemy->sounds);
        auto* now = enemy->GetStateMachine()->GetCurrentState();
        // True for each row that does not end standing, including the soft special that a
        // staggering enemy ignores; the heading check below takes that one out again.
        const bool hit = c.after != After::Standing;
        switch (c.after)
        {
        case After::Standing:
            EXPECT_TRUE(Is<BrCharacterStateIdle>(now));
            break;
        case After::InPain:
            EXPECT_TRUE(Is<BrCharacterStateInPain>(now));
            break;
        case After::PainRestarted:
            EXPECT_EQ(painBefore, now);
            // The row's sounds tell the two cases apart. A silent row was ignored, so the time of
            // 0.2 from Prepare runs on; a row with a sound set it back to 0.
            if (c.sounds.empty())
            {
                EXPECT_GT(painBefore->GetPainTime(), 0.1f);
            }
            else
            {
                EXPECT_FLOAT_EQ(0.0f, painBefore->GetPainTime());
            }
            break;
        case After::Falling:
            EXPECT_TRUE(Is<BrCharacterStateFall>(now));
            // A blow on a falling enemy must keep the fall under way; a new state object would
            // mean that it fell a second time.
            if (c.before == Before::Falling)
            {
                EXPECT_EQ(fallBefore, now);
            }
            break;
        }
        // A hit that counts turns the enemy from x = 100 towards the attacker at x = 0, hence the
        // heading of -1. Ignored hits must leave the heading as it was.
        if (hit && !(c.after == After::PainRestarted && c.sounds.empty()))
        {
            // Turned to face the attacker, AI back to idle.
            EXPECT_TRUE(Near(enemy->GetDirection(), NoxVector3D(-1.0f, 0.0f, 0.0f)));
            EXPECT_TRUE(IsAI<BrAIStateIdle>(enemy->GetAIStateMachine()->GetCurrentState()));
        }
        else
            EXPECT_TRUE(Near(enemy->GetDirection(), headingBefore));
        world.app.SetDamageActif(true);
    }
}

// The prop's damage is 10 less toughness, held at 0 or more: toughness 3 takes 7 and leaves 13 of
// 20, while toughness 12 would give -2 and must leave 20, not 22. Unlike Hit2, it neither wounds a
// staggering enemy nor touches an invincible one.
TEST_F(BrEnemyHits, AFallenPropHurtsByTenLessToughnessAndNeverHeals)
{
    struct Case
    {
        char const* name;
        Before before;
        int hitPoints;
        int toughness;
        int hitPointsAfter;
        After after;
        int koNotices;
    };
    const Case cases[] = {
        {"toughness 3", Before::Standing, 20, 3, 13, After::InPain, 0},
        {"in pain: no damage, the stagger restarts", Before::InPain, 20, 3, 20, After::PainRestarted, 0},
        {"a toughness above 10 is not healed", Before::Standing, 20, 12, 20, After::InPain, 0},
        {"the last hit point knocks down once", Before::Standing, 5, 3, 0, After::Falling, 1},
        {"invincible", Before::Invincible, 20, 3, 20, After::Standing, 0},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        Enemy* enemy = Prepare(c.before, c.hitPoints, c.toughness);
        // Whatever state the enemy is in; it is compared only in the row that starts in pain.
        auto* painBefore = enemy->GetStateMachine()->GetCurrentState();
        // The hero is the sender of the prop's hit, so a knock-out is credited to him.
        Hero* dropper = MakeHero(world, "Dozi", Zero);
        Deliver(world, dropper, enemy, BrNames::MSG_HIT_OBSTACLE_FALL, 0.0f);
        DeliverTo(world, dropper);
        EXPECT_EQ(c.hitPointsAfter, enemy->GetCurrentHitPoints());
        EXPECT_EQ(c.koNotices, dropper->Count(BrNames::MSG_KO));
        // Silent, but for the knock-down cue of a fall it starts.
        const std::vector<std::string> cues =
            c.after == After::Falling ? std::vector<std::string>{std::string(ENEMY_TYPE) + BrNames::SOUND_KO_SUFFIX} : std::vector<std::string>{};
        EXPECT_EQ(cues, enemy->sounds);
        auto* now = enemy->GetStateMachine()->GetCurrentState();
        if (c.after == After::InPain)
        {
            EXPECT_TRUE(Is<BrCharacterStateInPain>(now));
        }
        if (c.after == After::PainRestarted)
        {
            EXPECT_EQ(painBefore, now);
        }
        if (c.after == After::Falling)
        {
            EXPECT_TRUE(Is<BrCharacterStateFall>(now));
        }
        if (c.after == After::Standing)
        {
            EXPECT_TRUE(Is<BrCharacterStateIdle>(now));
        }
    }
}

// The score counts each knock-out once, whatever hits an enemy that is already down.
TEST_F(BrEnemyHits, AKnockOutIsNotifiedOnce)
{
    // With 3 hit points and no toughness, the first Hit4 is meant to knock the enemy down; the
    // blows after it find it already falling.
    Enemy* enemy = Prepare(Before::Standing, 3, 0);
    EXPECT_FALSE(enemy->IsKo());
    Hero* razad = MakeHero(world, "Razad", NoxVector3D(0.0f, -200.0f, 0.0f));
    Hero* dozi = MakeHero(world, "Dozi", NoxVector3D(0.0f, -200.0f, 0.0f));
    Deliver(world, razad, enemy, BrNames::MSG_HIT4, 0.0f);
    for (char const* more : {BrNames::MSG_HIT4, BrNames::MSG_HIT3, BrNames::MSG_HIT_JUMP, BrNames::MSG_HIT2})
        Deliver(world, razad, enemy, more, 0.0f);
    // Comes from the other hero, to show that a late blow does not earn him a notice either.
    Deliver(world, dozi, enemy, BrNames::MSG_HIT_SPECIAL_SOFT, 0.0f);
    // Lying, then knocked out: still no further notice.
    for (int frame = 0; frame < 12; ++frame)
        enemy->Update(0.1f);
    // Twelve updates of 0.1 carry the enemy through the fall until it counts as knocked out, which
    // it did not at the start.
    EXPECT_TRUE(enemy->IsKo());
    Deliver(world, razad, enemy, BrNames::MSG_HIT4, 0.0f);
    DeliverTo(world, razad);
    DeliverTo(world, dozi);
    EXPECT_EQ(1, razad->Count(BrNames::MSG_KO));
    EXPECT_EQ(0, dozi->Count(BrNames::MSG_KO));

    // Revived, it can be knocked out, and scored, again.
    enemy->Resurrect();
    // Set after the revival, so that one Hit2 is enough whatever hit points Resurrect gives.
    enemy->SetCurrentHitPoints(3);
    enemy->GetStateMachine()->ChangeState(new BrCharacterStateIdle(enemy, 20)); // back on its feet
    // Enters the requested idle state, so the next blow meets a standing enemy.
    enemy->Update(0.1f);
    Deliver(world, dozi, enemy, BrNames::MSG_HIT2, 0.0f);
    DeliverTo(world, dozi);
    // Dozi had none before, so this notice belongs to the second knock-out and goes to the hero
    // who struck it.
    EXPECT_EQ(1, dozi->Count(BrNames::MSG_KO));
}

// A lethal hit must win over a state already waiting, or the enemy would be left at 0 hit points
// without falling.
TEST_F(BrEnemyHits, AKnockOutFallsEvenWhenAnotherStateIsPending)
{
    Enemy* enemy = Prepare(Before::Standing, 3, 0);
    Hero* razad = MakeHero(world, "Razad", NoxVector3D(0.0f, -200.0f, 0.0f));
    // Sent step by step instead of through Deliver, because the competing state has to be
    // requested after the message is dispatched and before the enemy's update handles it.
    world.app.GetMessageManager()->SendMessage(razad, enemy, NoxUnicode(BrNames::MSG_HIT2), nullptr, 0);
    world.app.GetMessageManager()->Update(0.0f);
    // A level script's state of a higher rank than a hit waits already.
    enemy->GetStateMachine()->ChangeState(new BrCharacterStateInPain(enemy, 7));
    enemy->Update(0.0f);
    DeliverTo(world, razad);
    EXPECT_TRUE(Is<BrCharacterStateFall>(enemy->GetStateMachine()->GetCurrentState()));
    EXPECT_EQ(1, razad->Count(BrNames::MSG_KO));
    // The fall must also run to its end, without the pain state that was waiting cutting it short.
    for (int frame = 0; frame < 12; ++frame)
        enemy->Update(0.1f);
    EXPECT_TRUE(enemy->IsKo());
}
