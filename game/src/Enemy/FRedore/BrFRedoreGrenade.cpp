#include "BrFRedoreGrenade.h"

#include "BrCollisionZone.h"
#include "BrFRedoreGrenadeDesc.h"
#include "BrFRedoreNames.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float QUARTER_TURN = 1.5707964f; // radians
// The ground polygon in the grenade's own coordinates, in the order the points are added.
constexpr float GROUND_POINTS[4][2] = {{-9.0f, -11.0f}, {9.0f, -11.0f}, {11.0f, -5.0f}, {-11.0f, -5.0f}};
// A point nearer than this along x is right below or above the grenade: the arc's equation degenerates.
constexpr float VERTICAL_THROW_DX = 0.001f; // world units
} // namespace

BrFRedoreGrenade::BrFRedoreGrenade()
    : m_LaunchSpeed(0.0f), m_LaunchAngle(0.0f), m_StartPoint(0.0f, 0.0f, 0.0f), m_StartHeight(0.0f),
      m_FlightTime(0.0f), m_LandingHeight(0.0f), m_ExplosionTime(0.0f), m_Phase(Phase::Waiting)
{
}

BrFRedoreGrenade::~BrFRedoreGrenade()
{
    if (NoxSpriteAnimationPlayer* player = GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::FRedore::ANIM_GRENADE_EXPLODE),
                                             EndAnimCallBack, this);
}

void BrFRedoreGrenade::Create(BrFRedoreGrenadeDesc* desc)
{
    BrGameAsset::Create(desc);
    m_Thrower = NoxGameAssetHandle(desc->m_pThrower);
    SetEnabled(false, true);
    SetRender(false, true);
    PlaySpriteAnimation(NoxUnicode(BrNames::FRedore::ANIM_GRENADE_SPIN), false, false);
    if (BrCollisionZone* zone = GetPerspectiveCollisionZone())
        for (auto const& point : GROUND_POINTS)
            zone->AddPoint(NoxVector2D(point[0], point[1]), true);
    if (NoxSpriteAnimationPlayer* player = GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::FRedore::ANIM_GRENADE_EXPLODE), EndAnimCallBack,
                                          this);
    SetCollisionBlock(false);
    m_Phase = Phase::Waiting;
}

void BrFRedoreGrenade::Render()
{
    BrGameAsset::Render();
}

void BrFRedoreGrenade::HandleMessage(NoxMessage* message)
{
    BrGameAsset::HandleMessage(message);
}

void BrFRedoreGrenade::RenderElements() const
{
    BrGameAsset::RenderElements();
}

float BrFRedoreGrenade::ComputeLaunchAngle(float dx, float dy, float speed)
{
    if (!(dx >= 0.0f) || !std::isfinite(dx) || !std::isfinite(dy) || !(speed > 0.0f))
        return 0.0f;
    if (dx < VERTICAL_THROW_DX)
        return dy < 0.0f ? -QUARTER_TURN : QUARTER_TURN;
    // tan(angle) solves a tan^2 - dx tan + (a + dy) = 0 for an arc through (dx, dy).
    const float a = dx * dx * GRAVITY / (2.0f * speed * speed);
    const float c = a + dy;
    const float d = dx * dx - 4.0f * a * c;
    if (!(d >= 0.0f))
        return 0.0f; // out of reach: thrown flat
    const float root = std::sqrt(d);
    // The smaller root, the flatter arc.
    const float angle = std::atan(std::min(dx - root, dx + root) / (2.0f * a));
    return std::isfinite(angle) ? angle : 0.0f;
}

void BrFRedoreGrenade::Throw(float speed, float angle, float landingHeight)
{
    m_FlightTime = 0.0f;
    m_LaunchSpeed = std::isfinite(speed) ? speed : 0.0f;
    m_LaunchAngle = std::isfinite(angle) ? angle : 0.0f;
    m_StartPoint = GetPosition() - NoxVector3D(0.0f, GetGroundOffset(), 0.0f);
    m_StartHeight = GetGroundOffset();
    m_LandingHeight = landingHeight;
    m_Phase = Phase::Flying;
    SetEnabled(true, true);
    SetRender(true, true);
    PlayBrSound(NoxUnicode(BrNames::FRedore::SOUND_GRENADE_SPIN));
}

