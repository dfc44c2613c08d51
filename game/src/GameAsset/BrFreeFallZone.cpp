#include "BrFreeFallZone.h"

#include "BrCharacter.h"
#include "BrCharacterStateFreeFall.h"
#include "BrCollisionZone.h"
#include "BrFreeFallZoneDesc.h"
#include "BrPlayer.h"
#include "BrScene.h"
#include "BrWorld.h"
#include "NoxColor.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxMesh.h"

#include <algorithm>
#include <cmath>

namespace
{
int const kFallPriority = 100;
float const kFallHeight = 1000.0f; // world units
} // namespace

BrFreeFallZone::BrFreeFallZone()
{
    AddKinds(KIND);
}

BrFreeFallZone::~BrFreeFallZone() = default;

void BrFreeFallZone::Create(BrFreeFallZoneDesc* desc)
{
    BrGameAsset::Create(desc);
    NoxMesh* mesh = GetMesh();
    if (auto* material = dynamic_cast<NoxColoredTextureMaterial*>(mesh ? mesh->GetMaterial() : nullptr))
        material->SetColor(NoxColor(1.0f, 1.0f, 1.0f, 0.0f));
    if (BrCollisionZone* zone = GetPerspectiveCollisionZone())
        zone->SetRenderColor(NoxColor(0.0f, 1.0f, 0.0f, 0.5f));
}

void BrFreeFallZone::Render()
{
    BrGameAsset::Render();
}

void BrFreeFallZone::RenderElements() const
{
    BrGameAsset::RenderElements();
}

void BrFreeFallZone::ComputeVertices()
{
    FitToPerspectiveCollisionZone();
}

void BrFreeFallZone::Update(float dt)
{
    BrGameAsset::Update(dt);
    EndFalls();
    BringPlayersBack();
    if (GetEnabled())
        SwallowCharacters(dt);
}

bool BrFreeFallZone::IsFalling(BrCharacter const* character) const
{
    for (unsigned int i = 0; i < m_FallingCharacters.GetSize(); ++i)
        if (m_FallingCharacters[i].Get() == character)
            return true;
    return false;
}

void BrFreeFallZone::EndFalls()
{
    for (unsigned int i = 0; i < m_FallingCharacters.GetSize();)
    {
        auto* character = m_FallingCharacters[i].GetAs<BrCharacter>();
        if (character != nullptr && character->GetGroundOffset() > 0.0f)
        {
            ++i;
            continue;
        }
        if (character != nullptr)
        {
            character->SetCurrentHitPoints(0);
            auto* player = dynamic_cast<BrPlayer*>(character);
            if (player != nullptr && player->GetCurrentLifeCount() >= 2)
                m_FallenPlayers.Add(NoxGameAssetHandle(player));
        }
        m_FallingCharacters.RemoveIndex(i);
    }
}

void BrFreeFallZone::BringPlayersBack()
{
    for (unsigned int i = 0; i < m_FallenPlayers.GetSize();)
    {
        auto* player = m_FallenPlayers[i].GetAs<BrPlayer>();
        if (player != nullptr && player->GetCurrentHitPoints() < 1)
        {
            ++i;
            continue;
        }
        if (player != nullptr)
            player->SetPosition(NoxVector3D(0.0f, 0.0f, 0.0f));
        m_FallenPlayers.RemoveIndex(i);
    }
}

NoxVector3D BrFreeFallZone::StepRound(BrCharacter const* character, NoxVector3D const& push, float dt) const
{
    BrCollisionZone const* pit = GetPerspectiveCollisionZone();
    BrCollisionZone const* feet = character->GetPerspectiveCollisionZone();
    float const vx = character->GetVelocity().GetX();
    // Only one held back while he walks on along the street; one pushed up or down slides along the edge.
    if (pit == nullptr || feet == nullptr || feet->GetPointCount() == 0 || push.GetX() * vx >= 0.0f ||
        std::fabs(push.GetX()) <= std::fabs(push.GetY()))
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    float const y = feet->GetCentroid().GetY();
    float const bottom = std::min(pit->ComputeBotBoundary(), pit->ComputeTopBoundary());
    float const top = std::max(pit->ComputeBotBoundary(), pit->ComputeTopBoundary());
    bool up = top - y <= y - bottom;
    // The side of the pit that lies beyond the street's band is no way round.
    if (BrScene const* scene = GetWorld().CurrentScene())
    {
        if (up && top > scene->GetMaxYPos())
            up = false;
        else if (!up && bottom < scene->GetMinYPos())
            up = true;
    }
    float const step = std::fabs(vx) * dt;
    return NoxVector3D(0.0f, up ? step : -step, 0.0f);
}

void BrFreeFallZone::SwallowCharacters(float dt)
{
    BrCollisionZone const* pit = GetPerspectiveCollisionZone();
    if (pit == nullptr || pit->GetPointCount() == 0)
        return;
    // Only those standing about the pit can meet it: the world's lookup by x, not a walk of the world.
    GetWorld().CollectInBand(std::min(pit->ComputeLeftBoundary(), pit->ComputeRightBoundary()),
                             std::max(pit->ComputeLeftBoundary(), pit->ComputeRightBoundary()), m_Near);
    NoxVector3D push(0.0f, 0.0f, 0.0f);
    for (NoxGameAsset* object : m_Near)
    {
        auto* character = KindCast<BrCharacter>(object);
        if (character == nullptr || !character->GetEnabled() || !IsColliding(character, push))
            continue;
        if (!character->GetCanFreeFall())
        {
            // Held at the edge, he also steps along it: an enemy walking at a hero across the pit goes round
            // it instead of walking on the spot for ever.
            character->SetPosition(character->GetPosition() + push + StepRound(character, push, dt));
            continue;
        }
        // A character already falling through this pit, or one the pit has already emptied of hit points,
        // is left alone: at the front edge of the band it would otherwise meet the pit again on every
        // update and fall for ever.
        if (IsFalling(character) || character->GetCurrentHitPoints() < 1)
            continue;
        // The drop begins where he is: the middle of his ground polygon over the hole, not a foot or the end
        // of a body lying across its edge.
        BrCollisionZone const* ground = character->GetPerspectiveCollisionZone();
        if (ground == nullptr || ground->GetPointCount() == 0 || !pit->ContainsPoint(ground->GetCentroid()))
            continue;
        character->GetStateMachine()->ChangeState(
            new BrCharacterStateFreeFall(character, kFallPriority, kFallHeight, false));
        m_FallingCharacters.Add(NoxGameAssetHandle(character));
    }
}
