// The Weapons.xml catalogue as the game reads it, at start-up and when items are made: whatever the bytes, it
// either reads or fails with a NoxException; nothing else may happen.
#include "../game/Application/BrTestApplication.h"
#include "BrItemCatalogue.h"
#include "BrWeapon.h"
#include "FuzzFileSupport.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxXMLFile.h"

namespace
{
BrTestApplication& Application()
{
    static BrTestApplication* application = [] {
        auto* created = new BrTestApplication();
        created->GetFileManager()->AddMediaPath(NoxUnicode(fuzzfiles::Folder().c_str()));
        return created;
    }();
    return *application;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzfiles::WriteInput(data, size, "Weapons.xml");
    BrTestApplication& application = Application();
    NoxFileManager* files = application.GetFileManager();
    // Each input is a catalogue of its own: the one read for the previous input goes.
    if (NoxFile* previous = files->GetFile(NoxUnicode("Weapons.xml")))
        files->DeleteNoxFile(previous);
    try
    {
        BrItemCatalogue::CheckDocument(BrItemCatalogue::GetDocument(files, BrItemCatalogue::WEAPONS)->GetXMLRoot(),
                                       BrItemCatalogue::WEAPONS);
    }
    catch (NoxException const&)
    {
    }
    catch (...)
    {
        std::abort();
    }
    for (char const* type : {"Golf", "", "NoSuchItem"})
    {
        BrWeaponDesc desc;
        desc.m_Type = type;
        try
        {
            BrWeapon* item = application.Create<BrWeapon>(desc);
            item->DeleteThisGameAsset();
        }
        catch (NoxException const&)
        {
        }
        catch (...)
        {
            std::abort();
        }
    }
    application.GetGameAssetManager()->CleanUp();
    return 0;
}
