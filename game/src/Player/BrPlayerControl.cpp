// How a player's input reaches his hero: the control map, the controls switch, double taps and the two
// per-frame rules (walking into an enemy grabs it, holding hit in idle starts the hard special).
#include "BrPlayer.h"

#include "BrCharacterStateCoop.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateKO.h"
#include "BrCharacterStatePickUp.h"
#include "BrCharacterStateSpecial.h"
#include "BrCharacterStateWakeUp.h"
#include "BrCharacterStateWalk.h"
#include "BrCollisionZone.h"
#include "BrControlMap.h"
#include "BrEnemy.h"
#include "BrGameAssetState.h"
#include "BrGameConstants.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrMenu.h"
#include "BrNames.h"
#include "BrPowerUp.h"
#include "BrProfile.h"
#include "BrSteeringBehaviorPlayerInput.h"
#include "BrWeapon.h"
#include "BrWorld.h"
#include "NoxApplication.h"
#include "NoxAxisAlignedBox.h"
#include "NoxGameAssetManager.h"
#include "NoxInputEvent.h"
#include "NoxInputManager.h"
#include "NoxInputPress.h"
#include "NoxMesh.h"
#include "NoxMessageManager.h"
#include "NoxSteeringBehaviorStop.h"

#include <algorithm>

namespace
{
std::function<double()>& Clock()
{
    static std::function<double()> clock;
    return clock;
}
} // namespace

void BrPlayer::SetClock(std::function<double()> clock)
{
    Clock() = std::move(clock);
}

double BrPlayer::Now()
{
    if (Clock())
        return Clock()();
    NoxTime now;
    now.SetAsTimeFromProgramStart();
    return now.GetSeconds();
}

BrControlMap const* BrPlayer::GetControlMap() const
{
    if (m_pFallbackMap)
        return m_pFallbackMap.get();
    BrProfile* profile = GetWorld().CurrentProfile();
    return profile != nullptr ? profile->GetControlMap(m_PlayerIndex) : nullptr;
}

float BrPlayer::TestControlMap(NoxInputEvent const& event, BrAction action) const
{
    if (action < 0 || action >= BR_ACTION_COUNT)
        return 0.0f;
    if (!m_EnableControls && action != ACTION_USE)
        return 0.0f;
    BrControlMap const* map = GetControlMap();
    return map != nullptr ? map->TestActionInEventAnalogic(action, event) : 0.0f;
}

float BrPlayer::TestControlMap(BrAction action) const
{
    if (action < 0 || action >= BR_ACTION_COUNT)
        return 0.0f;
    if (!m_EnableControls && action != ACTION_USE)
        return 0.0f;
    return TestHeldAction(action);
}

float BrPlayer::TestHeldAction(BrAction action) const
{
    if (action < 0 || action >= BR_ACTION_COUNT)
        return 0.0f;
    BrControlMap const* map = GetControlMap();
    bool const boxes = action == ACTION_USE && m_BoxHoldsUse;
    float const held = map != nullptr && !boxes ? map->TestActionAnalogic(action) : 0.0f;
    float const pressed = (m_Pressed & (1u << action)) != 0 && ArePressesFresh() ? 1.0f : 0.0f;
    return std::max({held, pressed, m_ActionValues[action]});
}

bool BrPlayer::IsActionDown(BrAction action) const
{
    if (action < 0 || action >= BR_ACTION_COUNT)
        return false;
    BrControlMap const* map = GetControlMap();
    bool const boxes = action == ACTION_USE && m_BoxHoldsUse;
    bool const held = map != nullptr && !boxes && map->TestAction(action);
    bool const pressed = (m_Pressed & (1u << action)) != 0 && ArePressesFresh();
    return held || pressed || m_ActionValues[action] != 0.0f;
}

bool BrPlayer::ArePressesFresh() const
{
    // Within the frame the hero's update runs once at most: a second one is the next frame's.
    NoxInputManager const* input = GetInputManager();
    return (input == nullptr || input->GetCaptureCount() == m_PressCapture) && m_UpdatesSincePress < 2;
}

void BrPlayer::NotePresses(NoxInputEvent const& event)
{
    // The keys of the pause box are not play's.
    NoxApplication const* engine = GetEngine();
    BrControlMap const* map = GetControlMap();
    if (map == nullptr || (engine != nullptr && engine->IsPausedForInput()))
        return;
    unsigned int pressed = 0;
    for (int action = 0; action < BR_ACTION_COUNT; ++action)
        if (map->TestActionInEvent(static_cast<BrAction>(action), event))
            pressed |= 1u << action;
    if (pressed == 0)
        return;
    if (!ArePressesFresh())
        m_Pressed = 0;
    NoxInputManager const* input = GetInputManager();
    m_PressCapture = input != nullptr ? input->GetCaptureCount() : 0;
    m_UpdatesSincePress = 0;
    m_Pressed |= pressed;
}

