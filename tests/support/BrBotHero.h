#pragma once

// A scripted player on the keyboard, as the play tests drive the game with.

#include "BrApplication.h"
#include "BrCharacterStateBackHit.h"
#include "BrCharacterStateComboHit.h"
#include "BrCharacterStateFreeFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateJump.h"
#include "BrCharacterStatePlayerGrab.h"
#include "BrCharacterStatePlayerGrabbed.h"
#include "BrCharacterStateSpecial.h"
#include "BrCharacterStateTFoxDrink.h"
#include "BrCharacterStateWalk.h"
#include "BrCollisionZone.h"
#include "BrEnemy.h"
#include "BrFreeFallZone.h"
#include "BrGameConstants.h"
#include "BrHelico.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrPowerUp.h"
#include "BrScene.h"
#include "BrScriptTrigger0302Lustre.h"
#include "BrScriptTrigger0402Portal.h"
#include "BrScriptTrigger0502Missile.h"
#include "BrScriptTrigger0602Start.h"
#include "NoxTStateMachine.h"
#include "TestSDLEvents.h"

#include <SDL.h>

#include <cstdint>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "TestWorldEnemies.h"

// A player's keys: up, down, left, right, hit, jump.
struct BotKeys
{
    SDLKey up, down, left, right, hit, jump, use;
};
inline constexpr BotKeys kFirstKeys{SDLK_w, SDLK_s, SDLK_a, SDLK_d, SDLK_k, SDLK_j, SDLK_l};
inline constexpr BotKeys kSecondKeys{SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_KP2, SDLK_KP1, SDLK_KP3};

// A box on the ground, in world units.
struct GroundBox
{
    float left, right, bottom, top;

