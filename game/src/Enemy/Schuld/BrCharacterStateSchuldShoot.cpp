#include "BrCharacterStateSchuldShoot.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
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
    BrCharacter* owner = GetCharacter();
    BrWorld& world = owner->GetWorld();
    const NoxVector3D shooter = owner->GetPosition();
    const float range = owner->GetHitRange(Hit1);
    std::vector<BrPlayer*> targets;
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* hero = world.PlayerAt(i);
        if (hero != nullptr && Distance(hero->GetPosition(), shooter) <= range)
            targets.push_back(hero);
    }
    for (unsigned int i = 0; i < world.CountObjects() && !targets.empty(); ++i)
    {
        auto* obstacle = dynamic_cast<BrObstacle*>(world.ObjectAt(i));
        if (obstacle == nullptr)
            continue;
        const NoxVector3D prop = obstacle->GetPosition();
        for (auto target = targets.begin(); target != targets.end();)
        {
            const NoxVector3D hero = (*target)->GetPosition();
            const bool between = (prop.GetX() - shooter.GetX() > 0.0f) != (prop.GetX() - hero.GetX() > 0.0f);
            if (Distance(prop, hero) < COVER_DISTANCE &&
                obstacle->ComputeAxisDistance(*target).GetY() == 0.0f && between)
                target = targets.erase(target);
            else
                ++target;
        }
    }
    for (BrPlayer* hero : targets)
        SendHit(owner, hero, BrNames::MSG_HIT1);
}
