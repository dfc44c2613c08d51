/*
 * Plays named sounds through OpenAL with fixed pools of buffers and sources. Each sound in
 * m_Sounds carries an index into both pools, with -1 for none: the buffer holds its samples, the
 * source plays it. PlaySound and QueueSound load a sound on first use and attach it; IsSourceFree
 * and CleanUp detach finished ones. Update has to be called regularly, since it restarts looping
 * sounds and gives sources back. Without an audio device m_Device stays null and the playing calls
 * do nothing.
 */
#include "NoxSoundManager.h"

#include "NoxApplication.h"
#include "NoxFileManager.h"
#include "NoxSoundException.h"
#include "NoxWAVSoundFile.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <future>
#include <mutex>
#include <optional>
#include <string>

namespace
{
const char* const INVALID_SND_OP = "Invalid snd op parameter";

bool IsPoolIndex(int index)
{
    return index >= 0 && index < NoxSoundManager::POOL_SIZE;
}

std::string Narrow(NoxUnicode const& text)
{
    return text.ToUTF8();
}

// A device and its context, not yet current. Opening them costs several megabytes of zeroed mixing
// state, hence the opening ahead.
struct OpenedDevice
{
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

OpenedDevice OpenDevice()
{
    OpenedDevice opened;
    opened.device = alcOpenDevice(nullptr);
    if (opened.device != nullptr)
        opened.context = alcCreateContext(opened.device, nullptr);
    return opened;
}

// Keeps at most one opening on another thread until it is taken. Taking it empties the future, so
// the destructor closes only a device that nobody claimed.
class DeviceAhead
{
public:
    ~DeviceAhead()
    {
        std::optional<OpenedDevice> const opened = Take();
        if (!opened)
            return;
        if (opened->context != nullptr)
            alcDestroyContext(opened->context);
        if (opened->device != nullptr)
            alcCloseDevice(opened->device);
    }

    void Start()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // A valid future means an opening is still to be taken, so a second Start changes nothing.
        // The async policy forces a real thread; a deferred task would do the work only in get.
        if (!m_Pending.valid())
            m_Pending = std::async(std::launch::async, OpenDevice);
    }

    // What the thread opened (a null device when there is none); nothing when no opening was started.
    std::optional<OpenedDevice> Take()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_Pending.valid())
            return std::nullopt;
        // Waits for the thread if it has not finished, and holds the lock meanwhile. After get the
        // future is no longer valid, so the next Take returns nothing unless Start was called
        // again.
        return m_Pending.get();
    }

private:
    std::mutex m_Mutex;
    std::future<OpenedDevice> m_Pending;
};

DeviceAhead& Ahead()
{
    static DeviceAhead ahead;
    return ahead;
}
} // namespace

void NoxSoundManager::OpenDeviceAhead()
{
    Ahead().Start();
}

NoxSoundManager::NoxSoundManager(NoxApplication* application) : m_Application(application)
{
    InitOpenAL();
    m_Activated = m_Device != nullptr;
}

NoxSoundManager::NoxSoundManager(NoxFileManager* fileManager) : m_FileManager(fileManager)
{
    InitOpenAL();
    m_Activated = m_Device != nullptr;
}

NoxSoundManager::~NoxSoundManager()
{
    DestroyOpenAL();
}

// Uses the device opened ahead if there is one, and otherwise opens it on the spot. A missing
// device or context leaves the manager silent, while a failure to make the pools throws. The
// constructors call this, and the destructor does not run when a constructor throws, so the
// failing paths call DestroyOpenAL themselves.
void NoxSoundManager::InitOpenAL()
{
    if (m_Device)
        return;
    std::optional<OpenedDevice> const ahead = Ahead().Take();
    OpenedDevice const opened = ahead ? *ahead : OpenDevice();
    m_Device = opened.device;
    m_Context = opened.context;
    if (!m_Device)
        return; // no audio: the manager stays silent
    if (!m_Context || !alcMakeContextCurrent(m_Context))
    {
        DestroyOpenAL();
        return;
    }
    alGetError();

    alGenBuffers(POOL_SIZE, m_Buffers);
    if (alGetError() != AL_NO_ERROR)
    {
        DestroyOpenAL();
        throw NoxSoundException("Error while generating OpenAL buffers", __FILE__, __LINE__);
    }
    alGenSources(POOL_SIZE, m_Sources);
    if (alGetError() != AL_NO_ERROR)
    {
        alDeleteBuffers(POOL_SIZE, m_Buffers);
        // Zeroed so that DestroyOpenAL does not delete the same buffers again.
        for (unsigned int& buffer : m_Buffers)
            buffer = 0;
        DestroyOpenAL();
        throw NoxSoundException("Error while generating OpenAL sources", __FILE__, __LINE__);
    }
}

