#include "BrAIStateSchuldShoot.h"

#include "BrAIStateSchuldRun.h"
#include "BrCharacterStateSchuldShoot.h"
#include "BrPlayer.h"
#include "BrSchuld.h"
#include "BrSchuldNames.h"
#include "BrWorld.h"
#include "NoxRandom.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxTStateMachine.h"

#include <algorithm>

BrAIStateSchuldShoot::BrAIStateSchuldShoot(BrEnemy* owner) : BrAIState(owner), m_ShotTime(FIRST_SHOT_DELAY) {}

BrAIStateSchuldShoot::~BrAIStateSchuldShoot() = default;

void BrAIStateSchuldShoot::Enter()
{
    auto* schuld = static_cast<BrSchuld*>(m_pOwner);
    NoxSpriteAnimationPlayer* player = schuld->GetSpriteAnimationPlayer();
    player->AddAnimationEndedCallback(NoxUnicode(BrNames::Schuld::ANIM_SHOOT_END), EndShootAnimCallBack,
                                      this);
    player->AddAnimationEndedCallback(NoxUnicode(BrNames::Schuld::ANIM_RELOAD), EndReloadAnimCallBack, this);
    schuld->SetAmmo(BrSchuld::FULL_AMMO);
    m_ShotTime = FIRST_SHOT_DELAY;
}

void BrAIStateSchuldShoot::Update(float dt)
{
    auto* schuld = static_cast<BrSchuld*>(m_pOwner);
    BrWorld& world = schuld->GetWorld();
    if (schuld->GetPosition().GetX() <= FAR_RIGHT)
    {
        // He only flees when there is a way point to flee to; otherwise he stands and fights.
        for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        {
            BrPlayer* hero = world.PlayerAt(i);
            if (hero != nullptr && hero->GetCurrentHitPoints() > 0 &&
                (hero->GetPosition() - schuld->GetPosition()).LengthSquared() <
                    FLIGHT_DISTANCE * FLIGHT_DISTANCE)
            {
                if (schuld->FindWayPoint(nullptr) != nullptr)
                    schuld->RequestAIState(new BrAIStateSchuldRun(schuld));
                break;
            }
        }
        if (m_ShotTime > 0.0f)
        {
            m_ShotTime -= dt;
            // A gun left empty by a refused reload is reloaded when the next burst is due.
            if (m_ShotTime <= 0.0f && schuld->GetAmmo() < 1)
            {
                if (!schuld->ReloadIfEmpty())
                    m_ShotTime = BrSchuld::RETRY_DELAY;
            }
            // Past the view's edge the burst waits until the street has brought him in.
            else if (m_ShotTime <= 0.0f && !schuld->MayOpenFire())
                m_ShotTime = BrSchuld::RETRY_DELAY;
            else if (m_ShotTime <= 0.0f)
            {
                const int shots = std::min(NoxRandom::Next() % MAX_BURST + 1, schuld->GetAmmo());
                // A burst refused by a change that already waits is asked for again at the next frame;
                // otherwise no burst would ever end to time the next one.
                if (schuld->RequestCharacterState(new BrCharacterStateSchuldShoot(schuld, shots)))
                    schuld->SetAmmo(schuld->GetAmmo() - shots);
                else
                    m_ShotTime = BrSchuld::RETRY_DELAY;
            }
        }
    }
    schuld->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
}

void BrAIStateSchuldShoot::ResetShotTime()
{
    m_ShotTime = BrSchuld::DrawShotDelay();
}

void BrAIStateSchuldShoot::Exit()
{
    NoxSpriteAnimationPlayer* player = m_pOwner->GetSpriteAnimationPlayer();
    player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Schuld::ANIM_SHOOT_END), EndShootAnimCallBack,
                                         this);
    player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Schuld::ANIM_RELOAD), EndReloadAnimCallBack,
                                         this);
}

void BrAIStateSchuldShoot::EndShootAnimCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    auto* state = static_cast<BrAIStateSchuldShoot*>(data);
    if (!static_cast<BrSchuld*>(state->m_pOwner)->ReloadIfEmpty())
        state->ResetShotTime();
}

void BrAIStateSchuldShoot::EndReloadAnimCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrAIStateSchuldShoot*>(data)->ResetShotTime();
}
