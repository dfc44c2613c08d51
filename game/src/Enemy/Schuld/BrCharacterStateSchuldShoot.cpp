/*
 * The burst whose shots can be stopped by cover. FireShot gathers the players in reach, strikes
 * out those sheltered by an obstacle and sends a hit to the rest; timing and animations come from
 * the shared burst state.
 */
#include "BrCharacterStateSchuldShoot.h"

#include "BrCharacterStateHelpers.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSchuld.h"
#include "BrWorld.h"

#include <vector>

using namespace BrCharacterStateHelpers;

BrCharacterStateSchuldShoot::BrCharacterStateSchuldShoot(BrCharacter* owner, int shotCount)
    : BrCharacterStateSchuldBurst(owner, shotCount)
{
}

BrCharacterStateSchuldShoot::~BrCharacterStateSchuldShoot() = default;

void BrCharacterStateSchuldShoot::FireShot()
{
    BrSchuld* schuld = GetSchuld();
    BrWorld& world = schuld->GetWorld();
    const NoxVector3D shooter = schuld->GetPosition();
    std::vector<BrPlayer*> targets =
        BrEnemyRoster::PlayersInReach(schuld, BrSchuld::ShotReach(schuld->GetHitRange(Hit1)));
    for (unsigned int i = 0; i < world.CountObjects() && !targets.empty(); ++i)
    {
        auto* obstacle = dynamic_cast<BrObstacle*>(world.ObjectAt(i));
        if (obstacle == nullptr)
            continue;
        const NoxVector3D prop = obstacle->GetPosition();
        for (auto target = targets.begin(); target != targets.end();)
        {
            const NoxVector3D hero = (*target)->GetPosition();
            // True when the prop's x lies between the two. With the shooter at 10 and the prop at
            // 4, a hero at 2 is behind it, while one at 6 stands in front and stays a target.
            const bool between = (prop.GetX() - shooter.GetX() > 0.0f) != (prop.GetX() - hero.GetX() > 0.0f);
            // Cover needs all three: the prop close to the hero, no gap between them on the y
            // axis, and the prop on the shooter's side.
            if (Distance(prop, hero) < COVER_DISTANCE &&
                obstacle->ComputeAxisDistance(*target).GetY() == 0.0f && between)
                target = targets.erase(target);
            else
                ++target;
        }
    }
    for (BrPlayer* hero : targets)
        SendHit(schuld, hero, BrNames::MSG_HIT1);
}
