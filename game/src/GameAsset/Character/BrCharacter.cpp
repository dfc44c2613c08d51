/*
 * Builds a character and keeps its statistics within their limits. Create first writes defaults,
 * then lets the matching Characters.xml entry overwrite them, then adds what depends on the
 * imported values or cannot come from the file, and enters the idle state. Initial values are what
 * a revival or reset goes back to, while current values change in play. Lives and speed have
 * setters with side effects, so writing those fields directly skips the enabling or the new
 * maximum speed.
 */
#include "BrCharacter.h"

#include "BrBubble.h"
#include "BrCharacterDesc.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateHit2.h"
#include "BrCharacterStateHit3.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateWalk.h"
#include "BrCollisionZone.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxXMLFile.h"

namespace
{
// Values of the taser hit, which the data never gives.
constexpr int TASER_FRAME = 4;
constexpr int TASER_POWER = 5;
constexpr float TASER_RANGE = 300.0f;           // world units
constexpr float MAX_JUMP_SPEED_MARGIN = 100.0f; // world units per second over the maximum speed

// Makes a hidden effect whose type and start animation share one name, and hangs it on the
// character as a child. The manager is used unchecked, so the caller must have one.
BrGameAsset* CreateEffect(NoxGameAssetManager* manager, BrCharacter* character, char const* name)
{
    BrGameAssetDesc desc;
    desc.m_Type = name;
    desc.m_StartAnimation = name;
    desc.m_Render = false;
    desc.m_Depth = -1.0f;
    BrGameAsset* effect = manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc, false);
    character->AddChild(effect);
    return effect;
}
} // namespace

BrCharacter::BrCharacter()
    : m_JumpHeight(0.0f), m_MaxJumpSpeed(0.0f), m_TaserTime(0.0f), m_ComboHitCount(0), m_InitialHitPoints(0),
      m_InitialLifeCount(1), m_InitialSpeed(0.0f), m_InitialToughness(0), m_InitialStamina(0),
      m_InitialStaminaRegen(0), m_CurrentSpeed(0.0f), m_CurrentToughness(0), m_CurrentHitPoints(0),
      m_CurrentLifeCount(1), m_CurrentStamina(0), m_CurrentStaminaRegen(0), m_StaminaRemainder(0.0f),
      m_WeaponID(0), m_StarShowTime(0.0f), m_BerserkTime(0.0f), m_BerserkActive(false),
      m_InvincibilityBlinks(false), m_InvincibleTime(0.0f), m_SlowedTime(0.0f), m_VanishOnDeath(true),
      m_FlyOnFall(true), m_CanFreeFall(false), m_HitsWhileDizzy(0), m_FalseKO(false)
{
    AddKinds(KIND);
    m_Predators.SetObject(this);
    m_PredatorLink.SetObject(this);
}

BrCharacter::~BrCharacter()
{
    m_Shadow.DeleteGameAsset();
    DestroyBubble();
}

void BrCharacter::Create(BrCharacterDesc* desc)
{
    BrGameAsset::Create(desc);
    NoxGameAssetManager* manager = GetGameAssetManager();
    m_Shadow.CreateGameAsset(manager, this, BrNames::CHARACTER_SHADOW_ANIMATION);

    // The import writes only the fields its entry gives, so defaults come first; a type without an
    // entry keeps them.
    m_InitialLifeCount = m_CurrentLifeCount = 1;
    m_InitialHitPoints = m_CurrentHitPoints = 0;
    m_InitialToughness = m_CurrentToughness = 0;
    m_InitialStamina = m_CurrentStamina = 0;
    m_InitialStaminaRegen = m_CurrentStaminaRegen = 0;
    m_StaminaRemainder = 0.0f;
    m_InitialSpeed = m_CurrentSpeed = 0.0f;
    // ReadCharacterParams can only raise this count, so it must start from zero.
    m_ComboHitCount = 0;
    m_TaserTime = 0.0f;
    m_WeaponID = 0;

    NoxApplication* application = manager != nullptr ? manager->GetApplication() : nullptr;
    if (application != nullptr && application->GetFileManager() != nullptr)
    {
        NoxXMLFile* document = GetCharactersDocument(application->GetFileManager());
        ImportCharacterParams(FindCharacterEntry(document->GetXMLRoot(), GetType()));
    }

    // Set after the import, which refuses taser blow fields and ends by copying m_Power into
    // m_InitialPower for each blow.
    BrHitParams& taser = m_Hits[HitTaser];
    taser.m_Frame = TASER_FRAME;
    taser.m_Power = taser.m_InitialPower = TASER_POWER;
    taser.m_Range = TASER_RANGE;

    m_JumpHeight = BrGameConstants::JUMP_HEIGHT;
    // The import sets the maximum speed through SetCurrentSpeed, so this sum must come after it.
    m_MaxJumpSpeed = GetMaxSpeed() + MAX_JUMP_SPEED_MARGIN;

    if (manager != nullptr)
    {
        m_DizzyStars = NoxGameAssetHandle(CreateEffect(manager, this, BrNames::FX_DIZZY));
        m_BerserkEffect = NoxGameAssetHandle(CreateEffect(manager, this, BrNames::FX_BERSERK));
    }
    if (desc->m_HasBubble)
        CreateBubble();
    if (!m_pStopBehavior)
        m_pStopBehavior.reset(new NoxSteeringBehaviorStop());
    GetStateMachine()->ChangeState(new BrCharacterStateIdle(this));
    m_SlowedTime = 0.0f;
    m_StarShowTime = 0.0f;
    m_BerserkTime = 0.0f;
}

