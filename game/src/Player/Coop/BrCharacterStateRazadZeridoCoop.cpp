/*
 * Both heroes leap along a ballistic arc to one meeting point and play a joint animation there.
 * Razad is then thrown across the screen, striking what he passes, while Zerido drops to the
 * ground. Each half keeps its own m_throwTime: 0 means leaping or waiting, and a positive value
 * makes Update hand over to UpdateThrow. Razad's is set by a frame of the joint animation,
 * Zerido's by its end. A leap that falls back to its starting height without meeting ends in idle.
 */
#include "BrCharacterStateRazadZeridoCoop.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrGameAssetDesc.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxSpriteAnimationPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace BrNames::Moves;

namespace
{
constexpr float PI = 3.1415927f;
bool IsRazadPart(BrCharacter const* hero)
{
    return hero->GetType() == BrNames::Hero::RAZAD;
}
} // namespace

BrCharacterStateRazadZeridoCoop::BrCharacterStateRazadZeridoCoop(BrCharacter* hero)
    : BrCharacterStateCoop(hero, 0)
{
}

BrCharacterStateRazadZeridoCoop::BrCharacterStateRazadZeridoCoop(BrCharacter* hero, int priority)
    : BrCharacterStateCoop(hero, priority)
{
}

BrGameAsset* BrCharacterStateRazadZeridoCoop::GetBlackSquare() const
{
    return dynamic_cast<BrGameAsset*>(m_blackSquare.Get());
}

// Solves the projectile equation for the tangent of the angle, a*tan^2 - dx*tan + (a + dy) = 0,
// and takes the smaller root, the flatter arc. With gravity 10, speed 20, dx 20 and dy 0: a is 5,
// D is 300, the roots are about 0.27 and 3.73, and the result is about 15 degrees. A target out of
// reach makes D negative and leaves the angle at 0.
float BrCharacterStateRazadZeridoCoop::ComputeLaunchAngle(NoxVector3D const& start, NoxVector3D const& target,
                                                          float speed)
{
    const float g = BrGameConstants::GRAVITY;
    const float dx = std::fabs(target.GetX() - start.GetX());
    const float dy = target.GetY() - start.GetY();
    float angle = 0.0f;
    // With almost no horizontal distance a would be near zero and is a divisor below, so the leap
    // goes straight up.
    if (dx < 1e-3f)
        angle = PI * 0.5f;
    else
    {
        const float a = g * dx * dx / (2.0f * speed * speed);
        const float D = dx * dx - 4.0f * a * (a + dy);
        if (D > 0.0f)
            angle = std::atan(std::min((dx - std::sqrt(D)) / (2.0f * a), (dx + std::sqrt(D)) / (2.0f * a)));
        else if (D == 0.0f)
            angle = std::atan(dx / (2.0f * a));
    }
    // dx is absolute, so an arc to the left is the mirrored one: 15 degrees becomes 165, and the
    // cosine turns negative.
    if (target.GetX() < start.GetX())
        angle = PI - angle;
    return angle;
}

void BrCharacterStateRazadZeridoCoop::Enter()
{
    BeginCoop();
    BrCharacter* hero = GetCharacter();
    const bool right = BrCharacterStateHelpers::StrikeTowardsHeading(hero);
    hero->PlaySpriteAnimation(hero->GetType() + ANIM_JUMP_START, right, false,
                              hero->GetType() + ANIM_JUMP_DURING, right, false);
    // The side is taken from player 0 and not from this hero, so both halves pick the same meeting
    // point. Without a player 0, or with him at x 0, it is the left one.
    BrPlayer* first = hero->GetWorld().PlayerAt(0);
    const bool meetRight = first != nullptr && first->GetPosition().GetX() > 0.0f;
    m_TargetPoint = NoxVector3D(meetRight ? MEETING_X : -MEETING_X, MEETING_Y, 0.0f);
    m_launchSpeed = LAUNCH_SPEED;
    m_launchAngle = ComputeLaunchAngle(m_StartPosition, m_TargetPoint, m_launchSpeed);
    m_throwTime = 0.0f;
    m_ticker.Reset();
    if (IsRazadPart(hero))
    {
        // Only Razad's half creates the square, so the pair has one. It starts hidden, and the
        // handle lets Exit delete it.
        if (NoxGameAssetManager* manager = hero->GetGameAssetManager())
        {
            BrGameAssetDesc desc;
            desc.m_Position = NoxVector3D(0.0f, -100.0f, 0.0f);
            desc.m_Scale = NoxVector3D(50.0f, 50.0f, 1.0f);
            desc.m_Render = false;
            desc.m_StartAnimation = NoxUnicode(ANIM_BLACK_SQUARE);
            BrGameAsset* square = manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc, true);
            hero->AddChild(square);
            m_blackSquare = NoxGameAssetHandle(square);
        }
        CountAchievement();
    }
    // Both halves register for the same animation, which is why the two handlers below check which
    // hero they serve.
    FinishEnter(NoxUnicode(ANIM_COOP_ZERIDO_RAZAD));
}

