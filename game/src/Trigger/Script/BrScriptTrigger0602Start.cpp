/*
 * Runs the room whose door opens once its consoles are destroyed. The first firing finds the
 * consoles, the door pieces and FRedore by walking through the world's objects; the steps then
 * start the music and fade, give the controls, and swap the closed door for the two open pieces
 * when the consoles are down. HoldsTheWayOn answers from the same console test whether the way is
 * still barred.
 */
#include "BrScriptTrigger0602Start.h"

#include "BrFRedore.h"
#include "BrObstacle.h"
#include "BrWorld.h"

#include <string>

BrObstacle* BrScriptTrigger0602Start::GetClosedDoor() const
{
    return m_ClosedDoor.GetAs<BrObstacle>();
}

BrObstacle* BrScriptTrigger0602Start::GetOpenDoorFront() const
{
    return m_OpenDoorFront.GetAs<BrObstacle>();
}

BrObstacle* BrScriptTrigger0602Start::GetOpenDoorBack() const
{
    return m_OpenDoorBack.GetAs<BrObstacle>();
}

void BrScriptTrigger0602Start::OnFirstFiring(BrPlayer*)
{
    m_Timer = HOLD;
    // A set-up after a reset finds the same consoles again, not twice as many.
    m_Consoles.clear();
    BrWorld& world = GetWorld();
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
    {
        NoxGameAsset* object = world.ObjectAt(i);
        if (auto* prop = dynamic_cast<BrObstacle*>(object))
        {
            // The last prop of a door's name in the world's order is that door.
            NoxUnicode const& type = prop->GetType();
            if (type == NoxUnicode(CONSOLE))
                m_Consoles.emplace_back(prop);
            else if (type == NoxUnicode(CLOSED_DOOR))
                m_ClosedDoor = NoxGameAssetHandle(prop);
            else if (type == NoxUnicode(OPEN_DOOR_FRONT))
                m_OpenDoorFront = NoxGameAssetHandle(prop);
            else if (type == NoxUnicode(OPEN_DOOR_BACK))
                m_OpenDoorBack = NoxGameAssetHandle(prop);
        }
        else if (auto* fRedore = dynamic_cast<BrFRedore*>(object))
            fRedore->SetIsAIActive(false);
    }
    // The open pieces start hidden; STEP_CONSOLES shows them when it hides the closed door.
    ShowPiece(GetOpenDoorBack(), false, OPEN_DOOR_BACK);
    ShowPiece(GetOpenDoorFront(), false, OPEN_DOOR_FRONT);
}

void BrScriptTrigger0602Start::ShowPiece(BrObstacle* piece, bool show, char const* what) const
{
    // A missing piece is only logged, so a room without it still runs through its steps.
    if (piece == nullptr)
    {
        Log((std::string("no ") + what + " in the room; the door works without it").c_str());
        return;
    }
    piece->SetEnabled(show, true);
    piece->SetRender(show, true);
}

bool BrScriptTrigger0602Start::ConsolesDown() const
{
    for (NoxGameAssetHandle const& handle : m_Consoles)
    {
        BrObstacle const* console = handle.GetAs<BrObstacle>();
        // A console that no longer exists counts as destroyed. A room with no consoles is
        // therefore open as soon as STEP_CONSOLES is reached.
        if (console != nullptr && console->GetCurrentHitPoints() > 0.0f)
            return false;
    }
    return true;
}

bool BrScriptTrigger0602Start::HoldsTheWayOn() const
{
    // The way is free as soon as the last console falls, even in a step before STEP_CONSOLES, and
    // stays free from STEP_DONE on.
    return GetStep() < STEP_DONE && !ConsolesDown();
}

void BrScriptTrigger0602Start::RunStep(float dt)
{
    switch (GetStep())
    {
    case STEP_HOLD:
        if (!WaitCountdown(m_Timer, dt))
            return;
        // The previous scene's music and ambient sounds end here.
        GetWorld().StopEverySound();
        PlayMusic("Niveau6_SousScene2.wav");
        FadeIn();
        StartClockInTimeAttack();
        break;
    case STEP_FADE:
        if (!WaitFade())
            return;
        break;
    case STEP_CONTROLS:
        EnablePlayersControls(true);
        break;
    case STEP_CONSOLES:
        if (!ConsolesDown())
            return;
        ShowPiece(GetClosedDoor(), false, CLOSED_DOOR);
        ShowPiece(GetOpenDoorBack(), true, OPEN_DOOR_BACK);
        ShowPiece(GetOpenDoorFront(), true, OPEN_DOOR_FRONT);
        break;
    default:
        return;
    }
    NextStep();
}
