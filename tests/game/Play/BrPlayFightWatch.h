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
#include "BrScene.h"
#include "BrYuppie.h"
#include "BrZEV.h"
#include "NoxGameAssetManager.h"
#include "NoxTStateMachine.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "TestWorldEnemies.h"

// What the play shows of the enemies that fight together: FratBoys shielding Junior while he keeps away, a
// ZEV's call for backup and the backup's arrival, a Yuppie bringing an enemy back. Counts for the play's
// report, and a line of the trace for each event. Each such meeting the streets hold (a backup or a
// resurrection trigger the scene places, Junior with FratBoys beside him) is also kept apart, with whether
// it happened: the report gives a line for each ("met L6S1 ZEVBackup 1 ...: happened"), which a sweep of
// seeds sums up.
class BrPlayFightWatch
{
public:
    using Note = std::function<void(std::string const& line)>;

    // A meeting of a scene: what it is, and what became of it.
    struct Meeting
    {
        std::string what;        // "L6S1 ZEVBackup 1": the scene, the kind, its rank among those of the scene
        std::string who;         // the ZEV or the Yuppie it is linked to, for the trace
        int enemies = 0;         // the enemies a trigger lists
        bool called = false;     // a backup: its ZEV called it
        int arrived = 0;         //   the enemies of it that came in
        int resurrections = 0;   // a Yuppie's: enemies he brought back
        int shieldingFrames = 0; // Junior with FratBoys: frames he needed shielding with one of them in play
        int protectEntries = 0;  //   FratBoys entering their protection meanwhile
        bool Happened() const { return called || resurrections > 0 || protectEntries > 0; }
    };
    std::vector<Meeting> const& Meetings() const { return m_Meetings; }

