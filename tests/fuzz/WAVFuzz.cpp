// Reads any bytes as a WAV sound; the samples of a sound that loads are bytes of the file, after at least the
// RIFF header and a chunk header.
#include "FuzzFileSupport.h"

#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxWAVSoundFile.h"

#include <algorithm>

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
    const size_t headers = 12 + 8;
    fuzzfiles::Require(size >= headers && sound->GetSize() >= 0 && static_cast<size_t>(sound->GetSize()) <= size - headers);
    const uint8_t* samples = reinterpret_cast<const uint8_t*>(sound->GetData());
    fuzzfiles::Require(sound->GetSize() == 0 ||
                       std::search(data + headers, data + size, samples, samples + sound->GetSize()) != data + size);
    return 0;
}