// Sources, buffers, context and device are released in that order, since a device can't be closed
// while it has a context. A second call returns at once because m_Device is null by then. The
// sounds stay in the list but lose both indices.
void NoxSoundManager::DestroyOpenAL()
{
    if (!m_Device)
        return;
    if (m_Context)
    {
        // Sources go first: OpenAL refuses to delete a buffer still queued on a source.
        if (m_Sources[0] != 0)
        {
            alSourceStopv(POOL_SIZE, m_Sources);
            alDeleteSources(POOL_SIZE, m_Sources);
        }
        if (m_Buffers[0] != 0)
            alDeleteBuffers(POOL_SIZE, m_Buffers);
        alGetError();
        if (alcGetCurrentContext() == m_Context)
            alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
    }
    alcCloseDevice(m_Device);
    m_Device = nullptr;
    m_Context = nullptr;
    for (int i = 0; i < POOL_SIZE; ++i)
        m_Buffers[i] = m_Sources[i] = 0;
    for (auto& sound : m_Sounds)
    {
        sound->SetSourceIndex(-1);
        sound->SetBufferIndex(-1);
    }
    m_Activated = false;
}

// OpenAL keeps an error until it is read, so one left by other code would otherwise be blamed on
// the next checked call.
void NoxSoundManager::ForgetOtherErrors()
{
    alGetError();
}

void NoxSoundManager::CheckALError() const
{
    if (alGetError() != AL_NO_ERROR)
        throw NoxSoundException("Open AL error", __FILE__, __LINE__);
}

void NoxSoundManager::Update()
{
    if (m_Device)
        CleanUp();
}

NoxSound* NoxSoundManager::FindSound(NoxUnicode const& name) const
{
    for (auto const& sound : m_Sounds)
        if (sound->GetName() == name)
            return sound.get();
    return nullptr;
}

// Sounds are held by unique_ptr, so the pointer returned stays good when the vector grows; it dies
// when the entry is erased, as GetFreeBuffer does.
NoxSound* NoxSoundManager::FindOrAddSound(NoxUnicode const& name)
{
    if (NoxSound* sound = FindSound(name))
        return sound;
    m_Sounds.push_back(std::make_unique<NoxSound>(name));
    return m_Sounds.back().get();
}

// An unknown name gives the number of sounds, one past the last index. GetFreeBuffer erases
// entries, so an index should not be kept across calls that load sounds.
unsigned int NoxSoundManager::GetSoundIndex(NoxUnicode const& name) const
{
    for (std::size_t i = 0; i < m_Sounds.size(); ++i)
        if (m_Sounds[i]->GetName() == name)
            return static_cast<unsigned int>(i);
    return static_cast<unsigned int>(m_Sounds.size());
}

int NoxSoundManager::GetSourceIndex(NoxUnicode const& name) const
{
    NoxSound* sound = FindSound(name);
    return sound ? sound->GetSourceIndex() : -1;
}

bool NoxSoundManager::IsSoundLoaded(NoxUnicode const& name) const
{
    NoxSound* sound = FindSound(name);
    return sound != nullptr && IsPoolIndex(sound->GetBufferIndex());
}

// Goes by the stored index, not by OpenAL: a paused sound counts as playing, and so does a
// finished one until CleanUp or IsSourceFree clears its source.
bool NoxSoundManager::IsSoundPlaying(NoxUnicode const& name) const
{
    if (!m_Device)
        return false;
    NoxSound* sound = FindSound(name);
    return sound && sound->GetSourceIndex() != -1;
}

// More than a query, in spite of const: a stopped source is emptied and the sounds that used it
// lose their source index. A paused source is not free, so its sound can resume.
bool NoxSoundManager::IsSourceFree(int index) const
{
    if (!m_Device || !IsPoolIndex(index))
        return false;
    ForgetOtherErrors();
    ALint state = AL_INITIAL;
    alGetSourcei(m_Sources[index], AL_SOURCE_STATE, &state);
    CheckALError();
    if (state == AL_STOPPED)
    {
        alSourcei(m_Sources[index], AL_BUFFER, 0);
        CheckALError();
        for (auto const& sound : m_Sounds)
            if (sound->GetSourceIndex() == index)
                sound->SetSourceIndex(-1);
        return true;
    }
    return state == AL_INITIAL;
}

