/*
 * Checks the hero a player controls: his creation and input, the damage he takes, his score, his
 * special moves and his part in scrolling, and also the order in which the menu offers heroes. A
 * typical test builds an application, adds heroes through Hero, acts on them with keys, messages
 * or direct setters, and reads the result after some steps. Where several rules meet, a table of
 * cases runs with a fresh application per row, so nothing carries over. The clock and the move
 * registry belong to the class BrPlayer and not to one hero, so small structs set them for a test
 * and clear them when destroyed.
 */
#include "BrPlayerTestApplication.h"

#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrControlMap.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateWalk.h"
#include "BrEnemy.h"
#include "BrGameConstants.h"
#include "BrMainMenu.h"
#include "BrProfile.h"
#include "NoxArrayException.h"
#include "NoxInputManager.h"
#include "TestInputDevices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// A clock the test moves by hand.
struct BrFakeClock
{
    // The function given to BrPlayer reads the time through this object, so a change to now counts
    // at once. The object must therefore stay alive and in place while a hero can ask for the
    // time; the tests declare it before the application, so it is destroyed after it.
    BrFakeClock()
    {
        BrPlayer::SetClock([this] { return now; });
    }
    // The clock is set for the whole class, so without this a later test would call into an object
    // that no longer exists.
    ~BrFakeClock() { BrPlayer::SetClock(nullptr); }
    double now = 100.0;
};

// A state the tests recognise, made by a registered move.
class BrMoveState : public BrCharacterState
{
public:
    // The name is what the tests compare, so it has to match the spelling in the table of
    // registered moves. The priority goes straight to the base state and is 0 unless the move asks
    // for more.
    BrMoveState(BrCharacter* character, std::string name, int priority = 0)
        : BrCharacterState(character, priority), name(std::move(name))
    {
    }
    // This and the two handlers below are empty on purpose: messages and input that reach such a
    // state change nothing, so a test sees only what the hero himself does.
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    std::string name;
};

// The grab move's stand-in is known as a hold, as the hero's own grab state is.
class BrHoldMoveState : public BrMoveState, public BrPlayer::HoldMark
{
public:
    using BrMoveState::BrMoveState;
};

// Gives the empty string both when nothing is pending and when the pending state is not one of the
// test's moves, since dynamic_cast yields null in both cases. An expected "" therefore means "no
// move asked for", not "no state pending".
std::string PendingMove(BrPlayer* hero)
{
    auto* state = dynamic_cast<BrMoveState*>(hero->GetStateMachine()->GetPendingState());
    return state != nullptr ? state->name : std::string();
}

// The move asked for, whether still pending or entered already.
std::string RequestedMove(BrPlayer* hero)
{
    // The pending state is looked at first because it is the newer request; the current one may be
    // a move entered earlier.
    std::string const pending = PendingMove(hero);
    if (!pending.empty())
        return pending;
    auto* state = dynamic_cast<BrMoveState*>(hero->GetStateMachine()->GetCurrentState());
    return state != nullptr ? state->name : std::string();
}

// Registers every move as a recognisable state for the test's lifetime.
struct BrRegisteredMoves
{
    // Registers the moves at once and also leaves Register with the restorer, which Hero calls
    // after each player it adds. Without the second step the game's own moves, registered with the
    // player, would replace these and the names would no longer be found.
    BrRegisteredMoves()
    {
        Register();
        BrPlayerTestMovesRestorer() = &BrRegisteredMoves::Register;
    }
    // Static, so that the restorer can hold it as a plain function without tying it to one object.
    // It can run any number of times, as each call registers the same moves again.
    static void Register()
    {
        // The position in this list is the numeric value of BrPlayer::Move, so the order must
        // follow that enum. There are eleven names; a move added to the enum without a name here
        // would make the loop read past the end.
        char const* names[] = {"RazadSoft", "RazadHard", "ZeridoSoft", "ZeridoHard", "DoziSoft", "DoziHard",
                               "RazadZerido", "RazadDozi", "ZeridoDozi", "Grab", "Grabbed"};
        for (int i = 0; i < static_cast<int>(BrPlayer::Move::Count); ++i)
        {
            // Copied into a string that the lambda below captures by value, because the lambda is
            // called long after this loop and its variables are gone.
            std::string const name = names[i];
            BrPlayer::RegisterMove(static_cast<BrPlayer::Move>(i),
                                   [name](BrPlayer* hero, BrCharacter*) -> BrCharacterState*
                                   {
                                       // The hold needs its own class because HoldMark is
                                       // recognised by type, not by name.
                                       if (name == "Grab")
                                           return new BrHoldMoveState(hero, name);
                                       // Only "Grabbed" gets priority 5; the other moves are made
                                       // with 0.
                                       return new BrMoveState(hero, name, name == "Grabbed" ? 5 : 0);
                                   });
        }
    }
    ~BrRegisteredMoves()
    {
        // The restorer is cleared before the moves are taken out, so a hero added afterwards does
        // not bring the test's moves back. Registering nullptr then empties each entry for the
        // tests that follow.
        BrPlayerTestMovesRestorer() = nullptr;
        for (int i = 0; i < static_cast<int>(BrPlayer::Move::Count); ++i)
            BrPlayer::RegisterMove(static_cast<BrPlayer::Move>(i), nullptr);
    }
};

// Messages sent so far reach their receivers, which handle them in their update.
void Deliver(BrPlayerTestApplication& app)
{
    // The order matters: the manager first hands the messages out, then the step lets the
    // receivers act on them. Both use zero seconds, so timers such as the stars or the multiplier
    // window do not move.
    app.GetMessageManager()->Update(0.0f);
    app.Step(0.0f);
}

// Puts the hero into a state at once.
template <class TState> void Enter(BrPlayerTestApplication& app, BrCharacter* hero, TState* state)
{
    // ChangeState only files the request; the step of zero seconds lets the state machine enter it
    // without moving anyone.
    hero->GetStateMachine()->ChangeState(state);
    app.Step(0.0f);
}
} // namespace

