#include "BrTriggerKinds.h"

#include "BrDialogBook.h"
#include "BrDialogTrigger.h"
#include "BrDialogTriggerDesc.h"
#include "BrEnemy.h"
#include "BrEnemyTriggerRun.h"
#include "BrEnemyTriggerRunDesc.h"
#include "BrEnemyTriggerSpawn.h"
#include "BrEnemyTriggerSpawnDesc.h"
#include "BrEnemyTriggerSpawnFall.h"
#include "BrEnemyTriggerSpawnFallDesc.h"
#include "BrEnemyTriggerYuppieResurrect.h"
#include "BrEnemyTriggerYuppieResurrectDesc.h"
#include "BrEnemyTriggerZEVBackup.h"
#include "BrEnemyTriggerZEVBackupDesc.h"
#include "BrNames.h"
#include "BrYuppie.h"
#include "BrZEV.h"
#include "NoxApplication.h"
#include "NoxException.h"

#include <iostream>
#include <vector>

namespace
{
constexpr unsigned int kCustomValueChild = 9; // after the nine common children

void ReadEnemies(BrScene&, BrGameAsset* asset, NoxXMLElement const& element)
{
    // Level IDs until the links are resolved; repeated entries are kept.
    for (int const id : BrScene::ReadTriggerValues(element).m_IDs)
        static_cast<BrEnemyTrigger*>(asset)->AddEnemy(id);
}

void WriteEnemies(BrScene&, BrGameAsset* asset, NoxXMLElement& element)
{
    auto* trigger = static_cast<BrEnemyTrigger*>(asset);
    std::vector<int> ids;
    for (unsigned int i = 0; i < trigger->GetEnemyCount(); ++i)
        ids.push_back(trigger->GetEnemy(i));
    BrScene::AddIDList(element, BrNames::SCENE_ENEMIES, BrNames::SCENE_ID, ids);
}

// The listed enemies of the kinds that bring them in stay out of play until then.
template <bool hide> void ResolveEnemies(BrScene& scene, BrGameAsset* asset)
{
    auto* trigger = static_cast<BrEnemyTrigger*>(asset);
    for (unsigned int i = 0; i < trigger->GetEnemyCount(); ++i)
    {
        int const real = scene.GetRealID(trigger->GetEnemy(i));
        trigger->SetEnemy(i, real);
        if (hide)
            if (auto* enemy = dynamic_cast<BrEnemy*>(scene.FindObject(real)))
                scene.HideInPlay(enemy);
    }
}

template <bool hide> BrTriggerKinds::Links EnemyLinks()
{
    BrTriggerKinds::Links links;
    links.m_Read = ReadEnemies;
    links.m_Write = WriteEnemies;
    links.m_ResolveIDs = ResolveEnemies<hide>;
    return links;
}

template <class T> T* LinkedObject(BrScene& scene, NoxXMLElement const& element)
{
    if (element.GetChildCount() <= BrTriggerKinds::SECOND_LINK)
        return nullptr;
    return dynamic_cast<T*>(
        scene.FindByLevelID(element.GetChild(BrTriggerKinds::SECOND_LINK)->GetContent().CastToInt()));
}

// A scene's conversations are checked when it loads: a malformed Dialogs.xml or an identifier that it
// lacks is reported then, and that trigger stays silent.
void ReadDialog(BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)
{
    NoxUnicode const id = BrScene::ReadTriggerValues(element).m_DialogID;
    auto* trigger = static_cast<BrDialogTrigger*>(asset);
    trigger->SetTriggeredDialogID(id);
    if (id.Length() == 0)
        return;
    try
    {
        NoxApplication* engine = scene.GetEngine();
        if (!BrDialogBook::Holds(engine != nullptr ? engine->GetFileManager() : nullptr, id))
            std::cerr << "The Brawlers: no dialog \"" << id.ToUTF8() << "\" in " << BrDialogBook::FILE_NAME
                      << scene.Where(&element) << "; the trigger stays silent\n";
    }
    catch (NoxException const& error)
    {
        std::cerr << "The Brawlers: " << error.GetMessage() << scene.Where(&element)
                  << "; the scene's dialogs stay silent\n";
    }
}
} // namespace

