/*
 * Pulls heroes within its radius towards its centre and drains those who have reached the core.
 * Create leaves the vortex dormant with no radius and no pull; Spawn sets both and starts it, and
 * the base class then calls ActOn from its update. In one call a hero is either drained or pulled,
 * never both.
 */
#include "BrFinancialBlackHole.h"

#include "BrCollisionZone.h"
#include "BrDavazeNames.h"
#include "BrFinancialBlackHoleDesc.h"
#include "BrPlayer.h"
#include "BrWorld.h"

BrFinancialBlackHole::BrFinancialBlackHole() : m_Radius(0.0f), m_PullSpeed(0.0f) {}

BrFinancialBlackHole::~BrFinancialBlackHole() = default;

void BrFinancialBlackHole::Create(BrFinancialBlackHoleDesc* desc)
{
    BrGameAsset::Create(desc);
    m_Radius = 0.0f;
    m_PullSpeed = 0.0f;
    PlayBrSound(NoxUnicode(BrNames::Davaze::SOUND_VORTEX));
    Prepare(BrNames::Davaze::ANIM_VORTEX_START, BrNames::Davaze::ANIM_VORTEX);
}

void BrFinancialBlackHole::Spawn(float life, float radius, float pullSpeed, float drainRate)
{
    m_Radius = radius;
    m_PullSpeed = pullSpeed;
    Start(life, drainRate);
}

void BrFinancialBlackHole::ActOn(BrPlayer* player, float dt)
{
    NoxVector3D towards = GetPosition() - player->GetPosition();
    const float distance = towards.Normalize();
    // The core is tested before the radius, so a hero inside it is drained whatever the radius is.
    if (distance < CORE_RADIUS)
    {
        Drain(player, dt);
        return;
    }
    if (distance >= m_Radius)
        return;
    NoxVector3D pulled = player->GetPosition() + towards * (m_PullSpeed * dt);
    // The centre may lie off the street: the pull draws the hero along it, never out of the walkable band.
    float minY = 0.0f;
    float maxY = 0.0f;
    BrCollisionZone* zone = player->GetPerspectiveCollisionZone();
    if (GetWorld().GetWalkableBand(minY, maxY) && zone != nullptr && zone->GetPointCount() > 0)
    {
        // The band limits the feet, but it is the position that gets moved, so the gap between
        // them is kept. With a position Y of 100 and a centroid Y of 60, feet is -40; a pull to 70
        // puts the ground at 30, and a minimum of 50 raises the position to 90.
        const float feet = zone->GetCentroid().GetY() - player->GetPosition().GetY();
        const float groundY = pulled.GetY() + feet;
        if (groundY < minY)
            pulled.SetY(minY - feet);
        else if (groundY > maxY)
            pulled.SetY(maxY - feet);
    }
    player->SetPosition(pulled);
}
