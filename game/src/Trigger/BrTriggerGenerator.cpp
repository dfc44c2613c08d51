/*
 * Creates a trigger in the current scene from its type name alone. GenerateTrigger writes an XML
 * element with default values for the type and hands it to the scene's BuildObject, so the values
 * go in as element children rather than through setters. The names it accepts are those of
 * BrTriggerTypes, which the other two methods list by index.
 */
#include "BrTriggerGenerator.h"

#include "BrLinkTable.h"
#include "BrNames.h"
#include "BrScene.h"
#include "BrTriggerTypes.h"
#include "BrWorld.h"
#include "NoxArrayException.h"
#include "NoxException.h"
#include "NoxXMLElement.h"

#include <string>

BrTriggerGenerator::BrTriggerGenerator(BrWorld* world) : m_World(world) {}

BrTriggerGenerator::~BrTriggerGenerator() = default;

unsigned int BrTriggerGenerator::GetTypeNameCount() const
{
    return BrTriggerTypes::COUNT;
}

NoxUnicode BrTriggerGenerator::GetTypeName(unsigned int index) const
{
    if (index >= BrTriggerTypes::COUNT)
        throw NoxArrayException("The index at which you are trying to access an element is out of bounds",
                                __FILE__, __LINE__);
    return NoxUnicode(BrTriggerTypes::TYPES[index]);
}

BrGameAsset* BrTriggerGenerator::GenerateTrigger(NoxUnicode const& name)
{
    // Tested before anything is built, so an unknown name leaves the scene as it was.
    if (!BrTriggerTypes::IsTriggerType(name))
        throw NoxException("You tried to generate a trigger that doesn't exist (\"" + name.ToUTF8() + "\")",
                           __FILE__, __LINE__);
    BrScene::BrSceneCommon common;
    common.m_Type = name;
    common.m_Scale = BrTriggerTypes::DEFAULT_REACH;
    common.m_HScrollCoef = 1.0f;
    common.m_VScrollCoef = 1.0f;
    std::unique_ptr<NoxXMLElement> element = BrScene::NewObjectElement(BrNames::SCENE_TRIGGER, common);
    // Must be the first child after the common ones: BrTriggerKinds::Fill reads the custom value
    // by position, at index 9, not by name.
    BrScene::AddChild(*element, BrNames::SCENE_CUSTOM_VALUE, NoxUnicode(0.0f));
    if (name == "DialogTrigger")
        BrScene::AddChild(*element, BrNames::SCENE_DIALOG_ID, NoxUnicode());
    // Every link child of the type but the optional ones, empty.
    if (BrLinkTable::Holder const* holder = BrLinkTable::Find(NoxUnicode(BrNames::SCENE_TRIGGER), name))
        for (size_t i = 0; i + holder->m_Optional < holder->m_Links.size(); ++i)
            BrScene::AddChild(*element, holder->m_Links[i].m_Name,
                              holder->m_Links[i].m_Slot == BrLinkTable::Slot::SINGLE ? NoxUnicode(0)
                                                                                       : NoxUnicode());
    return m_World->CurrentScene()->BuildObject(*element);
}