void BrTriggerKinds::Fill(BrTriggerDesc& desc, NoxXMLElement const& element)
{
    BrScene::FillDesc(desc, BrScene::ReadCommon(element));
    desc.m_Mouse = false;
    desc.m_CustomValue = element.GetChild(kCustomValueChild)->GetContent().CastToFloat();
}

void BrTriggerKinds::SetUp(BrScene& scene, BrGameAsset* trigger, NoxXMLElement const& element,
                           std::function<void(BrScene&, BrGameAsset*, NoxXMLElement const&)> const& read)
{
    bool const editor = scene.GetEditorActive();
    trigger->SetRender(editor, true);
    trigger->SetEnabled(!editor, true);
    if (!read)
        return;
    try
    {
        read(scene, trigger, element);
    }
    catch (...)
    {
        scene.GetGameAssetManager()->DeleteGameAsset(trigger);
        throw;
    }
}

void BrTriggerKinds::WriteCustomValue(BrGameAsset* trigger, NoxXMLElement& element)
{
    BrScene::AddChild(element, BrNames::SCENE_CUSTOM_VALUE,
                      NoxUnicode(static_cast<BrTrigger*>(trigger)->GetCustomValue()));
}

void BrTriggerKinds::RegisterSceneKinds(BrScene& scene)
{
    Register<BrEnemyTriggerSpawn, BrEnemyTriggerSpawnDesc>(scene, "EnemyTriggerSpawn", EnemyLinks<true>());
    Register<BrEnemyTriggerSpawnFall, BrEnemyTriggerSpawnFallDesc>(scene, "EnemyTriggerSpawnFall",
                                                                   EnemyLinks<true>());
    Register<BrEnemyTriggerRun, BrEnemyTriggerRunDesc>(scene, "EnemyTriggerRun", EnemyLinks<false>());

    Links yuppie = EnemyLinks<false>();
    yuppie.m_Write = [](BrScene& s, BrGameAsset* asset, NoxXMLElement& element)
    {
        WriteEnemies(s, asset, element);
        BrScene::AddChild(
            element, "Yuppie",
            NoxUnicode(LinkedID(static_cast<BrEnemyTriggerYuppieResurrect*>(asset)->GetYuppie())));
    };
    yuppie.m_Connect = [](BrScene& s, BrGameAsset* asset, NoxXMLElement const& element)
    { static_cast<BrEnemyTriggerYuppieResurrect*>(asset)->SetYuppie(LinkedObject<BrYuppie>(s, element)); };
    Register<BrEnemyTriggerYuppieResurrect, BrEnemyTriggerYuppieResurrectDesc>(scene, "YuppieResurrect",
                                                                               yuppie);

    Links zev = EnemyLinks<true>();
    zev.m_Write = [](BrScene& s, BrGameAsset* asset, NoxXMLElement& element)
    {
        WriteEnemies(s, asset, element);
        BrScene::AddChild(element, "ZEV",
                          NoxUnicode(LinkedID(static_cast<BrEnemyTriggerZEVBackup*>(asset)->GetZEV())));
    };
    zev.m_Connect = [](BrScene& s, BrGameAsset* asset, NoxXMLElement const& element)
    { static_cast<BrEnemyTriggerZEVBackup*>(asset)->SetZEV(LinkedObject<BrZEV>(s, element)); };
    Register<BrEnemyTriggerZEVBackup, BrEnemyTriggerZEVBackupDesc>(scene, "ZEVBackup", zev);

    Links dialog;
    dialog.m_Read = ReadDialog;
    dialog.m_Write = [](BrScene&, BrGameAsset* asset, NoxXMLElement& element)
    {
        BrScene::AddChild(element, BrNames::SCENE_DIALOG_ID,
                          static_cast<BrDialogTrigger*>(asset)->GetTriggeredDialogID());
    };
    Register<BrDialogTrigger, BrDialogTriggerDesc>(scene, "DialogTrigger", dialog);
}