TEST(BrPlayerHero, CreationListensToTheProfileMapWithControlsOffAndRegistersTheHero)
{
    BrPlayerTestApplication app;
    BrPlayer* razad = app.Hero("Razad");
    BrPlayer* zerido = app.Hero("Zerido");
    EXPECT_EQ(razad->GetPlayerIndex(), 0u);
    EXPECT_EQ(zerido->GetPlayerIndex(), 1u);
    EXPECT_FALSE(razad->GetEnableControls());
    EXPECT_TRUE(razad->IsListning(app.keyboard));
    EXPECT_FALSE(razad->GetUsesFallbackKeyboard());
    EXPECT_EQ(razad->GetScore(), 0);
    EXPECT_EQ(razad->GetScoreMultiplier(), 1);
    ASSERT_NE(razad->GetExclMarkSprite(), nullptr);
    EXPECT_FALSE(razad->GetExclMarkShown());
    // Only Razad has the co-op effect, hidden.
    ASSERT_NE(razad->GetFxRazadCoop(), nullptr);
    EXPECT_FALSE(razad->GetFxRazadCoop()->GetRender());
    EXPECT_EQ(zerido->GetFxRazadCoop(), nullptr);
    // Zerido has no such effect, so asking for it must leave the flag off instead of reaching for
    // a sprite that is null.
    zerido->EnableFxRazadCoop(true);
    EXPECT_FALSE(zerido->GetFxRazadCoopEnabled());
    // Showing the hero again, as a reset does, leaves the effect and the mark hidden.
    razad->Reset();
    razad->SetRender(true, true);
    EXPECT_TRUE(razad->GetRender());
    EXPECT_FALSE(razad->GetFxRazadCoop()->GetRender());
    EXPECT_FALSE(razad->GetExclMarkShown());

    BrWorld& world = app;
    ASSERT_EQ(world.CountPlayers(), 2u);
    // The count is read only after a step has followed the deletion. Zerido then moves up from
    // place 1 to place 0, so the world keeps no gap where Razad was.
    app.DeletePlayer(razad);
    app.Step();
    ASSERT_EQ(world.CountPlayers(), 1u);
    EXPECT_EQ(world.PlayerAt(0), zerido);
}

TEST(BrPlayerHero, AnAbsentJoypadFallsBackToTheKeyboard)
{
    BrPlayerTestApplication app;
    // Only the mouse and the keyboard are plugged in.
    app.GetInputManager()->RemoveAllDevices();
    // The four device pointers are replaced along with the devices. Key sends its events through
    // app.keyboard, so an old pointer here would name a keyboard that is no longer plugged in.
    app.joypad1 = app.joypad2 = nullptr;
    app.mouse = new TestMouse();
    app.keyboard = new TestKeyboard();
    app.GetInputManager()->AddDevice(app.mouse);
    app.GetInputManager()->AddDevice(app.keyboard);
    // Chosen before the hero is made, because he is expected to listen to the right device as soon
    // as Hero returns.
    app.GetCurrentProfile()->GetControlMap(0)->SetInputDevice(DEVICE_JOYPAD2);
    BrPlayer* hero = app.Hero("Razad");
    EXPECT_TRUE(hero->GetUsesFallbackKeyboard());
    EXPECT_TRUE(hero->IsListning(app.keyboard));
    hero->SetEnableControls(true);
    app.Key(NOX_KEY_D, true);
    // The profile still names the joypad, yet D reads as right: the fallback brings usable key
    // bindings with it and not only the device.
    EXPECT_EQ(hero->TestControlMap(ACTION_RIGHT), 1.0f);
    app.Key(NOX_KEY_D, false);
}

TEST(BrPlayerHero, FrontAttackListKeepsOrderIgnoresRepeatsAndForgetsDeletedEnemies)
{
    BrPlayerTestApplication app;
    BrPlayer* hero = app.Hero("Razad");
    auto* a = app.MakeCharacter<BrEnemy>("Thug");
    auto* b = app.MakeCharacter<BrEnemy>("Thug");
    hero->AddFrontAttackEnemy(a);
    hero->AddFrontAttackEnemy(b);
    // A repeat neither adds an entry nor moves the old one: the list stays a, b with b at index 1.
    hero->AddFrontAttackEnemy(a);
    ASSERT_EQ(hero->GetFrontAttackEnemyCount(), 2u);
    EXPECT_EQ(hero->GetFrontAttackEnemy(1), b);
    // The enemies behind a removed one move up, so b goes from index 1 to index 0.
    hero->RemoveFrontAttackEnemy(a);
    EXPECT_EQ(hero->GetFrontAttackEnemy(0), b);
    app.GetGameAssetManager()->DeleteGameAsset(b);
    // The hero was not told of the deletion directly; after this step his list must have dropped b
    // by itself, and index 0 is out of range and throws.
    app.Step();
    EXPECT_EQ(hero->GetFrontAttackEnemyCount(), 0u);
    EXPECT_THROW(hero->GetFrontAttackEnemy(0), NoxArrayException);
}

// The queue count the FratBoys and agents wait on: the ones before a given enemy that pass a test, deleted
// enemies left out, all of them for an enemy not in the queue.
TEST(BrPlayerHero, FrontAttackersBeforeAnEnemyAreCountedInQueueOrder)
{
    BrPlayerTestApplication app;
    BrPlayer* hero = app.Hero("Razad");
    auto* a = app.MakeCharacter<BrEnemy>("Thug");
    auto* b = app.MakeCharacter<BrEnemy>("Agent");
    auto* c = app.MakeCharacter<BrEnemy>("Thug");
    auto* d = app.MakeCharacter<BrEnemy>("Thug");
    auto* outsider = app.MakeCharacter<BrEnemy>("Thug");
    for (BrEnemy* enemy : {a, b, c, d})
        hero->AddFrontAttackEnemy(enemy);
    auto thugs = [](BrEnemy const* enemy) { return enemy->GetType() == "Thug"; };
    auto everyone = [](BrEnemy const*) { return true; };
    // With the queue a, b, c, d and b the only agent, nobody stands before a, the thug a stands
    // before c, and the thugs a and c stand before d. Counting everyone before d gives a, b and c,
    // so 3. The outsider is never met, so the whole queue is counted and its three thugs a, c and
    // d remain.
    EXPECT_EQ(hero->CountFrontAttackersBefore(a, thugs), 0u);
    EXPECT_EQ(hero->CountFrontAttackersBefore(c, thugs), 1u);
    EXPECT_EQ(hero->CountFrontAttackersBefore(d, thugs), 2u);
    EXPECT_EQ(hero->CountFrontAttackersBefore(d, everyone), 3u);
    EXPECT_EQ(hero->CountFrontAttackersBefore(outsider, thugs), 3u);
    app.GetGameAssetManager()->DeleteGameAsset(a);
    app.Step();
    // With a gone the queue is b, c, d: before d there is one thug, c, and two enemies in all.
    EXPECT_EQ(hero->CountFrontAttackersBefore(d, thugs), 1u);
    EXPECT_EQ(hero->CountFrontAttackersBefore(d, everyone), 2u);
}

