// The prop catalogue as the game reads it when props are made: whatever the bytes, making a prop either
// succeeds or fails with a NoxException; nothing else may happen.
#include "../game/Application/BrTestApplication.h"
#include "BrObstacle.h"
#include "BrObstacleCatalogue.h"
#include "BrObstacleDesc.h"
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
    fuzzfiles::WriteInput(data, size, "Obstacles.xml");
    BrTestApplication& application = Application();
    NoxFileManager* files = application.GetFileManager();
    // Each input is a catalogue of its own: the one read for the previous input goes.
    if (NoxFile* previous = files->GetFile(NoxUnicode("Obstacles.xml")))
        files->DeleteNoxFile(previous);
    for (char const* type : {"Crate", "", "NoSuchProp"})
    {
        BrObstacleDesc desc;
        desc.m_Type = type;
        try
        {
            BrObstacle* prop = application.Create<BrObstacle>(desc);
            fuzzfiles::Require(prop->GetAnimationCount() > 0);
            prop->DeleteThisGameAsset();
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
