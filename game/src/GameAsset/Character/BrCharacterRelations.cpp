// The character's speech bubble and the bookkeeping of which character hunts which.
#include "BrCharacter.h"

#include "BrBubble.h"
#include "BrBubbleDesc.h"
#include "BrCharacterStateFall.h"
#include "BrNames.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"

namespace
{
// The kinds of bubble line (BrBubbleType).
constexpr int BUBBLE_LINE_SPEECH = 0;
constexpr int BUBBLE_LINE_THOUGHT = 1;
} // namespace

// Does nothing when a bubble already exists or there is no asset manager, so repeated calls keep
// the first bubble. Speak and Think do not create one: this has to run before a line can show.
void BrCharacter::CreateBubble()
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (GetBubble() != nullptr || manager == nullptr)
        return;
    BrBubbleDesc desc;
    desc.m_Name = GetName() + BrNames::TYPE_BUBBLE;
    desc.m_Type = BrNames::TYPE_BUBBLE;
    desc.m_Font = GetWorld().BubbleFont();
    desc.m_Position = NoxVector3D(0.0f, 0.0f, 0.0f);
    desc.m_Scale = NoxVector3D(1.0f, 1.0f, 1.0f);
    BrBubble* bubble = manager->CreateGameAsset<BrBubble, BrBubbleDesc>(&desc, true);
    m_Bubble = NoxGameAssetHandle(bubble);
    AddChild(bubble);
}

BrBubble* BrCharacter::GetBubble() const
{
    // Gives null when the handle holds nothing or holds something other than a BrBubble; the other
    // bubble methods test for that.
    return dynamic_cast<BrBubble*>(m_Bubble.Get());
}

void BrCharacter::DestroyBubble()
{
    BrBubble* bubble = GetBubble();
    if (bubble != nullptr && GetGameAssetManager() != nullptr)
        bubble->DeleteGameAssets(true);
    // The handle is emptied even when nothing was deleted, so GetBubble no longer finds the old
    // bubble and CreateBubble can make a new one.
    m_Bubble = NoxGameAssetHandle();
}

void BrCharacter::Speak(NoxUnicode const& text, float seconds)
{
    // Without a bubble the text is dropped silently. CanUseBubble is not asked here, so a caller
    // that cares has to ask it first.
    if (BrBubble* bubble = GetBubble())
        bubble->SetText(text, static_cast<BrBubbleType>(BUBBLE_LINE_SPEECH), seconds);
}

void BrCharacter::Think(NoxUnicode const& text, float seconds)
{
    if (BrBubble* bubble = GetBubble())
        bubble->SetText(text, static_cast<BrBubbleType>(BUBBLE_LINE_THOUGHT), seconds);
}

void BrCharacter::HideBubble()
{
    if (BrBubble* bubble = GetBubble())
        bubble->Empty();
}

bool BrCharacter::GetIsBubbleVisible() const
{
    BrBubble* bubble = GetBubble();
    return bubble != nullptr && bubble->GetIsDisplayed();
}

bool BrCharacter::CanUseBubble() const
{
    // A falling character is refused whatever its hit points; in other states only IsKo decides.
    if (dynamic_cast<BrCharacterStateFall*>(GetStateMachine()->GetCurrentState()) != nullptr)
        return false;
    return !IsKo();
}

BrCharacter* BrCharacter::GetTargetPredated() const
{
    // The link's container is taken to be the hunted character itself, which holds as long as the
    // link is only put into a character's m_Predators.
    return static_cast<BrCharacter*>(m_PredatorLink.GetContainer());
}

bool BrCharacter::SetTargetPredated(BrCharacter* target)
{
    BrCharacter* current = GetTargetPredated();
    if (current == target)
        return true;
    if (current == nullptr)
    {
        if (target != nullptr)
            target->m_Predators.Add(&m_PredatorLink);
        // The answer is read back from the link, not assumed, so it tells whether the link really
        // ended up with the target.
        return GetTargetPredated() == target;
    }
    // A character already hunting someone is only released here. Going from A to B, this call
    // takes the link out of A's list and returns false; B is not taken on in the same call.
    current->m_Predators.Remove(&m_PredatorLink);
    return false;
}

bool BrCharacter::AddPredator(BrCharacter* predator)
{
    if (predator == nullptr)
        return false;
    // The list gets the link that lives inside the predator, the same one SetTargetPredated works
    // on, so both ways of pairing show in GetTargetPredated.
    return m_Predators.Add(&predator->m_PredatorLink);
}

bool BrCharacter::RemovePredator(BrCharacter* predator)
{
    if (predator == nullptr)
        return false;
    return m_Predators.Remove(&predator->m_PredatorLink);
}

bool BrCharacter::RemoveAllPredators()
{
    m_Predators.RemoveAll(false);
    return true;
}

unsigned int BrCharacter::GetPredatorCount() const
{
    return m_Predators.GetCount();
}
