#pragma once

#include "BrEnemy.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Enemies off the walking band: in play (enabled, drawn, with hit points, no script's puppet) and in view,
// with their feet (the ground the caller measures) above or below the scene's band by more than kTolerance. A
// player sees them walk on the wall or the kerb. Each stretch of frames one spends so is an episode; by his
// type, the episodes, the seconds of game and the farthest off.
class BrBandWatch
{
public:
    // World units: the ground polygon's centre of one held at the band's edge may lie a rounding off it.
    static constexpr float kTolerance = 0.5f;

    struct Kind
    {
        int episodes = 0;
        double seconds = 0.0;
        float farthest = 0.0f; // world units off the band
    };

    // One frame of dt seconds after the game's update, with the band's lower and upper y: a line for each
    // episode that begins.
    template <class InView, class GroundY>
    std::vector<std::string> Frame(std::vector<BrEnemy*> const& enemies, double dt, float minY, float maxY,
                                   InView&& inView, GroundY&& groundY)
    {
        std::vector<std::string> started;
        ++m_Frame;
        for (BrEnemy* enemy : enemies)
        {
            if (!enemy->GetEnabled() || !enemy->GetRender() || enemy->GetCurrentHitPoints() <= 0 ||
                enemy->GetIsScriptPuppet() || !inView(enemy))
                continue;
            float const y = groundY(enemy);
            float const off = y < minY ? minY - y : (y > maxY ? y - maxY : 0.0f);
            if (off <= kTolerance)
                continue;
            std::string const type = enemy->GetType().ToUTF8();
            Kind& kind = m_ByKind[type];
            auto const last = m_LastOff.find(enemy->GetID());
            if (last == m_LastOff.end() || last->second != m_Frame - 1)
            {
                ++kind.episodes;
                char line[200];
                std::snprintf(line, sizeof line, "%s %d off the walking band by %.1f at (%.0f, %.0f)",
                              type.c_str(), enemy->GetID(), off, enemy->GetPosition().GetX(), y);
                started.push_back(line);
            }
            m_LastOff[enemy->GetID()] = m_Frame;
            kind.seconds += dt;
            kind.farthest = std::max(kind.farthest, off);
        }
        return started;
    }

    int Episodes() const
    {
        int episodes = 0;
        for (auto const& kind : m_ByKind)
            episodes += kind.second.episodes;
        return episodes;
    }
    std::map<std::string, Kind> const& ByKind() const { return m_ByKind; }

    // "N off the band", with "(FatCat 3 for 12.5 s, farthest 73.8)" after it when there are any.
    std::string Summary() const
    {
        std::string text = std::to_string(Episodes()) + " off the band";
        std::string kinds;
        for (auto const& kind : m_ByKind)
        {
            char part[120];
            std::snprintf(part, sizeof part, "%s%s %d for %.1f s, farthest %.1f", kinds.empty() ? "" : ", ",
                          kind.first.c_str(), kind.second.episodes, kind.second.seconds,
                          kind.second.farthest);
            kinds += part;
        }
        return kinds.empty() ? text : text + " (" + kinds + ")";
    }

private:
    std::map<std::string, Kind> m_ByKind; // by type
    std::map<int, long> m_LastOff;        // by id: the last frame the enemy was off the band
    long m_Frame = 0;
};
