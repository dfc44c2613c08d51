#pragma once

#include "BrApplication.h"
#include "BrCharacterStatePickUp.h"
#include "BrCountByKind.h"
#include "BrPlayer.h"
#include "BrPowerUp.h"
#include "NoxTStateMachine.h"

#include <map>
#include <string>
#include <vector>

// The power-ups the heroes pick up: a hero who stoops for one and has used it (the item is gone from the
// street) picked it up. A stoop cut short by a blow gives the item back, and counts nothing.
class BrPickUpWatch
{
public:
    // One frame after the game's update: a line for each item picked up in it.
    std::vector<std::string> Frame(BrApplication& app, int frame)
    {
        std::vector<std::string> lines;
        for (unsigned int i = 0; i < app.GetPlayerCount(); ++i)
        {
            BrPlayer* hero = app.GetPlayer(i);
            auto* stoop = dynamic_cast<BrCharacterStatePickUp*>(hero->GetStateMachine()->GetCurrentState());
            auto* item = stoop != nullptr ? dynamic_cast<BrPowerUp*>(stoop->GetItem()) : nullptr;
            // (Until it is used the item lies there; after, it is gone and counted.)
            if (item != nullptr && item->GetRender())
                m_Stooping[i] = item->GetID();
            auto const pending = m_Stooping.find(i);
            if (pending == m_Stooping.end())
                continue;
            auto* held = dynamic_cast<BrPowerUp*>(app.FindObject(pending->second));
            if (held != nullptr && !held->GetRender())
            {
                std::string const kind = held->GetType().ToUTF8();
                m_Kinds.Add(kind);
                lines.push_back("frame " + std::to_string(frame) + ": " + hero->GetType().ToUTF8() +
                                " picks up " + kind);
                m_Stooping.erase(pending);
            }
            else if (stoop == nullptr || held == nullptr)
                m_Stooping.erase(pending);
        }
        return lines;
    }

    int Count() const { return m_Kinds.Count(); }
    std::map<std::string, int> const& ByKind() const { return m_Kinds.ByKind(); }

private:
    std::map<unsigned int, int> m_Stooping; // by player index: the item he stoops for
    BrCountByKind m_Kinds;
};
