/*
 * Runs a set piece in which a punch at a lever lets a hanging obstacle fall, and a TFox caught
 * under it is made to watch the fall. RunStep() goes from the punch through a short delay to the
 * drop and then waits for the landing, while Update() lowers a rehung piece and keeps its shadow
 * placed. Lever, obstacle, boss and puller are kept as handles and tested for null where they are
 * used. SetLustre() records the offsets that the drop, the rehanging and the shadow all work from,
 * so it has to run once trigger and obstacle stand in their places.
 */
#include "BrScriptTrigger0302Lustre.h"

#include "BrAIStateTFoxLookFall.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrTFox.h"
#include "BrWorld.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxTStateMachine.h"

namespace
{
constexpr int BOSS_WATCH_PRIORITY = 10;
// Given back by Reset(), so that a knocked-out piece can be brought down again.
constexpr float REHUNG_HIT_POINTS = 10.0f;
} // namespace

BrScriptTrigger0302Lustre::BrScriptTrigger0302Lustre() = default;

BrScriptTrigger0302Lustre::~BrScriptTrigger0302Lustre()
{
    m_Shadow.DeleteGameAsset();
}

void BrScriptTrigger0302Lustre::Create(BrScriptTrigger0302LustreDesc* desc)
{
    BrScriptTrigger::Create(desc);
    m_Lowering = false;
    m_Shadow.CreateGameAsset(GetGameAssetManager(), this, BrNames::CHARACTER_SHADOW_ANIMATION);
}

void BrScriptTrigger0302Lustre::SetLever(BrGameAsset* lever)
{
    m_Lever = NoxGameAssetHandle(lever);
    PlayLever(false);
}

BrGameAsset* BrScriptTrigger0302Lustre::GetLever() const
{
    return m_Lever.GetAs<BrGameAsset>();
}

void BrScriptTrigger0302Lustre::SetLustre(BrObstacle* lustre)
{
    m_Lustre = NoxGameAssetHandle(lustre);
    if (lustre == nullptr)
        return;
    // Kept relative to the trigger, so HangingPlace() still holds after both have been moved. A
    // trigger at x 100 with the piece at x 150 stores 50.
    m_LustreOffset = lustre->GetPosition() - GetPosition();
    m_LustreGroundOffset = lustre->GetGroundOffset();
    // The sprite comes from Create(), which therefore has to run first. Without it the shadow is
    // not attached and its rest height is not recorded.
    if (m_Shadow.GetSprite() == nullptr)
        return;
    m_Shadow.AttachTo(lustre);
    m_Shadow.Show(true);
    // The shadow is placed relative to the piece it is attached to, so the negated ground offset
    // puts it on the ground below.
    m_ShadowOffset = NoxVector3D(0.0f, -m_LustreGroundOffset, 0.0f);
    m_LustreRestHeight = lustre->GetPosition().GetY();
    m_Shadow.GetSprite()->SetPosition(m_ShadowOffset);
}

BrObstacle* BrScriptTrigger0302Lustre::GetLustre() const
{
    return m_Lustre.GetAs<BrObstacle>();
}

BrTFox* BrScriptTrigger0302Lustre::GetBoss() const
{
    return m_Boss.GetAs<BrTFox>();
}

BrPlayer* BrScriptTrigger0302Lustre::GetPuller() const
{
    return m_Puller.GetAs<BrPlayer>();
}

void BrScriptTrigger0302Lustre::OnFirstFiring(BrPlayer*)
{
    // Looked up once, at the first firing. While it is null, DropChandelier() leaves out the
    // boss's reaction.
    m_Boss = NoxGameAssetHandle(GetWorld().FindFirst<BrTFox>());
}

void BrScriptTrigger0302Lustre::Reset()
{
    BrScriptTrigger::Reset();
    BrObstacle* lustre = GetLustre();
    if (lustre == nullptr)
        return;
    // Put back above its hanging place; m_Lowering then makes LowerChandelier() bring it down over
    // the next frames.
    lustre->SetPosition(HangingPlace() + NoxVector3D(0.0f, REHANG_HEIGHT, 0.0f));
    lustre->SetGroundOffset(m_LustreGroundOffset);
    lustre->SetCurrentHitPoints(REHUNG_HIT_POINTS);
    lustre->SetEnabled(true, true);
    lustre->SetRender(true, true);
    m_Lowering = true;
}

void BrScriptTrigger0302Lustre::ForgetGameAsset(BrGameAsset* object)
{
    BrScriptTrigger::ForgetGameAsset(object);
    Forget(m_Lever, object);
    Forget(m_Lustre, object);
}

void BrScriptTrigger0302Lustre::Update(float dt)
{
    BrScriptTrigger::Update(dt);
    // The shadow is computed from the height set here. In the opposite order it would trail the
    // piece by a frame.
    LowerChandelier(dt);
    PlaceShadow();
}

