/*
 * Starts a sound's format fields at zero, before any load.
 */
#include "NoxSoundFile.h"

NoxSoundFile::NoxSoundFile() : m_ChannelCount(0), m_Frequency(0), m_ByteRate(0), m_BlockAlign(0), m_BitsPerSample(0)
{
}

NoxSoundFile::~NoxSoundFile() = default;
