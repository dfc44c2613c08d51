#pragma once

#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"

#include <vector>

class BrObstacle;

struct BrScriptTrigger0602StartDesc : public BrScriptTriggerDesc
{
};

// The console room of level six: FRedore freezes, the open metal door is hidden, the previous scene's
// sounds give way to this scene's music as the picture clears and the players get their controls (the
// time-attack clock starts with the fade-in). Once every console of the room is destroyed, the closed door
// gives way to the open one.
class BrScriptTrigger0602Start : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float HOLD = 3.0f; // seconds of black screen before the fade-in
    static constexpr char const* CONSOLE = "L62_P2_Console";
    static constexpr char const* CLOSED_DOOR = "L62_P2_PorteMetal_01";
    static constexpr char const* OPEN_DOOR_FRONT = "L62_P2_PorteMetalFront_02";
    static constexpr char const* OPEN_DOOR_BACK = "L62_P2_PorteMetalBack_02";

    virtual void Create(BrScriptTrigger0602StartDesc* desc) { BrScriptTrigger::Create(desc); }

    unsigned int GetConsoleCount() const { return static_cast<unsigned int>(m_Consoles.size()); }
    BrObstacle* GetClosedDoor() const;
    BrObstacle* GetOpenDoorFront() const;
    BrObstacle* GetOpenDoorBack() const;
    // The door stays shut until the consoles are down.
    bool HoldsTheWayOn() const override;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_HOLD,
        STEP_FADE,
        STEP_CONTROLS,
        STEP_CONSOLES,
        STEP_DONE
    };

    // Every console destroyed (one gone from the world counts as destroyed).
    bool ConsolesDown() const;
    // Shows or hides the door piece, children too; a missing piece is skipped with a log line.
    void ShowPiece(BrObstacle* piece, bool show, char const* what) const;

    float m_Timer = 0.0f; // seconds
    std::vector<NoxGameAssetHandle> m_Consoles;
    NoxGameAssetHandle m_ClosedDoor;
    NoxGameAssetHandle m_OpenDoorFront;
    NoxGameAssetHandle m_OpenDoorBack;
};
