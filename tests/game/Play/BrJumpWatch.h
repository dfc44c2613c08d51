#pragma once

#include "BrCharacterStateFall.h"
#include "BrCharacterStateFatCatJumpHit.h"
#include "BrCharacterStateFreeFall.h"
#include "BrCharacterStateIvyJumpHit.h"
#include "BrCharacterStateYuppieTeleport.h"
#include "BrCountByKind.h"
#include "BrEnemy.h"
#include "BrGameConstants.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

// Enemies that jump, as the screen shows them: the drawn place (raised in a flight) moved farther in one frame
// than any of their states moves it, the scroll of the layer he stands on aside (the street, a van's roof
// that keeps still while the road behind it races by). The fastest an enemy goes is his own top speed or a
// flight's (a knock-down, Ivy's and FatCat's leaps), whichever is more; one knocked down at both ends of the
// frame goes no faster than his flight at either end (along the street as it runs, up and down as it rises
// and falls; one who crumples only drops from where it caught him), one falling from a height no faster than
// gravity has brought him, each by its own clock. A
// player sees anything farther as a jump. The Yuppie's teleport places him farther by design, and the frames
// it begins or ends in are left out. An enemy counts while in play (enabled, drawn, no script's puppet) and
// in view at either end of the frame, from his second frame so; each jump is counted by his type.
class BrJumpWatch
{
public:
    // World units per second: the fastest launch of a flight any enemy state makes.
    static constexpr float kFastestFlight =
        std::max({BrCharacterStateFall::LAUNCH_SPEED, BrCharacterStateIvyJumpHit::LAUNCH_SPEED,
                  BrCharacterStateFatCatJumpHit::JUMP_SPEED});
    static constexpr float kSlack = 1.0f; // world units a frame

    // One frame of dt seconds after the game's update; layerStep(enemy) is how far the layer he stands on
    // scrolled in it: a line for each jump.
    template <class LayerStep, class InView>
    std::vector<std::string> Frame(std::vector<BrEnemy*> const& enemies, double dt, LayerStep&& layerStep,
                                   InView&& inView)
    {
        std::vector<std::string> jumps;
        ++m_Frame;
        for (BrEnemy* enemy : enemies)
        {
            if (!enemy->GetEnabled() || !enemy->GetRender() || enemy->GetIsScriptPuppet())
                continue;
            Seen now = Look(*enemy);
            now.shown = inView(enemy);
            now.frame = m_Frame;
            Seen& seen = m_Seen[enemy->GetID()];
            if (seen.frame == m_Frame - 1 && (now.shown || seen.shown) && !now.placed && !seen.placed)
            {
                NoxVector3D const carried = layerStep(enemy);
                float const dx = now.x - seen.x - carried.GetX();
                float const dy = now.y - seen.y - carried.GetY();
                float const moved = std::sqrt(dx * dx + dy * dy);
                Pace const pace = PaceBetween(seen, now, *enemy, static_cast<float>(dt));
                if (std::fabs(dx) > pace.run * pace.seconds + kSlack ||
                    std::fabs(dy) > pace.rise * pace.seconds + kSlack || moved > pace.speed * pace.seconds + kSlack)
                {
                    std::string const kind = enemy->GetType().ToUTF8();
                    m_Kinds.Add(kind);
                    m_Farthest = std::max(m_Farthest, moved);
                    char line[400];
                    std::snprintf(line, sizeof line,
                                  "%s %d jumped %.0f units from (%.0f, %.0f) to (%.0f, %.0f), its layer scrolled "
                                  "(%.0f, %.0f), %s -> %s (allowed %.0f along, %.0f up or down)",
                                  kind.c_str(), enemy->GetID(), moved, seen.x, seen.y, now.x, now.y,
                                  carried.GetX(), carried.GetY(), seen.state.c_str(), now.state.c_str(),
                                  pace.run * pace.seconds + kSlack, pace.rise * pace.seconds + kSlack);
                    jumps.push_back(line);
                }
            }
            seen = now;
        }
        return jumps;
    }

    int Count() const { return m_Kinds.Count(); }

