#pragma once

#include "BrCharacterStateFall.h"
#include "BrCharacterStateFatCatJumpHit.h"
#include "BrCharacterStateIvyJumpHit.h"
#include "BrCharacterStateYuppieTeleport.h"
#include "BrCountByKind.h"
#include "BrEnemy.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Enemies that jump: moved farther on the ground in one frame than any of their states moves them, the
// world's scroll aside. The fastest an enemy goes is his own top speed or a flight's (a knock-down, Ivy's and
// FatCat's leaps), whichever is more; one knocked down at both ends of the frame goes no faster than his
// fall runs along the street. A player sees anything farther as a jump. The Yuppie's teleport places him
// farther by design, and the frames it begins or ends in are left out. An enemy counts while in play
// (enabled, drawn, no script's puppet) and in view at either end of the frame, from his second frame so;
// each jump is counted by his type.
class BrJumpWatch
{
public:
    // World units per second: the fastest launch of a flight any enemy state makes.
    static constexpr float kFastestFlight =
        std::max({BrCharacterStateFall::LAUNCH_SPEED, BrCharacterStateIvyJumpHit::LAUNCH_SPEED,
                  BrCharacterStateFatCatJumpHit::JUMP_SPEED});
    static constexpr float kSlack = 1.0f; // world units a frame

    // One frame of dt seconds after the game's update, scrolled the world's scroll offset on from the last
    // frame's (the objects move by it a frame late): a line for each jump.
    template <class InView>
    std::vector<std::string> Frame(std::vector<BrEnemy*> const& enemies, double dt,
                                   NoxVector3D const& scrolled, InView&& inView)
    {
        std::vector<std::string> jumps;
        ++m_Frame;
        NoxVector3D const scroll = scrolled - m_Scrolled;
        m_Scrolled = scrolled;
        // The objects take the world's scroll a frame after its offset records it: either frame's may have
        // moved them in this one.
        float const thisStep = std::sqrt(scroll.GetX() * scroll.GetX() + scroll.GetY() * scroll.GetY());
        float const scrollStep = std::max(thisStep, m_LastScrollStep);
        m_LastScrollStep = thisStep;
        for (BrEnemy* enemy : enemies)
        {
            if (!enemy->GetEnabled() || !enemy->GetRender() || enemy->GetIsScriptPuppet())
                continue;
            NoxVector3D const at = enemy->GetPosition();
            float const groundY = at.GetY() - enemy->GetGroundOffset();
            bool const shown = inView(enemy);
            bool const placed = PlacesByDesign(*enemy);
            auto const* falling =
                dynamic_cast<BrCharacterStateFall const*>(enemy->GetStateMachine()->GetCurrentState());
            float const fall = FallRun(falling);
            // The fall's own clock: the game may run more than dt in a frame of the play (a pause's frames).
            float const fallTime = falling != nullptr ? falling->GetTimeInState() : 0.0f;
            Seen& seen = m_Seen[enemy->GetID()];
            if (seen.frame == m_Frame - 1 && (shown || seen.shown) && !placed && !seen.placed)
            {
                float const dx = at.GetX() - seen.x;
                float const dy = groundY - seen.groundY;
                float const moved = std::sqrt(dx * dx + dy * dy);
                bool const sameFall = fall > 0.0f && seen.fall > 0.0f;
                float const fastest =
                    sameFall ? std::max(fall, seen.fall) : std::max(kFastestFlight, enemy->GetMaxSpeed());
                float const seconds = sameFall && falling == seen.falling
                                          ? std::max(static_cast<float>(dt), fallTime - seen.fallTime)
                                          : static_cast<float>(dt);
                if (moved > fastest * seconds + scrollStep + kSlack)
                {
                    std::string const kind = enemy->GetType().ToUTF8();
                    m_Kinds.Add(kind);
                    m_Farthest = std::max(m_Farthest, moved);
                    char line[200];
                    std::snprintf(line, sizeof line,
                                  "%s %d jumped %.0f units from (%.0f, %.0f) to (%.0f, %.0f)", kind.c_str(),
                                  enemy->GetID(), moved, seen.x, seen.groundY, at.GetX(), groundY);
                    jumps.push_back(line);
                }
            }
            seen = Seen{at.GetX(), groundY, shown, placed, fall, falling, fallTime, m_Frame};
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
    static bool PlacesByDesign(BrEnemy const& enemy)
    {
        return dynamic_cast<BrCharacterStateYuppieTeleport const*>(enemy.GetStateMachine()->GetCurrentState()) !=
               nullptr;
    }

    // World units per second: how fast a knock-down's flight runs along the street; 0 when not knocked down.
    static float FallRun(BrCharacterStateFall const* fall)
    {
        return fall != nullptr ? std::fabs(std::cos(fall->GetAngle())) * BrCharacterStateFall::LAUNCH_SPEED : 0.0f;
    }

    struct Seen
    {
        float x = 0.0f;
        float groundY = 0.0f;
        bool shown = false;
        bool placed = false; // in a state that places him farther by design
        float fall = 0.0f;   // world units per second his fall runs along the street, 0 when not falling
        BrCharacterStateFall const* falling = nullptr; // his fall, compared by address only
        float fallTime = 0.0f;                          // seconds into it
        long frame = -10;    // the last frame the enemy was in play
    };
    std::map<int, Seen> m_Seen; // by the enemy's id
    BrCountByKind m_Kinds;
    NoxVector3D m_Scrolled{0.0f, 0.0f, 0.0f};
    float m_LastScrollStep = 0.0f; // world units, the last frame's
    float m_Farthest = 0.0f;
    long m_Frame = 0;
};
