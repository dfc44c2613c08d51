#pragma once

#include "BrCharacterStateIdle.h"
#include "BrCharacterStateWalk.h"
#include "BrEnemy.h"
#include "NoxTStateMachine.h"

#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

// Enemies frozen in place: an enemy in play whose character turns between standing and walking again and
// again while his place stays the same to the last bit. Longer than kFrozen seconds of game it is an
// episode, a fault of the game: he neither walks nor stands, and no other state he is asked for starts.
// (Blows struck in place, with a turn to walking and standing between them, are no such turn.)
class BrFrozenWatch
{
public:
    static constexpr double kFrozen = 1.0; // seconds of game
    // A change at least every this many frames keeps an episode going.
    static constexpr int kFlipFrames = 3;

    // One frame of dt seconds after the game's update: a line for each enemy whose episode has just
    // passed kFrozen.
    std::vector<std::string> Frame(std::vector<BrEnemy*> const& enemies, double dt)
    {
        std::vector<std::string> started;
        ++m_Frame;
        for (BrEnemy* enemy : enemies)
        {
            if (!enemy->GetEnabled() || !enemy->GetRender() || enemy->GetCurrentHitPoints() <= 0)
            {
                m_Tracks.erase(enemy->GetID());
                continue;
            }
            NoxVector3D const at = enemy->GetPosition();
            std::string const state = Name(enemy->GetStateMachine());
            auto found = m_Tracks.find(enemy->GetID());
            if (found == m_Tracks.end())
            {
                m_Tracks[enemy->GetID()] = Track{at, state, "", 0.0, kFlipFrames, false, m_Frame};
                continue;
            }
            Track& track = found->second;
            track.frame = m_Frame;
            bool const still = at.GetX() == track.place.GetX() && at.GetY() == track.place.GetY() &&
                               at.GetZ() == track.place.GetZ();
            bool const turning = Turn(state) && Turn(track.state);
            bool const flipped = turning && state != track.state;
            if (flipped)
                track.other = track.state;
            track.place = at;
            track.state = state;
            track.sinceFlip = flipped ? 0 : turning ? track.sinceFlip + 1 : kFlipFrames;
            if (!still || !turning || track.sinceFlip >= kFlipFrames)
            {
                track.frozenFor = 0.0;
                track.counted = false;
                continue;
            }
            track.frozenFor += dt;
            if (track.frozenFor <= kFrozen || track.counted)
                continue;
            track.counted = true;
            ++m_Episodes;
            char line[200];
            std::snprintf(line, sizeof line, "%s %d at (%a, %a) for %.1f s, between ",
                          enemy->GetType().ToUTF8().c_str(), enemy->GetID(), at.GetX(), at.GetY(),
                          track.frozenFor);
            started.push_back(line + track.other + " and " + state + ", AI " +
                              Name(enemy->GetAIStateMachine()));
        }
        // Enemies gone from the game are forgotten.
        for (auto it = m_Tracks.begin(); it != m_Tracks.end();)
            it = it->second.frame == m_Frame ? std::next(it) : m_Tracks.erase(it);
        return started;
    }

    int Episodes() const { return m_Episodes; }

private:
    static bool Turn(std::string const& state)
    {
        return state == typeid(BrCharacterStateIdle).name() || state == typeid(BrCharacterStateWalk).name();
    }

    template <class Owner> static std::string Name(NoxTStateMachine<Owner> const* machine)
    {
        if (machine == nullptr || machine->GetCurrentState() == nullptr)
            return "-";
        return typeid(*machine->GetCurrentState()).name();
    }

    struct Track
    {
        NoxVector3D place;
        std::string state;
        std::string other; // the state before the last change
        double frozenFor;  // seconds of game in place while changing
        int sinceFlip;     // frames since the last change
        bool counted;      // this episode is already counted
        long frame;        // the last frame the enemy was seen in
    };
    std::map<int, Track> m_Tracks; // by enemy id
    int m_Episodes = 0;
    long m_Frame = 0;
};
