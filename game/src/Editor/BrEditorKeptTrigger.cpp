/*
 * Reads and writes a trigger's custom value and dialog ID through one set of calls, whether the
 * asset is a live trigger object or a kept scene element holding XML. Each call tries a
 * dynamic_cast to the live class and also knows the XML route, where fields are found by child
 * position. Assets that fit neither form read as zero or empty, and writes to them do nothing.
 */
#include "BrEditorKeptTrigger.h"

#include "BrDialogTrigger.h"
#include "BrNames.h"
#include "BrSceneKeptElement.h"
#include "NoxXMLElement.h"

namespace
{
constexpr unsigned int kKeptCustomValueChild = 9; // after the nine common children
constexpr unsigned int kDialogIDChild = 10;

// Returns null unless the asset is a kept trigger with at least ten children, so callers may use
// child 9 unchecked. The element is mutable even from a const asset, which the setters rely on.
NoxXMLElement* TriggerElement(BrGameAsset const* asset)
{
    auto const* kept = dynamic_cast<BrSceneKeptElement const*>(asset);
    NoxXMLElement* element = kept != nullptr ? kept->GetElement() : nullptr;
    // The reader checked every trigger's layout: the custom value follows the common children.
    if (element == nullptr || element->GetName() != BrNames::SCENE_TRIGGER ||
        element->GetChildCount() <= kKeptCustomValueChild)
        return nullptr;
    return element;
}

NoxXMLElement* DialogIDElement(BrGameAsset const* asset)
{
    NoxXMLElement* element = TriggerElement(asset);
    // Child 1 holds the trigger's type name and is sure to exist once TriggerElement succeeds.
    // Index 10 needs an eleventh child, hence the further count test.
    if (element == nullptr || element->GetChild(1)->GetContent() != "DialogTrigger" ||
        element->GetChildCount() <= kDialogIDChild)
        return nullptr;
    return element->GetChild(kDialogIDChild);
}
} // namespace

bool BrEditorKeptTrigger::IsTrigger(BrGameAsset const* asset)
{
    return dynamic_cast<BrTrigger const*>(asset) != nullptr || TriggerElement(asset) != nullptr;
}

bool BrEditorKeptTrigger::IsDialogTrigger(BrGameAsset const* asset)
{
    return dynamic_cast<BrDialogTrigger const*>(asset) != nullptr || DialogIDElement(asset) != nullptr;
}

float BrEditorKeptTrigger::GetCustomValue(BrGameAsset const* asset)
{
    if (auto const* trigger = dynamic_cast<BrTrigger const*>(asset))
        return trigger->GetCustomValue();
    NoxXMLElement const* element = TriggerElement(asset);
    // 0.0f can be a real value or mean "not a trigger"; IsTrigger tells them apart.
    return element != nullptr ? element->GetChild(kKeptCustomValueChild)->GetContent().CastToFloat() : 0.0f;
}

void BrEditorKeptTrigger::SetCustomValue(BrGameAsset* asset, float value)
{
    if (auto* trigger = dynamic_cast<BrTrigger*>(asset))
        trigger->SetCustomValue(value);
    // The value is stored as text, which GetCustomValue parses back with CastToFloat.
    if (NoxXMLElement* element = TriggerElement(asset))
        element->GetChild(kKeptCustomValueChild)->SetContent(NoxUnicode(value));
}

NoxUnicode BrEditorKeptTrigger::GetDialogID(BrGameAsset const* asset)
{
    if (auto const* trigger = dynamic_cast<BrDialogTrigger const*>(asset))
        return trigger->GetTriggeredDialogID();
    NoxXMLElement const* element = DialogIDElement(asset);
    return element != nullptr ? element->GetContent() : NoxUnicode();
}

void BrEditorKeptTrigger::SetDialogID(BrGameAsset* asset, NoxUnicode const& id)
{
    if (auto* trigger = dynamic_cast<BrDialogTrigger*>(asset))
        trigger->SetTriggeredDialogID(id);
    // A kept trigger of another type yields null here, so its children stay unchanged.
    if (NoxXMLElement* element = DialogIDElement(asset))
        element->SetContent(id);
}
