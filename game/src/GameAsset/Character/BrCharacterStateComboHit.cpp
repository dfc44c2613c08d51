/*
 * Plays any one of the four blows of a combo, with m_Blow choosing its animation, message and hit
 * kind. Enter starts the animation, Update strikes once the hit frame is reached, and
 * ProcessInputEvent notes a press of the hit button for later. When the animation ends,
 * OnAnimationEnded makes up a missed strike first and then either asks for the next blow or
 * returns to walk or idle. The flags for struck, tried and pressed carry the result between these
 * steps.
 */
#include "BrCharacterStateComboHit.h"

#include "BrCharacter.h"
#include "BrCharacterStateBackHit.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateWalk.h"
#include "BrEnemy.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrWorld.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"

#include <vector>

using namespace BrCharacterStateHelpers;

namespace
{
// Indexed by m_Blow - 1, so blow 3 sends MSG_HIT3 from index 2. The same goes for the animations
// below.
char const* const COMBO_MESSAGES[] = {BrNames::MSG_HIT1, BrNames::MSG_HIT2, BrNames::MSG_HIT3,
                                      BrNames::MSG_HIT4};
char const* const COMBO_ANIMATIONS[] = {BrNames::ANIM_HIT1, BrNames::ANIM_HIT2, BrNames::ANIM_HIT3,
                                        BrNames::ANIM_HIT4};
} // namespace

// The blow must be from 1 to 4. It is not checked here, and the tables are indexed with it
// directly.
BrCharacterStateComboHit::BrCharacterStateComboHit(BrCharacter* owner, int priority, int blow)
    : BrCharacterState(owner, priority), m_Blow(blow), m_HasHit(false), m_HitFrameDone(false),
      m_ComboActivated(false)
{
}

BrCharacterStateComboHit::~BrCharacterStateComboHit() = default;

eBrHits BrCharacterStateComboHit::GetHitKind() const
{
    // The first blow follows the character's current default hit, so its range and frame can vary;
    // later blows count up from Hit1, blow 3 giving Hit1 + 2.
    if (m_Blow == 1)
        return CharacterOf(this)->GetCurrentDafaultHit();
    return static_cast<eBrHits>(Hit1 + m_Blow - 1);
}

void BrCharacterStateComboHit::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* character = CharacterOf(this);
    bool mirror = false;
    if (m_Blow == 1)
    {
        NoxUnicode weaponType;
        // Unarmed, the weapon type stays empty and adds nothing to the animation name, and no
        // swing sound plays. Later blows have no weapon part, as an armed first blow does not lead
        // on to them.
        if (character->GetWeaponID() != 0)
        {
            weaponType = GetWeaponType(character);
            character->PlayBrSound(NoxUnicode(BrNames::SOUND_SWING_PREFIX) + weaponType +
                                   BrNames::SOUND_SWING_SUFFIX + BrNames::SOUND_EXTENSION);
        }
        m_AnimName = character->GetType() + "_" + weaponType + COMBO_ANIMATIONS[0];
        mirror = StrikeTowardsHeading(character);
    }
    else
    {
        m_AnimName = character->GetType() + COMBO_ANIMATIONS[m_Blow - 1];
        mirror = StrikesRight(character);
    }
    character->PlaySpriteAnimation(m_AnimName, mirror, false);
    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(m_AnimName, &BrCharacterStateComboHit::EndAnimCallBack, this);
    m_HasHit = false;
    m_HitFrameDone = false;
    m_ComboActivated = false;

    // A hero's blow holds the scrolling and warns enemies with the range it will strike with.
    if (dynamic_cast<BrPlayer*>(character) != nullptr)
    {
        character->GetWorld().HoldScrolling();
        WarnEnemiesOfBlow(character, character->GetHitRange(GetHitKind()));
    }
}

void BrCharacterStateComboHit::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* character = CharacterOf(this);
    StandStill(character, dt);
    NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer();
    if (player == nullptr)
        return;
    // Only a hero's first blow can become a back hit, and only while the player has no current
    // frame.
    if (m_Blow == 1 && player->GetCurrentFrame() == nullptr)
    {
        auto* hero = dynamic_cast<BrPlayer*>(character);
        if (hero != nullptr && hero->CanBackHit())
            RequestState(hero, new BrCharacterStateBackHit(hero));
    }
    // A long frame may step over the active frame: reached and not yet done counts.
    if (!m_HitFrameDone && !m_HasHit &&
        player->GetCurrentFrameIndex() >= static_cast<unsigned int>(character->GetHitFrame(GetHitKind())))
        ProcessHitFrame();
}

