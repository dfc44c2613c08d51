/*
 * Runs one table of hit messages, and a few longer scenes, against several enemy classes that are
 * expected to react alike. A typed fixture puts a fighter into a chosen starting condition, adds a
 * hero or another enemy as the attacker, sends the hit and then lets the attacker read what came
 * back. The checks cover hit points, the state machine, the direction, the AI state, the sounds
 * and the knock-out notices. The rows of a table share one world, so each row ends by switching
 * its fighter off, and a test that turns the damage switch off turns it on again before it ends.
 */
#include "../World/BrFakeWorld.h"
#include "BrHoldingAIState.h"

#include "BrAIStateIdle.h"
#include "BrCharacterStateEnemyGrabbed.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrFatCat.h"
#include "BrFratBoy.h"
#include "BrIvy.h"
#include "BrNames.h"

#include <gtest/gtest.h>

// One table of hits run on every enemy class that takes the fighter rows: each must give the same results.
namespace
{
// A plain enemy on the fighter rows, the reading the table is written against.
class BrFighterProbe : public BrEnemy
{
public:
    using BrEnemy::Create;
    void HandleMessage(NoxMessage* message) override
    {
        // The base class sees each message first, even when the enemy is disabled; only the hit
        // rows depend on the enabled flag. The fighters that earlier rows switched off therefore
        // no longer react to hits.
        BrEnemy::HandleMessage(message);
        if (GetEnabled())
            BrEnemyRoster::HandleHit(this, message, BrEnemyHitReception::FighterRows());
    }
};

// What Prepare does to the fighter before the hit. Standing adds nothing, Falling enters a real
// state, and Invincible sets a timed protection on the fighter without entering a state here.
enum class FighterBefore
{
    Standing,
    InPain,
    Falling,
    Invincible
};

// What the fighter must be doing after the hit. Every value but Unchanged also means that the hit
// was taken, which the checks on direction and AI rely on.
enum class FighterAfter
{
    Unchanged, // nothing requested, not turned, the AI left alone
    InPain,
    // When the fighter was falling before the hit, this stands for the same fall going on, not for
    // a second one.
    Falling,
    Electrocuted, // the electrocuted fall
};

// The combo length decides what Hit3 does: with points to spare the fighter staggers after a combo
// of four and falls after a combo of three.
enum class FighterFrom
{
    LongCombo,  // "Razad", a combo of four
    ShortCombo, // "Zerido", a combo of three
    Enemy       // another fighter
};

// Enough to survive one hit of the table: a power of 3 against no toughness leaves 7. The
// knock-out rows start at 2 instead, so that the same hit brings them to 0.
constexpr int FIGHTER_HIT_POINTS = 10;

// The fixture takes the enemy class as its parameter, so no expected value may depend on which
// class is under test.
template <class T> class BrFighterHits : public ::testing::Test
{
protected:
    using Fighter = BrFakeEnemy<T>;

    // Returns a fighter at x = 100 with the given values, ready to be hit. The world holds it, and
    // the caller switches it off when its row is over.
    Fighter* Prepare(FighterBefore before, int hitPoints, int toughness)
    {
        // Every class is created under the same character name, and the values the tables count on
        // are set just below, so that the class is what differs between the runs.
        Fighter* fighter = world.template AddEnemy<T>("FratBoy", NoxVector3D(100.0f, 0.0f, 0.0f));
        fighter->SetCurrentHitPoints(hitPoints);
        fighter->SetCurrentToughness(toughness);
        // The table reads an idle AI state as the sign of a hit taken, so the AI must be kept in
        // another state until the hit arrives.
        BrHoldingAIState::Hold(fighter);
        if (before == FighterBefore::InPain)
            world.Enter(fighter, new BrCharacterStateInPain(fighter, 4));
        if (before == FighterBefore::Falling)
            world.Enter(fighter, new BrCharacterStateFall(fighter, 4, false, false));
        // Ten seconds outlast the single hit that follows, so the protection cannot run out before
        // the check.
        if (before == FighterBefore::Invincible)
            fighter->SetInvincible(10.0f, false);
        // Must stay last: entering the states above may already have played sounds, and those
        // would be counted as sounds of the hit.
        fighter->sounds.clear();
        return fighter;
    }

    // Returns the striker at the origin, 100 to the left of the fighter. For the two hero values
    // the object is a BrStateHero, which the static casts in the later tests depend on.
    BrCharacter* Attacker(FighterFrom from, int power)
    {
        BrCharacter* attacker = nullptr;
        if (from == FighterFrom::Enemy)
            attacker = world.template AddEnemy<BrFighterProbe>("FratBoy2", NoxVector3D(0.0f, 0.0f, 0.0f));
        else
            attacker = world.AddPlayer(from == FighterFrom::LongCombo ? "Razad" : "Zerido",
                                       NoxVector3D(0.0f, 0.0f, 0.0f));
        // Every kind of hit gets the same power, so the loss a row expects does not depend on
        // which kind its message uses.
        for (int kind = 0; kind < HitCount; ++kind)
            attacker->SetHitPower(static_cast<eBrHits>(kind), power);
        return attacker;
    }

    // The messages sent to them are read by the characters.
    void Deliver(std::initializer_list<BrCharacter*> readers)
    {
        // Queued messages have to be handed over before the readers update, or they would find
        // nothing to read. Both updates take zero time, so no state or timer moves on meanwhile.
        world.app.GetMessageManager()->Update(0.0f);
        for (BrCharacter* reader : readers)
            reader->Update(0.0f);
    }

    // Counts the knock-out notices a hero has received. An attacker who is no hero gives -1, which
    // no row expects, so a caller has to leave such attackers out.
    static int KOs(BrCharacter* character)
    {
        if (auto* hero = dynamic_cast<BrStateHero*>(character))
            return hero->Received(BrNames::MSG_KO);
        return -1;
    }

    // The sounds of the hit itself, without the cues of the states it starts.
    static std::vector<std::string> HitSounds(Fighter* fighter)
    {
        std::vector<std::string> out;
        // The rfind call with position 0 tests for a prefix. "Razad_Combo.wav" passes by its
        // ending, while a state's own cue with neither mark is dropped. A sound named in the table
        // must pass this filter, or its row could never match.
        for (std::string const& s : fighter->sounds)
            if (s.rfind("Gen_", 0) == 0 || s.find("_Combo.wav") != std::string::npos)
                out.push_back(s);
        return out;
    }

    // GoogleTest builds a new fixture for each test, so nothing carries over between tests, but
    // all rows inside one test act in this same world.
    BrFakeWorld world{BrFakeWorld::Cast::Fighters};
};

// Later fighters join the list.
using FighterClasses = ::testing::Types<BrFighterProbe, BrFratBoy, BrFatCat, BrIvy>;
// Each typed test below runs once for each class in the list, so a class added there must meet
// every expectation in this file.
TYPED_TEST_SUITE(BrFighterHits, FighterClasses);
} // namespace