TEST(BrPlayerHero, ExclamationMarkShowsForASecondAndSoundsOnlyWhenHidden)
{
    BrPlayerTestApplication app;
    BrPlayer* hero = app.Hero("Razad");
    hero->ShowExclMark(true);
    EXPECT_TRUE(hero->GetExclMarkShown());
    app.Step(0.5f);
    hero->ShowExclMark(true); // restarts the second
    // Nine tenths after the restart the mark has been up for 1.4 s in total and must still show,
    // which proves that the second call began a new second. The tenth step completes it.
    for (int i = 0; i < 9; ++i)
        app.Step(0.1f);
    EXPECT_TRUE(hero->GetExclMarkShown());
    app.Step(0.1f);
    EXPECT_FALSE(hero->GetExclMarkShown());
}

// The damage rules, row by gate.
TEST(BrPlayerDamage, HitsFollowTheirGates)
{
    struct Case
    {
        char const* what;
        char const* message;
        bool heroAttacker;
        bool friendlyFire;
        bool damageOn;
        bool invincible;
        bool falling;
        int hitPoints; // after
        char const* state; // "fall", "pain" or "" for the requested state
        bool losesMultiplier;
    };
    // The hit points left are 40 less the attacker's power minus the hero's toughness of 2: Hit1
    // has power 7, takes 5 and leaves 35, and Hit2 has 8, takes 6 and leaves 34. An empty state
    // means that the message started neither a fall nor pain. The multiplier is separate from the
    // damage: HitTaser and a partner's HitBack hurt but leave it at 3.
    Case const cases[] = {
        {"enemy Hit1", "Hit1", false, false, true, false, false, 35, "pain", true},
        {"Hit1 while invincible", "Hit1", false, false, true, true, false, 40, "", false},
        {"Hit2 while invincible still hurts", "Hit2", false, false, true, true, false, 34, "pain", true},
        {"partner Hit2 without friendly fire", "Hit2", true, false, true, false, false, 40, "", false},
        {"partner Hit2 with friendly fire", "Hit2", true, true, true, false, false, 34, "pain", true},
        {"Hit2 with damage off", "Hit2", false, false, false, false, false, 40, "", false},
        {"enemy Hit3 staggers", "Hit3", false, false, true, false, false, 33, "pain", true},
        {"partner Hit4 knocks down", "Hit4", true, true, true, false, false, 32, "fall", true},
        {"HitJump while falling is ignored", "HitJump", false, false, true, false, true, 40, "", false},
        {"HitJump knocks down", "HitJump", false, false, true, false, false, 36, "fall", true},
        {"HitTaser keeps the multiplier", "HitTaser", false, false, true, false, false, 37, "fall", false},
        {"HitBack from an enemy does nothing", "HitBack", false, false, true, false, false, 40, "", false},
        {"partner HitBack keeps the multiplier", "HitBack", true, true, true, false, false, 33, "pain", false},
        {"HitZEVPower needs an enemy", "HitZEVPower", false, false, true, false, false, 40, "", false},
        {"HitObstacleFall fixed 10", "HitObstacleFall", false, false, true, false, false, 32, "fall", true},
        {"HitSniper from another sender", "HitSniper", false, false, true, false, false, 40, "", false},
        {"HitMissile is no hero row", "HitMissile", false, false, true, false, false, 40, "", false},
        {"HitGrenade hurts as Hit3 and knocks down", "HitGrenade", false, false, true, false, false, 33, "fall", true},
        {"HitGrenade spares the invincible", "HitGrenade", false, false, true, true, false, 40, "", false},
        {"HitGrenade while falling is ignored", "HitGrenade", false, false, true, false, true, 40, "", false},
        {"HitRedoreSlide hurts as Hit2 and knocks down", "HitRedoreSlide", false, false, true, false, false, 34, "fall", true},
        {"HitRedoreSlide with damage off", "HitRedoreSlide", false, false, false, false, false, 40, "", false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        BrPlayerTestApplication app;
        BrPlayer* hero = app.Hero("Razad", NoxVector3D(0.0f, -200.0f, 0.0f));
        // The enemy here is a BrTestCharacter and not a BrEnemy, although its type is "Thug". The
        // HitZEVPower row relies on this: the same message from a real BrEnemy does hurt in the
        // next test.
        BrCharacter* attacker = c.heroAttacker ? static_cast<BrCharacter*>(app.Hero("Zerido"))
                                               : app.MakeCharacter<BrTestCharacter>("Thug");
        // The test data gives Zerido no power for Hit4, so it is set to the thug's 10, which makes
        // the loss 10 - 2 = 8 and leaves 32.
        if (c.heroAttacker)
            attacker->SetHitPower(Hit4, 10);
        app.Step(0.0f);
        app.SetFriendlyFire(c.friendlyFire);
        app.SetDamageActif(c.damageOn);
        if (c.invincible)
            hero->SetInvincible(10.0f, false);
        if (c.falling)
            Enter(app, hero, new BrCharacterStateFall(hero, 0, false, false));
        hero->SetScoreMultiplier(3);
        // Taken after the fall has been entered, so that in the rows with a falling hero the fall
        // he is already in does not count as an answer to the message.
        NoxTState<NoxGameAsset>* before = hero->GetStateMachine()->GetCurrentState();
        app.Send(attacker, hero, c.message);
        Deliver(app); // handled in the hero's update, whose state machine then enters the request
        EXPECT_EQ(hero->GetCurrentHitPoints(), c.hitPoints);
        // Depending on how far the step has come, the answer is still pending or already entered.
        // The current state counts only if it differs from the one before the hit; otherwise
        // pending stays null, both casts fail and the result is "".
        NoxTState<NoxGameAsset>* pending = hero->GetStateMachine()->GetPendingState();
        if (pending == nullptr && hero->GetStateMachine()->GetCurrentState() != before)
            pending = hero->GetStateMachine()->GetCurrentState();
        std::string const state = dynamic_cast<BrCharacterStateFall*>(pending)     ? "fall"
                                  : dynamic_cast<BrCharacterStateInPain*>(pending) ? "pain"
                                                                                   : "";
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(hero->GetScoreMultiplier(), c.losesMultiplier ? 1 : 3);
    }
}

// The ZEV's combo and power hits (the power hit takes every hit point) are blows like any other: the
// damage switch turned off spares the hero.
TEST(BrPlayerDamage, TheZEVsBlowsRespectTheDamageSwitch)
{
    struct Case
    {
        char const* message;
        bool damageOn;
        bool hurt;
    };
    Case const cases[] = {
        {"HitZEVCombo", true, true},   {"HitZEVCombo", false, false},    {"HitZEVPower", true, true},
        {"HitZEVPower", false, false}, {"HitZEVEndCombo", false, false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(std::string(c.message) + (c.damageOn ? " with damage on" : " with damage off"));
        BrPlayerTestApplication app;
        BrPlayer* hero = app.Hero("Razad", NoxVector3D(0.0f, -200.0f, 0.0f));
        // A BrEnemy, unlike the attacker of the test above, because HitZEVPower has an effect only
        // when an enemy sends it.
        auto* zev = app.MakeCharacter<BrEnemy>("Thug");
        zev->SetHitPower(Hit1, 9);
        app.Step(0.0f);
        app.SetDamageActif(c.damageOn);
        NoxTState<NoxGameAsset>* before = hero->GetStateMachine()->GetCurrentState();
        app.Send(zev, hero, c.message);
        Deliver(app);
        // Any new state counts as a reaction here, whichever it is; with the damage off the hero
        // must neither lose hit points nor be disturbed in what he does.
        bool const changed = hero->GetStateMachine()->GetPendingState() != nullptr ||
                             hero->GetStateMachine()->GetCurrentState() != before;
        EXPECT_EQ(hero->GetCurrentHitPoints() < 40, c.hurt);
        EXPECT_EQ(changed, c.hurt);
    }
}

TEST(BrPlayerDamage, AKnockOutIsToldToTheAttackerAndAToughHeroLosesNothing)
{
    BrPlayerTestApplication app;
    BrPlayer* hero = app.Hero("Razad");
    auto* thug = app.MakeCharacter<BrTestCharacter>("Thug");
    // Hit2 would take 8 - 2 = 6 from the 3 that are left, so the result also shows that hit points
    // stop at 0 and do not go below.
    hero->SetCurrentHitPoints(3);
    app.Send(thug, hero, "Hit2");
    Deliver(app);
    // The knock-out is a message of its own from the hero back to the thug, so it needs a further
    // step to arrive. It must come exactly once.
    app.Step(0.0f);
    EXPECT_EQ(hero->GetCurrentHitPoints(), 0);
    EXPECT_EQ(std::count(thug->messages.begin(), thug->messages.end(), "KO"), 1);

    BrPlayer* dozi = app.Hero("Dozi");
    app.Send(thug, dozi, "HitObstacleFall"); // 10 against toughness 10
    Deliver(app);
    EXPECT_EQ(dozi->GetCurrentHitPoints(), 40);
    // Losing nothing does not mean ignoring the hit: 10 - 10 takes no hit points, yet the obstacle
    // still throws him down.
    EXPECT_NE(dynamic_cast<BrCharacterStateFall*>(dozi->GetStateMachine()->GetCurrentState()), nullptr);
}

TEST(BrPlayerDamage, ADizzyHeroWakesOnTheSecondHarmlessHit)
{
    BrPlayerTestApplication app;
    BrPlayer* hero = app.Hero("Razad");
    BrPlayer* partner = app.Hero("Zerido");
    // Deliver steps by zero seconds, so these five seconds cannot run out on their own. If the
    // stars are gone after the second hit, the hit ended them.
    hero->ShowStars(5.0f);
    app.Send(partner, hero, "Hit2");
    Deliver(app);
    EXPECT_GT(hero->GetStarShowTime(), 0.0f);
    app.Send(partner, hero, "Hit2");
    Deliver(app);
    EXPECT_FALSE(hero->GetStarShowTime() > 0.0f);
}

TEST(BrPlayerScore, KnockOutsScoreWithTheMultiplierPerMode)
{
    struct Case
    {
        BrGameMode mode;
        int kos;
        int multiplier;
        int staminaGained;
    };
    // In story and survival a step takes four knock-outs: 4 give 2, 8 give 3, 12 give 4, and a
    // thirteenth changes nothing. In time attack the steps come at 1, 3 and 4. The stamina is the
    // total since zero: 2 at the first step, 5 once the second is reached and 10 at the third. It
    // changes only together with the multiplier, as 4 and 7 knock-outs in story show.
    Case const cases[] = {
        {GAME_MODE_STORY, 3, 1, 0},       {GAME_MODE_STORY, 4, 2, 2},  {GAME_MODE_STORY, 7, 2, 2},
        {GAME_MODE_STORY, 8, 3, 5},       {GAME_MODE_STORY, 12, 4, 10}, {GAME_MODE_STORY, 13, 4, 10},
        {GAME_MODE_TIME_ATTACK, 1, 2, 2}, {GAME_MODE_TIME_ATTACK, 2, 2, 2}, {GAME_MODE_TIME_ATTACK, 3, 3, 5},
        {GAME_MODE_TIME_ATTACK, 4, 4, 10}, {GAME_MODE_SURVIVAL, 4, 2, 2},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mode) + " mode, " + std::to_string(c.kos) + " knock-outs");
        BrPlayerTestApplication app;
        app.GetCurrentProfile()->SetGameMode(c.mode);
        BrPlayer* hero = app.Hero("Razad");
        hero->SetCurrentStamina(0);
        for (int i = 0; i < c.kos; ++i)
            hero->AddScoreMultiplierEnemy();
        EXPECT_EQ(hero->GetScoreMultiplier(), c.multiplier);
        EXPECT_EQ(hero->GetCurrentStamina(), c.staminaGained);
    }
}

