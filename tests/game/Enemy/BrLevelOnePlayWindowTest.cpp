#include "TestGameWindowFixture.h"

#include "BrApplication.h"
#include "BrCharacterStateFreeFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateJump.h"
#include "BrCharacterStateKO.h"
#include "BrCharacterStatePlayerGrab.h"
#include "BrCharacterStatePlayerGrabbed.h"
#include "BrCharacterStateTFoxDrink.h"
#include "BrCollisionZone.h"
#include "BrEnemy.h"
#include "BrFreeFallZone.h"
#include "BrHelico.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrJunior.h"
#include "BrLevel.h"
#include "BrMainMenuStateCreditsScreen.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStateTextScreen.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "BrScriptTrigger.h"
#include "BrScriptTrigger0101Doze.h"
#include "BrScriptTrigger0302Lustre.h"
#include "BrScriptTrigger0402Portal.h"
#include "BrScriptTrigger0502Missile.h"
#include "BrScriptTrigger0602Start.h"
#include "BrScriptTrigger0603Start.h"
#include "BrScrollBlocker.h"
#include "BrSurvivalScript.h"
#include "NoxButton.h"
#include "NoxRandom.h"
#include "NoxTStateMachine.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestSDLEvents.h"
#include "TestWorldView.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{
// A player's keys: up, down, left, right, hit, jump.
struct BotKeys
{
    SDLKey up, down, left, right, hit, jump, use;
};
constexpr BotKeys kFirstKeys{SDLK_w, SDLK_s, SDLK_a, SDLK_d, SDLK_k, SDLK_j, SDLK_l};
constexpr BotKeys kSecondKeys{SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_KP2, SDLK_KP1, SDLK_KP3};

// A box on the ground, in world units.
struct GroundBox
{
    float left, right, bottom, top;