// Sends one hit per row to a fresh fighter and compares everything the hit may change. Rows that
// expect Unchanged matter as much as the others, as they show which conditions keep a hit out.
TYPED_TEST(BrFighterHits, RowsGatesAndResults)
{
    struct Case
    {
        char const* name;
        char const* message;
        FighterFrom from;
        FighterBefore before;
        int hitPoints;
        int toughness;
        int power;
        // Mostly the points less the power beyond the toughness, and not below 0: 10 points,
        // toughness 0 and power 3 give 7, while 2 points give 0. With power 3 against toughness 3
        // nothing is lost.
        int hitPointsAfter;
        FighterAfter after;
        // Compared only when the attacker is a hero.
        int koNotices; // to a hero attacker
        // Compared as a whole list, so the order counts: Hit4 must play the combo sound before the
        // hit sound.
        std::vector<std::string> sounds;
        // Placed last with a default, so that only the row with the switch off has to name it.
        bool damageOn = true;
    };
    const std::string hit = BrNames::SND_HIT;
    const std::string hit2 = BrNames::SND_HIT2;
    const std::string taser = BrNames::Hero::SOUND_TASER_IMPACT;
    const std::string razadCombo = "Razad_Combo.wav";
    const std::string zeridoCombo = "Zerido_Combo.wav";
    const int H = FIGHTER_HIT_POINTS;
    // Neighbouring rows often differ in one value, which shows what decides the result. Hit3 from
    // Razad staggers a fighter with 10 points but fells one with 2, and from Zerido it fells the
    // one with 10. In the HitRazadSpecialHard row toughness 5 exceeds power 4, yet 10 drops to 6,
    // so toughness is not subtracted there.
    const Case cases[] = {
        {"Hit1 staggers",
         BrNames::MSG_HIT1,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         H,
         0,
         3,
         7,
         FighterAfter::InPain,
         0,
         {hit}},
        {"power equal to the toughness: no loss, still the stagger",
         BrNames::MSG_HIT2,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         H,
         3,
         3,
         H,
         FighterAfter::InPain,
         0,
         {hit2}},
        {"Hit1 knocks out",
         BrNames::MSG_HIT1,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         2,
         0,
         3,
         0,
         FighterAfter::Falling,
         1,
         {hit}},
        {"Hit3 after a long combo staggers",
         BrNames::MSG_HIT3,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         H,
         0,
         3,
         7,
         FighterAfter::InPain,
         0,
         {hit2}},
        {"Hit3 after a short combo finishes",
         BrNames::MSG_HIT3,
         FighterFrom::ShortCombo,
         FighterBefore::Standing,
         H,
         0,
         3,
         7,
         FighterAfter::Falling,
         0,
         {zeridoCombo}},
        {"Hit3 knocks out with the finisher",
         BrNames::MSG_HIT3,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         2,
         0,
         3,
         0,
         FighterAfter::Falling,
         1,
         {razadCombo}},
        {"Hit4 finishes a standing fighter",
         BrNames::MSG_HIT4,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         H,
         0,
         3,
         7,
         FighterAfter::Falling,
         0,
         {razadCombo, hit2}},
        {"HitBack staggers",
         BrNames::MSG_HIT_BACK,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         H,
         0,
         3,
         7,
         FighterAfter::InPain,
         0,
         {hit2}},
        {"HitJump knocks down",
         BrNames::MSG_HIT_JUMP,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         H,
         0,
         3,
         7,
         FighterAfter::Falling,
         0,
         {hit}},
        {"HitJump on a falling fighter does nothing",
         BrNames::MSG_HIT_JUMP,
         FighterFrom::LongCombo,
         FighterBefore::Falling,
         H,
         0,
         3,
         H,
         FighterAfter::Unchanged,
         0,
         {}},
        {"HitTaser electrocutes",
         BrNames::MSG_HIT_TASER,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         H,
         0,
         3,
         7,
         FighterAfter::Electrocuted,
         0,
         {taser}},
        {"HitTaser knocks out",
         BrNames::MSG_HIT_TASER,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         2,
         0,
         3,
         0,
         FighterAfter::Electrocuted,
         1,
         {taser}},
        {"HitSpecialSoft knocks down silently",
         BrNames::MSG_HIT_SPECIAL_SOFT,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         H,
         0,
         3,
         7,
         FighterAfter::Falling,
         0,
         {}},
        {"HitSpecialSoft on a falling fighter only turns him",
         BrNames::MSG_HIT_SPECIAL_SOFT,
         FighterFrom::LongCombo,
         FighterBefore::Falling,
         H,
         0,
         3,
         H,
         FighterAfter::Falling,
         0,
         {}},
        {"HitZeridoSpecialHard knocks down",
         BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         H,
         0,
         3,
         7,
         FighterAfter::Falling,
         0,
         {}},
        {"HitDoziSpecialHard on an invincible fighter does nothing",
         BrNames::MSG_HIT_DOZI_SPECIAL_HARD,
         FighterFrom::LongCombo,
         FighterBefore::Invincible,
         H,
         0,
         3,
         H,
         FighterAfter::Unchanged,
         0,
         {}},
        {"HitRazadSpecialHard takes the full power and staggers",
         BrNames::MSG_HIT_RAZAD_SPECIAL_HARD,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         H,
         5,
         4,
         6,
         FighterAfter::InPain,
         0,
         {}},
        {"HitSpecialCollab knocks down",
         BrNames::MSG_HIT_SPECIAL_COLLAB,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         H,
         0,
         3,
         7,
         FighterAfter::Falling,
         0,
         {}},
        {"HitSpecialCollab knocks out with one hero in the game",
         BrNames::MSG_HIT_SPECIAL_COLLAB,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         2,
         0,
         3,
         0,
         FighterAfter::Falling,
         1,
         {}},
        {"a knocked-out fighter falling already: Hit2 hurts but asks nothing",
         BrNames::MSG_HIT2,
         FighterFrom::LongCombo,
         FighterBefore::Falling,
         0,
         0,
         3,
         0,
         FighterAfter::Falling,
         0,
         {hit2}},
        {"damage switch off",
         BrNames::MSG_HIT2,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         H,
         0,
         3,
         H,
         FighterAfter::Unchanged,
         0,
         {},
         false},
        {"a hero's row from an enemy does nothing",
         BrNames::MSG_HIT1,
         FighterFrom::Enemy,
         FighterBefore::Standing,
         H,
         0,
         3,
         H,
         FighterAfter::Unchanged,
         0,
         {}},
        {"HitRiotCharge from any character staggers",
         BrNames::MSG_HIT_RIOT_CHARGE,
         FighterFrom::Enemy,
         FighterBefore::Standing,
         H,
         0,
         3,
         7,
         FighterAfter::InPain,
         0,
         {hit2}},
        {"HitHelico sweeps a fighter off his feet",
         BrNames::MSG_HIT_HELICO,
         FighterFrom::Enemy,
         FighterBefore::Standing,
         H,
         0,
         3,
         7,
         FighterAfter::Falling,
         0,
         {}},
        {"HitHelico knocks out without a notice",
         BrNames::MSG_HIT_HELICO,
         FighterFrom::Enemy,
         FighterBefore::Standing,
         2,
         0,
         3,
         0,
         FighterAfter::Falling,
         0,
         {}},
        {"HitHelico on an invincible fighter does nothing",
         BrNames::MSG_HIT_HELICO,
         FighterFrom::Enemy,
         FighterBefore::Invincible,
         H,
         0,
         3,
         H,
         FighterAfter::Unchanged,
         0,
         {}},
        {"a message without a row does nothing",
         BrNames::MSG_HIT_ZEV_COMBO,
         FighterFrom::LongCombo,
         FighterBefore::Standing,
         H,
         0,
         3,
         H,
         FighterAfter::Unchanged,
         0,
         {}},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The body of a typed test belongs to a template, so fixture members are only found
        // through "this". The switch is set before the fighter exists and holds for this row
        // alone.
        this->world.app.SetDamageActif(c.damageOn);
        auto* fighter = this->Prepare(c.before, c.hitPoints, c.toughness);
        // Taken after Prepare, so it is the fall itself for a fighter who starts out falling. It
        // is only compared as an address and never read through.
        auto* stateBefore = fighter->GetStateMachine()->GetCurrentState();
        BrCharacter* attacker = this->Attacker(c.from, c.power);

        this->world.Send(attacker, fighter, c.message);
        // Only the attacker is updated here, to read a possible knock-out notice. The fighter must
        // already have handled the hit during Send.
        this->Deliver({attacker});

        EXPECT_EQ(c.hitPointsAfter, fighter->GetCurrentHitPoints());
        if (c.from != FighterFrom::Enemy)
        {
            EXPECT_EQ(c.koNotices, this->KOs(attacker));
        }
        EXPECT_EQ(c.sounds, this->HitSounds(fighter));
        auto* now = fighter->GetStateMachine()->GetCurrentState();
        switch (c.after)
        {
        case FighterAfter::Unchanged:
            EXPECT_EQ(stateBefore, now);
            break;
        case FighterAfter::InPain:
            EXPECT_NE(nullptr, dynamic_cast<BrCharacterStateInPain*>(now));
            break;
        case FighterAfter::Falling:
        case FighterAfter::Electrocuted:
        {
            auto* fall = dynamic_cast<BrCharacterStateFall*>(now);
            // A null state ends the test here, as the next line reads through the pointer; the
            // remaining rows are then not run.
            ASSERT_NE(nullptr, fall);
            EXPECT_EQ(c.after == FighterAfter::Electrocuted, fall->GetElectrified());
            // A fighter hit while falling must go on with the very same fall: a new state of the
            // same type would start it over, and the cast above could not tell the two apart.
            if (c.before == FighterBefore::Falling)
            {
                EXPECT_EQ(stateBefore, now);
            }
            break;
        }
        }
        // A hit taken turns the fighter to his attacker and sends his AI back to idle.
        const bool taken = c.after != FighterAfter::Unchanged;
        EXPECT_EQ(taken, fighter->GetDirection().GetX() > 0.0f);
        // A requested state becomes current only at a later update of the machine, so the idle
        // state may be either current or still pending. For a hit not taken it must be neither.
        EXPECT_EQ(taken, BrFakeWorld::AIStateOf<BrAIStateIdle>(fighter) != nullptr ||
                             BrFakeWorld::PendingAIStateOf<BrAIStateIdle>(fighter) != nullptr);
        this->world.app.SetDamageActif(true);
        // The fighter is not deleted, only hidden and switched off, so that it takes no part in
        // the rows that follow.
        fighter->SetRender(false, true);
        fighter->SetEnabled(false, true);
    }
}

