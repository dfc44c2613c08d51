// The hero: creation, the registry of live heroes, the front-attack list and the "!" mark.
#include "BrPlayer.h"

#include "BrCharacterState.h"
#include "BrControlMap.h"
#include "BrEnemy.h"
#include "BrGameAssetDesc.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrPlayerDesc.h"
#include "BrProfile.h"
#include "BrSteeringBehaviorPlayerInput.h"
#include "BrWorld.h"
#include "NoxApplication.h"
#include "NoxArrayException.h"
#include "NoxGameAssetManager.h"
#include "NoxInputManager.h"

#include <algorithm>
#include <cstdio>


namespace
{
// Built at first use, so a registration that runs during static initialisation already finds it.
// There is one slot for each move, empty until RegisterMove fills it.
std::vector<BrPlayer::MoveFactory>& MoveFactories()
{
    static std::vector<BrPlayer::MoveFactory> factories(static_cast<size_t>(BrPlayer::Move::Count));
    return factories;
}
} // namespace

// Registering a move again replaces its factory; a value from Count upwards is ignored.
void BrPlayer::RegisterMove(Move move, MoveFactory factory)
{
    if (move < Move::Count)
        MoveFactories()[static_cast<size_t>(move)] = std::move(factory);
}

bool BrPlayer::IsMoveRegistered(Move move)
{
    // The range test comes first and guards the index.
    return move < Move::Count && static_cast<bool>(MoveFactories()[static_cast<size_t>(move)]);
}

// False means the current state was left alone: the move has no factory, the hero has no state
// machine, or the factory declined by returning null.
bool BrPlayer::RequestMove(Move move, BrCharacter* other)
{
    // The state machine is tested before the factory runs, so no state is made that nobody could
    // take.
    if (!IsMoveRegistered(move) || GetStateMachine() == nullptr)
        return false;
    BrCharacterState* state = MoveFactories()[static_cast<size_t>(move)](this, other);
    if (state == nullptr)
        return false;
    GetStateMachine()->ChangeState(state);
    return true;
}

BrPlayer::BrPlayer()
    : m_ExclMarkTime(0.0f), m_PlayerIndex(0), m_Score(0), m_ScoreMultiplier(1), m_MultiplierKOCount(0),
      m_MultiplierTime(0.0f), m_EnableControls(true), m_Active(false), m_RunTime(0.0f),
      m_SpecialHoldTime(0.0f), m_CollaborativeHitTime(0.0f), m_NoGrabTimer(0.0f), m_LastFacing(-1.0f),
      m_TurnTime(0.0f), m_FxRazadCoopEnabled(false), m_ActionValues{}
{
    AddKinds(KIND);
}

BrPlayer::~BrPlayer()
{
    // The input manager holds a bare pointer to the hero, put there by ListenToDevice, and must
    // drop it before he is gone.
    if (NoxInputManager* input = GetInputManager())
        input->RemoveListner(this);
    // The hero owns the behavior and frees it once this body has ended, so the steering has to let
    // go of it here.
    if (BrSteeringBehaviorPlayerInput* behavior = m_pPlayerInputBehavior.get())
        if (NoxSteeringBehaviors* behaviors = GetSteeringBehaviors())
            behaviors->RemoveSteeringBehavior(behavior);
    m_ExclMark.DeleteGameAsset();
}