TEST(BrPlayerScore, TheWindowRunsOutAfterFiveSeconds)
{
    BrPlayerTestApplication app;
    BrPlayer* hero = app.Hero("Razad");
    for (int i = 0; i < 4; ++i)
        hero->AddScoreMultiplierEnemy();
    // Four knock-outs have brought the multiplier to 2. After 49 steps 4.9 s have passed and it
    // must still hold; when the window closes, the count of knock-outs goes back to 0 too, so the
    // next multiplier has to be earned from the start.
    for (int i = 0; i < 49; ++i)
        app.Step(0.1f);
    EXPECT_EQ(hero->GetScoreMultiplier(), 2);
    app.Step(0.1f);
    app.Step(0.1f); // fifty tenths of a second in floats leave a little over
    EXPECT_EQ(hero->GetScoreMultiplier(), 1);
    EXPECT_EQ(hero->GetMultiplierKOCount(), 0);
}

TEST(BrPlayerScore, ExtraLivesInStoryOnlyAndOneAtMostPerCall)
{
    struct Case
    {
        BrGameMode mode;
        int score, multiplier, points, expectedScore, livesGained;
    };
    // The points are multiplied before they are added: 4990 + 2 x 5000 = 14990. That jump still
    // gives a single life, as does reaching 5000 exactly, while 110 gives none. Survival and time
    // attack score the same but give no life.
    Case const cases[] = {
        {GAME_MODE_STORY, 4990, 1, 10, 5000, 1},
        {GAME_MODE_STORY, 4990, 2, 5000, 14990, 1},
        {GAME_MODE_STORY, 100, 1, 10, 110, 0},
        {GAME_MODE_SURVIVAL, 4990, 1, 10, 5000, 0},
        {GAME_MODE_TIME_ATTACK, 4990, 1, 10, 5000, 0},
    };
    for (Case const& c : cases)
    {
        BrPlayerTestApplication app;
        app.GetCurrentProfile()->SetGameMode(c.mode);
        BrPlayer* hero = app.Hero("Razad");
        hero->AddToScore(c.score);
        hero->SetScoreMultiplier(c.multiplier);
        // Read after the starting score has been added, so only lives from the second call are
        // counted.
        int const lives = hero->GetCurrentLifeCount();
        hero->AddToScore(c.points);
        EXPECT_EQ(hero->GetScore(), c.expectedScore);
        EXPECT_EQ(hero->GetCurrentLifeCount() - lives, c.livesGained);
    }
    BrPlayerTestApplication app;
    BrPlayer* hero = app.Hero("Razad");
    hero->SetCurrentHitPoints(37);
    hero->SetScoreMultiplier(4);
    // Each hit point is worth 10, so 37 give 370. The multiplier of 4 is set to show that it plays
    // no part here; with it the score would be 1480.
    hero->AddLifeToScore();
    EXPECT_EQ(hero->GetScore(), 370);
}

