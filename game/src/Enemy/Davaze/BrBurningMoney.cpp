/*
 * A patch of fire on the ground that drains players who touch it. Create sets up the animations
 * and the ground polygon, Spawn starts its life and its sounds, ActOn drains on contact, and
 * Terminate swaps the burning sounds for the closing one. The life and the draining themselves are
 * handled by BrDrainingHazard.
 */
#include "BrBurningMoney.h"

#include "BrBurningMoneyDesc.h"
#include "BrCollisionZone.h"
#include "BrDavazeNames.h"
#include "BrPlayer.h"

// The points follow the outline in order. Their centre is not the asset's origin, which is why
// BrDavaze shifts a new patch onto its target.
NoxVector2D const BrBurningMoney::GROUND[GROUND_POINT_COUNT] = {
    NoxVector2D(-62.0f, -47.0f), NoxVector2D(0.0f, -37.0f),   NoxVector2D(59.0f, -42.0f),
    NoxVector2D(40.0f, -63.0f),  NoxVector2D(-36.0f, -63.0f),
};

BrBurningMoney::BrBurningMoney() = default;

BrBurningMoney::~BrBurningMoney() = default;

void BrBurningMoney::Create(BrBurningMoneyDesc* desc)
{
    BrGameAsset::Create(desc);
    Prepare(BrNames::Davaze::ANIM_MONEY_START, BrNames::Davaze::ANIM_MONEY);
    if (BrCollisionZone* zone = GetPerspectiveCollisionZone())
        for (NoxVector2D const& point : GROUND)
            zone->AddPoint(point, true);
    RefreshPerspectiveCollisionZone();
    // Characters walk through the fire.
    SetCollisionBlock(false);
}

void BrBurningMoney::Spawn(float life, float drainRate)
{
    Start(life, drainRate);
    QueueBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_START), NoxUnicode(BrNames::Davaze::SOUND_FIRE_LOOP));
}

void BrBurningMoney::ActOn(BrPlayer* player, float dt)
{
    // Required by IsColliding but unused, since the fire pushes nobody away.
    NoxVector3D push;
    if (IsColliding(player, push))
        Drain(player, dt);
}

void BrBurningMoney::Terminate()
{
    BrDrainingHazard::Terminate();
    StopBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_START));
    StopBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_LOOP));
    PlayBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_STOP));
}
