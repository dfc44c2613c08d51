// The character's frame: forced knock-down, effects, the walkable band, timers, and the jump.
#include "BrCharacter.h"
#include "BrCharacterAnimationName.h"
#include "BrCharacterStateHelpers.h"

#include "BrCharacterStateFall.h"
#include "BrCharacterStateFreeFall.h"
#include "BrCharacterStateJump.h"
#include "BrCharacterStateKO.h"
#include "BrCharacterStateWakeUp.h"
#include "BrCollisionZone.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrScene.h"
#include "BrUnjumpableZone.h"
#include "BrWorld.h"
#include "NoxColor.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxGameAssetManager.h"
#include "NoxMesh.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxTStateMachine.h"

#include <cmath>

namespace
{
constexpr int FORCED_FALL_PRIORITY = 1000;
constexpr float BLINK_RATE =
    18.849556f; // radians per second of remaining invincibility: three blinks a second
constexpr float BLINK_MIN_OPACITY = 0.1f;
constexpr float SECONDS_PER_MINUTE = 60.0f; // stamina regeneration is per minute
constexpr float SHADOW_DROP = 150.0f;       // world units below the character's origin
constexpr float BERSERK_SPEED_BONUS = 2.0f; // speed levels
constexpr int BERSERK_TOUGHNESS_BONUS = 3;
constexpr int BERSERK_POWER_BONUS = 3;
constexpr float SLOWED_SPEED_FACTOR = 0.25f;
constexpr float DEGREES_TO_RADIANS = 0.017453292f;
} // namespace

// The timers that change speed depend on each other, so their order matters: berserk ends before
// the slow-down is counted, and each end sets the speed that the other effect, if still running,
// calls for.
void BrCharacter::Update(float dt)
{
    BrGameAsset::Update(dt);

    NoxTState<NoxGameAsset>* state = GetStateMachine()->GetCurrentState();
    BrCharacterState* characterState = dynamic_cast<BrCharacterState*>(state);
    // Catches a character whose hit points ran out without a state that deals with it. The states
    // listed already lead down or back up, and forcing a fall on them would start it anew on each
    // frame; script puppets and brawling characters are left alone.
    if (m_CurrentHitPoints <= 0 && !GetIsScriptPuppet() &&
        dynamic_cast<BrCharacterStateFall*>(state) == nullptr &&
        dynamic_cast<BrCharacterStateKO*>(state) == nullptr &&
        dynamic_cast<BrCharacterStateWakeUp*>(state) == nullptr &&
        dynamic_cast<BrCharacterStateFreeFall*>(state) == nullptr &&
        (characterState == nullptr || !characterState->IsPlayerBrawling()))
        GetStateMachine()->ChangeState(new BrCharacterStateFall(this, FORCED_FALL_PRIORITY, false, false));

    BrGameAsset* stars = GetDizzyStars();
    if (m_StarShowTime > 0.0f)
    {
        PlaceOnCustomPoint(stars);
        m_StarShowTime -= dt;
    }
    // Tested after the countdown, not as its alternative, so the stars go out in the same frame in
    // which their time ends.
    if (m_StarShowTime <= 0.0f)
    {
        if (stars != nullptr)
            stars->SetRender(false, true);
        m_StarShowTime = 0.0f;
    }

    if (m_BerserkTime > 0.0f)
    {
        PlaceOnCustomPoint(GetBerserkEffect());
        m_BerserkTime -= dt;
    }
    // The berserk bonuses are taken back once, when the mode ends, so that other changes of speed,
    // toughness and hit powers (a slow-down, a script's speed) last as they were meant to.
    if (m_BerserkTime <= 0.0f && m_BerserkActive)
    {
        DisableBerserk();
        // DisableBerserk sets the initial speed, which would also lift a slow-down still running;
        // it is put back here.
        if (m_SlowedTime > 0.0f)
            SetCurrentSpeed(SLOWED_SPEED_FACTOR * m_InitialSpeed);
    }

    KeepOnWalkingBand();

    if (m_InvincibleTime > 0.0f)
    {
        m_InvincibleTime -= dt;
        if (m_InvincibilityBlinks)
        {
            float opacity = 1.0f;
            if (m_InvincibleTime > 0.0f)
            {
                // The sine is moved from the range -1 to 1 into 0 to 1: a sine of 0 gives half
                // opacity, and -1 gives 0, which is raised to 0.1 so that he does not disappear.
                // When the time has run out, the opacity is 1 again.
                opacity = (std::sin(m_InvincibleTime * BLINK_RATE) + 1.0f) / 2.0f;
                if (opacity < BLINK_MIN_OPACITY)
                    opacity = BLINK_MIN_OPACITY;
            }
            SetOpacity(opacity);
        }
    }

    // Gathers fractions of a point between frames. With a regeneration of 30 per minute and a
    // frame of 0.02 s, each frame adds 0.01, so a point takes about two seconds.
    m_StaminaRemainder += static_cast<float>(m_CurrentStaminaRegen) * dt / SECONDS_PER_MINUTE;
    if (m_StaminaRemainder > 1.0f)
    {
        if (m_CurrentStamina < m_InitialStamina)
            ++m_CurrentStamina;
        // Taken off even when stamina is full, so no store of points builds up to be paid out
        // after the next loss.
        m_StaminaRemainder -= 1.0f;
    }

    if (m_SlowedTime > 0.0f)
    {
        m_SlowedTime -= dt;
        if (m_SlowedTime <= 0.0f)
        {
            m_SlowedTime = 0.0f;
            // The end of a slow-down returns to the berserk speed if that mode is still on, not to
            // the plain initial speed.
            SetCurrentSpeed(m_BerserkActive ? m_InitialSpeed + BERSERK_SPEED_BONUS : m_InitialSpeed);
        }
    }

    PlaceShadow();
}