TEST(BrPlayerScore, TimeAttackBonusUsesTheMultiplierBeforeTheKnockOut)
{
    struct Case
    {
        int multiplier;
        float bonus;
    };
    // A first knock-out in time attack raises the multiplier from 1 to 2, which is worth 2
    // seconds. The first case still expects 0, which fixes the order: the bonus is taken from the
    // old multiplier and only then does the knock-out count.
    for (Case const c : {Case{1, 0.0f}, Case{2, 2.0f}, Case{3, 5.0f}, Case{4, 10.0f}})
    {
        BrPlayerTestApplication app;
        app.GetCurrentProfile()->SetGameMode(GAME_MODE_TIME_ATTACK);
        NoxTimer* timer = app.GetCurrentProfile()->GetTimer();
        timer->SetTimeLimit(60.0f);
        BrPlayer* hero = app.Hero("Razad");
        auto* thug = app.MakeCharacter<BrEnemy>("Thug");
        hero->SetScoreMultiplier(c.multiplier);
        // The thug sends the knock-out to the hero himself, so the test covers the hero's handling
        // of the message and not just the score method.
        app.Send(thug, hero, "KO");
        Deliver(app);
        EXPECT_FLOAT_EQ(timer->GetTimeLimit(), 60.0f + c.bonus) << c.multiplier;
    }
}

TEST(BrPlayerControl, TwoTapsWithinThreeTenthsOfASecondOpenTheRunWindow)
{
    struct Case
    {
        double gap;
        bool opens;
    };
    for (Case const c : {Case{0.30, true}, Case{0.31, false}})
    {
        BrFakeClock clock;
        BrPlayerTestApplication app;
        BrPlayer* hero = app.Hero("Razad");
        hero->SetEnableControls(true);
        // Faces the way the key points, so that the second tap is not also a turn.
        hero->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
        clock.now += 1.0;
        app.Key(NOX_KEY_D, true);
        app.Key(NOX_KEY_D, false);
        // The clock stands still between a press and its release, so the gap runs from the first
        // press to the second. Exactly 0.30 s still opens the window, 0.31 s does not.
        clock.now += c.gap;
        app.Key(NOX_KEY_D, true);
        EXPECT_EQ(hero->GetRunTime() > 0.0f, c.opens) << c.gap;
        // The special first hit follows the same window: it is possible just when the run window
        // is open.
        EXPECT_EQ(hero->CanSpecialHit1(), c.opens) << c.gap;
    }
}

