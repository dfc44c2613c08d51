#include "NoxSpriteAnimationPlayer.h"

#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"

#include <cmath>

namespace
{
// trunc(time / speed) without undefined conversions: a quotient that is not a number or not above 0
// (speed 0, a negative speed) gives 0, one beyond the range of the result saturates.
unsigned int FrameIndexAt(float time, float speed)
{
    const float quotient = time / speed;
    if (!(quotient > 0.0f))
        return 0;
    if (quotient >= 4294967295.0f)
        return 0xFFFFFFFFu;
    return static_cast<unsigned int>(quotient);
}
} // namespace

NoxSpriteAnimationPlayer::NoxSpriteAnimationPlayer()
    : m_Current(nullptr), m_Next(nullptr), m_Time(0.0f), m_Playing(true), m_MirrorX(false), m_MirrorY(false),
      m_NextMirrorX(false), m_NextMirrorY(false)
{
}

NoxSpriteAnimationPlayer::NoxSpriteAnimationPlayer(NoxSpriteAnimationPlayer const& other)
    : m_Current(nullptr), m_Next(nullptr), m_Time(0.0f), m_Playing(true),
      m_AnimationEndedCallbacks(other.m_AnimationEndedCallbacks), m_MirrorX(false), m_MirrorY(false),
      m_NextMirrorX(false), m_NextMirrorY(false)
{
    TakeAnimations(other);
}

NoxSpriteAnimationPlayer& NoxSpriteAnimationPlayer::operator=(NoxSpriteAnimationPlayer const& other)
{
    if (this == &other)
        return *this;
    // Users are taken on the source's animations before ours are released, in case they are the same.
    NoxSpriteAnimation* oldCurrent = m_Current;
    NoxSpriteAnimation* oldNext = m_Next;
    TakeAnimations(other);
    if (oldCurrent)
        oldCurrent->RemoveUser();
    if (oldNext)
        oldNext->RemoveUser();
    m_AnimationEndedCallbacks = other.m_AnimationEndedCallbacks;
    return *this;
}

NoxSpriteAnimationPlayer::~NoxSpriteAnimationPlayer()
{
    ReleaseAnimations();
}

void NoxSpriteAnimationPlayer::TakeAnimations(NoxSpriteAnimationPlayer const& other)
{
    // Both players will release a user on these animations, so the copy takes its own.
    m_Current = other.m_Current;
    m_Next = other.m_Next;
    if (m_Current)
        m_Current->AddUser();
    if (m_Next)
        m_Next->AddUser();
    m_Time = other.m_Time;
    m_Playing = other.m_Playing;
    m_TimeScale = other.m_TimeScale;
    m_MirrorX = other.m_MirrorX;
    m_MirrorY = other.m_MirrorY;
    m_NextMirrorX = other.m_NextMirrorX;
    m_NextMirrorY = other.m_NextMirrorY;
}

void NoxSpriteAnimationPlayer::ReleaseAnimations()
{
    SetSpriteAnimation(nullptr, false, false);
    if (m_Next)
        m_Next->RemoveUser();
    m_Next = nullptr;
}

void NoxSpriteAnimationPlayer::SetSpriteAnimation(NoxSpriteAnimation* animation, bool mirrorX, bool mirrorY)
{
    NoxSpriteAnimation* previous = m_Current;
    if (previous && animation)
    {
        const bool restart = !animation->HasSameName(*previous) || mirrorX != m_MirrorX || mirrorY != m_MirrorY;
        if (restart)
        {
            m_Time = 0.0f;
            m_MirrorX = mirrorX;
            m_MirrorY = mirrorY;
            m_Current = animation;
        }
        // The new user is added before the old one goes, so an animation handed back to itself is never
        // left without users in between.
        m_Current->AddUser();
        previous->RemoveUser();
        return;
    }
    m_Time = 0.0f;
    m_Current = animation;
    m_MirrorX = mirrorX;
    m_MirrorY = mirrorY;
    if (animation)
        animation->AddUser();
    if (previous)
        previous->RemoveUser();
}

void NoxSpriteAnimationPlayer::SetNextSpriteAnimation(NoxSpriteAnimation* animation, bool mirrorX, bool mirrorY)
{
    NoxSpriteAnimation* previous = m_Next;
    m_Next = animation;
    m_NextMirrorX = mirrorX;
    m_NextMirrorY = mirrorY;
    if (animation)
        animation->AddUser();
    if (previous)
        previous->RemoveUser();
}

unsigned int NoxSpriteAnimationPlayer::GetCurrentFrameIndex() const
{
    if (!m_Current || m_Current->GetFrameCount() == 0)
        return 0;
    return FrameIndexAt(m_Time, m_Current->GetSpeed());
}

NoxSpriteAnimationFrame* NoxSpriteAnimationPlayer::GetCurrentFrame() const
{
    if (!m_Current || m_Current->GetFrameCount() == 0)
        return nullptr;
    const unsigned int index = GetCurrentFrameIndex();
    if (index < m_Current->GetFrameCount())
        return m_Current->GetFrame(index);
    return m_Current->GetFrame(m_Current->GetLoop() ? 0 : m_Current->GetFrameCount() - 1);
}

void NoxSpriteAnimationPlayer::SetCurrentFrame(unsigned int index)
{
    if (!m_Current)
        return;
    if (index >= m_Current->GetFrameCount())
    {
        m_Time = 0.0f;
        return;
    }
    const float speed = m_Current->GetSpeed();
    m_Time = static_cast<float>(index) * speed;
    // index x speed may round just below the frame's start; step up to it.
    for (int i = 0; i < 4 && speed > 0.0f && FrameIndexAt(m_Time, speed) < index; ++i)
        m_Time = std::nextafter(m_Time, INFINITY);
}

