#include "BrMissile.h"

#include "BrCollisionZone.h"
#include "BrFxGenerator.h"
#include "BrGameConstants.h"
#include "BrHelico.h"
#include "BrMissileDesc.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxMessageManager.h"

#include <cmath>

namespace
{
float const kBlowUpDistance = 250.0f;            // world units, strictly less
float const kRotationStraight = 205.0f;          // degrees, direction x exactly 1
float const kRotationOther = 217.0f;             // degrees
NoxVector2D const kGroundPoint(-60.0f, -125.0f); // own coordinates
} // namespace

BrMissile::BrMissile() : m_Direction(0.0f, 0.0f, 0.0f), m_Speed(0.0f), m_RemainingRange(0.0f) {}

BrMissile::~BrMissile() = default;

void BrMissile::Create(BrMissileDesc* desc)
{
    BrGameAsset::Create(desc);
    SetCollisionBlock(false);
    if (BrCollisionZone* zone = GetPerspectiveCollisionZone())
        zone->AddPoint(kGroundPoint, true);
    SetIsVisibleInGame(true);
    SetIsEnabledInGame(true);
}

void BrMissile::Render()
{
    BrGameAsset::Render();
}

void BrMissile::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrMissile::RenderElements() const
{
    BrGameAsset::RenderElements();
}

BrPlayer* BrMissile::GetLauncher() const
{
    return m_Launcher.GetAs<BrPlayer>();
}

void BrMissile::Launch(BrPlayer* launcher, NoxVector3D const& direction, float speed, float range)
{
    m_Direction = direction.NormalizedVector();
    float cosine = m_Direction.Dot(NoxVector3D(1.0f, 0.0f, 0.0f));
    cosine = cosine > 1.0f ? 1.0f : (cosine < -1.0f ? -1.0f : cosine);
    float const degrees = std::acos(cosine) / BrGameConstants::RADIANS_PER_DEGREE;
    SetRotation(degrees + (direction.GetX() == 1.0f ? kRotationStraight : kRotationOther));
    m_Speed = speed;
    m_RemainingRange = range;
    m_Launcher = NoxGameAssetHandle(launcher);
    PlayBrSound(NoxUnicode(BrNames::MISSILE_LAUNCH_SOUND));
}

void BrMissile::Update(float dt)
{
    BrGameAsset::Update(dt);
    if (!GetEnabled())
        return;
    float const step = dt * m_Speed;
    SetPosition(GetPosition() + m_Direction * step);

    BrHelico* helico = GetWorld().FindFirst<BrHelico>();
    if (helico != nullptr && (helico->GetPosition() - GetPosition()).Length() < kBlowUpDistance)
    {
        GetWorld().Send(GetLauncher(), helico, BrNames::MSG_HIT_MISSILE);
        Blowup();
        return;
    }
    m_RemainingRange -= step;
    if (m_RemainingRange <= 0.0f)
        Blowup();
}

void BrMissile::Blowup()
{
    SetEnabled(false, true);
    SetRender(false, true);
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (BrFxGenerator* fx = GetWorld().Effects())
        fx->GenerateFx(NoxUnicode(BrNames::MISSILE_EXPLOSION_FX), GetPosition(), GetHeight() * 0.5f);
    GetWorld().RemoveObject(this);
    if (manager != nullptr)
        manager->DeleteGameAsset(this);
    PlayBrSound(NoxUnicode(BrNames::MISSILE_EXPLOSION_SOUND));
}