TEST(BrPlayerControl, WithControlsOffOnlyTheUseActionReads)
{
    BrFakeClock clock;
    BrPlayerTestApplication app;
    BrPlayer* hero = app.Hero("Razad");
    app.Key(NOX_KEY_D, true);
    app.Key(NOX_KEY_L, true);
    EXPECT_EQ(hero->TestControlMap(ACTION_RIGHT), 0.0f);
    EXPECT_EQ(hero->TestControlMap(ACTION_USE), 1.0f);
    // A tenth of a second is well inside the 0.30 s that count as a double tap, so only the
    // switched-off controls can keep the run window closed.
    clock.now += 0.1;
    app.Key(NOX_KEY_D, true);
    EXPECT_FALSE(hero->GetRunTime() > 0.0f);
    hero->SetEnableControls(true);
    // The key has been down all along and is read as soon as the controls come on, with no new
    // press.
    EXPECT_EQ(hero->TestControlMap(ACTION_RIGHT), 1.0f);
}

// A key pressed and let go between two frames (a quick tap on a slow frame) reads as held in the frame it
// came in, before the hero's update and after it, and no longer in the next; with the controls off only the
// use action reads so, as held keys do. Presses that were not made in play do not read so.
TEST(BrPlayerControl, AKeyTappedBetweenTwoFramesReadsAsHeldInThatFrame)
{
    BrPlayerTestApplication app;
    BrPlayer* hero = app.Hero("Razad");
    app.Step(0.1f);
    for (NoxKey key : {NOX_KEY_L, NOX_KEY_D})
    {
        app.Key(key, true);
        app.Key(key, false);
    }
    EXPECT_EQ(hero->TestControlMap(ACTION_USE), 1.0f) << "before the hero's update";
    EXPECT_EQ(hero->TestControlMap(ACTION_RIGHT), 0.0f) << "the controls are off";
    // TestHeldAction does not ask whether the controls are on, which is why it reports D here
    // while TestControlMap gives 0.
    EXPECT_EQ(hero->TestHeldAction(ACTION_RIGHT), 1.0f);
    EXPECT_EQ(hero->TestHeldAction(ACTION_LEFT), 0.0f);
    app.Step(0.1f);
    EXPECT_EQ(hero->TestControlMap(ACTION_USE), 1.0f) << "after the hero's update";
    app.Step(0.1f);
    EXPECT_EQ(hero->TestControlMap(ACTION_USE), 0.0f) << "in the next frame";
    EXPECT_EQ(hero->TestHeldAction(ACTION_RIGHT), 0.0f);
    // Frame by frame as the game's input comes: a key pressed in one frame and let go in the next, as another
    // is pressed (a player marking an answer, then giving it), no longer reads held in that next frame.
    NoxInputManager* input = app.GetInputManager();
    // Capture begins a new frame of input. In the first half of this test it is not called, and
    // there a tap lasts until the second step after it; here each call marks where the presses of
    // the earlier frame stop counting.
    input->Capture();
    app.Key(NOX_KEY_D, true);
    app.Step(0.1f);
    EXPECT_EQ(hero->TestHeldAction(ACTION_RIGHT), 1.0f);
    input->Capture();
    app.Key(NOX_KEY_D, false);
    app.Key(NOX_KEY_K, true);
    EXPECT_EQ(hero->TestHeldAction(ACTION_RIGHT), 0.0f) << "read before the hero's update";
    EXPECT_EQ(hero->TestHeldAction(ACTION_HIT), 1.0f);
    app.Key(NOX_KEY_K, false);
    // The pause box's keys, and keys pressed on the menus before the hero comes into play, are not play's.
    app.SetPaused(true);
    // Pressed and released while paused, so if this tap were remembered the use action would still
    // read 1 after the pause ends.
    app.Key(NOX_KEY_L, true);
    app.Key(NOX_KEY_L, false);
    app.SetPaused(false);
    app.Step(0.1f);
    EXPECT_EQ(hero->TestControlMap(ACTION_USE), 0.0f) << "a press in the pause box";
    app.Key(NOX_KEY_L, true);
    app.Key(NOX_KEY_L, false);
    // Coming into play drops the taps collected so far; without that, a key that closed a menu
    // could trigger the use action in the hero's first frame.
    hero->OnActivated();
    EXPECT_EQ(hero->TestControlMap(ACTION_USE), 0.0f) << "a press before play";
}

TEST(BrPlayerControl, HoldingHitInIdleForMoreThanHalfASecondAsksForTheHardSpecial)
{
    BrRegisteredMoves moves;
    struct Case
    {
        int stamina;
        char const* expected;
    };
    // The hard special needs 5 stamina, so with 4 the same hold must ask for nothing.
    for (Case const c : {Case{5, "ZeridoHard"}, Case{4, ""}})
    {
        BrPlayerTestApplication app;
        BrPlayer* hero = app.Hero("Zerido");
        hero->SetEnableControls(true);
        hero->SetCurrentStamina(c.stamina);
        // Held without a press, which would start the first blow and leave idle.
        hero->SetControlMapValue(ACTION_HIT, 1.0f);
        // Five steps bring the hold time to 0.5 s, which is not yet enough as the limit has to be
        // passed. The sixth step goes beyond it.
        for (int i = 0; i < 5; ++i)
            app.Step(0.1f);
        EXPECT_EQ(PendingMove(hero), "");
        EXPECT_NEAR(hero->GetSpecialHoldTime(), 0.5f, 1e-5f);
        app.Step(0.1f); // above 0.5 s
        EXPECT_EQ(PendingMove(hero), c.expected);
        hero->SetControlMapValue(ACTION_HIT, 0.0f);
    }
}