void BrCharacter::SetCurrentLifeCount(int count)
{
    if (count < 0)
        count = 0;
    // OnLifeCountChanged must run on real changes only; asking for -2 at zero lives ends here.
    if (count == m_CurrentLifeCount)
        return;
    int const previous = m_CurrentLifeCount;
    m_CurrentLifeCount = count;
    OnLifeCountChanged(previous);
}

void BrCharacter::SetCurrentStamina(int stamina)
{
    // With an initial stamina of 50, a request for 70 gives 50 and one for -5 gives 0.
    if (stamina > m_InitialStamina)
        stamina = m_InitialStamina;
    m_CurrentStamina = stamina < 0 ? 0 : stamina;
}

float BrCharacter::ComputeMaxSpeed(float level)
{
    // Linear in the level: level 1 gives SPEED_AT_LEVEL_ONE, level 3 adds two steps and level 0.5
    // takes off half a step.
    return (level - 1.0f) * BrGameConstants::SPEED_PER_LEVEL + BrGameConstants::SPEED_AT_LEVEL_ONE;
}

void BrCharacter::SetCurrentSpeed(float level)
{
    m_CurrentSpeed = level;
    SetMaxSpeed(ComputeMaxSpeed(level));
}

eBrHits BrCharacter::GetCurrentDafaultHit() const
{
    // The weapon is looked up by its ID at each call, so an ID the manager no longer finds falls
    // back to Hit1.
    if (m_WeaponID != 0 && GetGameAssetManager() != nullptr)
    {
        NoxGameAsset* weapon = GetGameAssetManager()->GetGameAssetByID(m_WeaponID);
        if (weapon != nullptr && weapon->GetType() == "Golf")
            return HitGolf;
    }
    return Hit1;
}

bool BrCharacter::IsGrabbable() const
{
    if (!GetEnabled() || !GetRender())
        return false;
    return IsGrabbableState(GetStateMachine()->GetCurrentState());
}

bool BrCharacter::IsGrabbableState(NoxTState<NoxGameAsset> const* state)
{
    // The casts also accept classes derived from these states; a null state is not grabbable.
    return dynamic_cast<BrCharacterStateIdle const*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateWalk const*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateInPain const*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateHit1 const*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateHit2 const*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateHit3 const*>(state) != nullptr;
}

bool BrCharacter::IsColliding(BrGameAsset* other, NoxVector3D& push) const
{
    // Two characters do not collide through this test, and push is left untouched on this path.
    if (KindCast<BrCharacter>(other) != nullptr)
        return false;
    return BrGameAsset::IsColliding(other, push);
}

void BrCharacter::Render()
{
    BrGameAsset::Render();
}

void BrCharacter::RenderElements() const
{
    BrGameAsset::RenderElements();
}

NoxVector2D BrCharacter::GetStrikePosition(int hit) const
{
    // An index outside the table must not reach m_Hits, so it gets the origin instead.
    if (hit < 0 || hit >= HitCount)
        return NoxVector2D(0.0f, 0.0f);
    return m_Hits[hit].m_Position;
}

BrGameAsset* BrCharacter::GetDizzyStars() const
{
    // Null when the handle gives no BrGameAsset; Create fills it only when there is a manager.
    return dynamic_cast<BrGameAsset*>(m_DizzyStars.Get());
}

BrGameAsset* BrCharacter::GetBerserkEffect() const
{
    return dynamic_cast<BrGameAsset*>(m_BerserkEffect.Get());
}
