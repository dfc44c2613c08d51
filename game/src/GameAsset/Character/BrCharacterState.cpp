/*
 * Base for the character's states: it settles the character's height on a change of state and
 * offers the sounds that states share. Enter asks the state just left for its ground line and puts
 * the character back on it, unless the new state takes over in the air. The sound helpers build
 * names from the character's type and a suffix, and the voiced ones are kept to characters that
 * are a BrPlayer. Derived states call this Enter before their own work.
 */
#include "BrCharacterState.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "NoxTStateMachine.h"

BrCharacterState::BrCharacterState(BrCharacter* character) : BrGameAssetState(character) {}

BrCharacterState::BrCharacterState(BrCharacter* character, int priority)
    : BrGameAssetState(character, priority)
{
}

BrCharacterState::~BrCharacterState() = default;

void BrCharacterState::Enter()
{
    BrGameAssetState::Enter();
    if (!TakesOverInTheAir())
        BackOnTheGroundLine();
}

bool BrCharacterState::GetGroundLine(float&) const
{
    // By default a state has no line to hand on and leaves the argument untouched.
    // BrCharacterStateFall overrides this: knocked into flight at height 5 with a ground offset of
    // 2, it hands on 3.
    return false;
}

void BrCharacterState::BackOnTheGroundLine()
{
    BrCharacter* character = GetCharacter();
    NoxTStateMachine<NoxGameAsset>* machine = character != nullptr ? character->GetStateMachine() : nullptr;
    // Only the machine's current state may move the character, since only then is the previous
    // state the one being left.
    if (machine == nullptr || machine->GetCurrentState() != this)
        return;
    auto const* left = dynamic_cast<BrCharacterState const*>(machine->GetPreviousState());
    float line = 0.0f;
    // A missing previous state, one that is no BrCharacterState, this same state, or one without a
    // line all leave the character where it is.
    if (left == nullptr || left == this || !left->GetGroundLine(line))
        return;
    BrCharacterStateHelpers::PutOnGroundLine(character, line);
}

void BrCharacterState::Update(float dt)
{
    BrGameAssetState::Update(dt);
}

BrCharacter* BrCharacterState::GetCharacter() const
{
    // The cast is unchecked and relies on the constructors accepting only a BrCharacter as owner.
    return static_cast<BrCharacter*>(GetOwner());
}

bool BrCharacterState::IsHeroOwner() const
{
    return dynamic_cast<BrPlayer*>(GetOwner()) != nullptr;
}

void BrCharacterState::PlayOwnSoundOnce(char const* suffix)
{
    BrCharacter* character = GetCharacter();
    NoxUnicode const name = character->GetType() + suffix;
    // A sound still playing is not started over. The character is not tested for null here; the
    // callers' IsHeroOwner check has already ruled that out.
    if (!character->IsBrSoundPlaying(name))
        character->PlayBrSound(name);
}

void BrCharacterState::PlayPainSound(PAIN_SND_OPT option)
{
    BrCharacter* character = GetCharacter();
    if (character == nullptr)
        return;
    character->PlayBrSound(BrNames::SOUND_GENERIC_PAIN);
    // The generic sound plays for any character; the voice is added only for a hero and only on
    // request.
    if (option == PAIN_SND_VOICE && IsHeroOwner())
        PlayOwnSoundOnce(BrNames::SOUND_SUFFIX_PAIN);
}

void BrCharacterState::PlayComboEndSound()
{
    if (IsHeroOwner())
        PlayOwnSoundOnce(BrNames::SOUND_SUFFIX_COMBO_END);
}

void BrCharacterState::PlayAirAttackSound()
{
    if (IsHeroOwner())
        PlayOwnSoundOnce(BrNames::SOUND_SUFFIX_AIR_ATTACK);
}

void BrCharacterState::PlaySpecAttackSound(SPEC_ATT_SND choice, bool play)
{
    // Also returns when there is no owner, so the character can be used unchecked below.
    if (!IsHeroOwner())
        return;
    char const* voiceSuffix = "";
    char const* effectSuffix = "";
    if (choice == SPEC_ATT_SND_SOFT)
    {
        voiceSuffix = BrNames::SOUND_SUFFIX_SPECIAL_SOFT;
        effectSuffix = BrNames::SOUND_SUFFIX_SPECIAL_SOFT_FX;
    }
    else if (choice == SPEC_ATT_SND_HARD)
    {
        voiceSuffix = BrNames::SOUND_SUFFIX_SPECIAL_HARD;
        effectSuffix = BrNames::SOUND_SUFFIX_SPECIAL_HARD_FX;
    }
    BrCharacter* character = GetCharacter();
    NoxUnicode const voice = character->GetType() + voiceSuffix;
    NoxUnicode const effect = character->GetType() + effectSuffix;
    // Voice and effect are tested separately, so one that is already playing does not keep the
    // other from starting, nor one already silent keep the other from being stopped.
    if (play)
    {
        if (!character->IsBrSoundPlaying(voice))
            character->PlayBrSound(voice);
        if (!character->IsBrSoundPlaying(effect))
            character->PlayBrSound(effect);
    }
    else
    {
        if (character->IsBrSoundPlaying(voice))
            character->StopBrSound(voice);
        if (character->IsBrSoundPlaying(effect))
            character->StopBrSound(effect);
    }
}
