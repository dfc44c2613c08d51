#include "BrCharacterStateSchuldAttack1.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSchuld.h"
#include "BrWorld.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateSchuldAttack1::BrCharacterStateSchuldAttack1(BrCharacter* owner, int shotCount)
    : BrCharacterStateSchuldBurst(owner, shotCount)
{
}

BrCharacterStateSchuldAttack1::~BrCharacterStateSchuldAttack1() = default;

void BrCharacterStateSchuldAttack1::TurnBeforeBurst()
{
    static_cast<BrSchuld*>(GetCharacter())->FaceCentre();
}

void BrCharacterStateSchuldAttack1::FireShot()
{
    BrCharacter* owner = GetCharacter();
    BrWorld& world = owner->GetWorld();
    const float range = owner->GetHitRange(Hit1);
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* hero = world.PlayerAt(i);
        if (hero == nullptr || Distance(hero->GetPosition(), owner->GetPosition()) > range)
            continue;
        const float depthGap = hero->ComputeAxisDistance(owner).GetY();
        if (depthGap > -DEPTH_TOLERANCE && depthGap < DEPTH_TOLERANCE)
            SendHit(owner, hero, BrNames::MSG_HIT1);
    }
}