TEST(BrPlayerControl, WalkingIntoAnEnemyStraightAheadGrabsItWithinAHundredUnits)
{
    BrRegisteredMoves moves;
    struct Case
    {
        float x, y;
        bool grabbed;
    };
    // The first two cases test the distance, the third the line: at 60 ahead and 10 to the side
    // the thug is well within a hundred units but not straight in front, so he is not grabbed.
    for (Case const c : {Case{99.0f, 0.0f, true}, Case{100.1f, 0.0f, false}, Case{60.0f, 10.0f, false}})
    {
        BrPlayerTestApplication app;
        BrPlayer* hero = app.Hero("Razad", NoxVector3D(0.0f, -200.0f, 0.0f));
        auto* thug = app.MakeCharacter<BrEnemy>("Thug", NoxVector3D(c.x, -200.0f + c.y, 0.0f));
        // The thug is put into idle explicitly, so that all three cases start from the same state
        // and differ only in where he stands.
        Enter(app, thug, new BrCharacterStateIdle(thug));
        hero->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
        hero->SetEnableControls(true);
        hero->SetControlMapValue(ACTION_RIGHT, 1.0f);
        // Walking at full speed (a walk without speed turns to idle), a frame so short that the hero moves
        // less than a tenth of a unit.
        hero->SetVelocity(NoxVector3D(290.0f, 0.0f, 0.0f));
        Enter(app, hero, new BrCharacterStateWalk(hero));
        // At a speed of 290 the hero moves 290 x 0.0002 = 0.058 units. The thug at 100.1 is then
        // still 100.042 away, so the step cannot carry the hero over the limit that the case
        // tests.
        app.Step(0.0002f);
        ASSERT_GT(hero->GetVelocity().GetX(), 0.0f);
        ASSERT_LT(hero->GetPosition().GetX(), 0.1f);
        EXPECT_EQ(hero->GetGrabbedEnemy() == thug, c.grabbed) << c.x;
        EXPECT_EQ(RequestedMove(hero), c.grabbed ? "Grab" : "") << c.x;
    }
}

TEST(BrPlayerSpecials, MovesArePickedByHeroPartnerAndStamina)
{
    BrRegisteredMoves moves;
    struct Case
    {
        char const* hero;
        char const* partner;
        eBrHits hit;
        int stamina, partnerStamina;
        char const* expected;
    };
    // A soft special needs 2 stamina, a hard one 5, and a collaboration 5 from both heroes. A pair
    // gives the same move whoever asks: Dozi with Zerido and Zerido with Dozi both give
    // "ZeridoDozi". Two equal heroes have no move of their own and borrow one: two Razads or two
    // Dozis use "RazadDozi", two Zeridos "ZeridoDozi". The last row shows that an ordinary hit
    // asks for no move, whatever the stamina.
    Case const cases[] = {
        {"Razad", "Zerido", HitSpecialSoft, 1, 10, ""},
        {"Razad", "Zerido", HitSpecialSoft, 2, 10, "RazadSoft"},
        {"Zerido", "Razad", HitSpecialHard, 5, 10, "ZeridoHard"},
        {"Dozi", "Razad", HitSpecialSoft, 2, 10, "DoziSoft"},
        {"Razad", "Zerido", HitSpecialCollab, 5, 10, "RazadZerido"},
        {"Razad", "Zerido", HitSpecialCollab, 5, 4, ""},
        {"Dozi", "Zerido", HitSpecialCollab, 5, 5, "ZeridoDozi"},
        {"Zerido", "Dozi", HitSpecialCollab, 5, 5, "ZeridoDozi"},
        {"Razad", "Dozi", HitSpecialCollab, 5, 5, "RazadDozi"},
        {"Razad", "Razad", HitSpecialCollab, 5, 5, "RazadDozi"},
        {"Zerido", "Zerido", HitSpecialCollab, 5, 5, "ZeridoDozi"},
        {"Dozi", "Dozi", HitSpecialCollab, 5, 5, "RazadDozi"},
        {"Razad", "Zerido", Hit1, 10, 10, ""},
    };
    for (Case const& c : cases)
    {
        BrPlayerTestApplication app;
        BrPlayer* hero = app.Hero(c.hero);
        BrPlayer* partner = app.Hero(c.partner);
        hero->SetCurrentStamina(c.stamina);
        partner->SetCurrentStamina(c.partnerStamina);
        // Only files the request; no step follows, so the move is still pending when it is read
        // and has not been entered.
        hero->ActivateSpecialHit(c.hit);
        EXPECT_EQ(PendingMove(hero), c.expected) << c.hero << " with " << c.partner;
        EXPECT_EQ(hero->GetCurrentStamina(), c.stamina) << "stamina is spent by the move itself";
    }
}

TEST(BrPlayerSpecials, AnUnregisteredMoveIsLeftUnansweredAndAPendingHitWins)
{
    BrPlayerTestApplication app;
    BrPlayer* hero = app.Hero("Razad");
    // Has to come after the hero is added, because adding him registers the game's moves again.
    for (int i = 0; i < static_cast<int>(BrPlayer::Move::Count); ++i)
        BrPlayer::RegisterMove(static_cast<BrPlayer::Move>(i), nullptr); // the game's own, added with the hero
    hero->ActivateSpecialHit(HitSpecialSoft);
    EXPECT_EQ(hero->GetStateMachine()->GetPendingState(), nullptr);
    // Now the soft special has a move to give, so only the fall already waiting can stop it from
    // becoming the pending state.
    BrRegisteredMoves moves;
    hero->GetStateMachine()->ChangeState(new BrCharacterStateFall(hero, 4, false, false));
    hero->ActivateSpecialHit(HitSpecialSoft);
    EXPECT_NE(dynamic_cast<BrCharacterStateFall*>(hero->GetStateMachine()->GetPendingState()), nullptr);
}

TEST(BrPlayerSpecials, TurningAroundOpensTheBackHitWindowForFifteenHundredths)
{
    BrPlayerTestApplication app;
    BrPlayer* hero = app.Hero("Razad");
    hero->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
    // Setting the direction may itself open the window, so 0.2 s are let pass, more than its 0.15
    // s, before the real turn is made.
    app.Step(0.2f);
    EXPECT_FALSE(hero->CanBackHit());
    hero->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
    app.Step(0.1f);
    EXPECT_TRUE(hero->CanBackHit());
    // The window is seen open 0.1 s after the turn and closed after 0.3 s, so the checks stay
    // clear of the limit itself, where float sums could fall on either side.
    app.Step(0.1f);
    app.Step(0.1f);
    EXPECT_FALSE(hero->CanBackHit());
    hero->SetEnableControls(true);
    app.Key(NOX_KEY_A, true); // holding the back direction
    EXPECT_TRUE(hero->CanBackHit());
    // A weapon in hand rules the back hit out even while the back direction is held.
    hero->SetWeaponID(99);
    EXPECT_FALSE(hero->CanBackHit());
    hero->SetWeaponID(0);
    app.Key(NOX_KEY_A, false);
}

