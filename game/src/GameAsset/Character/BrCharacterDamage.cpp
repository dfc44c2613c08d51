// The character's hazard damage, knock-out, revival and reset.
#include "BrCharacter.h"

#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateWakeUp.h"
#include "BrFxGenerator.h"
#include "BrNames.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxMessage.h"

namespace
{
constexpr int HAZARD_DAMAGE = 10;                // hit points
constexpr float HAZARD_INVINCIBILITY = 0.2f;     // seconds, without blinking
constexpr int HIT_REACTION_PRIORITY = 4;         // falls and staggers caused by a hit
constexpr float REVIVAL_INVINCIBILITY = 1000.0f; // seconds, blinking; the wake-up replaces it
constexpr float IMPACT_HEIGHT = 0.25f;           // of the character's height
constexpr float IMPACT_GROUND_OFFSET = 3.0f;     // times the impact height

} // namespace

void BrCharacter::HandleMessage(NoxMessage* message)
{
    BrGameAsset::HandleMessage(message);
    if (!GetEnabled())
        return;
    // Invincibility and the world's damage switch both turn the hazard away before anything is
    // changed.
    if (message->GetMessage() != BrNames::MSG_HAZARD_0202 || m_InvincibleTime > 0.0f ||
        !GetWorld().IsDamageOn())
        return;

    NoxTState<NoxGameAsset>* state = GetStateMachine()->GetCurrentState();
    bool const falling = dynamic_cast<BrCharacterStateFall*>(state) != nullptr;
    BrCharacterStateInPain* inPain = dynamic_cast<BrCharacterStateInPain*>(state);

    m_CurrentHitPoints -= HAZARD_DAMAGE;
    // While this timer is above zero the test above drops further hazard messages, so steady
    // contact does not cost points on each message.
    m_InvincibleTime = HAZARD_INVINCIBILITY;
    m_InvincibilityBlinks = false;
    SetOpacity(1.0f);

    // For a character 200 high the effect sits 50 above its position, and the last argument is
    // 150.
    float const impactHeight = GetHeight() * IMPACT_HEIGHT;
    if (BrFxGenerator* effects = GetWorld().Effects())
        effects->GenerateFx(BrNames::FX_IMPACT, GetPosition() + NoxVector3D(0.0f, impactHeight, 0.0f),
                            impactHeight * IMPACT_GROUND_OFFSET);

    // Without hit points the character falls unless it is falling already. A survivor in the air
    // starts a new fall even then; on the ground it staggers, and a stagger under way only has its
    // time reset.
    if (m_CurrentHitPoints <= 0)
    {
        if (!falling)
            GetStateMachine()->ChangeState(
                new BrCharacterStateFall(this, HIT_REACTION_PRIORITY, false, false));
    }
    else if (GetGroundOffset() > 0.0f)
        GetStateMachine()->ChangeState(new BrCharacterStateFall(this, HIT_REACTION_PRIORITY, false, false));
    else if (inPain != nullptr)
        inPain->ResetPainTime();
    else
        GetStateMachine()->ChangeState(new BrCharacterStateInPain(this, HIT_REACTION_PRIORITY));
}

// The lives are tested before one is taken: from 2 the character wakes up with 1 left, from 1 it
// gets no wake-up and drops to 0, which disables it. A false knock-out uses up its flag instead of
// a life.
void BrCharacter::KO()
{
    // A false knock-out costs no life, so the character must get up again even on its last life.
    if (m_CurrentLifeCount > 1 || m_FalseKO)
        GetStateMachine()->ChangeState(new BrCharacterStateWakeUp(this));
    if (m_FalseKO)
        m_FalseKO = false;
    else
        SetCurrentLifeCount(m_CurrentLifeCount - 1);
    HideBubble();
    m_StarShowTime = 0.0f;
    m_BerserkTime = 0.0f;
}

void BrCharacter::RestoreInitialStatistics()
{
    m_CurrentHitPoints = m_InitialHitPoints < 0 ? 0 : m_InitialHitPoints;
    // The setter, not the field, so that a character at zero lives is enabled again through
    // OnLifeCountChanged.
    SetCurrentLifeCount(m_InitialLifeCount);
    SetCurrentSpeed(m_InitialSpeed);
    SetCurrentToughness(m_InitialToughness);
    m_CurrentStamina = m_InitialStamina;
    SetCurrentStaminaRegen(m_InitialStaminaRegen);
    m_StaminaRemainder = 0.0f;
    m_WeaponID = 0;
    HideBubble();
}

void BrCharacter::Resurrect()
{
    RestoreInitialStatistics();
    m_InvincibleTime = REVIVAL_INVINCIBILITY;
    m_InvincibilityBlinks = true;
    // OnLifeCountChanged restores blocking and enabling only when the count leaves zero; a revival
    // with lives left needs them set here.
    SetCollisionBlock(true);
    GetStateMachine()->ChangeState(new BrCharacterStateWakeUp(this));
    SetEnabled(true, true);
    SetRender(true, true);
}

void BrCharacter::Reset()
{
    BrGameAsset::Reset();
    RestoreInitialStatistics();
    SetInvincible(0.0f, false);
    SetCollisionBlock(true);
    GetStateMachine()->ChangeState(new BrCharacterStateIdle(this));
    m_FalseKO = false;
}

// Only reaching or leaving zero matters: 3 to 2 changes nothing, 1 to 0 disables the character and
// 0 to 1 enables it. The new count must be stored before the call.
void BrCharacter::OnLifeCountChanged(int previousCount)
{
    if (m_CurrentLifeCount == 0)
    {
        SetEnabled(false, true);
        SetCollisionBlock(false);
    }
    else if (previousCount == 0)
    {
        SetEnabled(true, true);
        SetCollisionBlock(true);
    }
}