    // "N jumps", with "(AgentSecu 5, farthest 306)" after it when there are any.
    std::string Summary() const
    {
        std::string text = m_Kinds.Summary("jumps");
        if (Count() == 0)
            return text;
        return text.substr(0, text.size() - 1) + ", farthest " +
               std::to_string(static_cast<int>(m_Farthest)) + ")";
    }

private:
    struct Seen
    {
        float x = 0.0f; // the drawn place
        float y = 0.0f;
        bool shown = false;
        bool placed = false; // in a state that places him farther by design
        void const* fall = nullptr;  // the knock-down or the fall from a height, compared by address only
        bool knockedDown = false;    // in a knock-down (its flight or its lying)
        float angle = 0.0f;          // the knock-down's, radians
        bool flies = false;          // the knock-down throws him, else he crumples (and drops from the air)
        float height = 0.0f;         // above his ground line
        bool freeFalling = false;    // in a fall from a height
        float clock = 0.0f;          // seconds into the knock-down, or fallen from the height
        std::string state;           // its name
        long frame = -10;            // the last frame the enemy was in play
    };

    // World units per second along the street, up and down and in all, and the seconds they run for.
    struct Pace
    {
        float run;
        float rise;
        float speed;
        float seconds;
    };

    static Seen Look(BrEnemy const& enemy)
    {
        Seen seen;
        NoxVector3D const at = enemy.GetPosition();
        seen.x = at.GetX();
        seen.y = at.GetY();
        seen.height = enemy.GetGroundOffset();
        auto const* state = enemy.GetStateMachine()->GetCurrentState();
        seen.state = state != nullptr ? ShortName(typeid(*state).name()) : "-";
        seen.placed = dynamic_cast<BrCharacterStateYuppieTeleport const*>(state) != nullptr;
        if (auto const* fall = dynamic_cast<BrCharacterStateFall const*>(state))
        {
            seen.knockedDown = true;
            seen.angle = fall->GetAngle();
            seen.flies = enemy.GetFlyOnFall() || fall->GetElectrified();
            seen.clock = fall->GetTimeInState();
            seen.fall = fall;
        }
        else if (auto const* drop = dynamic_cast<BrCharacterStateFreeFall const*>(state))
        {
            seen.freeFalling = true;
            seen.clock = drop->GetFallTime();
            seen.fall = drop;
        }
        return seen;
    }

    // How fast the states at both ends may move him: a knock-down's flight or a fall from a height by its own
    // clock (the game may run more than dt in a frame of the play, a pause's frames), else the fastest.
    static Pace PaceBetween(Seen const& before, Seen const& after, BrEnemy const& enemy, float dt)
    {
        float const g = BrGameConstants::GRAVITY;
        if (before.knockedDown && after.knockedDown && before.fall == after.fall)
        {
            float const launch = BrCharacterStateFall::LAUNCH_SPEED;
            float run = std::fabs(std::cos(after.angle)) * launch;
            float rise = std::max(std::fabs(std::sin(after.angle) * launch - g * before.clock),
                                  std::fabs(std::sin(after.angle) * launch - g * after.clock));
            if (!after.flies)
            {
                // No faster than he walks, or than gravity has brought him down while in the air.
                run = enemy.GetMaxSpeed();
                rise = std::max(run, before.height > 0.0f ? g * after.clock : 0.0f);
            }
            return {run, rise, std::sqrt(run * run + rise * rise), std::max(dt, after.clock - before.clock)};
        }
        if (before.freeFalling && after.freeFalling)
        {
            float const rise = g * after.clock;
            float const seconds = after.clock > before.clock ? std::max(dt, after.clock - before.clock) : dt;
            return {0.0f, rise, rise, seconds};
        }
        float const fastest = std::max(kFastestFlight, enemy.GetMaxSpeed());
        return {fastest, fastest, fastest, dt};
    }

    // A type's name as the compiler keeps it, without the length before it.
    static std::string ShortName(char const* name)
    {
        std::string text(name);
        size_t i = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        return text.substr(i);
    }

    std::map<int, Seen> m_Seen; // by the enemy's id
    BrCountByKind m_Kinds;
    float m_Farthest = 0.0f;
    long m_Frame = 0;
};
