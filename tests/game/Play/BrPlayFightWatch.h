#pragma once

#include "BrAIStateFratBoyProtect.h"
#include "BrAIStateJuniorEvade.h"
#include "BrAIStateZEVCallBackup.h"
#include "BrApplication.h"
#include "BrEnemy.h"
#include "BrEnemyTriggerYuppieResurrect.h"
#include "BrEnemyTriggerZEVBackup.h"
#include "BrFratBoy.h"
#include "BrJunior.h"
#include "BrPlayer.h"
#include "BrYuppie.h"
#include "BrZEV.h"
#include "NoxGameAssetManager.h"
#include "NoxTStateMachine.h"

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>

// What the play shows of the enemies that fight together: FratBoys shielding Junior while he keeps away, a
// ZEV's call for backup and the backup's arrival, a Yuppie bringing an enemy back. Counts for the play's
// report, and a line of the trace for each event.
class BrPlayFightWatch
{
public:
    using Note = std::function<void(std::string const& line)>;

    // One frame of the play: the events since the last, each told to note.
    void Observe(BrApplication& app, int frame, Note const& note)
    {
        for (BrEnemy* enemy : BrEnemy::GetInstances())
        {
            auto* ai = enemy->GetAIStateMachine()->GetCurrentState();
            int const id = enemy->GetID();
            if (dynamic_cast<BrJunior*>(enemy) != nullptr && dynamic_cast<BrAIStateJuniorEvade*>(ai) != nullptr)
                ++m_JuniorEvadingFrames;
            if (auto* protect = dynamic_cast<BrAIStateFratBoyProtect*>(ai))
            {
                if (Entered(m_Protecting, id, true))
                {
                    ++m_ProtectEntries;
                    BrEnemy* ally = protect->GetAlly();
                    BrPlayer* hero = protect->GetThreat();
                    bool const evading =
                        ally != nullptr &&
                        dynamic_cast<BrAIStateJuniorEvade*>(ally->GetAIStateMachine()->GetCurrentState()) != nullptr;
                    note("frame " + std::to_string(frame) + ": " + Name(enemy) + " protects " + Name(ally) +
                         (evading ? " (evading)" : "") + " from " + Name(hero));
                }
            }
            else
                Entered(m_Protecting, id, false);
            if (auto* zev = dynamic_cast<BrZEV*>(enemy))
            {
                if (Entered(m_Calling, id, dynamic_cast<BrAIStateZEVCallBackup*>(ai) != nullptr))
                {
                    ++m_CallsStarted;
                    note("frame " + std::to_string(frame) + ": " + Name(zev) + " starts his call, hit points " +
                         std::to_string(zev->GetCurrentHitPoints()));
                }
                if (Entered(m_Called, id, zev->HasCalledBackup()))
                {
                    ++m_Calls;
                    note("frame " + std::to_string(frame) + ": " + Name(zev) + " called his backup");
                }
            }
        }
        NoxGameAsset* root = app.GetWorldRoot();
        for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
        {
            if (auto* backup = dynamic_cast<BrEnemyTriggerZEVBackup*>(root->GetChild(i)))
                for (unsigned int k = 0; k < backup->GetEnemyCount(); ++k)
                    if (BrEnemy* enemy = EnemyOf(app, backup->GetEnemy(k)))
                        if (Entered(m_Arrived, enemy->GetID(), enemy->GetRender() && enemy->GetEnabled()))
                        {
                            ++m_Arrivals;
                            m_LastArrival = frame;
                            note("frame " + std::to_string(frame) + ": backup " + Name(enemy) + " arrives at x " +
                                 std::to_string(static_cast<int>(enemy->GetPosition().GetX())) + " for " +
                                 Name(backup->GetZEV()));
                        }
            if (auto* resurrect = dynamic_cast<BrEnemyTriggerYuppieResurrect*>(root->GetChild(i)))
                for (unsigned int k = 0; k < resurrect->GetEnemyCount(); ++k)
                    if (BrEnemy* enemy = EnemyOf(app, resurrect->GetEnemy(k)))
                    {
                        // Back from a knock-out: standing again after lying out.
                        bool const wasDown = m_Down.count(enemy->GetID()) != 0;
                        if (enemy->IsKo())
                            m_Down.insert(enemy->GetID());
                        else if (wasDown)
                        {
                            m_Down.erase(enemy->GetID());
                            ++m_Resurrections;
                            note("frame " + std::to_string(frame) + ": " + Name(resurrect->GetYuppie()) +
                                 " brought " + Name(enemy) + " back, hit points " +
                                 std::to_string(enemy->GetCurrentHitPoints()));
                        }
                    }
        }
    }

    void Report() const
    {
        std::fprintf(stderr,
                     " Junior evading %d frames, FratBoys entering protect %d; ZEV calls started %d, backups "
                     "called %d, backup enemies arrived %d; resurrections %d\n",
                     m_JuniorEvadingFrames, m_ProtectEntries, m_CallsStarted, m_Calls, m_Arrivals,
                     m_Resurrections);
    }

    int ProtectEntries() const { return m_ProtectEntries; }
    int Calls() const { return m_Calls; }
    int Arrivals() const { return m_Arrivals; }
    int Resurrections() const { return m_Resurrections; }
    int LastArrival() const { return m_LastArrival; } // the frame, -1 before any

private:
    // Whether the flag of that enemy turned true in this frame; it is kept as it is now.
    static bool Entered(std::map<int, bool>& flags, int id, bool now)
    {
        bool& was = flags[id];
        bool const entered = now && !was;
        was = now;
        return entered;
    }

    static BrEnemy* EnemyOf(BrApplication& app, int id)
    {
        return dynamic_cast<BrEnemy*>(app.GetGameAssetManager()->GetGameAssetByID(id));
    }

    static std::string Name(BrGameAsset const* asset)
    {
        if (asset == nullptr)
            return "nobody";
        return asset->GetType().ToUTF8() + " " + std::to_string(asset->GetID());
    }

    std::map<int, bool> m_Protecting;
    std::map<int, bool> m_Calling;
    std::map<int, bool> m_Called;
    std::map<int, bool> m_Arrived;
    std::set<int> m_Down;
    int m_JuniorEvadingFrames = 0;
    int m_ProtectEntries = 0;
    int m_CallsStarted = 0;
    int m_Calls = 0;
    int m_Arrivals = 0;
    int m_Resurrections = 0;
    int m_LastArrival = -1;
};