int NoxSoundManager::GetFreeSource() const
{
    for (int i = 0; i < POOL_SIZE; ++i)
        if (IsSourceFree(i))
            return i;
    return -1;
}

// Takes the first buffer whose sounds are not playing, which may remove older sounds from
// m_Sounds; pointers to them are dead afterwards. The sound being loaded has buffer index -1,
// matches no buffer, and so survives for its caller. With all buffers busy the result is -1.
int NoxSoundManager::GetFreeBuffer()
{
    for (int b = 0; b < POOL_SIZE; ++b)
    {
        bool busy = false;
        for (auto const& sound : m_Sounds)
        {
            if (sound->GetBufferIndex() == b && sound->GetSourceIndex() != -1 &&
                !IsSourceFree(sound->GetSourceIndex()))
            {
                busy = true;
                break;
            }
        }
        if (busy)
            continue;
        // Whatever still names this buffer is a finished sound: forget it, the buffer gets new samples.
        for (std::size_t i = 0; i < m_Sounds.size();)
        {
            if (m_Sounds[i]->GetBufferIndex() == b)
                m_Sounds.erase(m_Sounds.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
        return b;
    }
    return -1;
}

NoxFileManager* NoxSoundManager::GetFileManager() const
{
    if (m_Application)
        return m_Application->GetFileManager();
    return m_FileManager;
}

int NoxSoundManager::CheckPlayable(NoxWAVSoundFile const& wav, NoxUnicode const& name)
{
    const unsigned int channels = wav.GetChannelCount();
    const unsigned int bits = wav.GetBitsPerSample();
    ALenum format;
    if (channels == 1 && bits == 8)
        format = AL_FORMAT_MONO8;
    else if (channels == 1 && bits == 16)
        format = AL_FORMAT_MONO16;
    else if (channels == 2 && bits == 8)
        format = AL_FORMAT_STEREO8;
    else if (channels == 2 && bits == 16)
        format = AL_FORMAT_STEREO16;
    else
        throw NoxSoundException(
            Narrow(name) + " holds " + std::to_string(channels) +
                (channels == 1 ? " channel of " : " channels of ") + std::to_string(bits) +
                " bits (fields 'NumChannels' and 'BitsPerSample' of its format chunk): the "
                "game plays mono or stereo sounds of 8 or 16 bits",
            __FILE__, __LINE__);
    if (wav.GetFrequency() < MIN_SAMPLE_RATE || wav.GetFrequency() > MAX_SAMPLE_RATE)
        throw NoxSoundException(
            Narrow(name) + " has a sample rate of " + std::to_string(wav.GetFrequency()) +
                " Hz (field 'SampleRate' of its format chunk): the game plays sounds of " +
                std::to_string(MIN_SAMPLE_RATE) + " to " + std::to_string(MAX_SAMPLE_RATE) + " Hz",
            __FILE__, __LINE__);
    return format;
}

void NoxSoundManager::FillBuffer(int bufferIndex, NoxUnicode const& name)
{
    NoxFileManager* files = GetFileManager();
    if (!files)
        throw NoxSoundException("No file manager to load the sound " + Narrow(name), __FILE__, __LINE__);

    NoxWAVSoundFile* wav = files->GetOrLoadFile<NoxWAVSoundFile>(name);
    const ALenum format = CheckPlayable(*wav, name);
    const unsigned int channels = wav->GetChannelCount();
    const unsigned int bits = wav->GetBitsPerSample();

    // OpenAL takes whole sample frames only.
    const int frameBytes = static_cast<int>(channels * bits / 8);
    int size = wav->GetSize() > 0 ? wav->GetSize() : 0;
    // Stereo with 16 bits has frames of 2 * 16 / 8 = 4 bytes, so 1003 bytes are cut to 1000.
    // CheckPlayable allows only frames of 1, 2 or 4 bytes, so this never divides by zero.
    size -= size % frameBytes;
    const void* data = wav->GetData();
    if (!data)
        size = 0;

    alBufferData(m_Buffers[bufferIndex], format, data, size, static_cast<ALsizei>(wav->GetFrequency()));
    CheckALError();
    m_BufferFormats[bufferIndex] = format;
    m_BufferFrequencies[bufferIndex] = static_cast<int>(wav->GetFrequency());
}

// Starts a sound, or plays it again on the source it still has. When no buffer or source is free,
// it returns without sound or exception. Gain is set on each play and pitch goes back to 1, so an
// earlier SetPitch does not last.
void NoxSoundManager::PlaySound(NoxUnicode const& name, float gain, bool loop, int type)
{
    if (!m_Device || !m_Activated)
        return;
    ForgetOtherErrors();

    NoxSound* sound = FindOrAddSound(name);
    if (sound->GetBufferIndex() == -1)
    {
        int buffer = GetFreeBuffer();
        if (buffer == -1)
            return;
        FillBuffer(buffer, name);
        sound->SetBufferIndex(buffer);
        sound->SetSourceIndex(-1);
    }

    if (sound->GetSourceIndex() != -1)
    {
        ALuint source = m_Sources[sound->GetSourceIndex()];
        alSourcef(source, AL_GAIN, gain);
        alSourcef(source, AL_PITCH, 1.0f);
        alSourcePlay(source);
        CheckALError();
    }
    else
    {
        int sourceIndex = GetFreeSource();
        if (sourceIndex == -1)
            return;
        sound->SetSourceIndex(sourceIndex);
        ALuint source = m_Sources[sourceIndex];
        alSourcef(source, AL_GAIN, gain);
        alSourcef(source, AL_PITCH, 1.0f);
        // The buffer is queued, not set as AL_BUFFER, because CleanUp later takes processed
        // buffers off the queue and QueueSound may add more.
        alSourceQueueBuffers(source, 1, &m_Buffers[sound->GetBufferIndex()]);
        alSourcePlay(source);
        CheckALError();
    }
    sound->SetLooping(loop);
    sound->SetType(type);
}

// Puts a sound behind the one named by after, on the same source, if that source is still busy;
// otherwise it falls to PlaySound. A queued sound takes over the source's current gain, so the
// gain argument matters only in the PlaySound case.
void NoxSoundManager::QueueSound(NoxUnicode const& name, float gain, bool loop, NoxUnicode const& after,
                                 int type)
{
    if (!m_Device)
        return;
    ForgetOtherErrors();

    NoxSound* previous = FindSound(after);
    if (previous && previous->GetSourceIndex() != -1 && !IsSourceFree(previous->GetSourceIndex()))
    {
        const int sourceIndex = previous->GetSourceIndex();
        NoxSound* sound = FindOrAddSound(name);
        if (sound->GetBufferIndex() == -1)
        {
            int buffer = GetFreeBuffer();
            if (buffer == -1)
                return;
            FillBuffer(buffer, name);
            sound->SetBufferIndex(buffer);
        }
        // OpenAL refuses a queue that mixes formats or rates; such a sound cannot follow, so it starts now.
        const int playing = previous->GetBufferIndex();
        const int next = sound->GetBufferIndex();
        // For example, a mono sound at 22050 Hz can't follow a stereo one at the same rate. Its
        // buffer is already filled by now, so PlaySound does not load it again.
        if (playing == -1 || (m_BufferFormats[playing] == m_BufferFormats[next] &&
                              m_BufferFrequencies[playing] == m_BufferFrequencies[next]))
        {
            alSourceQueueBuffers(m_Sources[sourceIndex], 1, &m_Buffers[next]);
            CheckALError();
            sound->SetSourceIndex(sourceIndex);
            sound->SetLooping(loop);
            sound->SetType(type);
            return;
        }
    }
    PlaySound(name, gain, loop, type);
}

// The source index is left set. CleanUp or IsSourceFree clears it later, once OpenAL reports the
// source's buffers as done.
void NoxSoundManager::StopSource(NoxSound& sound)
{
    if (IsPoolIndex(sound.GetSourceIndex()))
    {
        ForgetOtherErrors();
        alSourceStop(m_Sources[sound.GetSourceIndex()]);
        CheckALError();
    }
}

void NoxSoundManager::StopSound(NoxUnicode const& name)
{
    if (!m_Device)
        return;
    if (NoxSound* sound = FindSound(name))
    {
        StopSource(*sound);
        // Stopping marks the queued buffers as processed, so with the flag still set CleanUp would
        // start the sound again.
        sound->SetLooping(false);
    }
}

void NoxSoundManager::StopAllSounds()
{
    if (!m_Device)
        return;
    for (auto const& sound : m_Sounds)
    {
        StopSource(*sound);
        sound->SetLooping(false);
    }
    TriggerSndOpCallback(SND_OP_STOP_ALL);
}

void NoxSoundManager::StopAllMusics()
{
    if (!m_Device)
        return;
    for (auto const& sound : m_Sounds)
    {
        if (sound->GetType() == 1)
        {
            StopSource(*sound);
            sound->SetLooping(false);
        }
    }
}

void NoxSoundManager::PauseAllSounds(bool pause)
{
    if (!m_Device)
        return;
    ForgetOtherErrors();
    for (auto const& sound : m_Sounds)
    {
        if (!IsPoolIndex(sound->GetSourceIndex()))
            continue;
        ALuint source = m_Sources[sound->GetSourceIndex()];
        ALint state = AL_INITIAL;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // Only a paused source is resumed: alSourcePlay on a stopped one would start it from the
        // beginning.
        if (pause && state != AL_PAUSED)
            alSourcePause(source);
        else if (!pause && state == AL_PAUSED)
            alSourcePlay(source);
        CheckALError();
    }
}

// Acts on the source, not the sound: without a source nothing is set or remembered, and sounds
// queued on the same source share the change.
void NoxSoundManager::SetSourceFloat(NoxUnicode const& name, int property, float value)
{
    if (!m_Device)
        return;
    NoxSound* sound = FindSound(name);
    if (sound && IsPoolIndex(sound->GetSourceIndex()))
    {
        ForgetOtherErrors();
        alSourcef(m_Sources[sound->GetSourceIndex()], property, value);
        CheckALError();
    }
}

float NoxSoundManager::GetSourceFloat(NoxUnicode const& name, int property) const
{
    if (!m_Device)
        return 0.0f;
    NoxSound* sound = FindSound(name);
    if (!sound || !IsPoolIndex(sound->GetSourceIndex()))
        return 0.0f;
    ALfloat value = 0.0f;
    ForgetOtherErrors();
    alGetSourcef(m_Sources[sound->GetSourceIndex()], property, &value);
    CheckALError();
    return value;
}

void NoxSoundManager::SetGain(NoxUnicode const& name, float gain)
{
    SetSourceFloat(name, AL_GAIN, gain);
}

void NoxSoundManager::SetPitch(NoxUnicode const& name, float pitch)
{
    SetSourceFloat(name, AL_PITCH, pitch);
}

float NoxSoundManager::GetGain(NoxUnicode const& name) const
{
    return GetSourceFloat(name, AL_GAIN);
}

float NoxSoundManager::GetPitch(NoxUnicode const& name) const
{
    return GetSourceFloat(name, AL_PITCH);
}

void NoxSoundManager::SetIsActivated(bool activated)
{
    if (!m_Device)
        return;
    // The flag changes before the sounds are stopped, so a callback that calls PlaySound during
    // deactivation gets nothing started.
    m_Activated = activated;
    if (!activated)
        StopAllSounds();
}

// The data pointer is handed back as it was given, so it must stay valid as long as the callback
// is set. A later call replaces both.
void NoxSoundManager::SetSndOpCallback(SND_OPS op, void (*callback)(void*), void* data)
{
    if (op != SND_OP_STOP_ALL)
        throw NoxSoundException(INVALID_SND_OP, __FILE__, __LINE__);
    m_StopAllCallback = callback;
    m_CallbackData = data;
}

bool NoxSoundManager::TriggerSndOpCallback(SND_OPS op) const
{
    if (op != SND_OP_STOP_ALL || !m_StopAllCallback)
        throw NoxSoundException(INVALID_SND_OP, __FILE__, __LINE__);
    m_StopAllCallback(m_CallbackData);
    return true;
}

// Takes finished buffers off the sources. If two sounds are queued on one source and the first
// ends, only the first loses its source index while the second plays on; a looping sound instead
// has its buffer queued again at the end.
void NoxSoundManager::CleanUp()
{
    if (!m_Device)
        return;
    ForgetOtherErrors();
    for (int s = 0; s < POOL_SIZE; ++s)
    {
        ALuint source = m_Sources[s];
        ALint processed = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
        CheckALError();
        for (ALint p = 0; p < processed; ++p)
        {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            CheckALError();
            for (auto const& sound : m_Sounds)
            {
                if (!IsPoolIndex(sound->GetBufferIndex()) || m_Buffers[sound->GetBufferIndex()] != buffer)
                    continue;
                if (sound->GetLooping())
                {
                    // Not checked: a failed restart only ends the loop early.
                    alSourceQueueBuffers(source, 1, &buffer);
                    alSourcePlay(source);
                    alGetError();
                }
                else
                {
                    sound->SetSourceIndex(-1);
                }
            }
        }
    }
}