    bool Meets(GroundBox const& other) const
    {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

GroundBox GroundBoxOf(BrCollisionZone const& zone)
{
    return {std::min(zone.ComputeLeftBoundary(), zone.ComputeRightBoundary()),
            std::max(zone.ComputeLeftBoundary(), zone.ComputeRightBoundary()),
            std::min(zone.ComputeBotBoundary(), zone.ComputeTopBoundary()),
            std::max(zone.ComputeBotBoundary(), zone.ComputeTopBoundary())};
}

// What one hero went through, enemy type by enemy type.
struct BotTally
{
    std::map<std::string, int> m_HitPointsLost; // by the type of the enemy he was fighting
    std::map<std::string, int> m_LivesLost;
    int m_LivesGiven = 0; // lives the test handed back to keep him playing
};

// A scripted player on the keyboard: he walks up to the nearest enemy still standing, levels with its
// line and punches combos; the boss whom punches do not hurt gets the hard special (hit held). With
// nobody left to fight he walks right.
class BotHero
{
public:
    // frameStep: seconds a frame of the game lasts.
    BotHero(unsigned int index, BotKeys keys, float frameStep)
        : m_Index(index), m_Keys(keys), m_FrameStep(frameStep)
    {
    }

    // The TFox's ballroom leads left: he waits there beyond the view, standing, for the heroes to come.
    static bool TFoxWaitsOnTheLeft()
    {
        for (BrEnemy* enemy : BrEnemy::GetInstances())
            if (enemy->GetType() == NoxUnicode("TFox") && enemy->GetEnabled() && enemy->GetRender() &&
                enemy->GetCurrentHitPoints() > 0 && enemy->GetPosition().GetX() < -620.0f)
                return true;
        return false;
    }

    // The crank of the chandelier still hanging over the TFox while he drinks (whoever else is near the
    // hero); null otherwise.
    static BrScriptTrigger0302Lustre const* CrankOver(BrApplication const& app)
    {
        for (BrEnemy* tfox : BrEnemy::GetInstances())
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
        auto* state = hero->GetStateMachine()->GetCurrentState();
        if (dynamic_cast<BrCharacterStatePlayerGrabbed*>(state) != nullptr ||
            dynamic_cast<BrCharacterStatePlayerGrab*>(state) != nullptr)
        {
            // Held from behind, he struggles free; holding an enemy, he punches him: as a person would,
            // hammering the hit key.
            if (m_Frame % 2 == 0)
                want.insert(m_Keys.hit);
        }
        else if (dynamic_cast<BrCharacterStateJump*>(state) != nullptr)
        {
            // In the air he strikes: the jump was for a jump hit.
            if (m_Frame % 2 == 0)
                want.insert(m_Keys.hit);
        }
        else if (target == nullptr && TakeDoor(app, hero, want))
        {
            // With nobody to fight he goes through a joined door that leads on.
        }
        else if (target == nullptr && BreakConsole(app, hero, want))
        {
            // With nobody to fight he breaks the consoles that keep the room's door shut.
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
            want.insert(TFoxWaitsOnTheLeft() ? m_Keys.left : m_Keys.right);
            // Keep to the middle of the street, clear of the props at its edges.
            float const y = hero->GetPerspectiveCollisionZone()->GetCentroid().GetY();
            if (y < -230.0f)
                want.insert(m_Keys.up);
            else if (y > -170.0f)
                want.insert(m_Keys.down);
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
                float const y = hero->GetPerspectiveCollisionZone()->GetCentroid().GetY();
                if (hero->ComputeAxisDistance(target).GetY() == 0.0f)
                    want.insert(y < -175.0f ? m_Keys.up : m_Keys.down);
            }
            else if (!level && (!running || scooter))
                want.insert(d.GetY() > 0.0f ? m_Keys.up : m_Keys.down);
            if (std::fabs(d.GetX()) > reach && !running)
                want.insert(d.GetX() > 0.0f ? m_Keys.right : m_Keys.left);
            else if (!facing)
                want.insert(d.GetX() > 0.0f ? m_Keys.right : m_Keys.left);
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
        DodgeRoadSigns(app, hero, want);
        KeepOutOfPits(app, hero, want);
        Press(want);
    }

    // The final question on his own keys: all let go, then the answer's side (left Yes, right No) held
    // and the hit key struck on it.
    void Answer(int answer)
    {
        ++m_Frame;
        std::set<SDLKey> want;
        if (m_Frame % 3 != 0)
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

    BrPlayer* Hero(BrApplication& app) const
    {
        return m_Index < app.GetPlayerCount() ? app.GetPlayer(m_Index) : nullptr;
    }

    // Hit points and lives lost since the last frame, put on the enemy type being fought.
    void Count(BrApplication& app, std::string const& fighting)
    {
        BrPlayer* hero = Hero(app);
        if (hero == nullptr)
            return;
        int const hp = hero->GetCurrentHitPoints();
        int const lives = hero->GetCurrentLifeCount();
        if (m_LastLives >= 0)
        {
            if (lives < m_LastLives)
                m_Tally.m_LivesLost[fighting] += m_LastLives - lives;
            else if (hp < m_LastHitPoints)
                m_Tally.m_HitPointsLost[fighting] += m_LastHitPoints - hp;
        }
        // The test keeps him in the game: the level's fairness shows in the tally, not in a game over.
        if (lives < 2)
        {
            hero->SetCurrentLifeCount(lives + 2);
            m_Tally.m_LivesGiven += 2;
        }
        m_LastHitPoints = hero->GetCurrentHitPoints();
        m_LastLives = hero->GetCurrentLifeCount();
    }

    BotTally const& Tally() const { return m_Tally; }

private:
    static constexpr float kScooterJumpDistance =
        330.0f; // world units: how near a charging scooter is jumped at
    // World units from a console's middle within which it is punched.
    static constexpr float kConsoleReach = 100.0f;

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
    bool BreakConsole(BrApplication& app, BrPlayer* hero, std::set<SDLKey>& want) const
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

    unsigned int m_Index;
    BotKeys m_Keys;
    float m_FrameStep;
    std::map<SDLKey, bool> m_Held;
    int m_Frame = 0;
    int m_LastHitPoints = 0;
    int m_LastLives = -1;
    BotTally m_Tally;
};

// A shipped level played through from the start screen by scripted heroes on the keyboard: the first, or
// the one PLAY_LEVEL names (1 to 7), from its first scene to its last.
class BrLevelOnePlayWindowTest : public TestGameWindowFixture
{
protected:
    // The level PLAY_LEVEL names, 1 when it is unset or out of range.
    static unsigned int PlayLevel()
    {
        char const* level = std::getenv("PLAY_LEVEL");
        unsigned long const number = level != nullptr ? std::strtoul(level, nullptr, 10) : 1;
        return number >= 1 && number <= 7 ? static_cast<unsigned int>(number) : 1;
    }

    // The scenes of that level (counted from 1) as the built level list names them.
    static std::vector<std::string> LevelScenes(unsigned int level)
    {
        std::ifstream in("Levels.xml", std::ios::binary);
        std::string const text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        NoxXMLFile file;
        file.Create(nullptr, 1);
        file.LoadFromMemory(text.data(), static_cast<unsigned long>(text.size()));
        std::vector<std::string> scenes;
        NoxXMLElement* root = file.GetXMLRoot();
        if (root == nullptr || level > root->GetChildCount())
            return scenes;
        NoxXMLElement* element = root->GetChild(level - 1);
        for (unsigned int i = 1; i < element->GetChildCount(); ++i)
            scenes.push_back(element->GetChild(i)->GetContent().ToUTF8());
        return scenes;
    }

    // The answer PLAY_ANSWER gives the final question ("yes" 1, "no" 0); -1 when unset.
    static int PlayAnswer()
    {
        char const* answer = std::getenv("PLAY_ANSWER");
        if (answer == nullptr)
            return -1;
        return std::string(answer) == "yes" ? 1 : std::string(answer) == "no" ? 0 : -1;
    }

    // From the first street to the first scene of the level played, when it is not the first. The last
    // level played to an answer starts at the final fight that puts the question: Yes ends there, No goes
    // on to the last scene.
    void GoToPlayedLevel()
    {
        m_Level = PlayLevel();
        m_LevelScenes = LevelScenes(m_Level);
        ASSERT_FALSE(m_LevelScenes.empty()) << "level " << m_Level << " in Levels.xml";
        // PLAY_SCENE (counted from 1) starts the play in a later scene of the level.
        char const* named = std::getenv("PLAY_SCENE");
        unsigned long const scene = named != nullptr ? std::strtoul(named, nullptr, 10) : 1;
        unsigned int const first = scene >= 1 && scene <= m_LevelScenes.size() ? scene - 1 : 0;
        m_LevelScenes.erase(m_LevelScenes.begin(), m_LevelScenes.begin() + first);
        unsigned int levelIndex = m_Level - 1;
        unsigned int sceneIndex = first;
        if (m_Level == 7 && PlayAnswer() >= 0)
        {
            std::vector<std::string> const fight = LevelScenes(6);
            ASSERT_FALSE(fight.empty());
            levelIndex = 5;
            sceneIndex = static_cast<unsigned int>(fight.size() - 1);
            if (PlayAnswer() == 1)
                m_LevelScenes.clear();
            m_LevelScenes.insert(m_LevelScenes.begin(), fight.back());
        }
        if (m_Level == 1 && sceneIndex == 0)
            return;
        m_App->GetLevel()->LoadScene(levelIndex, sceneIndex);
        for (int frame = 0; frame < 200 && !(Playing() && SceneName() == m_LevelScenes.front()); ++frame)
            RunFrames(1, 0.05);
        ASSERT_EQ(SceneName(), m_LevelScenes.front());
    }

    static constexpr uint32_t PLAY_SEED = 2;
    static constexpr double kStep =
        0.1; // seconds a frame, the longest the game takes: the level plays in few frames
    static constexpr char const* ROSTER[] = {"RiotCop",   "ZEV",      "Yuppie",   "Junior",
                                             "FratBoy",   "FratBoy2", "FratBoy3", "FratBoyVespa",
                                             "AgentSecu", "FatCat",   "Ivy"};

    static bool InPlay(BrEnemy* enemy)
    {
        return enemy->GetEnabled() && enemy->GetRender() && enemy->GetCurrentHitPoints() > 0;
    }

    // The nearest enemy standing in view.
    static BrEnemy* NearestEnemy(BrPlayer* hero)
    {
        BrEnemy* best = nullptr;
        float bestDistance = 1e9f;
        for (BrEnemy* enemy : BrEnemy::GetInstances())
        {
            // The helicopter flies out of reach: only missiles bring it down. Junior waiting down the street
            // for the heroes to come (his AI off) is walked past, as a person would.
            if (!InPlay(enemy) || std::fabs(enemy->GetPosition().GetX()) > 620.0f ||
                dynamic_cast<BrHelico*>(enemy) != nullptr ||
                (dynamic_cast<BrJunior*>(enemy) != nullptr && !enemy->GetIsAIActive()))
                continue;
            NoxVector2D const d = enemy->ComputeRelativePerspectivePosition(hero);
            float const distance = std::fabs(d.GetX()) + 2.0f * std::fabs(d.GetY());
            if (distance < bestDistance)
            {
                bestDistance = distance;
                best = enemy;
            }
        }
        return best;
    }

    std::string SceneName() const { return m_App->GetScene()->GetName().ToUTF8(); }

    // Pictures of a scene's opening while its title card shows (5 s in), and of the console room's door
    // once its script has opened it.
    void ShotOpening(std::string const& scene, int frame)
    {
        if (frame == m_SceneFrame + 50)
            Shot(("level-opening-" + scene).c_str());
        if (m_DoorShot)
            return;
        // The picture a few frames on: the frame that opens the door has not been drawn yet.
        if (m_DoorOpenFrame >= 0)
        {
            if (frame >= m_DoorOpenFrame + 10)
            {
                Shot("level-door-open");
                m_DoorShot = true;
            }
            return;
        }
        NoxGameAsset* root = m_App->GetWorldRoot();
        for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
            if (auto const* script = dynamic_cast<BrScriptTrigger const*>(root->GetChild(i)))
                if (script->GetType() == NoxUnicode("0602Start") && script->GetStep() >= 4)
                {
                    Log("frame %d: the console room's door is open\n", frame);
                    m_DoorOpenFrame = frame;
                }
    }

    bool Playing() const
    {
        return Shows<BrMainMenuStateIdle>() && m_App->GetScene()->GetIsLoaded() && !m_App->GetIsLoading();
    }

    // A trace of the play on the error stream when LEVEL_PLAY_LOG is set.
    void Log(char const* format, ...) __attribute__((format(printf, 2, 3)))
    {
        if (std::getenv("LEVEL_PLAY_LOG") == nullptr)
            return;
        va_list args;
        va_start(args, format);
        std::vfprintf(stderr, format, args);
        va_end(args);
    }

    // Plays until the last scene's last blocker has opened and nobody is left standing, or the frames run
    // out. Returns the frames played.
    int PlayThrough(std::vector<BotHero>& bots, int maxFrames)
    {
        int frame = 0;
        std::string scene;
        for (; frame < maxFrames; ++frame)
        {
            if (!Playing())
            {
                for (BotHero& bot : bots)
                    bot.ReleaseAll();
                RunFrames(1, 0.05);
                if (m_Level == 7 && PlayAnswer() >= 0 && Shows<BrMainMenuStateTextScreen>())
                {
                    ReachEnding();
                    break;
                }
                continue;
            }
            if (SceneName() != scene)
            {
                // The story carried the heroes on into the next level: this one is played through.
                if (std::find(m_LevelScenes.begin(), m_LevelScenes.end(), SceneName()) == m_LevelScenes.end())
                {
                    Log("frame %d: on to %s\n", frame, SceneName().c_str());
                    m_Finished = true;
                    break;
                }
                scene = SceneName();
                m_Scenes.push_back(scene);
                Log("frame %d: scene %s\n", frame, scene.c_str());
                std::string const shot = "level-scene-" + scene;
                Shot(shot.c_str());
                m_SceneFrame = frame;
            }
            m_Frame = frame;
            // PLAY_SHOT_EVERY frames a picture of the play (with SHOTS_DIR), to look at what the scripts
            // show.
            char const* every = std::getenv("PLAY_SHOT_EVERY");
            if (every != nullptr && std::atoi(every) > 0 && frame % std::atoi(every) == 0)
                Shot(("level-frame-" + std::to_string(frame)).c_str());
            ShotOpening(scene, frame);
            WatchTheStory();
            Observe();
            SettleKOs(frame, false);
            for (BotHero& bot : bots)
            {
                BrPlayer* hero = bot.Hero(*m_App);
                if (hero == nullptr)
                    continue;
                if (Asked(hero))
                {
                    bot.Answer(PlayAnswer() >= 0 ? PlayAnswer() : 0);
                    continue;
                }
                BrEnemy* target = NearestEnemy(hero);
                std::string const fighting = target != nullptr ? target->GetType().ToUTF8() : "none";
                // Only a special stops a scooter; the dodging TFox needs one too.
                bool const special = target != nullptr && (target->GetType() == NoxUnicode("TFox") ||
                                                           target->GetType() == NoxUnicode("FratBoyVespa"));
                if (!bot.ThinkLauncher(*m_App, target))
                    bot.Think(*m_App, target, special);
                bot.Count(*m_App, fighting);
            }
            if (frame % 100 == 0)
            {
                BrPlayer* hero = bots[0].Hero(*m_App);
                BrEnemy* target = hero != nullptr ? NearestEnemy(hero) : nullptr;
                if (hero != nullptr && target != nullptr)
                {
                    NoxVector2D const d = target->ComputeRelativePerspectivePosition(hero);
                    Log("  d (%.0f,%.0f) hero state %s enemy state %s ai %d\n", d.GetX(), d.GetY(),
                        StateName(hero->GetStateMachine()).c_str(),
                        StateName(target->GetStateMachine()).c_str(), target->GetIsAIActive());
                }
                for (BrEnemy* enemy : BrEnemy::GetInstances())
                    if (std::getenv("LEVEL_PLAY_LOG") != nullptr &&
                        std::fabs(enemy->GetPosition().GetX()) < 700.0f && !enemy->GetToDelete())
                        Log("  %s %d at (%.0f,%.0f) v (%.0f,%.0f) hp %d en %d ren %d ai %d inv %.1f state %s "
                            "ai %s\n",
                            enemy->GetType().ToUTF8().c_str(), enemy->GetID(), enemy->GetPosition().GetX(),
                            enemy->GetPosition().GetY(), enemy->GetVelocity().GetX(),
                            enemy->GetVelocity().GetY(), enemy->GetCurrentHitPoints(), enemy->GetEnabled(),
                            enemy->GetRender(), enemy->GetIsAIActive(), enemy->GetInvincibleTime(),
                            StateName(enemy->GetStateMachine()).c_str(),
                            enemy->GetAIStateMachine()->GetCurrentState() != nullptr
                                ? StateName(enemy->GetAIStateMachine()).c_str()
                                : "-");
                Log("frame %d scene %s scroll %.0f hero (%.0f,%.0f) hp %d lives %d score %d target %s\n",
                    frame, scene.c_str(), m_App->GetScrollOffset().GetX(),
                    hero ? hero->GetPosition().GetX() : 0.0f, hero ? hero->GetPosition().GetY() : 0.0f,
                    hero ? hero->GetCurrentHitPoints() : 0, hero ? hero->GetCurrentLifeCount() : 0,
                    hero ? hero->GetScore() : 0, target ? target->GetType().ToUTF8().c_str() : "-");
            }
            // Each enemy's state changes, and a fingerprint of every frame to compare two runs by.
            if (std::getenv("LEVEL_PLAY_STATES") != nullptr)
                for (BrEnemy* enemy : BrEnemy::GetInstances())
                {
                    auto* ai = enemy->GetAIStateMachine()->GetCurrentState();
                    std::string const now = StateName(enemy->GetStateMachine()) + " / " +
                                            (ai != nullptr ? typeid(*ai).name() : "-") + " / ai " +
                                            std::to_string(enemy->GetIsAIActive()) + " en " +
                                            std::to_string(enemy->GetEnabled()) + " x " +
                                            std::to_string(static_cast<int>(enemy->GetPosition().GetX()));
                    std::string& was = m_States[enemy->GetID()];
                    if (now.substr(0, now.find(" x ")) != was.substr(0, was.find(" x ")))
                        std::fprintf(stderr, "S %d %s %d: %s\n", frame, enemy->GetType().ToUTF8().c_str(),
                                     enemy->GetID(), now.c_str());
                    was = now;
                }
            if (std::getenv("LEVEL_PLAY_TRACE") != nullptr)
            {
                BrPlayer* hero = bots[0].Hero(*m_App);
                std::fprintf(stderr, "T %d h %a %a %d", frame, hero ? hero->GetPosition().GetX() : 0.0f,
                             hero ? hero->GetPosition().GetY() : 0.0f,
                             hero ? hero->GetCurrentHitPoints() : 0);
                for (BrEnemy* enemy : BrEnemy::GetInstances())
                    std::fprintf(stderr, " | %d %a %a %d %s", enemy->GetID(), enemy->GetPosition().GetX(),
                                 enemy->GetPosition().GetY(), enemy->GetCurrentHitPoints(),
                                 StateName(enemy->GetStateMachine()).c_str());
                std::fprintf(stderr, "\n");
            }
            // The game updates every frame and draws one in three: the play runs at a third of the cost.
            if (frame % 3 == 0)
                RunFrames(1, kStep);
            else
                RunUndrawnFrame(kStep);
            CheckHeroesInView(frame);
            if (m_Finished)
                break;
        }
        for (BotHero& bot : bots)
            bot.ReleaseAll();
        return frame;
    }

    // The final question waits for the hero's answer on his panel; a picture of it the first time.
    bool Asked(BrPlayer* hero)
    {
        NoxGameAsset* root = m_App->GetWorldRoot();
        for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
            if (auto* script = dynamic_cast<BrScriptTrigger0603Start*>(root->GetChild(i)))
            {
                int const panel = script->GetPanelOfPlayer(hero->GetPlayerIndex());
                if (panel < 0 || !script->GetPanel(static_cast<unsigned int>(panel)).IsShown())
                    return false;
                if (!m_QuestionShot)
                {
                    // Most frames go undrawn: one drawn now shows the panels.
                    RunFrames(1, 0.01);
                    Shot("level-question");
                }
                m_QuestionShot = true;
                return true;
            }
        return false;
    }

    // The story's ending screen: its text, then the credits after the use key.
    void ReachEnding()
    {
        Log("the ending's text screen after scenes of level %u\n", m_Level);
        RunFrames(40, 0.05);
        Shot(PlayAnswer() == 1 ? "level-ending-yes" : "level-ending-no");
        m_Finished = true;
        for (int i = 0; i < 10 && !Shows<BrMainMenuStateCreditsScreen>(); ++i)
        {
            TapKey(SDLK_l); // the first player's use key
            RunFrames(20, 0.05);
        }
        EXPECT_TRUE(Shows<BrMainMenuStateCreditsScreen>()) << "the credits after the ending's text";
        RunFrames(40, 0.05);
        Shot("level-credits");
    }

    // The story's scenes as the players see them: a picture each time a dialog opens, and Doze's question
    // answered yes with a click, as a player would.
    void WatchTheStory()
    {
        BrHud* hud = m_App->GetHud();
        BrHudDialog* dialog = hud != nullptr ? hud->GetHudDialog() : nullptr;
        bool const talking = dialog != nullptr && dialog->IsShowing();
        if (talking && !m_Talking)
        {
            std::string const shot = "level-dialog-" + SceneName() + "-" + std::to_string(++m_Dialogs);
            Shot(shot.c_str());
        }
        m_Talking = talking;
        auto* meeting = m_App->FindFirst<BrScriptTrigger0101Doze>();
        // The question is looked at a moment after it shows, once drawn.
        m_Asked = meeting != nullptr && meeting->IsAsking() ? m_Asked + 1 : 0;
        if (m_Asked == kLookAtQuestion)
        {
            Log("frame %d: yes to Doze's question\n", m_Frame);
            Shot("level-mentor-question");
            meeting->GetYesButton()->CursorPressedAndReleased(m_App->GetCursor(0));
        }
    }

    // Every hero in play is drawn inside what the world camera shows.
    void CheckHeroesInView(int frame)
    {
        if (!Playing())
            return;
        for (unsigned int i = 0; i < m_App->GetPlayerCount(); ++i)
        {
            BrPlayer* hero = m_App->GetPlayer(i);
            // A hero who fell down a pit leaves the view by design until the pit brings him back.
            bool& falling = m_DownAPit[i];
            if (dynamic_cast<BrCharacterStateFreeFall*>(hero->GetStateMachine()->GetCurrentState()) !=
                nullptr)
                falling = true;
            std::string const out = hero->GetRender() ? OutOfView(*m_App, *hero) : std::string();
            if (falling && !out.empty())
                continue;
            falling = false;
            if (out.empty())
                continue;
            if (m_FramesOutOfView[i]++ == 0)
            {
                ADD_FAILURE() << hero->GetType().ToUTF8() << " out of the view at frame " << frame << " in "
                              << SceneName() << ": " << out << ", state "
                              << StateName(hero->GetStateMachine()).c_str();
                std::string const shot = "level-out-of-view-" + hero->GetType().ToUTF8();
                Shot(shot.c_str());
            }
        }
    }

    // What the frame shows: enemies met and knocked out, blockers opened.
    void Observe()
    {
        std::string const scene = SceneName();
        for (BrEnemy* enemy : BrEnemy::GetInstances())
        {
            std::string const type = enemy->GetType().ToUTF8();
            int const id = enemy->GetID();
            bool const onScreen = std::fabs(enemy->GetPosition().GetX()) < 600.0f;
            if (InPlay(enemy) && onScreen && m_Met.insert(id).second)
            {
                m_MetByType[type] += 1;
                Log("met %s (%d) in %s\n", type.c_str(), id, scene.c_str());
                if (m_TypesMet.insert(type).second)
                {
                    std::string const shot = "level-met-" + type;
                    Shot(shot.c_str());
                }
            }
            // One knocked down a pit is out of the fight too, but the pit, not a hero, took his hit points:
            // no knock-out notice, no score.
            auto* now = enemy->GetStateMachine()->GetCurrentState();
            if (dynamic_cast<BrCharacterStateFreeFall*>(now) != nullptr)
                m_DownAPitEnemies.insert(id);
            // (A knock-out notice sent on the way down may name nobody, so it is not counted as scored.)
            bool const down =
                enemy->GetCurrentHitPoints() < 1 && dynamic_cast<BrCharacterStateKO*>(now) != nullptr;
            bool const pitKO = m_DownAPitEnemies.count(id) != 0 && down;
            // The last hit points taken while he already falls knock one out with no notice, and no score.
            bool const otherKO = down && !pitKO && !enemy->HasSentKO();
            if ((enemy->HasSentKO() || pitKO || otherKO) && m_KnockedOut.insert(id).second)
            {
                m_KOByType[type] += 1;
                if (pitKO)
                    m_PitKOByType[type] += 1;
                else if (!otherKO)
                    m_PendingKOs.push_back({m_Frame, HeroesScore(), enemy->GetScoreValue(), type});
                Log("KO %s (%d) in %s%s\n", type.c_str(), id, scene.c_str(),
                    pitKO     ? " down a pit"
                    : otherKO ? " without a notice"
                              : "");
                if (m_KOByType[type] == 1)
                {
                    std::string const shot = "level-ko-" + type;
                    Shot(shot.c_str());
                }
            }
        }
        NoxGameAsset* root = m_App->GetWorldRoot();
        bool allRightBlockersOpen = true;
        for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
            if (auto* blocker = dynamic_cast<BrScrollBlocker*>(root->GetChild(i)))
            {
                if (blocker->GetAllEnemiesDown() &&
                    m_Opened.insert(scene + "/" + std::to_string(blocker->GetID())).second)
                {
                    Log("blocker %d opened in %s\n", blocker->GetID(), scene.c_str());
                    std::string const shot = "level-blocker-" + scene + "-" + std::to_string(m_Opened.size());
                    Shot(shot.c_str());
                }
                if (blocker->GetType() == NoxUnicode("RightScrollBlocker") && !blocker->GetAllEnemiesDown())
                    allRightBlockersOpen = false;
            }
        bool standing = false;
        for (BrEnemy* enemy : BrEnemy::GetInstances())
            standing = standing || InPlay(enemy);
        if (m_Level == 1 && scene == m_LevelScenes.back() && allRightBlockersOpen &&
            m_KOByType.count("Schuld") != 0 && m_KOByType.count("TFox") != 0 &&
            m_KOByType.count("Sheperd") != 0)
            m_Finished = !standing;
        // The story's last scene leads nowhere: it is played through once nobody stands and the heroes, who
        // walk on with nobody to fight, are held at its end.
        if (m_Level == 7 && scene == m_LevelScenes.back() && PlayAnswer() < 0)
        {
            float const scroll = m_App->GetScrollOffset().GetX();
            m_FramesHeld = !standing && scroll == m_LastScroll ? m_FramesHeld + 1 : 0;
            m_LastScroll = scroll;
            m_Finished = m_FramesHeld >= 100;
        }
    }

    // The same fight every run: the application seeds the play's random source from the clock, so the test
    // seeds it again before the menus, from PLAY_SEED in the environment or the test's own seed.
    static void SeedPlay()
    {
        char const* seed = std::getenv("PLAY_SEED");
        NoxRandom::Seed(seed != nullptr ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : PLAY_SEED);
    }

    // The game closed and started again as a new program run would, with a save folder of its own.
    void RestartGame(char const* saveFolder)
    {
        m_App->Term();
        m_Initialised = false;
        m_App.reset();
        SDL_Quit();
        TestGLWindow::KeepServerConnection();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        setenv("XDG_DATA_HOME", (m_Home.Path() / saveFolder).c_str(), 1);
        NoxClock::SetManualTime(100.0);
        m_App = std::make_unique<BrApplication>();
        ASSERT_NO_THROW(m_App->Initialise(~0u, ~0u));
        m_Initialised = true;
    }

    // The seeded game through the menus into the first street, where the second player joins from the
    // drop-in screen; a bot for each.
    std::vector<BotHero> StartWithTwoHeroes()
    {
        SeedPlay();
        StartLevelThroughMenus();
        JoinSecondPlayerWithKeys();
        RunFrames(10);
        return {BotHero(0, kFirstKeys, kStep), BotHero(1, kSecondKeys, kStep)};
    }

    // The class of a machine's current state, so that a trace that parts says in which move.
    template <class Owner> static std::string StateName(NoxTStateMachine<Owner> const* machine)
    {
        if (machine == nullptr || machine->GetCurrentState() == nullptr)
            return "-";
        return typeid(*machine->GetCurrentState()).name();
    }

    // Two heroes played by the bots for that many frames from the start of the first street; a line a frame
    // of every hero's and enemy's place and hit points, exactly.
    std::vector<std::string> TraceTwoHeroes(int frames)
    {
        std::vector<std::string> trace;
        std::vector<BotHero> bots = StartWithTwoHeroes();
        EXPECT_EQ(m_App->GetPlayerCount(), 2u);
        char line[160];
        for (int frame = 0; frame < frames; ++frame)
        {
            // Between scenes and during a fade, nobody plays.
            if (!Playing())
            {
                for (BotHero& bot : bots)
                    bot.ReleaseAll();
                RunFrames(1, 0.05);
                trace.push_back("-");
                continue;
            }
            std::string now = SceneName();
            for (BotHero& bot : bots)
                if (BrPlayer* hero = bot.Hero(*m_App))
                {
                    bot.Think(*m_App, NearestEnemy(hero), false);
                    bot.Count(*m_App, "");
                    NoxVector3D const at = hero->GetPosition();
                    std::snprintf(line, sizeof line, " | %s %a %a %d", hero->GetType().ToUTF8().c_str(),
                                  at.GetX(), at.GetY(), hero->GetCurrentHitPoints());
                    now += line + (" " + StateName(hero->GetStateMachine()));
                }
            for (BrEnemy* enemy : BrEnemy::GetInstances())
            {
                NoxVector3D const at = enemy->GetPosition();
                std::snprintf(line, sizeof line, " | %s %d %a %a %d", enemy->GetType().ToUTF8().c_str(),
                              enemy->GetID(), at.GetX(), at.GetY(), enemy->GetCurrentHitPoints());
                now += line + (" " + StateName(enemy->GetStateMachine())) + " " +
                       StateName(enemy->GetAIStateMachine());
            }
            trace.push_back(now);
            RunUndrawnFrame(kStep);
        }
        for (BotHero& bot : bots)
            bot.ReleaseAll();
        return trace;
    }

    // Plays the level with these heroes and checks what a person must meet on the way.
    void PlayAndCheck(std::vector<BotHero>& bots)
    {
        Log("play starts at %.6f s of the test clock\n", NoxClock::GetSeconds());
        auto const start = std::chrono::steady_clock::now();
        int const frames = PlayThrough(bots, 10 * 60 * 20);
        double const seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "played %d frames (%.0f s of game) in %.0f s\n", frames, frames * kStep,
                     seconds);
        for (BotHero const& bot : bots)
        {
            BrPlayer* hero = bot.Hero(*m_App);
            std::fprintf(stderr, " %s: score %d, lives handed back %d\n",
                         hero != nullptr ? hero->GetType().ToUTF8().c_str() : "?",
                         hero ? hero->GetScore() : 0, bot.Tally().m_LivesGiven);
            for (auto const& lost : bot.Tally().m_HitPointsLost)
            {
                auto const lives = bot.Tally().m_LivesLost.find(lost.first);
                std::fprintf(stderr, "   vs %s: %d hit points, %d lives\n", lost.first.c_str(), lost.second,
                             lives != bot.Tally().m_LivesLost.end() ? lives->second : 0);
            }
        }
        for (char const* type : ROSTER)
            std::fprintf(stderr, " %s: met %d, KO %d (down a pit %d)\n", type, m_MetByType[type],
                         m_KOByType[type], m_PitKOByType[type]);
        for (auto const& out : m_FramesOutOfView)
            EXPECT_EQ(out.second, 0) << "frames with hero " << out.first << " out of the view";

        // The level list carried the heroes from the first scene to the last.
        EXPECT_EQ(m_Scenes, m_LevelScenes);
        if (m_Level == 1)
        {
            EXPECT_EQ(m_Scenes, (std::vector<std::string>{"L1S1", "L1S2", "L1S3"}));
            for (char const* type : ROSTER)
            {
                EXPECT_TRUE(m_TypesMet.count(type)) << type << " met";
                EXPECT_GE(m_KOByType[type], 1) << type << " knocked out";
            }
            // Every blocker that waits for enemies opened (the last street's end stays shut).
            EXPECT_GE(m_Opened.size(), 4u);
        }
        EXPECT_TRUE(m_Finished) << "the last scene of level " << m_Level << " cleared";
        SettleKOs(0, true);
        for (auto const& dealt : m_KOByEnemiesByType)
            std::fprintf(stderr, " %s: %d knocked out by an enemy's blow\n", dealt.first.c_str(),
                         dealt.second);
        EXPECT_GE(HeroesScore(), m_KOScore) << "every knock-out scored";
        Shot("level-end");
    }

    unsigned int m_Level = 1;               // the level played, counted from 1
    std::vector<std::string> m_LevelScenes; // its scenes, in order
    int m_FramesHeld = 0;                   // frames the last scene of the story held the heroes still
    float m_LastScroll = 0.0f;
    std::vector<std::string> m_Scenes;
    int m_SceneFrame = 0;     // the frame the current scene began in
    bool m_DoorShot = false;  // the console room's open door pictured
    int m_DoorOpenFrame = -1; // the frame its script opened it in
    std::map<int, std::string> m_States;
    std::set<int> m_Met;
    std::set<std::string> m_TypesMet;
    std::map<std::string, int> m_MetByType;
    std::set<int> m_KnockedOut;
    std::map<std::string, int> m_KOByType;
    std::map<std::string, int> m_PitKOByType;
    std::set<int> m_DownAPitEnemies;
    // A knock-out scores when its notice reaches a hero; an enemy's blow (a riot cop's charge) may take the
    // last hit points instead, and then the notice goes to that enemy. A knock-out after which the heroes'
    // score did not move within a few frames is counted as dealt by an enemy.
    struct PendingKO
    {
        int frame;
        int scoreBefore;
        int value;
        std::string type;
    };
    std::vector<PendingKO> m_PendingKOs;
    int m_Frame = 0;        // the frame PlayThrough is at
    bool m_Talking = false; // the HUD's dialog showed in the last frame
    int m_Dialogs = 0;      // dialogs seen opening
    int m_Asked = 0;        // frames Doze's question has waited for its answer
    static constexpr int kLookAtQuestion = 6;
    std::map<std::string, int> m_KOByEnemiesByType;

    int HeroesScore() const
    {
        int score = 0;
        for (unsigned int i = 0; i < m_App->GetPlayerCount(); ++i)
            score += m_App->GetPlayer(i)->GetScore();
        return score;
    }

    void SettleKOs(int frame, bool all)
    {
        for (auto it = m_PendingKOs.begin(); it != m_PendingKOs.end();)
        {
            if (!all && frame - it->frame < 5)
            {
                ++it;
                continue;
            }
            if (HeroesScore() > it->scoreBefore)
                m_KOScore += it->value;
            else
            {
                m_KOByEnemiesByType[it->type] += 1;
                Log("KO %s dealt by an enemy\n", it->type.c_str());
            }
            it = m_PendingKOs.erase(it);
        }
    }
    std::set<std::string> m_Opened;
    std::map<unsigned int, int> m_FramesOutOfView; // by player index
    std::map<unsigned int, bool> m_DownAPit;       // by player index: fell and not back in view yet
    int m_KOScore = 0;                             // the knocked-out enemies' values, before multipliers
    bool m_Finished = false;
    bool m_QuestionShot = false;
};
} // namespace

// One hero who is not Zerido: the TFox, whom only Zerido's hard special hurts where no chandelier hangs,
// falls to this hero's hard special in the shipped level.
TEST_F(BrLevelOnePlayWindowTest, OneHeroWithoutZeridoPlaysTheFirstLevelThrough)
{
    SeedPlay();
    StartLevelThroughMenus(ENGLISH_BUTTON_Y,
                           [this](char const* screen)
                           {
                               if (std::string(screen) == "start")
                                   m_App->GetCurrentProfile()->SetPlayerCharName(0, NoxUnicode("Razad"));
                           });
    ASSERT_EQ(m_App->GetPlayerCount(), 1u);
    ASSERT_EQ(m_App->GetPlayer(0)->GetType(), NoxUnicode("Razad"));
    GoToPlayedLevel();
    if (HasFatalFailure())
        return;
    std::vector<BotHero> bots{BotHero(0, kFirstKeys, kStep)};
    PlayAndCheck(bots);
}

// Two heroes: the second joins on his start key at the first street and both fight.
TEST_F(BrLevelOnePlayWindowTest, TwoHeroesPlayTheFirstLevelThrough)
{
    std::vector<BotHero> bots = StartWithTwoHeroes();
    ASSERT_EQ(m_App->GetPlayerCount(), 2u);
    GoToPlayedLevel();
    if (HasFatalFailure())
        return;
    PlayAndCheck(bots);
}

// A seed is a replay: a second run with the same seed plays the same fight, though its loading screens
// draw their tips differently (the tips the first run showed are still marked shown, so they draw again).
TEST_F(BrLevelOnePlayWindowTest, TwoRunsOfOneSeedPlayTheSameFight)
{
    int const frames = 400;
    BrMainMenuStateLoadingScreen::ForgetShownTips();
    std::vector<std::string> const first = TraceTwoHeroes(frames);
    ASSERT_EQ(first.size(), static_cast<size_t>(frames));
    RestartGame("second");
    std::vector<std::string> const second = TraceTwoHeroes(frames);
    ASSERT_EQ(second.size(), first.size());
    for (size_t frame = 0; frame < first.size(); ++frame)
    {
        if (second[frame] == first[frame])
            continue;
        // The frames that led there, for whoever must find what parted them.
        for (size_t before = frame >= 3 ? frame - 3 : 0; before < frame; ++before)
            std::fprintf(stderr, "frame %zu, both runs: %s\n", before, first[before].c_str());
        ASSERT_EQ(second[frame], first[frame]) << "the runs part at frame " << frame;
    }
}

// A survival arena (PLAY_ARENA: 1 to 6, or UR) played from the menus' survival mode by two bot heroes to
// its recap and the menu after it; skipped without PLAY_ARENA. The bots get lost lives back, so the run
// reaches its end; the lives they lost, the waves reached and the time are reported.
TEST_F(BrLevelOnePlayWindowTest, BotHeroesPlayASurvivalArenaToItsRecap)
{
    char const* wanted = std::getenv("PLAY_ARENA");
    if (wanted == nullptr)
        GTEST_SKIP() << "PLAY_ARENA is not set";
    int const arena = std::string(wanted) == "UR" ? 7 : std::atoi(wanted);
    ASSERT_TRUE(arena >= 1 && arena <= 7) << wanted;
    SeedPlay();
    // The arenas' draws come from the C runtime's generator: seeded too, for a replay.
    char const* seed = std::getenv("PLAY_SEED");
    std::srand(seed != nullptr ? static_cast<unsigned int>(std::strtoul(seed, nullptr, 10)) : PLAY_SEED);
    ReachStartScreenAs("Tester");
    if (HasFatalFailure())
        return;
    ClickHud(PLAY_BUTTON_X, PLAY_BUTTON_Y);
    SetUpGameWithKeys(1, 0, 2, NoxUnicode("Zerido"),
                      [&](char const* screen)
                      {
                          // The arena picked as the level selection would store it.
                          if (std::string(screen) == "character")
                              m_App->GetCurrentProfile()->SetLevel(arena - 1);
                      });
    EnterLevelAfterPlay();
    if (HasFatalFailure())
        return;
    std::string const scene = SceneName();
    EXPECT_EQ(scene, arena == 7 ? std::string("Survie-ArenaUR") : "Survie-Arena" + std::to_string(arena));
    std::vector<BotHero> bots{BotHero(0, kFirstKeys, kStep), BotHero(1, kSecondKeys, kStep)};
    auto findScript = [this]() -> BrSurvivalScript*
    {
        NoxGameAsset* root = m_App->GetWorldRoot();
        for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
            if (auto* script = dynamic_cast<BrSurvivalScript*>(root->GetChild(i)))
                return script;
        return nullptr;
    };
    int waves = 0;
    int waveCount = 0;
    std::string heroNames[2] = {"?", "?"};
    int scores[2] = {0, 0};
    bool recap = false;
    int frame = 0;
    int const maxFrames = 10 * 60 * 20;
    for (; frame < maxFrames; ++frame)
    {
        if (Shows<BrMainMenuStateLevelSelectScreen>() || Shows<BrMainMenuStateStartScreen>())
            break;
        BrSurvivalScript* script = Playing() ? findScript() : nullptr;
        if (script != nullptr)
        {
            waveCount = script->GetWaveCount();
            if (script->GetStep() == BrSurvivalScript::STEP_WAVE_PLAY && script->GetWaveIndex() + 1 > waves)
            {
                waves = script->GetWaveIndex() + 1;
                Log("frame %d: wave %d of %d\n", frame, waves, waveCount);
                Shot(("arena-" + std::string(wanted) + "-wave-" + std::to_string(waves)).c_str());
            }
            if (!recap && script->GetStep() == BrSurvivalScript::STEP_RECAP)
            {
                recap = true;
                Log("frame %d: recap\n", frame);
                RunFrames(30, kStep);
                Shot(("arena-" + std::string(wanted) + "-recap").c_str());
            }
        }
        if (script == nullptr || script->GetStep() >= BrSurvivalScript::STEP_END)
        {
            for (BotHero& bot : bots)
                bot.ReleaseAll();
            RunFrames(1, kStep);
            continue;
        }
        for (size_t i = 0; i < bots.size(); ++i)
            if (BrPlayer* hero = bots[i].Hero(*m_App))
            {
                BotHero& bot = bots[i];
                // The menu after the run takes the players away: their names and scores are kept here.
                heroNames[i] = hero->GetType().ToUTF8();
                scores[i] = hero->GetScore();
                BrEnemy* target = NearestEnemy(hero);
                bool const special = target != nullptr && target->GetType() == NoxUnicode("FratBoyVespa");
                bot.Think(*m_App, target, special);
                bot.Count(*m_App, target != nullptr ? target->GetType().ToUTF8() : "none");
            }
        if (frame % 3 == 0)
            RunFrames(1, kStep);
        else
            RunUndrawnFrame(kStep);
        CheckHeroesInView(frame);
    }
    for (BotHero& bot : bots)
        bot.ReleaseAll();
    std::fprintf(stderr, "arena %s: waves reached %d of %d, %d frames (%.0f s of game)%s\n", wanted, waves,
                 waveCount, frame, frame * kStep, recap ? ", recap shown" : ", no recap");
    for (size_t i = 0; i < bots.size(); ++i)
    {
        BotHero const& bot = bots[i];
        int lost = 0;
        for (auto const& lives : bot.Tally().m_LivesLost)
            lost += lives.second;
        std::fprintf(stderr, " %s: score %d before the recap, lives lost %d\n", heroNames[i].c_str(),
                     scores[i], lost);
        for (auto const& lives : bot.Tally().m_LivesLost)
            std::fprintf(stderr, "   to %s: %d\n", lives.first.c_str(), lives.second);
    }
    EXPECT_TRUE(recap) << "the recap card";
    EXPECT_EQ(waves, waveCount) << "every wave reached";
    if (arena == 7)
        EXPECT_TRUE(Shows<BrMainMenuStateStartScreen>()) << "the timed arena ends on the start screen";
    else
        EXPECT_TRUE(Shows<BrMainMenuStateLevelSelectScreen>()) << "an arena ends on the level selection";
    Shot(("arena-" + std::string(wanted) + "-end").c_str());
}