TEST(BrPlayerScrolling, TheLeaderScrollsUnlessThePartnerIsHeldAtTheEdge)
{
    struct Case
    {
        char const* what;
        float leaderX, leaderVx;
        float partnerX, partnerVx;
        bool partnerOut;
        bool scrolling;
        float direction;
    };
    // The limit is a third of 640, about 213.33: a leader exactly on it does not scroll, at 214 he
    // does. The direction is that of the scenery, so walking right gives -1 and walking left 1. A
    // partner at -640 would be pushed out of view, so he stops the scrolling though the direction
    // is still set; one without lives no longer holds it up.
    Case const cases[] = {
        {"at the threshold", 640.0f / 3.0f, 300.0f, 0.0f, 0.0f, false, false, 0.0f},
        {"past it, partner free", 214.0f, 300.0f, 0.0f, 0.0f, false, true, -1.0f},
        {"partner held at the left edge", 214.0f, 300.0f, -640.0f, 0.0f, false, false, -1.0f},
        {"partner out of lives", 214.0f, 300.0f, -640.0f, 0.0f, true, true, -1.0f},
        {"walking left", -214.0f, -300.0f, 0.0f, 0.0f, false, true, 1.0f},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        BrPlayerTestApplication app;
        BrPlayer* leader = app.Hero("Razad", NoxVector3D(c.leaderX, -200.0f, 0.0f));
        BrPlayer* partner = app.Hero("Zerido", NoxVector3D(c.partnerX, -200.0f, 0.0f));
        if (c.partnerOut)
            partner->SetCurrentLifeCount(0);
        leader->SetVelocity(NoxVector3D(c.leaderVx, 0.0f, 0.0f));
        partner->SetVelocity(NoxVector3D(c.partnerVx, 0.0f, 0.0f));
        // The flag starts on, so the rows that expect no scrolling show that the call turned it
        // off and did not just leave it alone.
        app.SetIsScrolling(true);
        app.SetScrollingDirection(NoxVector3D());
        leader->ComputeScrolling(0.1f);
        partner->ComputeScrolling(0.1f); // not the leader: changes nothing
        EXPECT_EQ(app.GetIsScrolling(), c.scrolling);
        EXPECT_EQ(app.GetNextScrollingDirection().GetX(), c.direction);
        // A scrolling leader keeps his place on the screen.
        EXPECT_FLOAT_EQ(leader->GetPosition().GetX(),
                        c.scrolling ? c.leaderX - c.leaderVx * 0.1f : c.leaderX);
    }
}

TEST(BrPlayerScrolling, BlockersAndTheScreenEdgeStopTheLeader)
{
    BrPlayerTestApplication app;
    BrPlayer* leader = app.Hero("Razad", NoxVector3D(300.0f, -200.0f, 0.0f));
    leader->SetVelocity(NoxVector3D(300.0f, 0.0f, 0.0f));
    app.SetScrollBlock(true);
    // At 300 he is past the limit and would scroll, which would put him at 300 - 30 = 270. Staying
    // at 300 shows that the block has stopped the scrolling.
    leader->ComputeScrolling(0.1f);
    EXPECT_FLOAT_EQ(leader->GetPosition().GetX(), 300.0f); // walks on
    // Walking right he stops at the edge of the view; walking left from beyond it he comes back.
    leader->SetPosition(NoxVector3D(600.0f, -200.0f, 0.0f));
    leader->SetEnableControls(true);
    app.Key(NOX_KEY_D, true);
    // One frame's way at full speed is allowed beyond 640, as he may cross the edge within a frame
    // before he is stopped.
    float const step = leader->GetMaxSpeed() * 0.1f;
    for (int i = 0; i < 20; ++i)
    {
        app.Step(0.1f);
        EXPECT_LE(leader->GetPosition().GetX(), 640.0f + step);
    }
    // Guards against passing for the wrong reason: a hero who never moved would also stay below
    // the edge.
    EXPECT_GT(leader->GetPosition().GetX(), 600.0f);
    app.Key(NOX_KEY_D, false);
    app.Key(NOX_KEY_A, true);
    float const before = leader->GetPosition().GetX();
    app.Step(0.1f);
    app.Step(0.1f);
    EXPECT_LT(leader->GetPosition().GetX(), before);
    app.Key(NOX_KEY_A, false);
}

TEST(BrPlayerControl, AKeyPressedInAFrameMovesTheHeroInThatFrame)
{
    BrPlayerTestApplication app;
    BrPlayer* hero = app.Hero("Razad", NoxVector3D(0.0f, -200.0f, 0.0f));
    hero->SetEnableControls(true);
    // Facing right already, past the window in which a hero who turned holds his place.
    hero->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
    // Two steps make 0.2 s, longer than the 0.15 s that a turn counts.
    app.Step(0.1f);
    app.Step(0.1f);
    float const before = hero->GetPosition().GetX();
    app.Key(NOX_KEY_D, true);
    app.Step(0.1f);
    // Read in that frame; idle hands over to the walk, which moves him from the next frame on.
    EXPECT_GT(hero->GetVelocity().GetX(), 0.0f);
    app.Step(0.1f);
    EXPECT_GT(hero->GetPosition().GetX(), before);
    app.Key(NOX_KEY_D, false);
}

TEST(BrPlayerMenu, HeroesFollowEachOtherForTheSecondPlayer)
{
    // The three heroes form a ring, so there is a next one for each of them and the last leads
    // back to the first.
    EXPECT_EQ(BrMainMenu::GetNextHero("Razad"), "Zerido");
    EXPECT_EQ(BrMainMenu::GetNextHero("Zerido"), "Dozi");
    EXPECT_EQ(BrMainMenu::GetNextHero("Dozi"), "Razad");
}
