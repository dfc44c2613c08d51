#include "BrPlayer.h"

#include "BrControlMap.h"
#include "BrEnemy.h"
#include "BrPlayerDesc.h"
#include "SceneEventsNotifications.h"

BrPlayer::BrPlayer() : m_PlayerIndex(0), m_Active(false), m_ControlsEnabled(true), m_ActionValues{} {}

BrPlayer::~BrPlayer() = default;

void BrPlayer::Create(BrPlayerDesc* desc)
{
    BrCharacter::Create(desc);
    m_PlayerIndex = desc->m_PlayerIndex;
}

void BrPlayer::ShowExclMark(bool show)
{
    if (show && !m_ExclMarkShown)
        PlayBrSound(NoxUnicode("Detection_Jardin.wav"));
    m_ExclMarkShown = show;
}

void BrPlayer::Reset()
{
    BrCharacter::Reset();
    SetHScrollingSpeedCoef(m_PlayerIndex == 0 ? 0.0f : 1.0f);
}

void BrPlayer::OnLifeCountChanged(int previous)
{
    BrCharacter::OnLifeCountChanged(previous);
    if (GetCurrentLifeCount() <= 0)
        CGlobalEvtListeners::GetInstance()->TriggerEvt(GLOBAL_EVT_PLAYER_DIED, nullptr);
    else if (previous == 0)
        CGlobalEvtListeners::GetInstance()->TriggerEvt(GLOBAL_EVT_PLAYER_REVIVED, nullptr);
}

float BrPlayer::TestControlMap(NoxInputEvent const& event, BrAction action) const
{
    if (m_pControlMap == nullptr || (!m_ControlsEnabled && action != ACTION_USE))
        return 0.0f;
    return m_pControlMap->TestActionInEventAnalogic(action, event);
}

float BrPlayer::TestControlMap(BrAction action) const
{
    if (action < 0 || action >= BR_ACTION_COUNT)
        return 0.0f;
    if (!m_ControlsEnabled && action != ACTION_USE)
        return 0.0f;
    if (m_pControlMap != nullptr)
        return m_pControlMap->TestActionAnalogic(action);
    return m_ActionValues[action];
}

void BrPlayer::SetControlMapValue(BrAction action, float value)
{
    if (action >= 0 && action < BR_ACTION_COUNT)
        m_ActionValues[action] = value;
}

void BrPlayer::AddFrontAttackEnemy(BrEnemy* enemy)
{
    if (enemy != nullptr && !IsFrontAttackEnemy(enemy))
        m_FrontAttackEnemies.Add(NoxGameAssetHandle(enemy));
}

void BrPlayer::RemoveFrontAttackEnemy(BrEnemy* enemy)
{
    unsigned int index = 0;
    if (enemy != nullptr && m_FrontAttackEnemies.Find(NoxGameAssetHandle(enemy), index))
        m_FrontAttackEnemies.RemoveIndex(index);
}

unsigned int BrPlayer::GetFrontAttackEnemyCount() const
{
    unsigned int count = 0;
    for (unsigned int i = 0; i < m_FrontAttackEnemies.GetSize(); ++i)
        if (m_FrontAttackEnemies[i].Get() != nullptr)
            ++count;
    return count;
}

bool BrPlayer::IsFrontAttackEnemy(BrEnemy* enemy) const
{
    unsigned int index = 0;
    return enemy != nullptr && m_FrontAttackEnemies.Find(NoxGameAssetHandle(enemy), index);
}

void BrPlayer::ActivateSpecialHit(eBrHits hit)
{
    m_LastSpecialHit = hit;
    ++m_SpecialHitCount;
}

void BrPlayer::ComputeScrolling(float)
{
    ++m_ScrollingRequests;
}