// Whatever lands on a fighter who is down already, his knock-out is scored once, by whoever scored it.
TYPED_TEST(BrFighterHits, AKnockOutIsScoredOnce)
{
    // With 2 points against a power of 3 the first hit is already the knock-out, so each later
    // message strikes a fighter with nothing left to lose.
    auto* fighter = this->Prepare(FighterBefore::Standing, 2, 0);
    auto* razad = static_cast<BrStateHero*>(this->Attacker(FighterFrom::LongCombo, 3));
    this->world.Send(razad, fighter, BrNames::MSG_HIT4);
    // These arrive one after another while he goes down, and mix messages that can knock out on
    // their own, so each would be a chance to score again.
    for (char const* more : {BrNames::MSG_HIT4, BrNames::MSG_HIT3, BrNames::MSG_HIT_SPECIAL_COLLAB,
                             BrNames::MSG_HIT_SPECIAL_SOFT, BrNames::MSG_HIT_TASER, BrNames::MSG_HIT1})
        this->world.Send(razad, fighter, more);
    // Past the fall's invincibility, lying knocked out.
    this->world.Step(BrFakeWorld::STEP, 120);
    EXPECT_TRUE(fighter->IsKo());
    // The same question once the fall is over and he lies knocked out, a condition the first round
    // of messages does not reach.
    for (char const* more : {BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD, BrNames::MSG_HIT4})
        this->world.Send(razad, fighter, more);
    // Read only after the last hit, so that an extra notice from any of them would show in the
    // count.
    this->Deliver({razad});
    EXPECT_EQ(1, razad->Received(BrNames::MSG_KO));
}