// Judges by the centroid of the ground zone but moves the character by the same difference. With a
// lower limit of 100, a centroid at 90 and a position of Y = 150, he goes to 160.
void BrCharacter::KeepOnWalkingBand()
{
    BrScene* scene = GetWorld().CurrentScene();
    BrCollisionZone* zone = GetPerspectiveCollisionZone();
    // A polygon without points has no place on the ground: its centroid would move the character anew
    // every frame.
    if (scene == nullptr || zone == nullptr || zone->GetPointCount() == 0)
        return;
    float const centroidY = zone->GetCentroid().GetY();
    // One a pit swallowed falls below the street and stays down there, out of the fight: not lifted back
    // onto it while he falls, nor once his fall has ended and the pit has taken his hit points.
    if (centroidY < scene->GetMinYPos() &&
        (dynamic_cast<BrCharacterStateFreeFall*>(GetStateMachine()->GetCurrentState()) != nullptr ||
         m_CurrentHitPoints < 1))
        return;
    NoxVector3D position = GetPosition();
    if (centroidY < scene->GetMinYPos())
        position.SetY(position.GetY() + (scene->GetMinYPos() - centroidY));
    if (centroidY > scene->GetMaxYPos())
        position.SetY(position.GetY() - (centroidY - scene->GetMaxYPos()));
    SetPosition(position);
}

void BrCharacter::PlaceShadow()
{
    // The position is relative to the character, so the ground offset is taken off as well: 80
    // units up in a jump, the shadow lies 230 below him and stays on the ground.
    if (NoxGameAsset* shadow = m_Shadow.GetSprite())
        shadow->SetPosition(NoxVector3D(0.0f, -SHADOW_DROP - GetGroundOffset(), 0.0f));
}

void BrCharacter::ShowStill()
{
    PlaceShadow();
    NoxSpriteAnimationPlayer* player = GetSpriteAnimationPlayer();
    // A character that has not been updated yet has no animation and would have nothing to show,
    // so it is given the idle one. An animation already chosen is kept.
    if (player != nullptr && player->GetSpriteAnimation() == nullptr)
    {
        BrCharacterAnimationName idle(BrNames::ANIM_IDLE);
        PlaySpriteAnimation(idle.Get(this), BrCharacterStateHelpers::FacesRight(this), false);
    }
    BrGameAsset::ShowStill();
}

// Goes by steps of depth: first the part of the object that this class adds to its base, then the
// two effects that Update places.
void BrCharacter::PrefetchUpdateData(unsigned int depth) const
{
    BrGameAsset::PrefetchUpdateData(depth);
    if (depth == 0)
    {
        PrefetchBytes(sizeof(BrGameAsset), sizeof(BrCharacter));
    }
    else if (depth == 1)
    {
        m_DizzyStars.Prefetch();
        m_BerserkEffect.Prefetch();
    }
}