void BrFRedoreGrenade::Update(float dt)
{
    BrGameAsset::Update(dt);
    if (!GetEnabled() || !GetRender())
        return;
    if (m_Phase == Phase::Flying)
        Fly(dt);
    else if (m_Phase == Phase::Exploding)
    {
        StrikeHeroes();
        m_ExplosionTime += dt;
        if (m_Phase == Phase::Exploding && m_ExplosionTime >= MAX_EXPLOSION_TIME)
            Remove();
    }
}

void BrFRedoreGrenade::Fly(float dt)
{
    m_FlightTime += dt;
    float t = m_FlightTime;
    const float vx = m_LaunchSpeed * std::cos(m_LaunchAngle);
    const float vy = m_LaunchSpeed * std::sin(m_LaunchAngle);
    float height = vy * t + m_StartHeight - 0.5f * GRAVITY * t * t;
    // A height that is no number, or a flight that has gone on too long, lands where it is.
    const bool lost = !std::isfinite(height) || !std::isfinite(m_LandingHeight) || t >= MAX_FLIGHT_TIME;
    const bool landed = lost || height <= m_LandingHeight;
    if (landed && !lost)
    {
        // Down on the landing height at the moment it crossed it, whatever the length of the frame.
        const float below = vy * vy + 2.0f * GRAVITY * (m_StartHeight - m_LandingHeight);
        const float crossing = below >= 0.0f ? (vy + std::sqrt(below)) / GRAVITY : t;
        if (crossing >= 0.0f && crossing <= t)
        {
            t = crossing;
            height = m_LandingHeight;
        }
    }
    if (!std::isfinite(height))
        height = 0.0f;
    const float x = std::isfinite(vx * t) ? vx * t : 0.0f;
    SetGroundOffset(height);
    SetPosition(m_StartPoint + NoxVector3D(x, height, 0.0f));
    if (landed)
        Explode();
}

void BrFRedoreGrenade::Explode()
{
    PlaySpriteAnimation(NoxUnicode(BrNames::FRedore::ANIM_GRENADE_EXPLODE), false, false);
    StopBrSound(NoxUnicode(BrNames::FRedore::SOUND_THROW));
    StopBrSound(NoxUnicode(BrNames::FRedore::SOUND_GRENADE_SPIN));
    PlayBrSound(NoxUnicode(BrNames::FRedore::SOUND_GRENADE_EXPLODE));
    // The explosion hits where it is drawn: the ground polygon comes down to the landing point.
    SetGroundOffset(0.0f);
    RefreshPerspectiveCollisionZone();
    m_ExplosionTime = 0.0f;
    m_Struck.clear();
    m_Phase = Phase::Exploding;
}

void BrFRedoreGrenade::StrikeHeroes()
{
    // Each hero once per explosion, however many frames it lasts; a thrower who is gone strikes nobody.
    NoxGameAsset* thrower = m_Thrower.Get();
    if (thrower == nullptr)
        return;
    BrWorld& world = GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player == nullptr || player->GetInvincible() ||
            std::find(m_Struck.begin(), m_Struck.end(), player->GetID()) != m_Struck.end())
            continue;
        NoxVector3D push;
        if (!IsColliding(player, push))
            continue;
        m_Struck.push_back(player->GetID());
        world.Send(thrower, player, BrNames::Hero::MSG_HIT_GRENADE);
    }
}

void BrFRedoreGrenade::Remove()
{
    if (m_Phase == Phase::Removed)
        return;
    m_Phase = Phase::Removed;
    SetEnabled(false, true);
    SetRender(false, true);
    GetWorld().RemoveObject(this);
    if (NoxGameAssetManager* manager = GetGameAssetManager())
        manager->DeleteGameAsset(this);
}

void BrFRedoreGrenade::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* grenade)
{
    static_cast<BrFRedoreGrenade*>(grenade)->Remove();
}