    bool Meets(GroundBox const& other) const
    {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

inline GroundBox GroundBoxOf(BrCollisionZone const& zone)
{
    return {std::min(zone.ComputeLeftBoundary(), zone.ComputeRightBoundary()),
            std::max(zone.ComputeLeftBoundary(), zone.ComputeRightBoundary()),
            std::min(zone.ComputeBotBoundary(), zone.ComputeTopBoundary()),
            std::max(zone.ComputeBotBoundary(), zone.ComputeTopBoundary())};
}

// What one hero went through, by what struck him: an enemy's type, a prop's or a script's, or a pit.
struct BotTally
{
    std::map<std::string, int> m_HitPointsLost;
    std::map<std::string, int> m_LivesLost;
    // Enemies' blows that landed on him while a script held his controls, by the enemy's type.
    std::map<std::string, int> m_HeldBlows;
    int m_LivesGiven = 0; // lives the test handed back to keep him playing
    // His blows as they began: those struck the way he faces, and back hits.
    int m_ForwardBlows = 0;
    int m_BackHits = 0;

    // Whatever took hit points or a life of his.
    std::set<std::string> Strikers() const
    {
        std::set<std::string> strikers;
        for (auto const& lost : m_HitPointsLost)
            strikers.insert(lost.first);
        for (auto const& lost : m_LivesLost)
            strikers.insert(lost.first);
        return strikers;
    }
    int HeldBlows() const
    {
        int blows = 0;
        for (auto const& held : m_HeldBlows)
            blows += held.second;
        return blows;
    }
};

// A scripted player on the keyboard: he walks up to the nearest enemy still standing, levels with its
// line and punches combos; the boss whom punches do not hurt gets the hard special (hit held). With
// nobody left to fight he walks right.
class BotHero
{
public:
    // frameStep: seconds a frame of the game lasts.
    // rough: he also does what a careless person does, on a schedule drawn from his own dice (seed), so that
    // the game's draws stay the game's and a seed replays.
    BotHero(unsigned int index, BotKeys keys, float frameStep, bool rough = false, uint32_t seed = 1)
        : m_Index(index), m_Keys(keys), m_FrameStep(frameStep), m_Rough(rough),
          m_Dice(seed * 2654435761u + index + 1)
    {
        m_NextRough = 100 + static_cast<int>(Draw(200));
    }

    // What the rough play did, for the report.
    struct RoughTally
    {
        int edgeWalks = 0;
        int edgesReached = 0; // edge walks that took him to the view's edge
        int grabsTried = 0;
        int grabs = 0;
        int heldGrabFrames = 0;
        // Walks along the back (0) and the front (1) row of the street: drawn, frames of them with the street
        // ahead clear (he walks on along the row), frames on the row, walks on which he reached it.
        int rowWalks[2] = {0, 0};
        int rowFramesWalkingOn[2] = {0, 0};
        int rowFramesOnIt[2] = {0, 0};
        int rowsReached[2] = {0, 0};
        int Spells() const { return edgeWalks + grabsTried + rowWalks[0] + rowWalks[1]; }
    };
    RoughTally const& Rough() const { return m_RoughTally; }

    // The TFox's ballroom leads left: he waits there beyond the view, standing, for the heroes to come.
    static bool TFoxWaitsOnTheLeft(BrApplication const& app)
    {
        for (BrEnemy* enemy : testworld::Enemies(app))
            if (enemy->GetType() == NoxUnicode("TFox") && enemy->GetEnabled() && enemy->GetRender() &&
                enemy->GetCurrentHitPoints() > 0 && enemy->GetPosition().GetX() < -620.0f)
                return true;
        return false;
    }

    // The crank of the chandelier still hanging over the TFox while he drinks (whoever else is near the
    // hero); null otherwise.
    static BrScriptTrigger0302Lustre const* CrankOver(BrApplication const& app)
    {
        for (BrEnemy* tfox : testworld::Enemies(app))
        {
            if (tfox->GetType() != NoxUnicode("TFox") || tfox->GetCurrentHitPoints() <= 0 ||
                dynamic_cast<BrCharacterStateTFoxDrink*>(tfox->GetStateMachine()->GetCurrentState()) ==
                    nullptr)
                continue;
            for (unsigned int i = 0; i < app.CountObjects(); ++i)
            {
                auto const* piece = dynamic_cast<BrScriptTrigger0302Lustre const*>(app.ObjectAt(i));
                BrObstacle const* lustre = piece != nullptr ? piece->GetLustre() : nullptr;
                if (lustre != nullptr && !piece->GetHasFallen() &&
                    std::fabs(lustre->GetPosition().GetX() - tfox->GetPosition().GetX()) < 120.0f)
                    return piece;
            }
        }
        return nullptr;
    }

    // Releases what was held (between scenes, at the end).
    void ReleaseAll()
    {
        for (auto& held : m_Held)
            if (held.second)
                PushKey(SDL_KEYUP, held.first, 0);
        m_Held.clear();
    }

    // One frame of decisions: the keys to hold for the next frame.
    void Think(BrApplication& app, BrEnemy* target, bool hardSpecial)
    {
        BrPlayer* hero = Hero(app);
        if (hero == nullptr)
            return;
        std::set<SDLKey> want;
        ++m_Frame;
        m_Console = nullptr;
        m_ItemProp = nullptr;
        bool walkingOn = false; // nobody to fight and nothing to use: he walks on along the street
        auto* state = hero->GetStateMachine()->GetCurrentState();
        if (dynamic_cast<BrCharacterStatePlayerGrabbed*>(state) != nullptr ||
            dynamic_cast<BrCharacterStatePlayerGrab*>(state) != nullptr)
        {
            // Held from behind, he struggles free; holding an enemy, he punches him: as a person would,
            // hammering the hit key. Played roughly, he first holds the enemy a moment with no key down.
            bool const holding = dynamic_cast<BrCharacterStatePlayerGrab*>(state) != nullptr;
            m_GrabFrames = holding ? m_GrabFrames + 1 : 0;
            if (holding && m_GrabFrames == 1)
                ++m_RoughTally.grabs;
            if (m_Rough && holding && m_GrabFrames <= m_HoldFor)
                ++m_RoughTally.heldGrabFrames;
            else if (m_Frame % 2 == 0)
                want.insert(m_Keys.hit);
        }
        else if (dynamic_cast<BrCharacterStateJump*>(state) != nullptr)
        {
            // In the air he strikes: the jump was for a jump hit.
            if (m_Frame % 2 == 0)
                want.insert(m_Keys.hit);
        }
        else if (HoldsSpecial(state))
        {
            // The hard special he began on a scooter: the hit stays held through its charge.
            want.insert(m_Keys.hit);
        }
        else if (target != nullptr && target->GetType() == NoxUnicode("FratBoyVespa") && BlastsRound(hero))
            MeetScooter(app, hero, target, want);
        else if (target == nullptr && TakeDoor(app, hero, want))
        {
            // With nobody to fight he goes through a joined door that leads on.
        }
        else if (target == nullptr && BreakConsole(app, hero, want))
        {
            // With nobody to fight he breaks the consoles that keep the room's door shut.
        }
        else if ((target == nullptr || !Engaged(hero, target)) &&
                 SeekItems(app, hero, want, target == nullptr))
        {
            // With nobody to fight he breaks open the props in view and picks up what lies about; an item
            // lying about is picked up before an enemy still some way off is met.
        }
        else if (BrScriptTrigger0302Lustre const* crank = CrankOver(app))
        {
            // Punches only pass through the TFox: a chandelier dropped on him while he drinks is what hurts.
            NoxVector3D const d = crank->GetPosition() - hero->GetPosition();
            if (std::fabs(d.GetY()) > 10.0f)
                want.insert(d.GetY() > 0.0f ? m_Keys.up : m_Keys.down);
            if (std::fabs(d.GetX()) > 20.0f)
                want.insert(d.GetX() > 0.0f ? m_Keys.right : m_Keys.left);
            else if (m_Frame % 2 == 0)
                want.insert(m_Keys.hit);
        }
        else if (target == nullptr)
        {
            want.insert(TFoxWaitsOnTheLeft(app) ? m_Keys.left : m_Keys.right);
            KeepToTheMiddle(app, hero, want);
            walkingOn = true;
        }
        else
        {
            NoxVector2D const d = target->ComputeRelativePerspectivePosition(hero);
            float const reach = hardSpecial ? 200.0f : 115.0f;
            bool const facingRight = hero->GetDirection().GetX() > 0.0f;
            bool const facing = (d.GetX() > 0.0f) == facingRight;
            // One who runs faster than the hero walks is waited for: he comes back to fight.
            bool const running = target->GetVelocity().Length() > hero->GetVelocity().Length() + 150.0f;
            // One frame on the key moves him a whole step: within half a step of the enemy's line, with their
            // feet already on one line, another step would only overshoot, so he lets go as a person would.
            float const dy = std::fabs(d.GetY());
            float const halfStep = 0.5f * hero->GetMaxSpeed() * m_FrameStep;
            bool const level =
                dy <= 10.0f || (dy <= halfStep && hero->ComputeAxisDistance(target).GetY() == 0.0f);
            // A scooter is met on its line as it comes back, not chased.
            bool const scooter = target->GetType() == NoxUnicode("FratBoyVespa");
            bool jumpHit = false;
            // A scooter charging at him on his line is met with a jump hit, struck as it comes under him.
            bool const charging = scooter && (target->GetVelocity().GetX() > 0.0f) == (d.GetX() < 0.0f) &&
                                  std::fabs(target->GetVelocity().GetX()) > hero->GetMaxSpeed();
            if (charging && dy <= 30.0f && std::fabs(d.GetX()) < kScooterJumpDistance &&
                std::fabs(d.GetX()) > 60.0f && hero->GetWeaponID() == 0)
            {
                want.insert(m_Keys.jump);
                jumpHit = true;
            }
            // An agent's taser shocks along his whole line from afar: a person comes at him from another
            // line and levels only within punching reach.
            bool const taser = target->GetType() == NoxUnicode("AgentSecu") && target->GetWeaponID() != 0 &&
                               std::fabs(d.GetX()) > reach + 60.0f;
            if (taser)
            {
                // Off it towards the middle of the street, where there is room either way.
                float const y = Ground(hero);
                if (hero->ComputeAxisDistance(target).GetY() == 0.0f)
                    want.insert(y < Middle(app, y) ? m_Keys.up : m_Keys.down);
            }
            else if (!level && (!running || scooter))
                want.insert(d.GetY() > 0.0f ? m_Keys.up : m_Keys.down);
            if (std::fabs(d.GetX()) > reach && !running)
                want.insert(d.GetX() > 0.0f ? m_Keys.right : m_Keys.left);
            else if (!facing)
                want.insert(d.GetX() > 0.0f ? m_Keys.right : m_Keys.left);
            else if (JustTurned(hero))
            {
                // Turned to him a moment ago: a blow now would be the back hit the turn allows.
            }
            else if (level || dy <= 12.0f)
            {
                if (hardSpecial)
                {
                    // Held until the special starts; then let go and wait for the stamina.
                    if (hero->GetCurrentStamina() >= 5)
                        want.insert(m_Keys.hit);
                }
                else if (m_Frame % 2 == 0)
                    want.insert(m_Keys.hit);
            }
            if (jumpHit)
                for (SDLKey key : {m_Keys.hit, m_Keys.left, m_Keys.right})
                    want.erase(key);
            // A boss who runs rings round the screen is waited for near its edge while he is off it, not
            // chased off it; one in view is walked up to.
            float const x = hero->GetPosition().GetX();
            if (!target->IsOnScreen())
            {
                if (x > 420.0f)
                    want.erase(m_Keys.right);
                if (x < -420.0f)
                    want.erase(m_Keys.left);
            }
        }
        if (m_Rough)
            PlayRoughly(app, hero, target, walkingOn, want);
        RoundProps(app, hero, target, want);
        DodgeRoadSigns(app, hero, want);
        KeepOutOfPits(app, hero, want);
        StrikeForward(hero, want);
        Press(want);
    }

    // Played roughly, a pause is due now (the play test pauses the game and resumes it).
    bool PauseDue()
    {
        if (!m_Rough || m_Frame < m_NextPause)
            return false;
        m_NextPause = m_Frame + 300 + static_cast<int>(Draw(600));
        return true;
    }

    // A number from 0 to n - 1 from the bot's own dice.
    uint32_t Draw(uint32_t n)
    {
        m_Dice = m_Dice * 1664525u + 1013904223u;
        return n == 0 ? 0 : (m_Dice >> 8) % n;
    }

    // The final question on his own keys: all let go, the answer's side (left Yes, right No) pressed to
    // mark it, then let go and the hit key struck.
    void Answer(int answer)
    {
        ++m_Frame;
        std::set<SDLKey> want;
        if (m_Frame % 3 == 1)
            want.insert(answer == 1 ? m_Keys.left : m_Keys.right);
        if (m_Frame % 3 == 2)
            want.insert(m_Keys.hit);
        Press(want);
    }

    // Holds the keys wanted and lets go of the others.
    void Press(std::set<SDLKey> const& want)
    {
        for (SDLKey key :
             {m_Keys.up, m_Keys.down, m_Keys.left, m_Keys.right, m_Keys.hit, m_Keys.jump, m_Keys.use})
        {
            bool const should = want.count(key) != 0;
            bool& held = m_Held[key];
            if (should != held)
            {
                PushKey(should ? SDL_KEYDOWN : SDL_KEYUP, key, 0);
                held = should;
            }
        }
    }

    // A missile fired a moment from now, on the launcher's diagonal, passes within reach of the helicopter
    // flying on as it flies now.
    static bool WouldHit(BrObstacle const* launcher, BrHelico const* helico)
    {
        NoxVector3D const offset = BrScriptTrigger0502Missile::LaunchOffset(launcher);
        NoxVector3D const from = launcher->GetPosition() + offset;
        NoxVector3D const way = BrScriptTrigger0502Missile::LaunchDirection(offset).NormalizedVector();
        float const delay = 0.25f; // seconds from the key to the missile
        float const flight =
            BrScriptTrigger0502Missile::MISSILE_RANGE / BrScriptTrigger0502Missile::MISSILE_SPEED;
        for (float t = 0.0f; t <= flight; t += 0.05f)
        {
            NoxVector3D const missile = from + way * (BrScriptTrigger0502Missile::MISSILE_SPEED * t);
            NoxVector3D const target = helico->GetPosition() + helico->GetVelocity() * (delay + t);
            if ((missile - target).Length() < 150.0f)
                return true;
        }
        return false;
    }

    // On a roof with a missile launcher, with nobody else to fight, the hero walks into the launcher's zone
    // and punches when a missile fired now would meet the strafing helicopter, as a person would learn to
    // time it. False when there is no launcher to use.
    bool ThinkLauncher(BrApplication& app, BrEnemy const* target)
    {
        BrPlayer* hero = Hero(app);
        NoxGameAsset* root = app.GetWorldRoot();
        if (hero == nullptr || root == nullptr || target != nullptr)
            return false;
        BrScriptTrigger0502Missile* piece = nullptr;
        BrHelico* helico = nullptr;
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            if (piece == nullptr)
                piece = dynamic_cast<BrScriptTrigger0502Missile*>(root->GetChild(i));
            if (helico == nullptr)
                helico = dynamic_cast<BrHelico*>(root->GetChild(i));
        }
        BrObstacle* launcher = piece != nullptr ? piece->GetLauncher() : nullptr;
        // Until the lift has brought the roof down, the launcher is out of sight above.
        if (launcher == nullptr || helico == nullptr || helico->GetCurrentHitPoints() <= 0 ||
            std::fabs(piece->GetPosition().GetY()) > 400.0f)
            return false;
        // A careless person leaves the launcher for his walks too: the roof has room for them.
        if (RoughWalkDue())
            return false;
        ++m_Frame;
        std::set<SDLKey> want;
        NoxVector2D const me = hero->GetPerspectiveCollisionZone()->GetCentroid();
        NoxVector2D const zone(piece->GetPosition().GetX(), piece->GetPosition().GetY());
        if (!hero->NoxGameAsset::IsColliding(piece, false) || std::fabs(zone.GetX() - me.GetX()) > 30.0f ||
            std::fabs(zone.GetY() - me.GetY()) > 15.0f)
        {
            if (std::fabs(zone.GetX() - me.GetX()) > 15.0f)
                want.insert(zone.GetX() > me.GetX() ? m_Keys.right : m_Keys.left);
            if (std::fabs(zone.GetY() - me.GetY()) > 8.0f)
                want.insert(zone.GetY() > me.GetY() ? m_Keys.up : m_Keys.down);
        }
        if (hero->NoxGameAsset::IsColliding(piece, false) && piece->GetStep() == 0 && helico->IsAttacking() &&
            WouldHit(launcher, helico) && m_Frame % 2 == 0)
            want.insert(m_Keys.hit);
        Press(want);
        return true;
    }

    // Under the strafing helicopter, with nobody to fight on foot: he keeps to his spot in the street (x
    // homeX) and, while a strafe sweeps his row, steps up or down the street out of the line of fire, as a
    // person would.
    void ThinkUnderFire(BrApplication& app, BrHelico const* helico, float homeX)
    {
        BrPlayer* hero = Hero(app);
        if (hero == nullptr)
            return;
        ++m_Frame;
        std::set<SDLKey> want;
        NoxVector2D const ground = hero->GetPerspectiveCollisionZone()->GetCentroid();
        if (helico->IsAttacking() && std::fabs(ground.GetY() - helico->GetLineRow()) < 110.0f)
        {
            // Away from the line, towards the roomier side of the street.
            m_Dodging = helico->GetLineRow() < -190.0f ? m_Keys.up : m_Keys.down;
        }
        else if (!helico->IsAttacking())
            m_Dodging = SDLKey(0);
        float const x = hero->GetPosition().GetX();
        if (m_Dodging != SDLKey(0))
            want.insert(m_Dodging);
        else if (std::fabs(x - homeX) > 40.0f)
            want.insert(x < homeX ? m_Keys.right : m_Keys.left);
        Press(want);
    }

    BrPlayer* Hero(BrApplication& app) const
    {
        return m_Index < app.GetPlayerCount() ? app.GetPlayer(m_Index) : nullptr;
    }

    // Hit points and lives lost since the last frame, put on what struck him last (a pit he fell down counts
    // as the striker); the enemies' blows that landed while a script held him are counted apart.
    void Count(BrApplication& app)
    {
        BrPlayer* hero = Hero(app);
        if (hero == nullptr)
            return;
        unsigned int const blows = hero->GetBlowsTaken();
        if (m_LastLives >= 0 && blows != m_LastBlows)
        {
            NoxGameAsset* striker = hero->GetLastStriker();
            m_Cause = striker != nullptr ? striker->GetType().ToUTF8() : "a blow from nobody";
            // A blow lands in the frame after the one it was dealt in: he was held all through that one.
            if (m_HeldCounts >= 2 && dynamic_cast<BrEnemy*>(striker) != nullptr)
                m_Tally.m_HeldBlows[m_Cause] += static_cast<int>(blows - m_LastBlows);
        }
        auto* state = hero->GetStateMachine()->GetCurrentState();
        if (state != m_LastState)
        {
            if (dynamic_cast<BrCharacterStateBackHit*>(state) != nullptr)
                ++m_Tally.m_BackHits;
            else if (dynamic_cast<BrCharacterStateComboHit*>(state) != nullptr)
                ++m_Tally.m_ForwardBlows;
            m_LastState = state;
        }
        if (dynamic_cast<BrCharacterStateFreeFall*>(state) != nullptr)
            m_Cause = "a pit";
        std::string const cause = m_Cause.empty() ? "no blow" : m_Cause;
        int const hp = hero->GetCurrentHitPoints();
        int const lives = hero->GetCurrentLifeCount();
        if (m_LastLives >= 0)
        {
            if (lives < m_LastLives)
                m_Tally.m_LivesLost[cause] += m_LastLives - lives;
            else if (hp < m_LastHitPoints)
                m_Tally.m_HitPointsLost[cause] += m_LastHitPoints - hp;
        }
        // The test keeps him in the game: the level's fairness shows in the tally, not in a game over.
        if (lives < 2)
        {
            hero->SetCurrentLifeCount(lives + 2);
            m_Tally.m_LivesGiven += 2;
        }
        m_LastHitPoints = hero->GetCurrentHitPoints();
        m_LastLives = hero->GetCurrentLifeCount();
        m_LastBlows = blows;
        m_HeldCounts = hero->IsHeldByScript() ? m_HeldCounts + 1 : 0;
    }

    BotTally const& Tally() const { return m_Tally; }

private:
    static constexpr float kScooterJumpDistance =
        330.0f; // world units: how near a charging scooter is jumped at
    // Seconds from the first frame the hit is held to the blast of a hard special (the punch the press
    // starts, the hold, the charge), and the slack either way within which the blast still meets a scooter.
    static constexpr float kSpecialLead = 1.7f;
    static constexpr float kSpecialSlack = 250.0f; // world units
    // World units between his ground and a scooter's line: off it, its charge passes him by.
    static constexpr float kScooterLineGap = 45.0f;
    // World units from a console's middle within which it is punched.
    static constexpr float kConsoleReach = 100.0f;

    // The hit held for a hard special begun on a scooter: from the decision until the special has started
    // (or could not), then through the special.
    bool HoldsSpecial(NoxTState<NoxGameAsset>* state)
    {
        bool const special = dynamic_cast<BrCharacterStateSpecial*>(state) != nullptr;
        if (m_SpecialHeld && (special || (!m_InSpecial && m_Frame < m_SpecialBy)))
        {
            m_InSpecial = special;
            return true;
        }
        m_SpecialHeld = false;
        m_InSpecial = false;
        return false;
    }

    // A person turns, then strikes: the hit pressed within the window a turn opens (or with the key that
    // turns him held) is a back hit, which leaves him facing away again. The turn is let settle first.
    static bool JustTurned(BrPlayer const* hero) { return hero->GetTurnTime() > 0.0f; }
    void StrikeForward(BrPlayer const* hero, std::set<SDLKey>& want) const
    {
        if (want.count(m_Keys.hit) == 0)
            return;
        auto* state = hero->GetStateMachine()->GetCurrentState();
        if (dynamic_cast<BrCharacterStateIdle*>(state) == nullptr &&
            dynamic_cast<BrCharacterStateWalk*>(state) == nullptr)
            return;
        SDLKey const back = hero->GetDirection().GetX() > 0.0f ? m_Keys.left : m_Keys.right;
        if (JustTurned(hero) || want.count(back) != 0)
            want.erase(m_Keys.hit);
    }

    // Zerido's hard special is a blast round him, both sides and every line; Razad's sweeps and Dozi's
    // strikes his own line in front of him, where they meet a scooter.
    static bool BlastsRound(BrPlayer const* hero) { return hero->GetType() == NoxUnicode("Zerido"); }

    // A scooter stops only for a special, a jump hit or a joint attack, and its charge strikes whoever is on
    // its line, in the air too, from further than a jump hit reaches. As a person learns to: he keeps off its
    // line near the middle of the view, and when it comes at him from the distance the special needs to be
    // ready, with the stamina for it, he stands and holds the hit for the blast.
    void MeetScooter(BrApplication& app, BrPlayer* hero, BrEnemy* scooter, std::set<SDLKey>& want)
    {
        NoxVector2D const d = scooter->ComputeRelativePerspectivePosition(hero);
        float const speed = std::fabs(scooter->GetVelocity().GetX());
        bool const coming = (scooter->GetVelocity().GetX() > 0.0f) == (d.GetX() < 0.0f) && speed > 0.0f;
        if (coming && hero->GetCurrentStamina() >= BrGameConstants::SPECIAL_HARD_STAMINA &&
            std::fabs(std::fabs(d.GetX()) - speed * kSpecialLead) < kSpecialSlack)
        {
            m_SpecialHeld = true;
            m_InSpecial = false;
            m_SpecialBy = m_Frame + static_cast<int>(2.0f * kSpecialLead / m_FrameStep);
            want.insert(m_Keys.hit);
            return;
        }
        float const y = Ground(hero);
        if (std::fabs(d.GetY()) < kScooterLineGap)
            want.insert(y + d.GetY() < Middle(app, y) ? m_Keys.up : m_Keys.down);
        float const x = hero->GetPosition().GetX();
        if (std::fabs(x) > 120.0f)
            want.insert(x > 0.0f ? m_Keys.left : m_Keys.right);
    }

    // On the van roof a person sees a sign coming down the road at him: he jumps a pillar as it arrives and
    // steps off the line of any other sign, up or down the roof, whichever is clear of it.
    void DodgeRoadSigns(BrApplication& app, BrPlayer* hero, std::set<SDLKey>& want) const
    {
        BrCollisionZone* own = hero->GetPerspectiveCollisionZone();
        NoxGameAsset* root = app.GetWorldRoot();
        if (own == nullptr || own->GetPointCount() == 0 || root == nullptr)
            return;
        GroundBox const me = GroundBoxOf(*own);
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            auto* sign = dynamic_cast<BrObstacle*>(root->GetChild(i));
            BrCollisionZone* zone = sign != nullptr ? sign->GetPerspectiveCollisionZone() : nullptr;
            if (zone == nullptr || !sign->GetRender() || zone->GetPointCount() == 0 ||
                sign->GetType().ToUTF8().compare(0, 7, "L22_P2_") != 0)
                continue;
            GroundBox const box = GroundBoxOf(*zone);
            if (box.right < me.left - 20.0f || box.left > me.right + 900.0f)
                continue;
            bool const onHisLine = box.bottom < me.top + 15.0f && me.bottom - 15.0f < box.top;
            if (!onHisLine)
                continue;
            if (sign->GetIsJumpable())
            {
                if (box.left < me.right + 260.0f)
                {
                    want.insert(m_Keys.jump);
                    want.erase(m_Keys.hit);
                }
                continue;
            }
            bool const signAbove = box.bottom + box.top > me.bottom + me.top;
            want.erase(signAbove ? m_Keys.up : m_Keys.down);
            want.insert(signAbove ? m_Keys.down : m_Keys.up);
        }
    }

