#pragma once

#include "NoxSoundFile.h"

// PCM WAV sounds: after the RIFF header, a format chunk of 16 bytes or more and a data chunk, wherever they
// stand among other chunks (which are skipped). Chunk sizes are checked against the file.
class NoxWAVSoundFile : public NoxSoundFile
{
public:
    NoxWAVSoundFile();
    ~NoxWAVSoundFile() override;

    void Load(const NoxUnicode& name, const NoxUnicode& folder) override;
    // Writing WAV sounds is not supported: refused rather than emptying the file.
    void Save(const NoxUnicode& name, SAVE_OPTION option) override;
};
