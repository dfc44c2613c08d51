#pragma once

#include "NoxUnicode.h"

// The sound manager's record of one sound name: which of its buffers holds the samples and, while the
// sound plays, which of its sources plays them (-1 for none).
class NoxSound
{
public:
    explicit NoxSound(NoxUnicode const& name) : m_Name(name) {}
    virtual ~NoxSound();

    NoxUnicode const& GetName() const { return m_Name; }
    void SetName(NoxUnicode const& name) { m_Name = name; }
    int GetSourceIndex() const { return m_SourceIndex; }
    void SetSourceIndex(int index) { m_SourceIndex = index; }
    int GetBufferIndex() const { return m_BufferIndex; }
    void SetBufferIndex(int index) { m_BufferIndex = index; }
    // Chosen by the caller; 1 marks music.
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    bool GetLooping() const { return m_Looping; }
    void SetLooping(bool looping) { m_Looping = looping; }

private:
    NoxUnicode m_Name; // the WAV file's name, also the record's key
    int m_SourceIndex = -1;
    int m_BufferIndex = -1;
    int m_Type = 0;
    bool m_Looping = false;
};
