#pragma once

#include "NoxFile.h"

// Base of the sound files: the sample format. After a load the data block holds exactly the
// sample bytes and the file's size is their count.
class NoxSoundFile : public NoxFile
{
public:
    NoxSoundFile();
    ~NoxSoundFile() override;

    unsigned int GetChannelCount() const { return m_ChannelCount; }
    unsigned int GetFrequency() const { return m_Frequency; }
    unsigned int GetByteRate() const { return m_ByteRate; }
    unsigned int GetBlockAlign() const { return m_BlockAlign; }
    unsigned int GetBitsPerSample() const { return m_BitsPerSample; }

protected:
    unsigned int m_ChannelCount;
    unsigned int m_Frequency;
    unsigned int m_ByteRate;
    unsigned int m_BlockAlign;
    unsigned int m_BitsPerSample;
};
