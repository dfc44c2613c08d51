/*
 * A burst fired level across the street. The shared burst state times the shots; this one turns
 * him toward the centre first and sends a hit to the players each shot reaches.
 */
#include "BrCharacterStateSchuldAttack1.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSchuld.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateSchuldAttack1::BrCharacterStateSchuldAttack1(BrCharacter* owner, int shotCount)
    : BrCharacterStateSchuldBurst(owner, shotCount)
{
}

BrCharacterStateSchuldAttack1::~BrCharacterStateSchuldAttack1() = default;

void BrCharacterStateSchuldAttack1::TurnBeforeBurst()
{
    GetSchuld()->FaceCentre();
}

void BrCharacterStateSchuldAttack1::FireShot()
{
    BrSchuld* schuld = GetSchuld();
    BrReach reach = BrSchuld::ShotReach(schuld->GetHitRange(Hit1));
    // ShotReach leaves the band open without limit, so it is narrowed here; otherwise players at
    // whatever depth would be hit.
    reach.bandGap = DEPTH_TOLERANCE;
    reach.strictBand = true;
    for (BrPlayer* hero : BrEnemyRoster::PlayersInReach(schuld, reach))
        SendHit(schuld, hero, BrNames::MSG_HIT1);
}