void BrScriptTrigger0302Lustre::RunStep(float dt)
{
    switch (GetStep())
    {
    case 0: // the crank waits for a punch from the zone
        // With no lever there is no punch to wait for: the piece moves on towards its drop without
        // recording a puller.
        if (GetLever() == nullptr)
        {
            NextStep();
            break;
        }
        if (BrPlayer* puller = FindPunchingHero())
        {
            m_Puller = NoxGameAssetHandle(puller);
            PlayBrSound(NoxUnicode("Manivelle.wav"));
            m_Delay = PULL_DELAY;
            NextStep();
        }
        break;
    case 1:
        if (!WaitCountdown(m_Delay, dt))
            break;
        // If lowering stayed on, the next LowerChandelier() would put the falling piece back at
        // its hanging place.
        m_Lowering = false;
        PlayLever(true);
        if (BrObstacle* lustre = GetLustre())
            DropChandelier(lustre);
        NextStep();
        break;
    case 2:
    {
        // Without a chandelier there is no fall to wait for, and the set piece stays here.
        BrObstacle const* lustre = GetLustre();
        if (lustre == nullptr ||
            !WaitFor(!lustre->GetIsFalling(), dt, FALL_TIME_OUT, "the chandelier's fall"))
            break;
        PlayLever(false);
        PlayBrSound(NoxUnicode("Lustre_tombe.wav"));
        NextStep();
        break;
    }
    default:
        break;
    }
}

void BrScriptTrigger0302Lustre::DropChandelier(BrObstacle* lustre)
{
    // A piece still on its way down after a Reset() is snapped to its hanging place, so the fall
    // starts from the same height each time.
    lustre->SetPosition(HangingPlace());
    lustre->StartFallSequence(GetPuller());
    BrTFox* boss = GetBoss();
    NoxVector3D push;
    // IsColliding() needs somewhere to write the push, but its value is not used. The test is made
    // once, as the fall starts, so a boss who walks under later does not react.
    if (boss == nullptr || !boss->IsColliding(lustre, push))
        return;
    boss->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    boss->RequestAIState(new BrAIStateTFoxLookFall(boss, BOSS_WATCH_PRIORITY, lustre));
}

void BrScriptTrigger0302Lustre::PlayLever(bool playing) const
{
    BrGameAsset* lever = GetLever();
    if (NoxSpriteAnimationPlayer* player = lever != nullptr ? lever->GetSpriteAnimationPlayer() : nullptr)
        player->SetIsPlaying(playing);
}

NoxVector3D BrScriptTrigger0302Lustre::HangingPlace() const
{
    return GetPosition() + m_LustreOffset;
}

void BrScriptTrigger0302Lustre::LowerChandelier(float dt)
{
    BrObstacle* lustre = GetLustre();
    if (!m_Lowering || lustre == nullptr)
        return;
    NoxVector3D position = lustre->GetPosition();
    position.SetY(position.GetY() - dt * LOWERING_SPEED);
    // The last step would overshoot, so it is clamped: with a hanging height of 300, a move from
    // 302 to 299 ends at 300 and lowering stops.
    if (position.GetY() <= HangingPlace().GetY())
    {
        position = HangingPlace();
        m_Lowering = false;
    }
    lustre->SetPosition(position);
}

void BrScriptTrigger0302Lustre::PlaceShadow()
{
    NoxGameAsset* shadow = m_Shadow.GetSprite();
    BrObstacle const* lustre = GetLustre();
    if (shadow == nullptr || lustre == nullptr)
        return;
    // Cancels the piece's own movement so that the shadow stays on the ground. With a ground
    // offset of 100 and a rest height of 300, a piece at 500 gives -300 and one at 220 gives -20;
    // both come to a height of 200.
    float y = m_ShadowOffset.GetY() - (lustre->GetPosition().GetY() - m_LustreRestHeight);
    if (y > SHADOW_HIGHEST)
        y = SHADOW_HIGHEST;
    shadow->SetPosition(NoxVector3D(0.0f, y, 0.0f));
}

bool BrScriptTrigger0302Lustre::AreAllDown(BrWorld const& world)
{
    // Pieces that have lost their obstacle are passed over. If none has one, the answer is false,
    // not true.
    bool any = false;
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
    {
        auto const* piece = dynamic_cast<BrScriptTrigger0302Lustre const*>(world.ObjectAt(i));
        if (piece == nullptr || piece->GetLustre() == nullptr)
            continue;
        if (!piece->GetHasFallen())
            return false;
        any = true;
    }
    return any;
}

void BrScriptTrigger0302Lustre::ResetAll(BrWorld const& world)
{
    world.ForEach<BrScriptTrigger0302Lustre>([](BrScriptTrigger0302Lustre* piece) { piece->Reset(); });
}
