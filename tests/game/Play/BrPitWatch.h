#pragma once

#include "BrEnemy.h"
#include "BrFreeFallZone.h"
#include "BrKind.h"

#include <set>
#include <vector>

// Enemies down a pit, as it happened: those a pit sent falling through it, not every fall from a height (a
// spawn drops its enemies from the sky in one). One a pit took stays counted so.
class BrPitWatch
{
public:
    // One frame after the game's update, over the world's objects and its enemies.
    template <class World> void Frame(World& world, std::vector<BrEnemy*> const& enemies)
    {
        m_Pits.clear();
        for (unsigned int i = 0; i < world.CountObjects(); ++i)
            if (auto* pit = KindCast<BrFreeFallZone>(world.ObjectAt(i)))
                m_Pits.push_back(pit);
        for (BrEnemy* enemy : enemies)
            if (Falls(enemy))
                m_Down.insert(enemy->GetID());
    }

    // Falling through a pit now.
    bool Falls(BrEnemy const* enemy) const
    {
        for (BrFreeFallZone const* pit : m_Pits)
            if (pit->IsFalling(enemy))
                return true;
        return false;
    }

    // A pit has taken him, this frame or before.
    bool WentDown(int id) const { return m_Down.count(id) != 0; }

private:
    std::vector<BrFreeFallZone*> m_Pits; // this frame's
    std::set<int> m_Down;                // by id
};