void BrCharacterStateRazadZeridoCoop::Update(float dt)
{
    BrCharacterStateCoop::Update(dt);
    // Advanced ahead of the throw branch because StrikePassing uses m_ticks in this same update.
    m_ticks = m_ticker.Advance(dt);
    if (m_throwTime > 0.0f)
    {
        UpdateThrow();
        return;
    }
    BrCharacter* hero = GetCharacter();
    const float g = BrGameConstants::GRAVITY;
    if ((hero->GetPosition() - m_TargetPoint).Length() <= MEET_DISTANCE)
    {
        BrPlayer* partner = GetPartner();
        // The first to arrive hangs at the meeting point until the other is close too. Each half
        // then snaps itself into place and plays the joint animation, facing the middle of the
        // screen.
        if (partner != nullptr && (partner->GetPosition() - m_TargetPoint).Length() < MEET_DISTANCE)
        {
            hero->SetPosition(m_TargetPoint);
            hero->PlaySpriteAnimation(NoxUnicode(ANIM_COOP_ZERIDO_RAZAD), m_TargetPoint.GetX() <= 0.0f,
                                      false);
        }
        return;
    }
    const float t = m_TimeInState;
    // The height goes into both the ground offset and the y position. Exit relies on this when it
    // subtracts the offset to find the ground line.
    hero->SetGroundOffset(m_launchSpeed * std::sin(m_launchAngle) * t - 0.5f * g * t * t);
    hero->SetPosition(m_StartPosition + NoxVector3D(m_launchSpeed * std::cos(m_launchAngle) * t,
                                                    hero->GetGroundOffset(), 0.0f));
    if (hero->GetPosition().GetY() < m_StartPosition.GetY())
    {
        hero->SetGroundOffset(0.0f);
        hero->SetPosition(NoxVector3D(hero->GetPosition().GetX(), m_StartPosition.GetY(), 0.0f));
        BrCharacterStateHelpers::RequestIdle(hero);
    }
}

void BrCharacterStateRazadZeridoCoop::UpdateThrow()
{
    BrCharacter* hero = GetCharacter();
    const float g = BrGameConstants::GRAVITY;
    // Time since the throw began; both motions below are computed from it and m_TargetPoint, not
    // added up frame by frame.
    const float T = m_TimeInState - m_throwTime;
    if (!IsRazadPart(hero))
    {
        // A plain fall from rest: with gravity 10, h is -20 after 2 seconds. Zerido lands once the
        // drop has used up GROUND_BASE.
        const float h = -0.5f * g * T * T;
        hero->SetGroundOffset(h + GROUND_BASE);
        hero->SetPosition(m_TargetPoint + NoxVector3D(0.0f, h, 0.0f));
        if (hero->GetGroundOffset() <= 0.0f)
        {
            hero->SetGroundOffset(0.0f);
            BrCharacterStateHelpers::RequestIdle(hero);
        }
        return;
    }
    const bool meetRight = m_TargetPoint.GetX() > 0.0f;
    // The flight heads away from the meeting side: from the right the angle is PI, so x shrinks by
    // FLIGHT_SPEED per second. The sine is practically zero at both angles, leaving h as the fall
    // alone.
    const float angle = meetRight ? PI : 0.0f;
    const float side = meetRight ? -THROW_SIDE : THROW_SIDE;
    const float x = FLIGHT_SPEED * std::cos(angle) * T;
    const float h = FLIGHT_SPEED * std::sin(angle) * T - 0.5f * g * T * T;
    hero->SetPosition(m_TargetPoint + NoxVector3D(x + side, h, 0.0f));
    hero->SetGroundOffset(h + GROUND_BASE);
    StrikePassing();
    // Once Razad has dropped below FALL_OUT he is set down on the side opposite the meeting point.
    // The effect is switched off here because Exit does so only for a ground offset other than 0,
    // and this one has just been cleared.
    if (hero->GetGroundOffset() < FALL_OUT)
    {
        hero->SetGroundOffset(0.0f);
        hero->SetPosition(NoxVector3D(meetRight ? -PUT_DOWN_X : PUT_DOWN_X, PUT_DOWN_Y, 0.0f));
        BrCharacterStateHelpers::RequestIdle(hero);
        if (BrPlayer* razad = GetHero())
            razad->EnableFxRazadCoop(false);
    }
}

