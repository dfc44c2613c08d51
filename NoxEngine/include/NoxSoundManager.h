#pragma once

#include "NoxSound.h"

#include <memory>
#include <vector>

class NoxApplication;
class NoxFileManager;
class NoxWAVSoundFile;
struct ALCdevice_struct;
struct ALCcontext_struct;

// Plays WAV files by name through OpenAL: a fixed pool of 12 buffers and 12 sources, so at most 12
// sounds at once, unpositioned (only gain and pitch are set). Without an audio device it stays silent and
// every operation does nothing.
class NoxSoundManager
{
public:
    enum SND_OPS : int
    {
        SND_OP_STOP_ALL = 0 // StopAllSounds runs this operation's callback
    };
    static constexpr int POOL_SIZE = 12;

    // The application's file manager loads the WAV files.
    explicit NoxSoundManager(NoxApplication* application);
    // For use without an application (tools, tests): WAV files are loaded through the given file manager.
    explicit NoxSoundManager(NoxFileManager* fileManager);
    NoxSoundManager(NoxSoundManager const&) = delete;
    NoxSoundManager& operator=(NoxSoundManager const&) = delete;
    virtual ~NoxSoundManager();

    // Starts opening the audio device and its context on a thread of its own, so that it overlaps the
    // window's opening; the next manager made takes them (waiting for the thread if need be). A device
    // opened ahead that no manager takes is closed at exit.
    static void OpenDeviceAhead();

    // Once a frame: restarts finished looping sounds and gives the sources of finished sounds back.
    void Update();

    // Plays now on a free source, restarting the sound when it already plays. Dropped silently when no
    // buffer or source is free, or when the manager is not activated.
    void PlaySound(NoxUnicode const& name, float gain, bool loop, int type);
    // Plays once the sound `after` has finished, on its source; plays at once when `after` is not playing.
    void QueueSound(NoxUnicode const& name, float gain, bool loop, NoxUnicode const& after, int type);
    void StopSound(NoxUnicode const& name);
    // Stops every sound and clears every loop, then runs the stop-all callback (none registered:
    // NoxSoundException "Invalid snd op parameter").
    void StopAllSounds();
    // Stops every sound of type 1.
    void StopAllMusics();
    // True pauses every sound that holds a source; false resumes the paused ones.
    void PauseAllSounds(bool pause);

    void SetGain(NoxUnicode const& name, float gain);
    void SetPitch(NoxUnicode const& name, float pitch);
    // 0 when there is no device, no such sound or it holds no source.
    float GetGain(NoxUnicode const& name) const;
    float GetPitch(NoxUnicode const& name) const;

    // True while the sound holds a source: paused counts, finished counts until the source is reclaimed.
    bool IsSoundPlaying(NoxUnicode const& name) const;
    // Index of the record of that name, or the record count when there is none.
    unsigned int GetSoundIndex(NoxUnicode const& name) const;
    unsigned int GetSoundCount() const { return static_cast<unsigned int>(m_Sounds.size()); }
    // The record's source index, or -1.
    int GetSourceIndex(NoxUnicode const& name) const;
    // Whether the named sound's samples are in a buffer: false when it was never played, when its buffer went
    // to another sound, and when its file could not be loaded.
    bool IsSoundLoaded(NoxUnicode const& name) const;

    // A stopped source is freed (buffers detached, its records forget it); an unused one is free.
    bool IsSourceFree(int index) const;
    // The lowest free source, or -1.
    int GetFreeSource() const;
    // The lowest buffer that no playing or paused sound holds, forgetting the records of finished sounds
    // on it; -1 when all 12 are busy.
    int GetFreeBuffer();

    // Only with a device: false stops every sound and makes PlaySound do nothing until true again.
    void SetIsActivated(bool activated);
    bool GetIsActivated() const { return m_Activated; }

    // Only SND_OP_STOP_ALL is accepted; another op raises NoxSoundException "Invalid snd op parameter".
    // A null callback clears it.
    void SetSndOpCallback(SND_OPS op, void (*callback)(void*), void* data);
    // Runs the callback and returns true; raises "Invalid snd op parameter" for another op or without one.
    bool TriggerSndOpCallback(SND_OPS op) const;

    // The sample rates the game plays: a sound outside them (a WAV of 1 Hz) would not play as it was made.
    static constexpr unsigned int MIN_SAMPLE_RATE = 8000;
    static constexpr unsigned int MAX_SAMPLE_RATE = 192000;
    // The OpenAL format of a loaded WAV file's samples; NoxSoundException naming the file and the field of
    // its format chunk when the game cannot play them (not mono or stereo of 8 or 16 bits, a sample rate
    // outside MIN_SAMPLE_RATE to MAX_SAMPLE_RATE). The data check asks it too.
    static int CheckPlayable(NoxWAVSoundFile const& wav, NoxUnicode const& name);

    // Raises NoxSoundException "Open AL error" when OpenAL reports an error. Each operation first forgets an
    // error that OpenAL still holds from a call of someone else, so that only its own calls are checked.
    void CheckALError() const;

    NoxApplication* GetApplication() const { return m_Application; }
    bool HasDevice() const { return m_Device != nullptr; }

    void InitOpenAL();
    void DestroyOpenAL();
    void CleanUp();

private:
    // Clears the error OpenAL holds, which no call of this operation made.
    static void ForgetOtherErrors();
    NoxSound* FindSound(NoxUnicode const& name) const;
    NoxSound* FindOrAddSound(NoxUnicode const& name);
    NoxFileManager* GetFileManager() const;
    // Uploads the named WAV file into the buffer of the given index.
    void FillBuffer(int bufferIndex, NoxUnicode const& name);
    void StopSource(NoxSound& sound);
    // A float property (gain, pitch) of the source playing the named sound; nothing, or 0, without one.
    void SetSourceFloat(NoxUnicode const& name, int property, float value);
    float GetSourceFloat(NoxUnicode const& name, int property) const;

    void (*m_StopAllCallback)(void*) = nullptr;
    void* m_CallbackData = nullptr;
    NoxApplication* m_Application = nullptr;
    NoxFileManager* m_FileManager = nullptr; // only without an application
    ALCdevice_struct* m_Device = nullptr;
    ALCcontext_struct* m_Context = nullptr;
    unsigned int m_Buffers[POOL_SIZE] = {};
    unsigned int m_Sources[POOL_SIZE] = {};
    int m_BufferFormats[POOL_SIZE] = {};             // OpenAL format of each filled buffer
    int m_BufferFrequencies[POOL_SIZE] = {};         // and its sample rate: a queue must not mix them
    std::vector<std::unique_ptr<NoxSound>> m_Sounds; // in creation order
    bool m_Activated = false;
};
