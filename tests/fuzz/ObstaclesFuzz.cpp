// The prop catalogue as the game reads it when props are made: whatever the bytes, looking up a type
// either finds an entry, finds none, or fails with a NoxException; nothing else may happen.
#include "BrObstacleCatalogue.h"
#include "FuzzFileSupport.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxXMLFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string const& folder = fuzzfiles::WriteInput(data, size, "Obstacles.xml");
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode(folder.c_str()));
    try
    {
        NoxXMLFile* document = BrObstacleCatalogue::GetDocument(&files);
        for (char const* type : {"Crate", "", "NoSuchProp"})
        {
            BrObstacleCatalogue::Entry entry;
            try
            {
                if (BrObstacleCatalogue::FindEntry(document->GetXMLRoot(), NoxUnicode(type), entry))
                    fuzzfiles::Require(entry.m_ZonePoints.size() < size);
            }
            catch (NoxException const&)
            {
            }
        }
    }
    catch (NoxException const&)
    {
    }
    catch (...)
    {
        std::abort();
    }
    return 0;
}