    // One frame of the play: the events since the last, each told to note.
    void Observe(BrApplication& app, int frame, Note const& note)
    {
        std::string const scene = app.GetScene() != nullptr ? app.GetScene()->GetName().ToUTF8() : "?";
        WatchJunior(app, scene);
        for (BrEnemy* enemy : testworld::Enemies(app))
        {
            auto* ai = enemy->GetAIStateMachine()->GetCurrentState();
            int const id = enemy->GetID();
            if (dynamic_cast<BrJunior*>(enemy) != nullptr &&
                dynamic_cast<BrAIStateJuniorEvade*>(ai) != nullptr)
                ++m_JuniorEvadingFrames;
            if (auto* protect = dynamic_cast<BrAIStateFratBoyProtect*>(ai))
            {
                if (Entered(m_Protecting, id, true))
                {
                    ++m_ProtectEntries;
                    ++Met(scene + " Junior beside FratBoys", "Junior", 0).protectEntries;
                    BrEnemy* ally = protect->GetAlly();
                    BrPlayer* hero = protect->GetThreat();
                    bool const evading =
                        ally != nullptr && dynamic_cast<BrAIStateJuniorEvade*>(
                                               ally->GetAIStateMachine()->GetCurrentState()) != nullptr;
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
                    note("frame " + std::to_string(frame) + ": " + Name(zev) +
                         " starts his call, hit points " + std::to_string(zev->GetCurrentHitPoints()));
                }
                if (Entered(m_Called, id, zev->HasCalledBackup()))
                {
                    ++m_Calls;
                    note("frame " + std::to_string(frame) + ": " + Name(zev) + " called his backup");
                }
            }
        }
        NoxGameAsset* root = app.GetWorldRoot();
        int backups = 0;
        int resurrects = 0;
        for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
        {
            if (auto* backup = dynamic_cast<BrEnemyTriggerZEVBackup*>(root->GetChild(i)))
            {
                Meeting& meeting = Met(scene + " ZEVBackup " + std::to_string(++backups),
                                       Name(backup->GetZEV()), static_cast<int>(backup->GetEnemyCount()));
                if (backup->GetZEV() != nullptr && backup->GetZEV()->HasCalledBackup())
                    meeting.called = true;
                for (unsigned int k = 0; k < backup->GetEnemyCount(); ++k)
                    if (BrEnemy* enemy = EnemyOf(app, backup->GetEnemy(k)))
                        // Once each: one brought back after a knock-out shows again without arriving.
                        if (Entered(m_Arrived, enemy->GetID(), enemy->GetRender() && enemy->GetEnabled()) &&
                            m_Came.insert(enemy->GetID()).second)
                        {
                            ++m_Arrivals;
                            ++meeting.arrived;
                            m_LastArrival = frame;
                            note("frame " + std::to_string(frame) + ": backup " + Name(enemy) +
                                 " arrives at x " +
                                 std::to_string(static_cast<int>(enemy->GetPosition().GetX())) + " for " +
                                 Name(backup->GetZEV()));
                        }
            }
            if (auto* resurrect = dynamic_cast<BrEnemyTriggerYuppieResurrect*>(root->GetChild(i)))
            {
                Meeting& meeting =
                    Met(scene + " YuppieResurrect " + std::to_string(++resurrects),
                        Name(resurrect->GetYuppie()), static_cast<int>(resurrect->GetEnemyCount()));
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
                            ++meeting.resurrections;
                            note("frame " + std::to_string(frame) + ": " + Name(resurrect->GetYuppie()) +
                                 " brought " + Name(enemy) + " back, hit points " +
                                 std::to_string(enemy->GetCurrentHitPoints()));
                        }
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
        for (Meeting const& meeting : m_Meetings)
            std::fprintf(stderr,
                         " met %s (%s): %s, called %s, %d of %d arrived, %d resurrections, %d protect "
                         "entries in %d frames of Junior to shield\n",
                         meeting.what.c_str(), meeting.who.c_str(), meeting.Happened() ? "happened" : "never",
                         meeting.called ? "yes" : "no", meeting.arrived, meeting.enemies,
                         meeting.resurrections, meeting.protectEntries, meeting.shieldingFrames);
    }

    int ProtectEntries() const { return m_ProtectEntries; }
    int Calls() const { return m_Calls; }
    int Arrivals() const { return m_Arrivals; }
    int Resurrections() const { return m_Resurrections; }
    int LastArrival() const { return m_LastArrival; } // the frame, -1 before any

private:
    Meeting* Find(std::string const& what)
    {
        for (Meeting& meeting : m_Meetings)
            if (meeting.what == what)
                return &meeting;
        return nullptr;
    }

    // The meeting, kept from the first frame it is seen in.
    Meeting& Met(std::string const& what, std::string const& who, int enemies)
    {
        if (Meeting* known = Find(what))
            return *known;
        m_Meetings.push_back(Meeting());
        m_Meetings.back().what = what;
        m_Meetings.back().who = who;
        m_Meetings.back().enemies = enemies;
        return m_Meetings.back();
    }

    // In play, his AI on, inside the view.
    static bool Fighting(BrEnemy const* enemy)
    {
        return enemy->GetEnabled() && enemy->GetRender() && enemy->GetCurrentHitPoints() > 0 &&
               enemy->GetIsAIActive() && std::fabs(enemy->GetPosition().GetX()) < 640.0f;
    }

    // Junior fighting, in need of shielding, with a FratBoy fighting too: the FratBoys' protection is due.
    void WatchJunior(BrApplication& app, std::string const& scene)
    {
        bool junior = false;
        bool fratBoy = false;
        for (BrEnemy* enemy : testworld::Enemies(app))
        {
            if (!Fighting(enemy))
                continue;
            if (dynamic_cast<BrJunior*>(enemy) != nullptr && enemy->NeedsShielding())
                junior = true;
            if (dynamic_cast<BrFratBoy*>(enemy) != nullptr)
                fratBoy = true;
        }
        if (junior && fratBoy)
            ++Met(scene + " Junior beside FratBoys", "Junior", 0).shieldingFrames;
    }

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

    std::vector<Meeting> m_Meetings;
    std::map<int, bool> m_Protecting;
    std::map<int, bool> m_Calling;
    std::map<int, bool> m_Called;
    std::map<int, bool> m_Arrived;
    std::set<int> m_Came; // backup enemies that have arrived
    std::set<int> m_Down;
    int m_JuniorEvadingFrames = 0;
    int m_ProtectEntries = 0;
    int m_CallsStarted = 0;
    int m_Calls = 0;
    int m_Arrivals = 0;
    int m_Resurrections = 0;
    int m_LastArrival = -1;
};