void BrPlayer::Create(BrPlayerDesc* desc)
{
    BrCharacter::Create(desc);
    m_PlayerIndex = desc->m_PlayerIndex;
    // The mark exists from the start but hidden; ShowExclMark only switches it.
    if (m_ExclMark.CreateGameAsset(GetGameAssetManager(), this, BrNames::Hero::ANIM_EXCL_MARK))
        m_ExclMark.Show(false);
    ListenToDevice();
    // Made once and kept if the hero is created again.
    if (!m_pPlayerInputBehavior)
        m_pPlayerInputBehavior = std::make_unique<BrSteeringBehaviorPlayerInput>();
    m_Score = 0;
    m_ScoreMultiplier = 1;
    // Replaces the constructor's true: a hero comes out of Create with his controls off.
    m_EnableControls = false;
    m_LastAxisTapTime = NoxTime(Now());
    m_LastTapTime = NoxTime(Now());
    m_RunTime = 0.0f;
    m_MultiplierKOCount = 0;
    m_CollaborativeHitTime = 0.0f;
    m_NoGrabTimer = 0.0f;
    m_FxRazadCoopEnabled = false;
    m_MultiplierTime = 0.0f;
    m_SpecialHoldTime = 0.0f;
    SetVanishOnDeath(true);
    m_TurnTime = 0.0f;
    m_LastFacing = -1.0f;
    SetCanFreeFall(true);
    // Only this type of hero carries the effect. It is created unrendered and
    // RestoreEffectVisibility later goes by m_FxRazadCoopEnabled.
    if (GetType() == BrNames::Hero::RAZAD && GetGameAssetManager() != nullptr)
    {
        BrGameAssetDesc fx;
        fx.m_Type = BrNames::Hero::TYPE_FX_RAZAD_COOP;
        // Its animation starts when the effect is switched on.
        fx.m_Depth = -1.0f;
        fx.m_Render = false;
        BrGameAsset* effect = GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&fx);
        AddChild(effect);
        m_FxRazadCoop = NoxGameAssetHandle(effect);
    }
}

// The device named by the profile's control map; when it is absent (a joypad not plugged in) the hero
// reads the keyboard with the default keys of his player instead, and says so, rather than ending the game.
void BrPlayer::ListenToDevice()
{
    BrWorld const& world = GetWorld();
    BrProfile* profile = world.CurrentProfile();
    BrControlMap* map = profile != nullptr ? profile->GetControlMap(m_PlayerIndex) : nullptr;
    NoxInputDevice* device = nullptr;
    if (map != nullptr)
    {
        device = world.InputDevice(map->GetInputDevice());
        // A missing keyboard is not replaced, as the keyboard is itself the fallback.
        if (device == nullptr && map->GetInputDevice() != DEVICE_KEYBOARD)
        {
            // Players and joypads are numbered from 0 in the code and from 1 in the message, so
            // index 0 reads as player 1.
            std::fprintf(stderr, "Player %u: joypad %d is not connected; playing with the keyboard instead\n",
                         m_PlayerIndex + 1, static_cast<int>(map->GetInputDevice()) + 1);
            // Held by the hero in a member of its own; the player number is set by Init before
            // Reset is called.
            m_pFallbackMap = std::make_unique<BrControlMap>(profile);
            m_pFallbackMap->Init(m_PlayerIndex);
            m_pFallbackMap->Reset();
            device = world.InputDevice(DEVICE_KEYBOARD);
        }
    }
    // Still null without a profile, a map or a keyboard, and the hero then gets no device here.
    // The IsListning test keeps a device from being added twice.
    if (device != nullptr && !IsListning(device))
        AddInputDevice(device);
    NoxApplication* engine =
        GetGameAssetManager() != nullptr ? GetGameAssetManager()->GetApplication() : nullptr;
    if (NoxInputManager* input = engine != nullptr ? engine->GetInputManager() : nullptr)
        input->AddListner(this);
}

void BrPlayer::Reset()
{
    BrCharacter::Reset();
    m_Score = 0;
    m_ScoreMultiplier = 1;
    // Set after the base's Reset so that this value stands: 0 for the first player, 1 for the
    // others.
    SetHScrollingSpeedCoef(m_PlayerIndex == 0 ? 0.0f : 1.0f);
}

BrEnemy* BrPlayer::GetGrabbedEnemy() const
{
    return m_GrabbedEnemy.GetAs<BrEnemy>();
}

// Null ends the grab as far as the hero is concerned; the enemy is not told here.
void BrPlayer::SetGrabbedEnemy(BrEnemy* enemy)
{
    m_GrabbedEnemy = NoxGameAssetHandle(enemy);
}

void BrPlayer::OnActivated()
{
    m_Active = true;
    // Keys pressed on the menus before play are not play's.
    m_Pressed = 0;
    m_ExclMarkTime = 0.0f;
    m_ExclMark.Show(false);
}

void BrPlayer::OnDeActivated()
{
    m_Active = false;
    m_ExclMarkTime = 0.0f;
    m_ExclMark.Show(false);
}

