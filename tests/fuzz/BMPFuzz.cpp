// Reads any bytes as a 24-bit BMP; the pixels of an image that loads come from within the file.
#include "FuzzFileSupport.h"

#include "NoxBMPImageFile.h"
#include "NoxException.h"
#include "NoxFileManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzfiles::WriteInput(data, size, "fuzz.bmp");
    NoxFileManager manager;
    NoxBMPImageFile* image = new NoxBMPImageFile();
    image->Create(&manager, manager.NewFileID());
    manager.AddNoxFile(image);
    try
    {
        image->Load("fuzz.bmp", fuzzfiles::Folder().c_str());
    }
    catch (const NoxException&)
    {
        return 0;
    }
    fuzzfiles::Require(image->GetPixelDataSize() == size_t(image->GetWidth()) * image->GetHeight() * 3);
    fuzzfiles::Require(image->GetPixelDataSize() <= size);
    return 0;
}