    // A joined door showing its arrow and leading on to the right is walked into and opened with the use key,
    // as a person would; true while one is in view.
    bool TakeDoor(BrApplication& app, BrPlayer* hero, std::set<SDLKey>& want) const
    {
        NoxGameAsset* root = app.GetWorldRoot();
        for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
        {
            auto* door = dynamic_cast<BrScriptTrigger0402Portal*>(root->GetChild(i));
            BrScriptTrigger0402Portal const* otherEnd = door != nullptr ? door->GetOtherEnd() : nullptr;
            if (otherEnd == nullptr || door->GetArrow() == nullptr ||
                otherEnd->GetPosition().GetX() <= door->GetPosition().GetX() ||
                std::fabs(door->GetPosition().GetX()) > 640.0f)
                continue;
            if (hero->NoxGameAsset::IsColliding(door, false))
            {
                if (m_Frame % 2 == 0)
                    want.insert(m_Keys.use);
                return true;
            }
            NoxVector3D const d = door->GetPosition() - hero->GetPosition();
            if (std::fabs(d.GetX()) > 10.0f)
                want.insert(d.GetX() > 0.0f ? m_Keys.right : m_Keys.left);
            if (std::fabs(d.GetY()) > 10.0f)
                want.insert(d.GetY() > 0.0f ? m_Keys.up : m_Keys.down);
            return true;
        }
        return false;
    }

