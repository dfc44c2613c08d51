/*
 * Runs the scooter's charge: steering carries it forward while each update strikes whoever is on
 * its line and keeps the engine sounds going. Strike remembers each victim with a wait, so the
 * same character is not hit on every frame. Enter adds the charge steering that Exit removes.
 */
#include "BrAIStateFratboyVespaAttack.h"

#include "BrEnemyRoster.h"
#include "BrFratBoyVespa.h"
#include "BrFratBoyVespaNames.h"
#include "BrReach.h"
#include "BrSteeringBehavoirCharge.h"
#include "BrWorld.h"

#include <algorithm>

BrAIStateFratboyVespaAttack::BrAIStateFratboyVespaAttack(BrEnemy* owner)
    : BrAIState(owner), m_EngineSoundsStarted(false)
{
}

BrAIStateFratboyVespaAttack::~BrAIStateFratboyVespaAttack() = default;

BrFratBoyVespa* BrAIStateFratboyVespaAttack::GetVespa() const
{
    return static_cast<BrFratBoyVespa*>(m_pOwner);
}

void BrAIStateFratboyVespaAttack::Enter()
{
    m_pOwner->AddSteering(GetVespa()->GetChargeBehavior());
    m_EngineSoundsStarted = false;
    // With the list empty, anyone in the way can be struck on the first update.
    m_Struck.clear();
}

void BrAIStateFratboyVespaAttack::Update(float dt)
{
    Strike(dt);
    Rev();
}

void BrAIStateFratboyVespaAttack::Strike(float dt)
{
    // The waits run down before anyone is tested, so a victim whose wait ends in this frame can be
    // struck again in the same frame.
    for (Struck& struck : m_Struck)
        struck.wait -= dt;
    // Entries whose character no longer exists are dropped along with the expired ones.
    m_Struck.erase(std::remove_if(m_Struck.begin(), m_Struck.end(),
                                  [](Struck const& s)
                                  { return s.wait <= 0.0f || s.character.Get() == nullptr; }),
                   m_Struck.end());
    // Whoever stands on his line near him, standing, lying or in the air.
    BrEnemyRoster::LineReach(m_pOwner->GetHitRange(Hit1)).Collect(m_pOwner, m_Nearby);
    BrWorld& world = m_pOwner->GetWorld();
    for (NoxGameAsset* character : m_Nearby)
    {
        // Whoever stays in the way is struck once a second, whatever the frame rate.
        const bool waiting =
            std::any_of(m_Struck.begin(), m_Struck.end(),
                        [character](Struck const& s) { return s.character.Get() == character; });
        if (waiting)
            continue;
        // The victim is noted before the message goes out, so the wait is in place whatever the
        // message sets off.
        m_Struck.push_back({NoxGameAssetHandle(character), HIT_INTERVAL});
        world.Send(m_pOwner, character, BrNames::FratBoyVespa::MSG_HIT);
    }
}

void BrAIStateFratboyVespaAttack::Rev()
{
    if (!m_pOwner->IsOnScreen())
    {
        // Off screen the flag is cleared, so both sounds are played again when the scooter comes
        // back into view.
        m_EngineSoundsStarted = false;
        return;
    }
    if (m_EngineSoundsStarted)
        return;
    m_pOwner->PlayBrSound(NoxUnicode(BrNames::FratBoyVespa::SND_REV));
    m_pOwner->PlayBrSound(NoxUnicode(BrNames::FratBoyVespa::SND_ENGINE));
    m_EngineSoundsStarted = true;
}

void BrAIStateFratboyVespaAttack::Exit()
{
    m_pOwner->RemoveSteering(GetVespa()->GetChargeBehavior());
}
