// Reads any bytes as a WAV sound; the samples of a sound that loads lie within the file.
#include "FuzzFileSupport.h"

#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxWAVSoundFile.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzfiles::WriteInput(data, size, "fuzz.wav");
    NoxFileManager manager;
    NoxWAVSoundFile* sound = new NoxWAVSoundFile();
    sound->Create(&manager, manager.NewFileID());
    manager.AddNoxFile(sound);
    try
    {
        sound->Load("fuzz.wav", fuzzfiles::Folder().c_str());
    }
    catch (const NoxException&)
    {
        return 0;
    }
    fuzzfiles::Require(size >= 44 && sound->GetSize() >= 0 && static_cast<size_t>(sound->GetSize()) <= size - 44);
    fuzzfiles::Require(sound->GetSize() == 0 || std::memcmp(sound->GetData(), data + 44, sound->GetSize()) == 0);
    return 0;
}
