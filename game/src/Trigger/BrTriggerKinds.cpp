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
#include "BrLinkTable.h"
#include "BrNames.h"
#include "BrScriptTrigger.h"
#include "BrTriggerTypes.h"
#include "BrYuppie.h"
#include "BrZEV.h"
#include "NoxApplication.h"
#include "NoxException.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace
{
constexpr unsigned int kCustomValueChild = 9; // after the nine common children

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

BrTriggerKinds::Links BrTriggerKinds::FromTable(char const* name, Links links)
{
    BrLinkTable::Holder const* holder = BrLinkTable::Find(NoxUnicode(BrNames::SCENE_TRIGGER), NoxUnicode(name));
    if (holder == nullptr)
        return links;
    // Links held as identifiers: read as level IDs with the element, then turned into the identifiers of the
    // objects built under them; what the holder brings in stays out of play until then.
    if (!links.m_Read)
        links.m_Read = [holder](BrScene&, BrGameAsset* asset, NoxXMLElement const& element)
        {
            for (size_t i = 0; i < holder->m_Links.size(); ++i)
            {
                BrLinkTable::Link const& link = holder->m_Links[i];
                NoxXMLElement const* child = BrLinkTable::Child(element, *holder, i);
                if (link.m_AddID == nullptr || child == nullptr)
                    continue;
                for (int const id : BrLinkTable::ReadIDs(*child, link))
                    link.m_AddID(asset, id);
            }
        };
    if (!links.m_ResolveIDs)
        links.m_ResolveIDs = [holder](BrScene& scene, BrGameAsset* asset)
        {
            for (BrLinkTable::Link const& link : holder->m_Links)
                if (link.m_MapIDs != nullptr)
                    link.m_MapIDs(asset,
                                  [&scene, &link](int levelID)
                                  {
                                      int const real = scene.GetRealID(levelID);
                                      NoxGameAsset* object = scene.FindObject(real);
                                      if (link.m_HidesInPlay && BrLinkTable::MayName(link, object))
                                          scene.HideInPlay(object);
                                      return real;
                                  });
        };
    if (!links.m_Write)
        links.m_Write = [holder](BrScene& scene, BrGameAsset* asset, NoxXMLElement& element)
        {
            // A list leaves out the objects that are gone, or of a kind the link may not name; a single link
            // writes 0 for none; trailing links the kind may leave out are left out when they name nothing.
            std::vector<std::vector<int>> written;
            for (BrLinkTable::Link const& link : holder->m_Links)
            {
                std::vector<int> ids = link.m_Get(asset);
                if (link.m_AddID != nullptr)
                    ids.erase(std::remove_if(ids.begin(), ids.end(), [&](int id)
                                             { return !BrLinkTable::MayName(link, scene.FindObject(id)); }),
                              ids.end());
                written.push_back(std::move(ids));
            }
            size_t count = written.size();
            while (count > written.size() - holder->m_Optional && written[count - 1].empty())
                --count;
            for (size_t i = 0; i < count; ++i)
            {
                BrLinkTable::Link const& link = holder->m_Links[i];
                if (link.m_Slot == BrLinkTable::Slot::SINGLE)
                    BrScene::AddChild(element, link.m_Name, NoxUnicode(written[i].empty() ? 0 : written[i].front()));
                else
                    BrScene::AddIDList(element, link.m_Name, link.m_Entry, written[i]);
            }
        };
    if (!links.m_Connect)
        links.m_Connect = [holder](BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)
        {
            // Links held as identifiers are the kind's own first link step.
            for (size_t i = 0; i < holder->m_Links.size(); ++i)
            {
                BrLinkTable::Link const& link = holder->m_Links[i];
                NoxXMLElement const* child = BrLinkTable::Child(element, *holder, i);
                if (link.m_Slot == BrLinkTable::Slot::ID_LIST || link.m_AddID != nullptr || child == nullptr)
                    continue;
                // An entry naming nothing stays an empty entry of a list that keeps its places.
                for (int const id : BrLinkTable::IDs(*child, link))
                    link.m_Add(asset, dynamic_cast<BrGameAsset*>(scene.FindByLevelID(id)));
            }
        };
    return links;
}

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
    // The zone reaches as far as the file says; a scale that is not a size keeps the default.
    float const reach = BrTriggerTypes::Reach(BrScene::ReadCommon(element).m_Scale);
    trigger->SetScale(NoxVector3D(reach, reach, reach));
    trigger->SetRender(editor, true);
    trigger->SetEnabled(!editor, true);
    if (auto* script = dynamic_cast<BrScriptTrigger*>(trigger))
        script->SetOrigin(scene.Where(&element));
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
    // Their enemy lists, and which of them bring their enemies in, are their rows of the link table.
    Register<BrEnemyTriggerSpawn, BrEnemyTriggerSpawnDesc>(scene, "EnemyTriggerSpawn");
    Register<BrEnemyTriggerSpawnFall, BrEnemyTriggerSpawnFallDesc>(scene, "EnemyTriggerSpawnFall");
    Register<BrEnemyTriggerRun, BrEnemyTriggerRunDesc>(scene, "EnemyTriggerRun");
    Register<BrEnemyTriggerYuppieResurrect, BrEnemyTriggerYuppieResurrectDesc>(scene, "YuppieResurrect");
    Register<BrEnemyTriggerZEVBackup, BrEnemyTriggerZEVBackupDesc>(scene, "ZEVBackup");

    Links dialog;
    dialog.m_Read = ReadDialog;
    dialog.m_Write = [](BrScene&, BrGameAsset* asset, NoxXMLElement& element)
    {
        BrScene::AddChild(element, BrNames::SCENE_DIALOG_ID,
                          static_cast<BrDialogTrigger*>(asset)->GetTriggeredDialogID());
    };
    Register<BrDialogTrigger, BrDialogTriggerDesc>(scene, "DialogTrigger", dialog);
}
