// The hero's frame: windows and timers, the screen edge, turning, the "!" mark, Razad's co-op effect, and
// the scrolling the leading hero asks for.
#include "BrPlayer.h"

#include "BrCollisionZone.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrWorld.h"
#include "NoxAxisAlignedBox.h"
#include "NoxGameAssetManager.h"
#include "NoxMesh.h"
#include "NoxSprite.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteAnimationPlayer.h"

#include <algorithm>
#include <cmath>

void BrPlayer::Update(float dt)
{
    using namespace BrGameConstants;
    // The screen's edges hold him: his figure reaches past an edge no further than when the frame began, so
    // a hero in view stays in view whatever moved him, and one set down outside can still walk in.
    float const reachedLeft = GetDrawnViewReach(-1.0f);
    float const reachedRight = GetDrawnViewReach(1.0f);
    if (m_UpdatesSincePress < 2)
        ++m_UpdatesSincePress;
    BrCharacter::Update(dt);
    LetGoOfNeverHeldEnemy();
    TryGrabStart();
    HoldInView(std::max(0.0f, reachedLeft), std::max(0.0f, reachedRight));
    KeepOnStretch();

    if (m_MultiplierTime > 0.0f)
    {
        m_MultiplierTime -= dt;
        if (m_MultiplierTime <= 0.0f)
            ResetScoreMultiplier();
    }
    if (m_RunTime > 0.0f)
        m_RunTime -= dt;
    if (m_CollaborativeHitTime > 0.0f)
        m_CollaborativeHitTime -= dt;
    CountSpecialHold(dt);
    if (m_NoGrabTimer > 0.0f)
        m_NoGrabTimer -= dt;
    if (m_TurnTime > 0.0f)
        m_TurnTime -= dt;

    float const facing = GetDirection().GetX() > 0.0f ? 1.0f : -1.0f;
    if (facing != m_LastFacing)
    {
        m_LastFacing = facing;
        m_TurnTime = BACK_HIT_WINDOW;
    }

    if (BrGameAsset* mark = GetExclMarkSprite(); mark != nullptr && m_ExclMark.GetRender())
    {
        mark->SetPosition(NoxVector3D(0.0f, EXCL_MARK_HEIGHT, 0.0f));
        if (m_ExclMarkTime <= dt)
        {
            m_ExclMarkTime = 0.0f;
            m_ExclMark.Show(false);
        }
        else
        {
            m_ExclMarkTime -= dt;
        }
    }

    BrGameAsset* effect = GetFxRazadCoop();
    if (GetType() == BrNames::Hero::RAZAD && m_FxRazadCoopEnabled && effect != nullptr)
    {
        NoxSpriteAnimationPlayer* player = GetSpriteAnimationPlayer();
        if (NoxSpriteAnimationFrame* frame = player != nullptr ? player->GetCurrentFrame() : nullptr)
        {
            NoxVector2D const point = frame->GetCustomPosition();
            float const x = player->GetMirrorX() ? -point.GetX() : point.GetX();
            effect->SetPosition(NoxVector3D(x, point.GetY(), 0.0f));
        }
        effect->SetGroundOffset(GetGroundOffset());
    }
    else
    {
        EnableFxRazadCoop(false);
    }
}

float BrPlayer::GetViewReach(float side) const
{
    float low = 0.0f;
    float high = 0.0f;
    NoxSpriteAnimationPlayer* player = GetSpriteAnimationPlayer();
    if (NoxSpriteAnimation* animation = player != nullptr ? player->GetSpriteAnimation() : nullptr)
        for (unsigned int i = 0; i < animation->GetFrameCount(); ++i)
        {
            NoxSpriteAnimationFrame* frame = animation->GetFrame(i);
            if (frame == nullptr || frame->GetSprite() == nullptr)
                continue;
            // As the mesh lays the frame out: the offset turns with the mirror.
            float const half = 0.5f * std::fabs(frame->GetSprite()->GetDimension().GetX());
            float const centre =
                player->GetMirrorX() ? -frame->GetSpriteOffset().GetX() : frame->GetSpriteOffset().GetX();
            low = std::min(low, centre - half);
            high = std::max(high, centre + half);
        }
    float const scale = GetScale().GetX();
    float const x = GetWorldPosition().GetX();
    if (side > 0.0f)
        return x + high * scale - BrGameConstants::VIEW_HALF_WIDTH;
    return -BrGameConstants::VIEW_HALF_WIDTH - (x + low * scale);
}

