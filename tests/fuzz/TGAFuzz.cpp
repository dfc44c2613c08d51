// Reads any bytes as a TGA image; an image that loads must save and load back to the same pixels.
#include "FuzzFileSupport.h"

#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxTGAImageFile.h"

#include <cstring>

namespace
{
// The image is registered with the manager before Load, which may throw; the callers never delete
// it.
NoxTGAImageFile* LoadImage(NoxFileManager& manager, const char* name)
{
    NoxTGAImageFile* image = new NoxTGAImageFile();
    image->Create(&manager, manager.NewFileID());
    manager.AddNoxFile(image);
    image->Load(name, fuzzfiles::Folder().c_str());
    return image;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzfiles::WriteInput(data, size, "fuzz.tga");
    NoxFileManager manager;
    NoxTGAImageFile* image = nullptr;
    try
    {
        image = LoadImage(manager, "fuzz.tga");
    }
    catch (const NoxException&)
    {
        return 0;
    }
    // The pixel size is in bits: 8 by 8 pixels of 32 bits must give 8 * 8 * 4 = 256 bytes.
    const size_t pixelBytes = static_cast<unsigned char>(image->GetImagePixelSize()) / 8;
    fuzzfiles::Require(image->GetPixelDataSize() == size_t(image->GetWidth()) * image->GetHeight() * pixelBytes);
    // Keeps a short file from claiming more pixels than it has bytes.
    fuzzfiles::Require(image->GetPixelDataSize() <= size);

    // Outside the try on purpose: once an image has loaded, an exception from saving or reloading
    // it ends the run.
    image->Save("copy.tga", NoxFile::SAVE_PLAIN);
    NoxTGAImageFile* copy = LoadImage(manager, "copy.tga");
    fuzzfiles::Require(copy->GetPixelDataSize() == image->GetPixelDataSize());
    // An empty image skips memcmp, whose pointers must be valid even for zero bytes.
    fuzzfiles::Require(image->GetPixelDataSize() == 0 ||
                       std::memcmp(copy->GetData(), image->GetData(), image->GetPixelDataSize()) == 0);
    return 0;
}