bool NoxSpriteAnimationPlayer::AdvanceThroughFrames(unsigned int lastFrame, bool toNewTime, float newTime)
{
    NoxSpriteAnimation* animation = m_Current;
    unsigned int frame = GetCurrentFrameIndex();
    const unsigned int frameCount = animation->GetFrameCount();
    while (frame < lastFrame && frame < frameCount)
    {
        ++frame;
        // A passed frame is reported from its middle, where the frame index is certain; the frame the
        // step ends in is reported at the step's own time.
        const float time = (toNewTime && frame == lastFrame)
                               ? newTime
                               : (static_cast<float>(frame) + 0.5f) * animation->GetSpeed();
        m_Time = time;
        TriggerFrameStartedCallbacks();
        // A callback that switched, moved or paused the animation has taken over this step.
        if (m_Current != animation || m_Time != time || !m_Playing)
            return false;
    }
    if (toNewTime)
        m_Time = newTime;
    return true;
}

void NoxSpriteAnimationPlayer::AddTime(float dt)
{
    if (!m_Current || m_Current->GetFrameCount() == 0 || !m_Playing)
        return;
    const float newTime = m_Time + dt * m_TimeScale;
    const float end = static_cast<float>(m_Current->GetFrameCount()) * m_Current->GetSpeed();
    // Written so that a time or speed that is not a number ends the animation.
    if (newTime < end)
    {
        AdvanceThroughFrames(FrameIndexAt(newTime, m_Current->GetSpeed()), true, newTime);
        return;
    }

    // Every frame up to the last is reported before the end.
    if (!AdvanceThroughFrames(m_Current->GetFrameCount() - 1, false, 0.0f))
        return;
    TriggerEndCallbacks();
    if (!m_Current)
        return;
    if (m_Next)
    {
        NoxSpriteAnimation* next = m_Next;
        SetSpriteAnimation(next, m_NextMirrorX, m_NextMirrorY);
        next->RemoveUser();
        m_Next = nullptr;
        m_NextMirrorX = false;
        m_NextMirrorY = false;
        return;
    }
    if (!m_Current->GetLoop())
    {
        m_Playing = false;
        return;
    }
    m_Time = 0.0f;
    TriggerFrameStartedCallbacks();
}

void NoxSpriteAnimationPlayer::Dispatch(CallbackList& list)
{
    // The list and the current animation may change under a callback: the count and the name are read
    // afresh at every entry, and the callback and its data are taken out before it runs, as the entry may
    // move when the list grows.
    for (unsigned int i = 0; i < list.GetSize(); ++i)
    {
        if (!m_Current)
            return;
        NoxSpriteAnimationCallbackInfo const& entry = list[i];
        if (!entry.Callback || !m_Current->HasName(entry.AnimationName))
            continue;
        const AnimationCallback callback = entry.Callback;
        void* const userData = entry.UserData;
        callback(this, userData);
    }
}

void NoxSpriteAnimationPlayer::TriggerEndCallbacks() { Dispatch(m_AnimationEndedCallbacks); }

void NoxSpriteAnimationPlayer::TriggerFrameStartedCallbacks() { Dispatch(m_FrameStartedCallbacks); }

void NoxSpriteAnimationPlayer::AddEntry(CallbackList& list, NoxSpriteAnimationCallbackInfo const& entry)
{
    unsigned int index = 0;
    if (!list.Find(entry, index))
        list.Add(entry);
}

void NoxSpriteAnimationPlayer::RemoveEntry(CallbackList& list, NoxSpriteAnimationCallbackInfo const& entry)
{
    unsigned int index = 0;
    if (list.Find(entry, index))
        list.RemoveIndex(index);
}

void NoxSpriteAnimationPlayer::RemoveEntries(CallbackList& list, NoxUnicode const& name)
{
    for (unsigned int i = list.GetSize(); i > 0; --i)
        if (list[i - 1].AnimationName == name)
            list.RemoveIndex(i - 1);
}

void NoxSpriteAnimationPlayer::AddAnimationEndedCallback(NoxUnicode name, AnimationCallback callback, void* userData)
{
    AddEntry(m_AnimationEndedCallbacks, NoxSpriteAnimationCallbackInfo(name, callback, userData));
}

void NoxSpriteAnimationPlayer::AddAnimationFrameStartedCallback(NoxUnicode name, AnimationCallback callback,
                                                                void* userData)
{
    AddEntry(m_FrameStartedCallbacks, NoxSpriteAnimationCallbackInfo(name, callback, userData));
}

void NoxSpriteAnimationPlayer::RemoveAnimationEndedCallback(NoxUnicode name, AnimationCallback callback,
                                                            void* userData)
{
    RemoveEntry(m_AnimationEndedCallbacks, NoxSpriteAnimationCallbackInfo(name, callback, userData));
}

void NoxSpriteAnimationPlayer::RemoveAnimationFrameStartedCallback(NoxUnicode name, AnimationCallback callback,
                                                                   void* userData)
{
    RemoveEntry(m_FrameStartedCallbacks, NoxSpriteAnimationCallbackInfo(name, callback, userData));
}

void NoxSpriteAnimationPlayer::RemoveAnimationEndedCallbacks(NoxUnicode name)
{
    RemoveEntries(m_AnimationEndedCallbacks, name);
}

void NoxSpriteAnimationPlayer::RemoveAnimationFrameStartedCallbacks(NoxUnicode name)
{
    RemoveEntries(m_FrameStartedCallbacks, name);
}