// The partner of a co-operative attack scores its knock-out too, once.
TYPED_TEST(BrFighterHits, ACollabKnockOutIsScoredByBothHeroes)
{
    auto* fighter = this->Prepare(FighterBefore::Standing, 2, 0);
    auto* razad = static_cast<BrStateHero*>(this->Attacker(FighterFrom::LongCombo, 3));
    auto* zerido = static_cast<BrStateHero*>(this->Attacker(FighterFrom::ShortCombo, 3));
    this->world.Send(razad, fighter, BrNames::MSG_HIT_SPECIAL_COLLAB);
    // The first message has already taken the 2 points, so the partner strikes a fighter at 0 and
    // must still get his notice. A rule that scores only the hit which brings the points to 0
    // would fail here.
    this->world.Send(zerido, fighter, BrNames::MSG_HIT_SPECIAL_COLLAB);
    this->Deliver({razad, zerido});
    EXPECT_EQ(1, razad->Received(BrNames::MSG_KO));
    EXPECT_EQ(1, zerido->Received(BrNames::MSG_KO));
}

// A fallen prop topples a fighter; it takes 10 less his toughness, never heals him, never takes him below 0
// and scores nothing.
TYPED_TEST(BrFighterHits, AFallenPropToppleNeverHealsNorScores)
{
    struct Case
    {
        char const* name;
        FighterBefore before;
        int hitPoints;
        int toughness;
        // The loss is 10 less the toughness, held at 0 or more, and the points stop at 0.
        // Toughness 3 loses 7 of 10 and leaves 3; toughness 12 would give a loss of -2 and raise
        // 10 to 12 if it were not held; 4 points with no toughness would end at -6.
        int hitPointsAfter;
        FighterAfter after;
    } const cases[] = {
        {"toughness 3", FighterBefore::Standing, FIGHTER_HIT_POINTS, 3, 3, FighterAfter::Falling},
        {"toughness 10 loses nothing and still falls", FighterBefore::Standing, FIGHTER_HIT_POINTS, 10,
         FIGHTER_HIT_POINTS, FighterAfter::Falling},
        {"toughness 12 is not healed", FighterBefore::Standing, FIGHTER_HIT_POINTS, 12, FIGHTER_HIT_POINTS,
         FighterAfter::Falling},
        {"the loss stops at 0", FighterBefore::Standing, 4, 0, 0, FighterAfter::Falling},
        {"falling already: no loss", FighterBefore::Falling, FIGHTER_HIT_POINTS, 0, FIGHTER_HIT_POINTS,
         FighterAfter::Falling},
        {"invincible", FighterBefore::Invincible, FIGHTER_HIT_POINTS, 0, FIGHTER_HIT_POINTS,
         FighterAfter::Unchanged},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* fighter = this->Prepare(c.before, c.hitPoints, c.toughness);
        // His power of 3 must not matter: if it did, the row with toughness 3 would lose nothing
        // instead of 7.
        auto* dropper = static_cast<BrStateHero*>(this->Attacker(FighterFrom::LongCombo, 3));
        this->world.Send(dropper, fighter, BrNames::MSG_HIT_OBSTACLE_FALL);
        this->Deliver({dropper});
        EXPECT_EQ(c.hitPointsAfter, fighter->GetCurrentHitPoints());
        // This holds for the row that ends at 0 points too, although a hero sent the message.
        EXPECT_EQ(0, dropper->Received(BrNames::MSG_KO));
        // Only the type of the state is asked for, so a fighter who was falling already passes as
        // well; the invincible one must not be in a fall.
        const bool falls = this->world.template StateOf<BrCharacterStateFall>(fighter) != nullptr;
        EXPECT_EQ(c.after == FighterAfter::Falling, falls);
        fighter->SetRender(false, true);
        fighter->SetEnabled(false, true);
    }
}

