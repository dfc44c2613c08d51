/*
 * Holds a lift door shut until the trigger fires, then plays its opening, lets the heroes through
 * and wakes the trigger's enemies. The door's first frame stands for shut, and Update() sets it
 * again every frame while the trigger is inactive.
 */
#include "BrScriptTrigger0401Lift.h"

#include "BrEnemy.h"
#include "BrObstacle.h"
#include "NoxSpriteAnimationPlayer.h"

namespace
{
constexpr char const* SOUND_OPEN = "Ascenseur_ouvre.wav";
} // namespace

BrScriptTrigger0401Lift::BrScriptTrigger0401Lift() = default;

BrScriptTrigger0401Lift::~BrScriptTrigger0401Lift() = default;

void BrScriptTrigger0401Lift::SetDoor(BrObstacle* door)
{
    m_Door = NoxGameAssetHandle(door);
    if (door == nullptr)
        return;
    HoldDoorShut();
    door->SetCollisionBlock(true);
}

BrObstacle* BrScriptTrigger0401Lift::GetDoor() const
{
    return m_Door.GetAs<BrObstacle>();
}

void BrScriptTrigger0401Lift::ForgetGameAsset(BrGameAsset* object)
{
    BrScriptTrigger::ForgetGameAsset(object);
    // The cast gives null for an object that is not an enemy.
    m_Enemies.Forget(dynamic_cast<BrEnemy*>(object));
    Forget(m_Door, object);
}

void BrScriptTrigger0401Lift::Update(float dt)
{
    BrScriptTrigger::Update(dt);
    // Repeated each frame, so an animation started elsewhere cannot open the door early.
    if (!GetIsActive())
        HoldDoorShut();
}

void BrScriptTrigger0401Lift::OnFirstFiring(BrPlayer*)
{
    if (BrObstacle* door = GetDoor())
    {
        // Done before the animation is looked up, so a door without one still stops blocking.
        door->SetCollisionBlock(false);
        if (NoxSpriteAnimationPlayer* player = door->GetSpriteAnimationPlayer())
            player->SetIsPlaying(true);
    }
    m_Enemies.SetAIActive(true);
    PlayBrSound(NoxUnicode(SOUND_OPEN));
}

void BrScriptTrigger0401Lift::HoldDoorShut() const
{
    BrObstacle* door = GetDoor();
    NoxSpriteAnimationPlayer* player = door != nullptr ? door->GetSpriteAnimationPlayer() : nullptr;
    if (player == nullptr)
        return;
    player->SetCurrentFrame(0);
    player->SetIsPlaying(false);
}