    // A console still working in view is walked up to, then up or down to its line, faced and punched, as a
    // person would who sees that the room's door waits for the consoles; true while one is in view.
    bool BreakConsole(BrApplication& app, BrPlayer* hero, std::set<SDLKey>& want)
    {
        NoxGameAsset* root = app.GetWorldRoot();
        BrCollisionZone* own = hero->GetPerspectiveCollisionZone();
        if (root == nullptr || own == nullptr || own->GetPointCount() == 0)
            return false;
        NoxVector2D const me = own->GetCentroid();
        BrObstacle* console = nullptr;
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            auto* prop = dynamic_cast<BrObstacle*>(root->GetChild(i));
            BrCollisionZone* zone = prop != nullptr ? prop->GetPerspectiveCollisionZone() : nullptr;
            if (zone == nullptr || zone->GetPointCount() == 0 || !prop->GetRender() || !prop->GetEnabled() ||
                prop->GetCurrentHitPoints() <= 0.0f || std::fabs(prop->GetPosition().GetX()) > 640.0f ||
                prop->GetType() != NoxUnicode(BrScriptTrigger0602Start::CONSOLE))
                continue;
            if (console == nullptr || Away(prop, me) < Away(console, me))
                console = prop;
        }
        if (console == nullptr)
            return false;
        m_Console = console;
        NoxVector2D const at = console->GetPerspectiveCollisionZone()->GetCentroid();
        float const dx = at.GetX() - me.GetX();
        float const dy = at.GetY() - me.GetY();
        // Near enough he never steps back: turning round to it would take him near again.
        if (std::fabs(dx) > kConsoleReach)
            want.insert(dx > 0.0f ? m_Keys.right : m_Keys.left);
        else if (hero->ComputeAxisDistance(console).GetY() != 0.0f)
            want.insert(dy > 0.0f ? m_Keys.up : m_Keys.down);
        else if ((hero->GetDirection().GetX() > 0.0f) != (dx > 0.0f))
            want.insert(dx > 0.0f ? m_Keys.right : m_Keys.left);
        else if (m_Frame % 2 == 0)
            want.insert(m_Keys.hit);
        return true;
    }

    // How far along the street a prop's ground lies from a point.
    static float Away(BrObstacle* prop, NoxVector2D const& from)
    {
        return std::fabs(prop->GetPerspectiveCollisionZone()->GetCentroid().GetX() - from.GetX());
    }

    // Where his feet are on the street: the ground the walking band limits.
    static float Ground(BrPlayer* hero)
    {
        BrCollisionZone* own = hero->GetPerspectiveCollisionZone();
        return own != nullptr && own->GetPointCount() > 0 ? own->GetCentroid().GetY()
                                                          : hero->GetPosition().GetY();
    }

    // The middle of the street's walking band, in the same ground coordinates; the fallback when the scene
    // has none.
    static float Middle(BrApplication& app, float fallback)
    {
        float low = 0.0f;
        float high = 0.0f;
        return app.GetWalkableBand(low, high) ? 0.5f * (low + high) : fallback;
    }

    // With nobody to fight he keeps to the middle of the street, clear of the props at its edges.
    static constexpr float kMiddleSlack = 30.0f;
    void KeepToTheMiddle(BrApplication& app, BrPlayer* hero, std::set<SDLKey>& want) const
    {
        float const y = Ground(hero);
        float const middle = Middle(app, y);
        if (y < middle - kMiddleSlack)
            want.insert(m_Keys.up);
        else if (y > middle + kMiddleSlack)
            want.insert(m_Keys.down);
    }

    // A prop standing in the way of the step he wants is walked round, up or down the street on the side
    // with room (his own side first), as a person would; one that fills the street from side to side is
    // faced and broken.
    void RoundProps(BrApplication& app, BrPlayer* hero, BrEnemy const* target, std::set<SDLKey>& want)
    {
        BrCollisionZone* own = hero->GetPerspectiveCollisionZone();
        NoxGameAsset* root = app.GetWorldRoot();
        if (own == nullptr || own->GetPointCount() == 0 || root == nullptr)
            return;
        if (want.count(m_Keys.left) == 0 && want.count(m_Keys.right) == 0 && want.count(m_Keys.up) == 0 &&
            want.count(m_Keys.down) == 0)
            return;
        GroundBox const me = GroundBoxOf(*own);
        float low = -1e9f;
        float high = 1e9f;
        app.GetWalkableBand(low, high);
        float const step = hero->GetMaxSpeed() * m_FrameStep + 10.0f;
        auto const after = [&](std::set<SDLKey> const& keys)
        {
            float const dx = step * (static_cast<float>(keys.count(m_Keys.right)) -
                                     static_cast<float>(keys.count(m_Keys.left)));
            float const dy = step * (static_cast<float>(keys.count(m_Keys.up)) -
                                     static_cast<float>(keys.count(m_Keys.down)));
            return GroundBox{me.left + dx, me.right + dx, me.bottom + dy, me.top + dy};
        };
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            auto* prop = dynamic_cast<BrObstacle*>(root->GetChild(i));
            BrCollisionZone* zone = prop != nullptr ? prop->GetPerspectiveCollisionZone() : nullptr;
            if (zone == nullptr || zone->GetPointCount() == 0 || !prop->GetRender() || !prop->GetEnabled() ||
                prop->GetIsJumpable() || prop->GetType().ToUTF8().compare(0, 7, "L22_P2_") == 0 ||
                std::fabs(prop->GetPosition().GetX()) > 700.0f)
                continue;
            // The console he goes for is walked into, not round: it stops him on its line.
            if (prop == m_Console || prop == m_ItemProp)
                continue;
            GroundBox const box = GroundBoxOf(*zone);
            // Already on it (a prop one walks over): walking on takes him off it.
            if (me.Meets(box) || !after(want).Meets(box))
                continue;
            // The enemy he fights stands at the prop: he fights on.
            if (target != nullptr &&
                std::fabs(target->GetPosition().GetX() - hero->GetPosition().GetX()) < 130.0f)
                continue;
            float const height = me.top - me.bottom;
            bool const roomAbove = box.top + height + 5.0f < high;
            bool const roomBelow = box.bottom - height - 5.0f > low;
            bool const mineAbove = me.bottom + me.top > box.bottom + box.top;
            std::set<SDLKey> round = want;
            round.erase(m_Keys.up);
            round.erase(m_Keys.down);
            if ((mineAbove && roomAbove) || (!roomBelow && roomAbove))
                round.insert(m_Keys.up);
            else if (roomBelow)
                round.insert(m_Keys.down);
            else if (prop->IsDestructable() && prop->GetCurrentHitPoints() > 0.0f)
            {
                // Nowhere round it: he faces it and punches it down.
                bool const propRight = box.left + box.right > me.left + me.right;
                round.clear();
                if ((hero->GetDirection().GetX() > 0.0f) != propRight)
                    round.insert(propRight ? m_Keys.right : m_Keys.left);
                else if (m_Frame % 2 == 0)
                    round.insert(m_Keys.hit);
                want = round;
                return;
            }
            else
                continue; // a wall or a door across the street: he walks on into it, as a person would
            if (after(round).Meets(box))
            {
                round.erase(m_Keys.left);
                round.erase(m_Keys.right);
            }
            want = round;
        }
    }

    // The careless moves every rough run carries out at least once: into the view's edge, along the back row
    // and along the front row. Until each has been carried out, the next spell is one of these (an edge
    // walk that did not reach its edge tries the other one next), and spells come sooner; one that walks on
    // while a row is owed starts it at once, in place of a spell under way that is no owed move.
    static constexpr int kRoughEdge = 0, kRoughGrab = 1, kRoughBackRow = 2, kRoughFrontRow = 3;
    bool RoughMoveCarriedOut(int kind) const
    {
        if (kind == kRoughEdge)
            return m_RoughTally.edgesReached > 0;
        return kind == kRoughGrab || m_RoughTally.rowsReached[kind - kRoughBackRow] > 0;
    }
    // A row is walked along only with nobody to fight: an owed row is drawn when he walks on.
    int DrawRoughKind(bool walkingOn)
    {
        std::vector<int> owed;
        for (int kind : {kRoughEdge, kRoughBackRow, kRoughFrontRow})
            if (!RoughMoveCarriedOut(kind) && (kind == kRoughEdge || walkingOn))
                owed.push_back(kind);
        if (owed.empty())
            return static_cast<int>(Draw(4));
        return owed[Draw(static_cast<uint32_t>(owed.size()))];
    }
    bool RoughMovesOwed() const
    {
        return !RoughMoveCarriedOut(kRoughEdge) || !RoughMoveCarriedOut(kRoughBackRow) ||
               !RoughMoveCarriedOut(kRoughFrontRow);
    }
    // A careless spell is due, or one that walks (into an edge, along a row) is under way.
    bool RoughWalkDue() const
    {
        if (!m_Rough)
            return false;
        if (m_Frame < m_RoughUntil)
            return m_RoughKind != kRoughGrab;
        return m_Frame + 1 >= m_NextRough;
    }

    // What a careless person does now and then: walks into an edge of the view for a while, walks into a
    // dazed enemy to grab him from the side that throws him towards the nearer edge, and walks on along the
    // back or the front row of the street instead of its middle.
    void PlayRoughly(BrApplication& app, BrPlayer* hero, BrEnemy* target, bool walkingOn, std::set<SDLKey>& want)
    {
        // While a script holds him he can do nothing: the spell under way, and the schedule, wait for him.
        if (!hero->GetEnableControls())
        {
            if (m_RoughUntil >= m_Frame)
                ++m_RoughUntil;
            m_NextRough = std::max(m_NextRough, m_Frame + 1);
            return;
        }
        bool const rowOwed = !RoughMoveCarriedOut(kRoughBackRow) || !RoughMoveCarriedOut(kRoughFrontRow);
        // Walking on is when an owed row can be walked: a spell under way that is no owed move (one drawn in
        // a fight, a row already reached) gives way to it.
        bool const givesWay = walkingOn && rowOwed && RoughMoveCarriedOut(m_RoughKind);
        if ((m_RoughUntil < m_Frame || givesWay) && (m_Frame >= m_NextRough || (walkingOn && rowOwed)))
        {
            // The last edge walk fell short of its edge: this one heads for the other.
            bool const edgeMissed =
                m_RoughKind == kRoughEdge && m_RoughTally.edgeWalks > m_RoughTally.edgesReached;
            m_RoughKind = DrawRoughKind(walkingOn);
            m_RoughUntil = m_Frame + 20 + static_cast<int>(Draw(40));
            // A row is kept for a stretch of the street.
            if (m_RoughKind >= kRoughBackRow)
                m_RoughUntil += kRowWalkFrames;
            m_NextRough = m_RoughUntil + (RoughMovesOwed() ? 50 + static_cast<int>(Draw(100))
                                                           : 100 + static_cast<int>(Draw(300)));
            m_EdgeRight = edgeMissed ? !m_EdgeRight : Draw(2) == 1;
            m_HoldFor = 5 + static_cast<int>(Draw(25));
            m_RoughReached = false;
            m_RoughStart = m_Frame;
            m_EdgeStalled = 0;
            m_EdgeWas = EdgeProgress(app, hero);
            if (m_RoughKind == kRoughEdge)
                ++m_RoughTally.edgeWalks;
            else if (m_RoughKind >= kRoughBackRow)
                ++m_RoughTally.rowWalks[m_RoughKind - kRoughBackRow];
            else if (target != nullptr)
                ++m_RoughTally.grabsTried;
        }
        if (m_Frame > m_RoughUntil)
            return;
        if (m_RoughKind >= kRoughBackRow)
        {
            if (walkingOn)
                KeepToARow(app, hero, m_RoughKind - kRoughBackRow, want);
            return;
        }
        if (m_RoughKind == kRoughEdge)
        {
            want.erase(m_Keys.left);
            want.erase(m_Keys.right);
            want.erase(m_Keys.hit);
            want.insert(m_EdgeRight ? m_Keys.right : m_Keys.left);
            // Within a step of the edge he heads for, where the game holds him in the view.
            float const step = hero->GetMaxSpeed() * m_FrameStep + kEdgeSlack;
            if (!m_RoughReached && hero->GetViewReach(m_EdgeRight ? 1.0f : -1.0f) >= -step)
            {
                m_RoughReached = true;
                ++m_RoughTally.edgesReached;
            }
            KeepWalkingToTheEdge(app, hero);
            return;
        }
        if (target == nullptr || !target->IsGrabbable() || hero->GetWeaponID() != 0)
            return;
        // The grab throws him the way the hero faces: he comes at him from the side away from the edge.
        NoxVector2D const d = target->ComputeRelativePerspectivePosition(hero);
        bool const edgeRight = target->GetPosition().GetX() > 0.0f;
        bool const rightSide = d.GetX() > 0.0f; // the enemy lies right of the hero
        want.clear();
        if (rightSide != edgeRight)
        {
            // On the wrong side: off his line, past him, and back.
            if (std::fabs(d.GetY()) < 70.0f)
                want.insert(Ground(hero) < Middle(app, Ground(hero)) ? m_Keys.up : m_Keys.down);
            else
                want.insert(edgeRight ? m_Keys.left : m_Keys.right);
            return;
        }
        if (std::fabs(d.GetY()) > 10.0f)
            want.insert(d.GetY() > 0.0f ? m_Keys.up : m_Keys.down);
        want.insert(edgeRight ? m_Keys.right : m_Keys.left);
    }

    // The view may follow him (a street scrolls back) and blows, holds and falls may stop him on the way: an
    // edge walk that still gains ground goes on past its drawn length until he reaches the edge, up to
    // kEdgeWalkFrames. One that stands still for kEdgeStallFrames of free walking met something he cannot
    // pass (a wall, a pit he walks round): it ends there, short of the edge.
    static constexpr int kEdgeWalkFrames = 300;
    static constexpr int kEdgeStallFrames = 10;
    // His figure's reach towards the edge plus the view's scroll: it grows while he gains ground on the
    // street, whether his figure or the view moves.
    float EdgeProgress(BrApplication& app, BrPlayer* hero) const
    {
        float const side = m_EdgeRight ? 1.0f : -1.0f;
        return hero->GetViewReach(side) - side * app.GetScrollOffset().GetX();
    }
    void KeepWalkingToTheEdge(BrApplication& app, BrPlayer* hero)
    {
        float const now = EdgeProgress(app, hero);
        auto* state = hero->GetStateMachine()->GetCurrentState();
        bool const free = dynamic_cast<BrCharacterStateIdle*>(state) != nullptr ||
                          dynamic_cast<BrCharacterStateWalk*>(state) != nullptr;
        if (std::fabs(now - m_EdgeWas) > 1.0f)
            m_EdgeStalled = 0;
        else if (free)
            ++m_EdgeStalled;
        m_EdgeWas = now;
        if (!m_RoughReached && m_Frame == m_RoughUntil && m_EdgeStalled < kEdgeStallFrames &&
            m_Frame - m_RoughStart < kEdgeWalkFrames)
        {
            ++m_RoughUntil;
            ++m_NextRough;
        }
    }

    // Walking on along the back (row 0) or the front (row 1) of the street's walking band, where a zone laid
    // only across the middle of the street is walked past.
    static constexpr int kRowWalkFrames = 100;
    static constexpr float kRowInset = 8.0f; // world units inside the band's edge
    static constexpr float kEdgeSlack = 10.0f; // world units short of the view's edge that count as at it
    void KeepToARow(BrApplication& app, BrPlayer* hero, int row, std::set<SDLKey>& want)
    {
        float low = 0.0f;
        float high = 0.0f;
        if (!app.GetWalkableBand(low, high))
            return;
        float const y = Ground(hero);
        float const line = row == 0 ? high - kRowInset : low + kRowInset;
        // One frame on the key moves him a whole step: within half a step of the row he lets go.
        float const halfStep = 0.5f * hero->GetMaxSpeed() * m_FrameStep;
        // Only frames he could walk in count: controls on, standing or walking.
        auto* state = hero->GetStateMachine()->GetCurrentState();
        if (hero->GetEnableControls() && (dynamic_cast<BrCharacterStateIdle*>(state) != nullptr ||
                                          dynamic_cast<BrCharacterStateWalk*>(state) != nullptr))
        {
            ++m_RoughTally.rowFramesWalkingOn[row];
            if (std::fabs(y - line) <= halfStep + kRowInset)
            {
                ++m_RoughTally.rowFramesOnIt[row];
                if (!m_RoughReached)
                    ++m_RoughTally.rowsReached[row];
                m_RoughReached = true;
            }
        }
        want.erase(m_Keys.up);
        want.erase(m_Keys.down);
        if (y < line - halfStep)
            want.insert(m_Keys.up);
        else if (y > line + halfStep)
            want.insert(m_Keys.down);
    }

    // A person sees the pit and walks round it: a step that would touch one is traded for a step away from
    // it, up or down the street on the side he is already on, and only then on along the street.
    void KeepOutOfPits(BrApplication& app, BrPlayer* hero, std::set<SDLKey>& want) const
    {
        BrCollisionZone* own = hero->GetPerspectiveCollisionZone();
        NoxGameAsset* root = app.GetWorldRoot();
        if (own == nullptr || own->GetPointCount() == 0 || root == nullptr)
            return;
        GroundBox const me = GroundBoxOf(*own);
        float const step = hero->GetMaxSpeed() * m_FrameStep + 15.0f;
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            auto* pit = dynamic_cast<BrFreeFallZone*>(root->GetChild(i));
            BrCollisionZone* zone = pit != nullptr ? pit->GetPerspectiveCollisionZone() : nullptr;
            if (zone == nullptr || !pit->GetEnabled() || zone->GetPointCount() == 0)
                continue;
            GroundBox const hole = GroundBoxOf(*zone);
            auto const meets = [&](std::set<SDLKey> const& keys)
            {
                float const dx = step * (static_cast<float>(keys.count(m_Keys.right)) -
                                         static_cast<float>(keys.count(m_Keys.left)));
                float const dy = step * (static_cast<float>(keys.count(m_Keys.up)) -
                                         static_cast<float>(keys.count(m_Keys.down)));
                return GroundBox{me.left + dx, me.right + dx, me.bottom + dy, me.top + dy}.Meets(hole);
            };
            if (!meets(want))
                continue;
            bool const above = me.bottom + me.top > hole.bottom + hole.top;
            std::set<SDLKey> round = want;
            round.erase(m_Keys.up);
            round.erase(m_Keys.down);
            round.insert(above ? m_Keys.up : m_Keys.down);
            if (meets(round))
            {
                round.erase(m_Keys.left);
                round.erase(m_Keys.right);
            }
            // A jump begun at the brink would end in the pit.
            round.erase(m_Keys.jump);
            want = round;
        }
    }

    // What the street hides, as a person finds it: with nobody to fight, a power-up lying in view is walked
    // onto and picked up with the use key, and (props true) a breakable prop in view is walked up to, faced
    // and punched until it breaks (it may hide one). One he gets nowhere with (out of his reach, or a pick-up
    // that never starts) is left after kItemPatience frames of trying. While the view moves by itself (a
    // ride: the lift, the van) he keeps his place: what passes by is not walked after. True while he goes
    // for one.
    static constexpr int kItemPatience = 150;
    static constexpr float kEngaged =
        300.0f; // world units along the street within which an enemy is met first
    static bool Engaged(BrPlayer* hero, BrEnemy* target)
    {
        return std::fabs(target->ComputeRelativePerspectivePosition(hero).GetX()) < kEngaged;
    }
    static constexpr float kPropGap = 30.0f; // world units between his ground and a prop's he punches from
    bool SeekItems(BrApplication& app, BrPlayer* hero, std::set<SDLKey>& want, bool props)
    {
        m_ItemProp = nullptr;
        BrCollisionZone* own = hero->GetPerspectiveCollisionZone();
        NoxGameAsset* root = app.GetWorldRoot();
        if (own == nullptr || own->GetPointCount() == 0 || root == nullptr || !hero->GetEnableControls() ||
            hero->GetWorld().IsAutoScrolling())
            return false;
        std::string const scene = app.GetScene() != nullptr ? app.GetScene()->GetName().ToUTF8() : "";
        if (scene != m_ItemScene)
        {
            m_ItemScene = scene;
            m_ItemsLeft.clear();
            m_ItemTried = 0;
        }
        GroundBox const me = GroundBoxOf(*own);
        float const meX = 0.5f * (me.left + me.right);
        BrGameAsset* goal = nullptr;
        float goalAway = 1e9f;
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            auto* object = dynamic_cast<BrGameAsset*>(root->GetChild(i));
            BrCollisionZone* zone = object != nullptr ? object->GetPerspectiveCollisionZone() : nullptr;
            if (zone == nullptr || zone->GetPointCount() == 0 || !object->GetEnabled() ||
                !object->GetRender() || std::fabs(object->GetPosition().GetX()) > 600.0f ||
                m_ItemsLeft.count(object->GetID()) != 0)
                continue;
            auto* prop = dynamic_cast<BrObstacle*>(object);
            bool const item = dynamic_cast<BrPowerUp*>(object) != nullptr;
            bool const breakable = prop != nullptr && prop->IsDestructable() &&
                                   prop->GetCurrentHitPoints() > 0.0f && prop->GetGroundOffset() == 0.0f &&
                                   prop->GetType() != NoxUnicode(BrScriptTrigger0602Start::CONSOLE);
            if (!item && !(breakable && props))
                continue;
            // The one he already goes for (a goal that changed with every step would pass them all by), else
            // the one furthest back: the view only scrolls on, and what it leaves behind is lost.
            float const away = object->GetID() == m_ItemGoal ? -1e6f : zone->GetCentroid().GetX();
            if (away < goalAway)
            {
                goalAway = away;
                goal = object;
            }
        }
        if (goal == nullptr)
            return false;
        auto* prop = dynamic_cast<BrObstacle*>(goal);
        // Patience: a prop that loses hit points, or a new goal, starts it again.
        float const hitPoints = prop != nullptr ? prop->GetCurrentHitPoints() : 0.0f;
        if (goal->GetID() != m_ItemGoal || hitPoints < m_ItemGoalHitPoints)
            m_ItemTried = 0;
        m_ItemGoal = goal->GetID();
        m_ItemGoalHitPoints = hitPoints;
        if (++m_ItemTried > kItemPatience)
        {
            m_ItemsLeft.insert(goal->GetID());
            return false;
        }
        GroundBox const box = GroundBoxOf(*goal->GetPerspectiveCollisionZone());
        NoxVector2D const at = goal->GetPerspectiveCollisionZone()->GetCentroid();
        NoxVector2D const mine = own->GetCentroid();
        float const halfStep = 0.5f * hero->GetMaxSpeed() * m_FrameStep;
        if (prop == nullptr)
        {
            // On it he stands and stoops for it.
            if (me.Meets(box))
            {
                if (m_Frame % 2 == 0)
                    want.insert(m_Keys.use);
                return true;
            }
            if (std::fabs(at.GetX() - mine.GetX()) > halfStep)
                want.insert(at.GetX() > mine.GetX() ? m_Keys.right : m_Keys.left);
            if (std::fabs(at.GetY() - mine.GetY()) > halfStep)
                want.insert(at.GetY() > mine.GetY() ? m_Keys.up : m_Keys.down);
            return true;
        }
        // On its line and at it (or reaching over it) he faces it and strikes; from above or below it he
        // first steps clear along the street, then comes to its line beside it on the side he comes from.
        m_ItemProp = prop;
        bool const fromLeft = meX < at.GetX();
        float const gap = fromLeft ? box.left - me.right : me.left - box.right;
        bool const onLine = hero->ComputeAxisDistance(prop).GetY() == 0.0f;
        bool const facing = (hero->GetDirection().GetX() > 0.0f) == fromLeft;
        m_FacingGoalFrames = facing ? m_FacingGoalFrames + 1 : 0;
        if (onLine && gap <= kPropGap)
        {
            // A turn opens a moment in which a blow goes backwards: he strikes once it has passed.
            if (!facing)
                want.insert(fromLeft ? m_Keys.right : m_Keys.left);
            else if (m_FacingGoalFrames > 2 && m_Frame % 2 == 0)
                want.insert(m_Keys.hit);
        }
        else if (gap < 0.0f)
            want.insert(fromLeft ? m_Keys.left : m_Keys.right);
        else
        {
            if (gap > kPropGap)
                want.insert(fromLeft ? m_Keys.right : m_Keys.left);
            if (!onLine)
                want.insert(at.GetY() > mine.GetY() ? m_Keys.up : m_Keys.down);
        }
        return true;
    }
    std::string m_ItemScene;                // the scene his goals below belong to
    std::set<int> m_ItemsLeft;              // props and power-ups he gave up on there
    int m_ItemGoal = 0;                     // the one he goes for
    float m_ItemGoalHitPoints = 0.0f;       // its hit points last frame, when a prop
    int m_ItemTried = 0;                    // frames he has gone for it without progress
    int m_FacingGoalFrames = 0;             // frames he has faced it
    BrObstacle const* m_ItemProp = nullptr; // the prop he goes for this frame: walked into, not round

    unsigned int m_Index;
    BotKeys m_Keys;
    float m_FrameStep;
    std::map<SDLKey, bool> m_Held;
    int m_Frame = 0;
    int m_LastHitPoints = 0;
    int m_LastLives = -1;
    unsigned int m_LastBlows = 0;
    std::string m_Cause;  // what struck him last
    int m_HeldCounts = 0; // counts in a row that found a script holding him
    NoxTState<NoxGameAsset> const* m_LastState = nullptr; // his state at the last count
    BotTally m_Tally;
    bool m_Rough = false;
    uint32_t m_Dice = 1;
    RoughTally m_RoughTally;
    int m_NextRough = 0;   // the frame the next careless spell may start
    int m_RoughUntil = -1; // the frame the current one ends
    int m_RoughKind = 0;   // kRoughEdge, kRoughGrab, kRoughBackRow or kRoughFrontRow
    bool m_RoughReached = false; // the current edge walk or row walk has reached its edge or row
    int m_RoughStart = 0;        // the frame the current spell began
    int m_EdgeStalled = 0;       // frames of the edge walk he could walk in and gained no ground
    float m_EdgeWas = 0.0f;      // EdgeProgress the frame before
    bool m_EdgeRight = false;
    int m_GrabFrames = 0; // frames he has held the enemy
    int m_HoldFor = 10;   // frames a rough hold lasts before the punches
    int m_NextPause = 600;
    SDLKey m_Dodging = SDLKey(0);          // the key that takes him out of a strafe's row while it lasts
    BrObstacle const* m_Console = nullptr; // the console he goes for this frame
    bool m_SpecialHeld = false;            // the hit is held for a hard special on a scooter
    bool m_InSpecial = false;              // and the special has started
    int m_SpecialBy = 0;                   // the frame by which the special must have started
};