// The end of a hero's grab combo drops the fighter he holds, whatever the damage switch says.
TYPED_TEST(BrFighterHits, AGrabComboEndDropsTheHeldFighter)
{
    // In the table the switch turned off makes Hit2 do nothing. The grab and its end must work in
    // both passes.
    for (bool damage : {true, false})
    {
        SCOPED_TRACE(damage ? "damage on" : "damage off");
        this->world.app.SetDamageActif(damage);
        auto* fighter = this->Prepare(FighterBefore::Standing, FIGHTER_HIT_POINTS, 0);
        auto* hero = static_cast<BrStateHero*>(this->Attacker(FighterFrom::LongCombo, 3));
        this->world.Send(hero, fighter, BrNames::MSG_GRABBED, 0.0f);
        // Without this check the fall below could come from a fighter who was never held.
        ASSERT_NE(nullptr, this->world.template StateOf<BrCharacterStateEnemyGrabbed>(fighter));
        this->world.Send(hero, fighter, BrNames::MSG_GRAB_COMBO_FINISH);
        EXPECT_NE(nullptr, this->world.template StateOf<BrCharacterStateFall>(fighter));
        fighter->SetRender(false, true);
        fighter->SetEnabled(false, true);
    }
    // The last pass leaves the switch off, so it is turned on again after the loop.
    this->world.app.SetDamageActif(true);
}