void BrPlayer::ShowExclMark(bool show)
{
    if (show)
    {
        // Asked before the mark is shown, or the sound would never play. Showing a mark that is
        // already up only restarts its time.
        if (!m_ExclMark.GetRender())
            PlayBrSound(NoxUnicode(BrNames::Hero::SOUND_DETECTION));
        m_ExclMarkTime = BrGameConstants::EXCL_MARK_TIME;
        m_ExclMark.Show(true);
    }
    else
    {
        m_ExclMarkTime = 0.0f;
        m_ExclMark.Show(false);
    }
}

void BrPlayer::RestoreEffectVisibility()
{
    BrCharacter::RestoreEffectVisibility();
    // Worked out from the remaining time and not from the render flag, so it comes out right even
    // if the flag was changed meanwhile.
    m_ExclMark.Show(m_ExclMarkTime > 0.0f);
    if (BrGameAsset* effect = GetFxRazadCoop())
        effect->SetRender(m_FxRazadCoopEnabled, true);
}

bool BrPlayer::GetExclMarkShown() const
{
    return m_ExclMark.GetRender();
}

BrGameAsset* BrPlayer::GetExclMarkSprite() const
{
    // Null when there is no sprite or it is not a BrGameAsset.
    return dynamic_cast<BrGameAsset*>(m_ExclMark.GetSprite());
}

BrGameAsset* BrPlayer::GetFxRazadCoop() const
{
    return m_FxRazadCoop.GetAs<BrGameAsset>();
}

void BrPlayer::AddFrontAttackEnemy(BrEnemy* enemy)
{
    m_FrontAttackEnemies.Add(enemy);
}

void BrPlayer::RemoveFrontAttackEnemy(BrEnemy* enemy)
{
    m_FrontAttackEnemies.Remove(enemy);
}

void BrPlayer::RemoveAllFrontAttackEnemies()
{
    m_FrontAttackEnemies.Clear();
}

// Though const, this drops enemies that no longer exist, so the number may fall between two calls.
unsigned int BrPlayer::GetFrontAttackEnemyCount() const
{
    return m_FrontAttackEnemies.Count();
}

BrEnemy* BrPlayer::GetFrontAttackEnemy(unsigned int index) const
{
    // The count clears out dead entries first, so the index is checked against, and then used on,
    // the same list. An index too high throws here, where the queue's own Get would return null.
    if (index >= GetFrontAttackEnemyCount())
        throw NoxArrayException("The index at which you are trying to access an element is out of bounds",
                                __FILE__, __LINE__);
    return m_FrontAttackEnemies.Get(index);
}

unsigned int BrPlayer::CountFrontAttackersBefore(BrEnemy const* enemy, bool (*test)(BrEnemy const*)) const
{
    // The asset manager goes along so that the queue can notice removals and drop its stored
    // counts.
    return m_FrontAttackEnemies.CountBefore(enemy, test, GetGameAssetManager());
}

// Every condition must hold: the base class agrees, no enemy is held, no unsuitable state is
// pending and m_NoGrabTimer has run out.
bool BrPlayer::IsGrabbable() const
{
    if (!BrCharacter::IsGrabbable())
        return false;
    // Busy holding an enemy, the hold begun or still waiting to begin.
    if (GetGrabbedEnemy() != nullptr)
        return false;
    // A state waiting to begin must allow a grab too: not a grab of either kind (a second enemy cannot grab
    // him in the same frame), a fall or a move.
    NoxTState<NoxGameAsset> const* pending =
        GetStateMachine() != nullptr ? GetStateMachine()->GetPendingState() : nullptr;
    if (pending != nullptr && !IsGrabbableState(pending))
        return false;
    return !(m_NoGrabTimer > 0.0f);
}

// Clears up a grab that was recorded but has no hold state, current or pending. Left in place, it
// would make IsGrabbable refuse for as long as that enemy exists.
void BrPlayer::LetGoOfNeverHeldEnemy()
{
    BrEnemy* enemy = GetGrabbedEnemy();
    if (enemy == nullptr || GetStateMachine() == nullptr)
        return;
    // A pending hold counts as well, or an enemy would be let go just before his hold begins. A
    // null state casts to null and so counts as no hold.
    if (dynamic_cast<HoldMark*>(GetStateMachine()->GetCurrentState()) != nullptr ||
        dynamic_cast<HoldMark*>(GetStateMachine()->GetPendingState()) != nullptr)
        return;
    // The enemy is told first, then forgotten.
    GetWorld().Send(this, enemy, BrNames::MSG_FREE);
    SetGrabbedEnemy(nullptr);
}
