#include "BrTriggerGenerator.h"

#include "BrNames.h"
#include "BrScene.h"
#include "BrSceneTypes.h"
#include "BrWorld.h"
#include "NoxArrayException.h"
#include "NoxException.h"
#include "NoxXMLElement.h"

#include <string>

namespace
{
constexpr float kTriggerScale = 100.0f; // world units: a trigger is a square of this side

// The link children a type holds after its custom value, as the scene reader lays them out: a list of
// "ID" entries or a single identifier.
struct BrTriggerSlot
{
    char const* m_Name;
    bool m_List;
};

struct BrTriggerLayout
{
    char const* m_Type;
    BrTriggerSlot m_Slots[3];
};

BrTriggerLayout const kLayouts[] = {
    {"EnemyTriggerSpawn", {{BrNames::SCENE_ENEMIES, true}}},
    {"EnemyTriggerSpawnFall", {{BrNames::SCENE_ENEMIES, true}}},
    {"EnemyTriggerRun", {{BrNames::SCENE_ENEMIES, true}}},
    {"YuppieResurrect", {{BrNames::SCENE_ENEMIES, true}, {"Yuppie", false}}},
    {"ZEVBackup", {{BrNames::SCENE_ENEMIES, true}, {"ZEV", false}}},
    {"0202Spawn", {{BrNames::SCENE_GAME_ASSETS, true}, {BrNames::SCENE_NEXT_TRIGGER, false}}},
    {"0203Free", {{"Liberator", false}, {BrNames::SCENE_ENEMIES, true}, {"Door", false}}},
    {"0302Lustre", {{"Lever", false}, {"Lustre", false}}},
    {"0401Lift", {{BrNames::SCENE_ENEMIES, true}, {"Door", false}}},
    {"0402Portal", {{"OtherEnd", false}, {"CameraArrival", false}}},
    {"0501Helico", {{"Target", false}}},
    {"0502Lift", {{"Target", false}, {BrNames::SCENE_GAME_ASSETS, true}}},
    {"0502Missile", {{"Launcher", false}}},
    {"0602Sniper", {{"Sniper", false}, {"Limits", true}}},
};
} // namespace

BrTriggerGenerator::BrTriggerGenerator(BrWorld* world) : m_World(world) {}

BrTriggerGenerator::~BrTriggerGenerator() = default;

unsigned int BrTriggerGenerator::GetTypeNameCount() const
{
    return BrSceneTypes::TRIGGER_TYPE_COUNT;
}

NoxUnicode BrTriggerGenerator::GetTypeName(unsigned int index) const
{
    if (index >= BrSceneTypes::TRIGGER_TYPE_COUNT)
        throw NoxArrayException("The index at which you are trying to access an element is out of bounds",
                                __FILE__, __LINE__);
    return NoxUnicode(BrSceneTypes::TRIGGER_TYPES[index]);
}

BrGameAsset* BrTriggerGenerator::GenerateTrigger(NoxUnicode const& name)
{
    if (!BrSceneTypes::IsTriggerType(name))
        throw NoxException("You tried to generate a trigger that doesn't exist (\"" + name.ToUTF8() + "\")",
                           __FILE__, __LINE__);
    BrScene::BrSceneCommon common;
    common.m_Type = name;
    common.m_Scale = kTriggerScale;
    common.m_HScrollCoef = 1.0f;
    common.m_VScrollCoef = 1.0f;
    std::unique_ptr<NoxXMLElement> element = BrScene::NewObjectElement(BrNames::SCENE_TRIGGER, common);
    BrScene::AddChild(*element, BrNames::SCENE_CUSTOM_VALUE, NoxUnicode(0.0f));
    if (name == "DialogTrigger")
        BrScene::AddChild(*element, BrNames::SCENE_DIALOG_ID, NoxUnicode());
    for (BrTriggerLayout const& layout : kLayouts)
        if (name == layout.m_Type)
            for (BrTriggerSlot const& slot : layout.m_Slots)
                if (slot.m_Name != nullptr)
                    BrScene::AddChild(*element, slot.m_Name, slot.m_List ? NoxUnicode() : NoxUnicode(0));
    return m_World->CurrentScene()->BuildObject(*element);
}
