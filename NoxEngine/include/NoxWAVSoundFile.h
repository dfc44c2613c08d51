#pragma once

#include "NoxSoundFile.h"

// PCM WAV sounds in the canonical layout: a 44-byte header (a 16-byte format chunk directly
// followed by the data chunk), then the samples.
class NoxWAVSoundFile : public NoxSoundFile
{
public:
    NoxWAVSoundFile();
    ~NoxWAVSoundFile() override;

    void Load(const NoxUnicode& name, const NoxUnicode& folder) override;
    // Writing WAV sounds is not supported: refused rather than emptying the file.
    void Save(const NoxUnicode& name, SAVE_OPTION option) override;
};
