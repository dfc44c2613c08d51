// The hero's frame: windows and timers, the screen edge, turning, the "!" mark, Razad's co-op effect, and
// the scrolling the leading hero asks for.
#include "BrPlayer.h"

#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteAnimationPlayer.h"

void BrPlayer::Update(float dt)
{
    using namespace BrGameConstants;
    BrCharacter::Update(dt);
    TryGrabStart();

    NoxVector3D const position = GetPosition();
    float const vx = GetVelocity().GetX();
    if ((position.GetX() > VIEW_HALF_WIDTH && vx > 0.0f) || (position.GetX() < -VIEW_HALF_WIDTH && vx < 0.0f))
        SetPosition(NoxVector3D(position.GetX() - vx * dt, position.GetY(), position.GetZ()));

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
        float const ox = other->GetPosition().GetX();
        float const ovx = other->GetVelocity().GetX();
        canScroll = (ox < VIEW_HALF_WIDTH || vx > ovx) && (ox > -VIEW_HALF_WIDTH || ovx > vx);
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