float BrPlayer::GetDrawnViewReach(float side) const
{
    float low = GetWorldPosition().GetX();
    float high = low;
    if (NoxMesh const* mesh = GetMesh())
    {
        low = mesh->GetBoundingBox()->GetWorldMinimum().GetX();
        high = mesh->GetBoundingBox()->GetWorldMaximum().GetX();
    }
    return side > 0.0f ? high - BrGameConstants::VIEW_HALF_WIDTH : -BrGameConstants::VIEW_HALF_WIDTH - low;
}

void BrPlayer::HoldInView(float allowedLeft, float allowedRight)
{
    // The frame drawn now counts too: it may still be one of an animation he has just left.
    float const right = std::max(GetViewReach(1.0f), GetDrawnViewReach(1.0f));
    float const left = std::max(GetViewReach(-1.0f), GetDrawnViewReach(-1.0f));
    float shift = 0.0f;
    if (right > allowedRight)
        shift = allowedRight - right;
    else if (left > allowedLeft)
        shift = left - allowedLeft;
    if (shift != 0.0f)
        SetPosition(GetPosition() + NoxVector3D(shift, 0.0f, 0.0f));
}

void BrPlayer::PutInView()
{
    HoldInView(0.0f, 0.0f);
}

void BrPlayer::HoldOnStretch(float left, float right)
{
    m_HeldOnStretch = true;
    m_StretchLeft = std::min(left, right);
    m_StretchRight = std::max(left, right);
    KeepOnStretch();
}

void BrPlayer::KeepOnStretch()
{
    BrCollisionZone* ground = GetPerspectiveCollisionZone();
    if (!m_HeldOnStretch || ground == nullptr || ground->GetPointCount() == 0)
        return;
    float const left = std::min(ground->ComputeLeftBoundary(), ground->ComputeRightBoundary());
    float const right = std::max(ground->ComputeLeftBoundary(), ground->ComputeRightBoundary());
    float shift = 0.0f;
    if (right - left > m_StretchRight - m_StretchLeft)
        shift = 0.5f * (m_StretchLeft + m_StretchRight - left - right);
    else if (left < m_StretchLeft)
        shift = m_StretchLeft - left;
    else if (right > m_StretchRight)
        shift = m_StretchRight - right;
    if (shift != 0.0f)
        SetPosition(GetPosition() + NoxVector3D(shift, 0.0f, 0.0f));
}

void BrPlayer::ComputeScrolling(float dt)
{
    ++m_ScrollingRequestCount;
    using namespace BrGameConstants;
    BrWorld& world = GetWorld();
    BrPlayer* first = world.PlayerAt(0);
    bool const leads =
        (m_PlayerIndex == 0 && !IsKo()) || (m_PlayerIndex == 1 && (first == nullptr || first->IsKo()));
    if (!leads || world.IsAutoScrolling())
        return;

    float const x = GetPosition().GetX();
    float const vx = GetVelocity().GetX();
    bool canScroll = true;
    for (unsigned int i = 0; i < world.CountPlayers() && canScroll; ++i)
    {
        BrPlayer* other = world.PlayerAt(i);
        if (other == nullptr || other == this)
            continue;
        if (other->IsKo())
            continue;
        // A partner whose figure this frame's scroll would carry past an edge holds it back: the view keeps
        // both heroes. The scroll carries him away from the edge it heads to, so only the trailing edge
        // counts; otherwise two heroes walking side by side into that edge would stop it for good.
        float const ovx = other->GetVelocity().GetX();
        float const carried = std::fabs(vx - ovx) * dt;
        bool const atRight = other->GetViewReach(1.0f) + carried >= 0.0f;
        bool const atLeft = other->GetViewReach(-1.0f) + carried >= 0.0f;
        canScroll = vx > 0.0f ? !atLeft || ovx > vx : !atRight || vx > ovx;
    }

    bool const right = x > SCROLL_THRESHOLD && vx > 0.0f;
    bool const left = x < -SCROLL_THRESHOLD && vx < 0.0f;
    if (!right && !left)
    {
        world.HoldScrolling();
        return;
    }
    world.LeadScrolling(vx < 0.0f ? -vx : vx, canScroll, NoxVector3D(right ? -1.0f : 1.0f, 0.0f, 0.0f));
    if (!world.IsScrollHeldBack() && canScroll)
    {
        NoxVector3D const position = GetPosition();
        SetPosition(NoxVector3D(x - vx * dt, position.GetY(), position.GetZ()));
    }
}