// Puts an effect on the point that the current animation frame names. For a mirrored sprite X
// changes sign, so (20, 60) becomes (-20, 60). Without an effect or a frame nothing moves.
void BrCharacter::PlaceOnCustomPoint(BrGameAsset* effect) const
{
    NoxSpriteAnimationPlayer* player = GetSpriteAnimationPlayer();
    NoxSpriteAnimationFrame* frame = player != nullptr ? player->GetCurrentFrame() : nullptr;
    if (effect == nullptr || frame == nullptr)
        return;
    NoxVector2D const point = frame->GetCustomPosition();
    float const x = player->GetMirrorX() ? -point.GetX() : point.GetX();
    effect->SetPosition(NoxVector3D(x, point.GetY(), 0.0f));
}

bool BrCharacter::IsCurrentStateLying() const
{
    NoxTStateMachine<NoxGameAsset> const* machine = GetStateMachine();
    // The answer can change only when the machine switches states, so the casts are made once per
    // switch and the result is kept in between.
    if (machine->GetSwitchCount() != m_LyingAnsweredAt)
    {
        NoxTState<NoxGameAsset>* state = machine->GetCurrentState();
        m_Lying = dynamic_cast<BrCharacterStateKO*>(state) != nullptr ||
                  dynamic_cast<BrCharacterStateFall*>(state) != nullptr;
        m_LyingAnsweredAt = machine->GetSwitchCount();
    }
    return m_Lying;
}

BrCollisionZone* BrCharacter::GetPerspectiveCollisionZone() const
{
    // Both lying zones must exist, or the ordinary zone is used even for a lying character. A
    // heading of X = 0 counts as left.
    if (IsCurrentStateLying() && m_pLyingZone && m_pMirroredLyingZone)
        return GetDirection().GetX() <= 0.0f ? m_pLyingZone.get() : m_pMirroredLyingZone.get();
    return BrGameAsset::GetPerspectiveCollisionZone();
}

// Places all three zones, not just the one in use, because a change of state or heading can select
// another before the next refresh. The base class is named to get the standing zone even while he
// lies.
void BrCharacter::RefreshPerspectiveCollisionZone()
{
    PlaceZone(BrGameAsset::GetPerspectiveCollisionZone());
    PlaceZone(m_pLyingZone.get());
    PlaceZone(m_pMirroredLyingZone.get());
}

void BrCharacter::Jump()
{
    if (m_StarShowTime > 0.0f)
        return;
    // A character that does not collide is not held back by unjumpable zones either.
    if (GetCollisionBlock())
    {
        BrWorld const& world = GetWorld();
        for (unsigned int i = 0; i < world.CountObjects(); ++i)
        {
            BrUnjumpableZone* zone = dynamic_cast<BrUnjumpableZone*>(world.ObjectAt(i));
            NoxVector3D push;
            if (zone != nullptr && zone->GetEnabled() && IsColliding(zone, push))
                return;
        }
    }
    // Turns the heading into a launch angle: X = 1 gives 45 degrees, 0 gives 90 and -1 gives 135.
    // Within that range the sine is at least about 0.7, so the division below is sound.
    float const angle = ((GetDirection().GetX() + 1.0f) * -45.0f + 135.0f) * DEGREES_TO_RADIANS;
    float const sine = std::sin(angle);
    // Chosen so that the top of the arc is m_JumpHeight at each angle. With gravity 200 and height
    // 100, a jump straight up needs 200 and one at 45 degrees about 283, whose upward part is 200
    // again.
    float const speed = std::sqrt(2.0f * BrGameConstants::GRAVITY * m_JumpHeight / (sine * sine));
    GetStateMachine()->ChangeState(new BrCharacterStateJump(this, GetPosition(), speed, angle));
}

void BrCharacter::SetOpacity(float opacity)
{
    NoxMesh* mesh = GetMesh();
    NoxColoredTextureMaterial* material =
        mesh != nullptr ? dynamic_cast<NoxColoredTextureMaterial*>(mesh->GetMaterial()) : nullptr;
    // Opacity is the alpha of a white tint, so a mesh with another kind of material stays as it
    // is.
    if (material != nullptr)
        material->SetColor(NoxColor(1.0f, 1.0f, 1.0f, opacity));
}