void BrPlayer::SetControlMapValue(BrAction action, float value)
{
    if (action >= 0 && action < BR_ACTION_COUNT)
        m_ActionValues[action] = value;
}

bool BrPlayer::IsHeldByOwnMove() const
{
    NoxTState<NoxGameAsset>* state =
        GetStateMachine() != nullptr ? GetStateMachine()->GetCurrentState() : nullptr;
    return dynamic_cast<BrCharacterStateFall*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateKO*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateWakeUp*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateSpecial*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateCoop*>(state) != nullptr;
}

void BrPlayer::SetEnableControls(bool enable)
{
    m_EnableControls = enable;
    NoxSteeringBehaviors* behaviors = GetSteeringBehaviors();
    if (behaviors == nullptr)
        return;
    if (enable)
    {
        if (GetStopBehavior() != nullptr)
            behaviors->RemoveSteeringBehavior(GetStopBehavior());
        if (m_pPlayerInputBehavior)
            behaviors->AddSteeringBehavior(m_pPlayerInputBehavior.get());
    }
    else
    {
        SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
        if (m_pPlayerInputBehavior)
            behaviors->RemoveSteeringBehavior(m_pPlayerInputBehavior.get());
        if (GetStopBehavior() != nullptr)
            behaviors->AddSteeringBehavior(GetStopBehavior());
    }
}

bool BrPlayer::IsAnsweredByABox(NoxInputEvent const& event) const
{
    // Nothing of the paused game's reaches play, a stick's move that is no press included.
    NoxApplication const* engine = GetEngine();
    if (engine != nullptr && engine->IsPausedForInput())
        return true;
    if (!NoxInputPress::IsPress(event))
        return false;
    BrHud const* hud = GetWorld().Notices();
    BrHudDialog const* dialog = hud != nullptr ? hud->GetHudDialog() : nullptr;
    return dialog != nullptr && dialog->Answers(event);
}

void BrPlayer::ProcessInputEvent(NoxInputEvent const& event)
{
    // The press that shows the box's typing line whole does only that; a script waiting on the line does not
    // read it.
    BrHud const* hud = GetWorld().Notices();
    BrHudDialog const* dialog = hud != nullptr ? hud->GetHudDialog() : nullptr;
    if (dialog == nullptr || !dialog->TypesOut(event))
        NotePresses(event);
    // The scripts that wait on a box read its press among the noted ones; the hero does not move on it.
    if (IsAnsweredByABox(event))
    {
        NoxApplication const* engine = GetEngine();
        if (engine == nullptr || !engine->IsPausedForInput())
            m_BoxHoldsUse = m_BoxHoldsUse || TestControlMap(event, ACTION_USE) != 0.0f;
        return;
    }
    if (m_BoxHoldsUse)
    {
        BrControlMap const* map = GetControlMap();
        m_BoxHoldsUse =
            map != nullptr && map->TestAction(ACTION_USE) && TestControlMap(event, ACTION_USE) == 0.0f;
    }
    if (TestControlMap(event, ACTION_USE) != 0.0f)
        TryPickUp();
    if (TestControlMap(event, ACTION_RIGHT) != 0.0f && GetDirection().GetX() > 0.0f)
        TimeTap(event, ACTION_RIGHT, m_LastAxisTapTime);
    if (TestControlMap(event, ACTION_LEFT) != 0.0f && !(GetDirection().GetX() > 0.0f))
        TimeTap(event, ACTION_LEFT, m_LastTapTime);
    if (GetStateMachine() != nullptr)
        if (auto* state = dynamic_cast<BrGameAssetState*>(GetStateMachine()->GetCurrentState()))
            state->ProcessInputEvent(event);
}

bool BrPlayer::CanPickUp(BrGameAsset& item) const
{
    NoxVector3D push;
    if (item.IsColliding(const_cast<BrPlayer*>(this), push))
        return true;
    // An item's ground polygon lies under the lower part of its picture: a club's head, drawn higher on the
    // street, stands outside it.
    BrCollisionZone* feet = GetPerspectiveCollisionZone();
    NoxMesh const* mesh = item.GetMesh();
    if (feet == nullptr || feet->GetPointCount() < BrCollisionZone::MIN_POINTS || mesh == nullptr)
        return false;
    NoxVector3D const low = mesh->GetBoundingBox()->GetWorldMinimum();
    NoxVector3D const high = mesh->GetBoundingBox()->GetWorldMaximum();
    if (!(high.GetX() > low.GetX()) || !(high.GetY() > low.GetY()))
        return false;
    BrCollisionZone drawn;
    drawn.AddPoint(NoxVector2D(low.GetX(), low.GetY()), false);
    drawn.AddPoint(NoxVector2D(high.GetX(), low.GetY()), false);
    drawn.AddPoint(NoxVector2D(high.GetX(), high.GetY()), false);
    drawn.AddPoint(NoxVector2D(low.GetX(), high.GetY()), true);
    return feet->IsColliding(&drawn, push);
}

