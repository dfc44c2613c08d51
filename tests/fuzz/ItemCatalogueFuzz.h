#pragma once

// One item catalogue as the game reads it, at start-up and when items are made: whatever the bytes, it either
// reads or fails with a NoxException; nothing else may happen.
#include "../game/Application/BrTestApplication.h"
#include "BrItemCatalogue.h"
#include "FuzzFileSupport.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxXMLFile.h"

#include <cstdlib>

namespace itemfuzz
{
inline BrTestApplication& Application()
{
    static BrTestApplication* application = [] {
        auto* created = new BrTestApplication();
        created->GetFileManager()->AddMediaPath(NoxUnicode(fuzzfiles::Folder().c_str()));
        return created;
    }();
    return *application;
}

template <class TItem, class TDesc>
int ReadCatalogue(const uint8_t* data, size_t size, BrItemCatalogue::Format const& format, char const* listedType)
{
    fuzzfiles::WriteInput(data, size, format.m_FileName);
    BrTestApplication& application = Application();
    NoxFileManager* files = application.GetFileManager();
    // Each input is a catalogue of its own: the one read for the previous input goes.
    if (NoxFile* previous = files->GetFile(NoxUnicode(format.m_FileName)))
        files->DeleteNoxFile(previous);
    try
    {
        BrItemCatalogue::CheckDocument(BrItemCatalogue::GetDocument(files, format)->GetXMLRoot(), format);
    }
    catch (NoxException const&)
    {
    }
    catch (...)
    {
        std::abort();
    }
    for (char const* type : {listedType, "", "NoSuchItem"})
    {
        TDesc desc;
        desc.m_Type = type;
        try
        {
            application.Create<TItem>(desc)->DeleteThisGameAsset();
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
} // namespace itemfuzz