void BrCharacterStateComboHit::ProcessHitFrame()
{
    // Set before the outcome is known, so a miss uses up the blow too and OnAnimationEnded does
    // not strike again.
    m_HitFrameDone = true;
    BrCharacter* attacker = CharacterOf(this);
    BrReach reach(attacker->GetHitRange(GetHitKind()));
    // The first blow passes over targets in the air; the combo's later blows follow them up.
    reach.groundOnly = m_Blow == 1;
    std::vector<NoxGameAsset*> struck;
    reach.Collect(attacker, struck);
    for (NoxGameAsset* target : struck)
    {
        SendHit(attacker, target, COMBO_MESSAGES[m_Blow - 1]);
        m_HasHit = true;
    }
    if (m_HasHit)
    {
        // Marks the last blow of a hero's combo, and only when it lands: with a combo count of 3,
        // blow 3 plays the sound and blow 2 does not.
        if (m_Blow >= 2 && dynamic_cast<BrPlayer*>(attacker) != nullptr &&
            attacker->GetComboHitCount() == m_Blow)
            PlayComboEndSound();
    }
    else
    {
        attacker->PlayBrSound(BrNames::SOUND_MISS);
    }
}

void BrCharacterStateComboHit::Exit()
{
    // The callback holds a raw pointer to this state, so it must not outlast it.
    if (NoxSpriteAnimationPlayer* player = CharacterOf(this)->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(m_AnimName, &BrCharacterStateComboHit::EndAnimCallBack, this);
}

void BrCharacterStateComboHit::HandleMessage(NoxMessage*) {}

void BrCharacterStateComboHit::ProcessInputEvent(NoxInputEvent const& event)
{
    // Nothing follows the fourth blow, so a press is not noted.
    if (m_Blow >= 4)
        return;
    auto* hero = dynamic_cast<BrPlayer*>(CharacterOf(this));
    // The flag is only set here, not cleared: one press at any moment of the blow is enough, and
    // letting go does not undo it.
    if (hero != nullptr && hero->TestControlMap(event, ACTION_HIT) != 0.0f)
        m_ComboActivated = true;
}

void BrCharacterStateComboHit::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrCharacterStateComboHit*>(state)->OnAnimationEnded();
}

void BrCharacterStateComboHit::OnAnimationEnded()
{
    BrCharacter* character = CharacterOf(this);
    // Every frame has been passed: an active frame that no update saw is struck now.
    NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer();
    // Stays null without a player, which rules out the late strike below.
    NoxSpriteAnimation* animation = player != nullptr ? player->GetSpriteAnimation() : nullptr;
    // Only a frame the animation has may be struck late: of 6 frames, hit frame 5 counts and 6
    // does not. The test for negatives comes before the cast, which would turn -1 into a huge
    // number.
    const int hitFrame = character->GetHitFrame(GetHitKind());
    if (!m_HitFrameDone && !m_HasHit && animation != nullptr && hitFrame >= 0 &&
        static_cast<unsigned int>(hitFrame) < animation->GetFrameCount())
        ProcessHitFrame();

    // Comes after the late strike, which may still set m_HasHit. The next blow needs a hit, a
    // press, no stars showing and a combo count that reaches it: with a count of 3, blow 2 leads
    // on (3 >= 3) but blow 3 does not (3 >= 4 fails). A weapon ends the combo after the first
    // blow.
    if (m_Blow < 4 && character->GetComboHitCount() >= m_Blow + 1 && m_ComboActivated && m_HasHit &&
        character->GetStarShowTime() <= 0.0f && (m_Blow != 1 || character->GetWeaponID() == 0))
    {
        // Without a next blow the character falls through to walk or idle, so the ended animation
        // still leads to a new state.
        if (BrCharacterState* next = CreateNextBlow())
        {
            RequestState(character, next);
            return;
        }
    }
    if (character->GetDirection().GetX() != 0.0f)
        RequestState(character, new BrCharacterStateWalk(character));
    else
        RequestState(character, new BrCharacterStateIdle(character));
}
