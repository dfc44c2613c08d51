// Reads any bytes as a PNG header and palette.
#include "FuzzFileSupport.h"

#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxPNGImageFile.h"

// Loads the input as an image file through a file manager made for this input; a NoxException is
// an accepted outcome, while a failed check aborts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzfiles::WriteInput(data, size, "fuzz.png");
    NoxFileManager manager;
    NoxPNGImageFile* image = new NoxPNGImageFile();
    image->Create(&manager, manager.NewFileID());
    manager.AddNoxFile(image);
    try
    {
        image->Load("fuzz.png", fuzzfiles::Folder().c_str());
    }
    catch (const NoxException&)
    {
        return 0;
    }
    // Holds pixel data back as null, and bounds the palette by the input's size.
    fuzzfiles::Require(image->GetData() == nullptr && image->GetPalette().size() <= size);
    return 0;
}