// The first enabled power-up or weapon, in the world's order, within reach of the hero's feet (CanPickUp);
// only from Idle or Walk.
void BrPlayer::TryPickUp()
{
    NoxTStateMachine<NoxGameAsset>* machine = GetStateMachine();
    BrWorld const& world = GetWorld();
    if (machine == nullptr)
        return;
    NoxTState<NoxGameAsset>* current = machine->GetCurrentState();
    if (dynamic_cast<BrCharacterStateIdle*>(current) == nullptr &&
        dynamic_cast<BrCharacterStateWalk*>(current) == nullptr)
        return;
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
    {
        auto* item = dynamic_cast<BrGameAsset*>(world.ObjectAt(i));
        if (item == nullptr || !item->GetEnabled() ||
            (dynamic_cast<BrPowerUp*>(item) == nullptr && dynamic_cast<BrWeapon*>(item) == nullptr))
            continue;
        if (!CanPickUp(*item))
            continue;
        machine->ChangeState(new BrCharacterStatePickUp(this, item));
        return;
    }
}

// A tap in the facing direction: a second one within the window opens the run window. A joypad axis's
// taps, pushes across half-way (NoxInputPress), are timed on `axisTime`; a smaller move changes nothing.
void BrPlayer::TimeTap(NoxInputEvent const& event, BrAction action, NoxTime& axisTime)
{
    NoxTime const now(Now());
    if (event.GetType() == NOX_EVENT_JOYPAD_AXIS_MOVED)
    {
        BrControlMap const* map = GetControlMap();
        if (map == nullptr || !map->TestActionInEvent(action, event))
            return;
        if (!(m_RunTime > 0.0f) && (now - axisTime).GetSeconds() <= BrGameConstants::RUN_WINDOW + 1e-6)
            m_RunTime = BrGameConstants::RUN_WINDOW;
        axisTime = now;
        return;
    }
    if ((now - m_LastTapTime).GetSeconds() <= BrGameConstants::RUN_WINDOW + 1e-6)
        m_RunTime = BrGameConstants::RUN_WINDOW;
    m_LastTapTime = now;
}

void BrPlayer::TryGrabStart()
{
    if (GetWeaponID() != 0 || GetStateMachine() == nullptr ||
        dynamic_cast<BrCharacterStateWalk*>(GetStateMachine()->GetCurrentState()) == nullptr)
        return;
    if (GetGrabbedEnemy() != nullptr || GetVelocity().GetX() == 0.0f)
        return;
    if (m_RunTime > 0.0f && !(GetStarShowTime() > 0.0f))
        return;
    if (!IsMoveRegistered(Move::Grab) || GetParent() == nullptr)
        return;
    // A knock-down already decided for his next update (a knock-out) ends the walk: no grab begins, and no
    // enemy is drawn to a hero who is falling.
    NoxTState<NoxGameAsset> const* pending = GetStateMachine()->GetPendingState();
    if (pending != nullptr && !IsGrabbableState(pending))
        return;
    NoxVector3D const facing(GetDirection().GetX() > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
    // Enemies in the order they stand in the world.
    for (unsigned int i = 0; i < GetParent()->GetChildCount(); ++i)
    {
        auto* enemy = dynamic_cast<BrEnemy*>(GetParent()->GetChild(i));
        if (enemy == nullptr || !enemy->IsGrabbable() || !enemy->TakesAGrab())
            continue;
        NoxVector3D d = enemy->GetPosition() - GetPosition();
        if (!(d.Length() < BrGameConstants::GRAB_DISTANCE))
            continue;
        d.Normalize();
        if (!(facing.Dot(d) > BrGameConstants::GRAB_ALIGNMENT))
            continue;
        SetGrabbedEnemy(enemy);
        GetWorld().Send(this, enemy, BrNames::Hero::MSG_GRABBED);
        RequestMove(Move::Grab, enemy);
        return;
    }
}

void BrPlayer::CountSpecialHold(float dt)
{
    bool const idle = GetStateMachine() != nullptr &&
                      dynamic_cast<BrCharacterStateIdle*>(GetStateMachine()->GetCurrentState()) != nullptr;
    if (TestControlMap(ACTION_HIT) != 0.0f && idle && !(GetStarShowTime() > 0.0f))
    {
        m_SpecialHoldTime += dt;
        if (m_SpecialHoldTime > BrGameConstants::SPECIAL_HOLD_TIME)
        {
            ActivateSpecialHit(HitSpecialHard);
            m_SpecialHoldTime = 0.0f;
        }
    }
    else
    {
        m_SpecialHoldTime = 0.0f;
    }
}