// Replaces the remaining time, even a longer one. When blinking is not wanted, the opacity is
// reset here, as Update would no longer touch it and he could stay half transparent.
void BrCharacter::SetInvincible(float time, bool blink)
{
    m_InvincibleTime = time;
    m_InvincibilityBlinks = blink;
    if (time <= 0.0f || !blink)
        SetOpacity(1.0f);
}

void BrCharacter::SetRender(bool value, bool recursive)
{
    BrGameAsset::SetRender(value, recursive);
    // A recursive show also turns on the stars and the berserk effect below him, so they are set
    // back to what their own state says. Hiding needs no such correction.
    if (value && recursive)
        RestoreEffectVisibility();
}

void BrCharacter::RestoreEffectVisibility()
{
    if (BrGameAsset* stars = GetDizzyStars())
        stars->SetRender(m_StarShowTime > 0.0f, true);
    if (BrGameAsset* effect = GetBerserkEffect())
        effect->SetRender(m_BerserkActive, true);
}

// Starts the dizzy time afresh and forgets the hits counted during an earlier one.
void BrCharacter::ShowStars(float time)
{
    if (BrGameAsset* stars = GetDizzyStars())
        stars->SetRender(true, true);
    m_HitsWhileDizzy = 0;
    m_StarShowTime = time;
}

void BrCharacter::HideStars()
{
    if (BrGameAsset* stars = GetDizzyStars())
        stars->SetRender(false, true);
    m_StarShowTime = 0.0f;
}

bool BrCharacter::IsDozi() const
{
    return GetType() == BrNames::CHARACTER_DOZI;
}

void BrCharacter::ApplyHitPowerBonus(int bonus)
{
    // Works from the initial power, so repeated calls do not add up: 10 with a bonus of 3 is 13
    // however often it is set, and a bonus of 0 takes it back.
    for (BrHitParams& hit : m_Hits)
        hit.m_Power = hit.m_InitialPower + bonus;
}

void BrCharacter::EnableBerserk(float time)
{
    if (IsDozi())
    {
        NoxUnicode const loop(BrNames::SOUND_DOZI_BERSERK_LOOP);
        // A loop still sounding from an earlier call is stopped first, so that two do not overlap.
        if (IsBrSoundPlaying(loop))
            StopBrSound(loop);
        PlayBrSound(loop);
    }
    if (BrGameAsset* effect = GetBerserkEffect())
        effect->SetRender(true, true);
    // A second call while the mode is on restarts its time; the bonuses stay the same, since they
    // are counted from the initial values.
    m_BerserkTime = time;
    m_BerserkActive = true;
    SetCurrentSpeed(m_InitialSpeed + BERSERK_SPEED_BONUS);
    SetCurrentToughness(m_InitialToughness + BERSERK_TOUGHNESS_BONUS);
    ApplyHitPowerBonus(BERSERK_POWER_BONUS);
}

void BrCharacter::DisableBerserk()
{
    if (IsDozi())
    {
        NoxUnicode const loop(BrNames::SOUND_DOZI_BERSERK_LOOP);
        if (IsBrSoundPlaying(loop))
            StopBrSound(loop);
    }
    if (BrGameAsset* effect = GetBerserkEffect())
        effect->SetRender(false, true);
    m_BerserkTime = 0.0f;
    // Clearing the flag keeps Update from ending the mode again on the next frame.
    m_BerserkActive = false;
    SetCurrentSpeed(m_InitialSpeed);
    SetCurrentToughness(m_InitialToughness);
    ApplyHitPowerBonus(0);
}

// Overrides the berserk speed as well, and a quarter of the initial speed is used in both cases: 4
// becomes 1. A new call replaces the remaining time and does not slow him further.
void BrCharacter::SetSlowed(float time)
{
    m_SlowedTime = time;
    SetCurrentSpeed(SLOWED_SPEED_FACTOR * m_InitialSpeed);
}

void BrCharacter::ShowShadow(bool show)
{
    m_Shadow.Show(show);
}
