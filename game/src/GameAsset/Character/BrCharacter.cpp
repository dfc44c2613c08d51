#include "BrCharacter.h"

#include "BrCharacterDesc.h"
#include "BrCharacterStateIdle.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxTStateMachine.h"

BrCharacter::BrCharacter()
    : m_WeaponID(0), m_InitialHitPoints(0), m_CurrentHitPoints(0), m_CurrentToughness(0), m_CurrentStamina(0),
      m_HitPowers{}, m_Invincible(false), m_CanFreeFall(true), m_LifeCount(0), m_Ko(false), m_StarsShown(false)
{
}

void BrCharacter::Create(BrCharacterDesc* desc)
{
    BrGameAsset::Create(desc);
    m_InitialHitPoints = desc->m_HitPoints;
    m_CurrentHitPoints = desc->m_HitPoints;
    m_CurrentToughness = desc->m_Toughness;
    for (int i = 0; i < HitCount; ++i)
        m_HitPowers[i] = desc->m_HitPower;
    m_pStopBehavior = std::make_unique<NoxSteeringBehaviorStop>();
    GetStateMachine()->ChangeState(new BrCharacterStateIdle(this));
}

void BrCharacter::KO()
{
    SetKo(true);
}

void BrCharacter::Resurrect()
{
    SetKo(false);
    m_CurrentHitPoints = m_InitialHitPoints;
}

BrCharacter* BrCharacter::GetTargetPredated() const
{
    return m_Target.GetAs<BrCharacter>();
}

bool BrCharacter::SetTargetPredated(BrCharacter* target)
{
    BrCharacter* current = GetTargetPredated();
    if (current == target)
        return true;
    if (current != nullptr)
    {
        m_Target = NoxGameAssetHandle();
        return false;
    }
    m_Target = NoxGameAssetHandle(target);
    return true;
}

BrCharacter::~BrCharacter() = default;

void BrCharacter::Reset()
{
    m_Ko = false;
}

void BrCharacter::SetCurrentLifeCount(int count)
{
    if (count < 0)
        count = 0;
    int previous = m_LifeCount;
    m_LifeCount = count;
    if (previous != count)
        OnLifeCountChanged(previous);
}

void BrCharacter::SetKo(bool ko)
{
    m_Ko = ko;
    m_StarsShown = ko;
}

void BrCharacter::OnLifeCountChanged(int) {}