// Runs after UpdateThrow has placed the hero, so the reach is measured from where he is in this
// frame.
void BrCharacterStateRazadZeridoCoop::StrikePassing()
{
    BrCharacter* hero = GetCharacter();
    // Whatever the flight passes, on every band.
    BrReach reach(REACH);
    reach.strict = true;
    reach.propEdges = false;
    reach.bandGap = std::numeric_limits<float>::infinity();
    reach.side = BrReach::Side::Any;
    reach.spareHeroes = false;
    BrHeroMove::Strike(hero, reach, BrNames::MSG_HIT_SPECIAL_COLLAB, m_ticks);
}

void BrCharacterStateRazadZeridoCoop::DyanamicFrameCoopAnim()
{
    BrCharacter* hero = GetCharacter();
    NoxSpriteAnimationPlayer* player = hero->GetSpriteAnimationPlayer();
    if (player == nullptr || !IsRazadPart(hero))
        return;
    const unsigned int frame = player->GetCurrentFrameIndex();
    // The test on m_throwTime lets the throw start once, even if the frame is reported again.
    if (frame == SOUND_FRAME)
        hero->PlayBrSound(NoxUnicode(SOUND_COOP_RAZAD_ZERIDO));
    else if (frame == THROW_FRAME && m_throwTime <= 0.0f)
    {
        // A throw at time 0 would read as "not thrown"; the smallest step keeps it apart.
        m_throwTime = std::max(m_TimeInState, 1e-6f);
        const bool meetRight = m_TargetPoint.GetX() > 0.0f;
        hero->PlaySpriteAnimation(NoxUnicode(ANIM_RAZAD_FLY), !meetRight, false);
        hero->SetDirection(NoxVector3D(meetRight ? 1.0f : -1.0f, 0.0f, 0.0f));
        // This matches what UpdateThrow computes for a throw time of 0, so the flight begins
        // without a jump.
        hero->SetPosition(m_TargetPoint + NoxVector3D(meetRight ? -THROW_SIDE : THROW_SIDE, 0.0f, 0.0f));
        hero->SetGroundOffset(GROUND_BASE);
        if (BrPlayer* razad = GetHero())
            razad->EnableFxRazadCoop(true);
    }
}

void BrCharacterStateRazadZeridoCoop::DyanamicEndCoopAnim()
{
    BrCharacter* hero = GetCharacter();
    // Only Zerido falls from here, and only once, since his throw time is still 0 the first time
    // the joint animation ends.
    if (IsRazadPart(hero) || m_throwTime > 0.0f)
        return;
    m_throwTime = std::max(m_TimeInState, 1e-6f);
    hero->SetGroundOffset(GROUND_BASE);
    const bool meetRight = m_TargetPoint.GetX() > 0.0f;
    hero->SetDirection(NoxVector3D(meetRight ? -1.0f : 1.0f, 0.0f, 0.0f));
    hero->PlaySpriteAnimation(NoxUnicode(ANIM_ZERIDO_FALL), !meetRight, false);
}

void BrCharacterStateRazadZeridoCoop::Exit()
{
    BrCharacter* hero = GetCharacter();
    BrCharacterStateCoop::Exit();
    BrHeroMove::DeleteEffect(hero, m_blackSquare);
    // A hero sent back early (time limit, a hit) comes down to his ground line.
    if (hero->GetGroundOffset() != 0.0f)
    {
        // For a hero stopped in mid-leap, y is his start height plus the offset: at y -80 with
        // offset 120 he goes back to -200. A normal landing has already cleared the offset and
        // skips this.
        NoxVector3D position = hero->GetPosition();
        position.SetY(position.GetY() - hero->GetGroundOffset());
        hero->SetGroundOffset(0.0f);
        hero->SetPosition(position);
        if (BrPlayer* razad = GetHero())
            razad->EnableFxRazadCoop(false);
    }
}
