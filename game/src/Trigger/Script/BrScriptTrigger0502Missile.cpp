/*
 * Lets a hero launch a missile by punching the launcher. Step 0 waits for a punch, and a punch
 * stores the shooter, fires and starts the reload; step 1 counts the reload down and ignores
 * punches. The missile is created, added to the world and then launched, starting at the launch
 * point that the launcher's current animation frame gives.
 */
#include "BrScriptTrigger0502Missile.h"

#include "BrMissile.h"
#include "BrMissileDesc.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteAnimationPlayer.h"

void BrScriptTrigger0502Missile::Reset()
{
    BrScriptTrigger::Reset();
    // A launcher destroyed before the reset gets its hit points back and is shown again.
    if (BrObstacle* launcher = GetLauncher())
    {
        launcher->SetCurrentHitPoints(LAUNCHER_HIT_POINTS);
        launcher->SetEnabled(true, true);
        launcher->SetRender(true, true);
    }
}

void BrScriptTrigger0502Missile::SetLauncher(BrObstacle* launcher)
{
    m_Launcher = NoxGameAssetHandle(launcher);
}

BrObstacle* BrScriptTrigger0502Missile::GetLauncher() const
{
    return m_Launcher.GetAs<BrObstacle>();
}

BrPlayer* BrScriptTrigger0502Missile::GetShooter() const
{
    return m_Shooter.GetAs<BrPlayer>();
}

NoxVector3D BrScriptTrigger0502Missile::LaunchOffset(BrObstacle const* launcher)
{
    NoxSpriteAnimationPlayer const* player = launcher->GetSpriteAnimationPlayer();
    NoxSpriteAnimationFrame const* frame = player != nullptr ? player->GetCurrentFrame() : nullptr;
    // Without an animation frame the missile starts at the launcher's own position, and
    // LaunchDirection then sends it left.
    if (frame == nullptr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    NoxVector2D const point = frame->GetCustomPosition();
    return NoxVector3D(point.GetX(), point.GetY(), 0.0f);
}

NoxVector3D BrScriptTrigger0502Missile::LaunchDirection(NoxVector3D const& offset)
{
    // The missile goes diagonally up, to the side the launch point lies on: an offset of (12, 30)
    // gives (1, 1, 0), and an x of 0 or less gives (-1, 1, 0).
    return NoxVector3D(offset.GetX() > 0.0f ? 1.0f : -1.0f, 1.0f, 0.0f);
}

void BrScriptTrigger0502Missile::ForgetGameAsset(BrGameAsset* object)
{
    BrScriptTrigger::ForgetGameAsset(object);
    Forget(m_Launcher, object);
}

void BrScriptTrigger0502Missile::RunStep(float dt)
{
    if (GetStep() == 1)
    {
        // The frame that finds the reload over only makes the launcher ready.
        if (m_Reload <= 0.0f)
            GoToStep(0);
        else
            m_Reload -= dt;
        return;
    }
    BrObstacle* launcher = GetLauncher();
    if (launcher == nullptr)
        return;
    BrPlayer* shooter = FindPunchingHero();
    if (shooter == nullptr)
        return;
    m_Shooter = NoxGameAssetHandle(shooter);
    Fire(launcher, shooter);
    m_Reload = RELOAD;
    GoToStep(1);
}

void BrScriptTrigger0502Missile::Fire(BrObstacle* launcher, BrPlayer* shooter)
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return;
    NoxVector3D const offset = LaunchOffset(launcher);
    BrMissileDesc desc;
    desc.m_Mouse = false;
    desc.m_ID = 0; // the manager numbers it
    desc.m_StartAnimation = MISSILE_ANIMATION;
    desc.m_Position = launcher->GetPosition() + offset;
    auto* missile = manager->CreateGameAsset<BrMissile, BrMissileDesc>(&desc);
    GetWorld().AddObject(missile);
    missile->Launch(shooter, LaunchDirection(offset), MISSILE_SPEED, MISSILE_RANGE);
}
