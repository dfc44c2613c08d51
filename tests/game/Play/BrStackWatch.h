#pragma once

#include "BrCountByKind.h"
#include "BrEnemy.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Enemies drawn as one: two enemies in play and in view whose places lie within kApart of each other on the
// ground for longer than kStacked seconds of game. A player sees one figure where there are two. Each pair
// is counted once for each time they stand so, by kind: the type of two of a kind, "A+B" for two types.
class BrStackWatch
{
public:
    static constexpr double kStacked = 1.0; // seconds of game
    static constexpr float kApart = 2.0f;   // world units on the ground

    // One frame of dt seconds after the game's update, over the enemies and those of them in view: a line for
    // each pair whose time together has just passed kStacked.
    template <class InView>
    std::vector<std::string> Frame(std::vector<BrEnemy*> const& enemies, double dt, InView&& inView)
    {
        std::vector<std::string> started;
        ++m_Frame;
        std::vector<BrEnemy*> shown;
        for (BrEnemy* enemy : enemies)
            if (enemy->GetEnabled() && enemy->GetRender() && enemy->GetCurrentHitPoints() > 0 &&
                inView(enemy))
                shown.push_back(enemy);
        std::sort(shown.begin(), shown.end(),
                  [](BrEnemy const* a, BrEnemy const* b)
                  { return a->GetPosition().GetX() < b->GetPosition().GetX(); });
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1;
                 j < shown.size() && shown[j]->GetPosition().GetX() - shown[i]->GetPosition().GetX() < kApart;
                 ++j)
            {
                BrEnemy const* a = shown[i];
                BrEnemy const* b = shown[j];
                float const dx = a->GetPosition().GetX() - b->GetPosition().GetX();
                float const dy = a->GetPosition().GetY() - b->GetPosition().GetY();
                if (!(dx * dx + dy * dy < kApart * kApart))
                    continue;
                if (b->GetID() < a->GetID())
                    std::swap(a, b);
                Track& track = m_Pairs[{a->GetID(), b->GetID()}];
                if (track.frame != m_Frame - 1)
                    track = Track{};
                track.frame = m_Frame;
                track.together += dt;
                if (track.together <= kStacked || track.counted)
                    continue;
                track.counted = true;
                std::string const kind = Kind(*a, *b);
                m_Kinds.Add(kind);
                char line[200];
                std::snprintf(line, sizeof line, "%s %d and %s %d stacked at (%.1f, %.1f) for %.1f s in view",
                              a->GetType().ToUTF8().c_str(), a->GetID(), b->GetType().ToUTF8().c_str(),
                              b->GetID(), a->GetPosition().GetX(), a->GetPosition().GetY(), track.together);
                started.push_back(line);
            }
        // Pairs apart this frame start again.
        for (auto it = m_Pairs.begin(); it != m_Pairs.end();)
            it = it->second.frame == m_Frame ? std::next(it) : m_Pairs.erase(it);
        return started;
    }

    int Count() const { return m_Kinds.Count(); }

    // "N stacks", with "(Yuppie 3, FratBoy+ZEV 1)" after it when there are any.
    std::string Summary() const { return m_Kinds.Summary("stacks"); }

private:
    static std::string Kind(BrEnemy const& a, BrEnemy const& b)
    {
        std::string first = a.GetType().ToUTF8();
        std::string second = b.GetType().ToUTF8();
        if (first == second)
            return first;
        if (second < first)
            std::swap(first, second);
        return first + "+" + second;
    }

    struct Track
    {
        double together = 0.0; // seconds of game within kApart, in view
        bool counted = false;  // this time together is already counted
        long frame = -1;       // the last frame they were seen so
    };
    std::map<std::pair<int, int>, Track> m_Pairs; // by the two enemies' ids, the lower first
    BrCountByKind m_Kinds;
    long m_Frame = 0;
};
