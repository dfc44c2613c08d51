#pragma once

#include "NoxTObjectArray.h"
#include "NoxUnicode.h"

class NoxSpriteAnimation;
class NoxSpriteAnimationFrame;

// The animation clock of one object. It holds one user on its current and on its queued next animation,
// and calls back, filtered by animation name, when a frame starts and when an animation ends. One step
// reports every frame it passes, so code waiting for frame N sees it however long the step.
class NoxSpriteAnimationPlayer
{
public:
    using AnimationCallback = void (*)(NoxSpriteAnimationPlayer* player, void* userData);

    struct NoxSpriteAnimationCallbackInfo
    {
        NoxSpriteAnimationCallbackInfo() : Callback(nullptr), UserData(nullptr) {}
        NoxSpriteAnimationCallbackInfo(NoxUnicode const& name, AnimationCallback callback, void* userData)
            : AnimationName(name), Callback(callback), UserData(userData)
        {
        }
        bool operator==(NoxSpriteAnimationCallbackInfo const& other) const
        {
            return Callback == other.Callback && UserData == other.UserData && AnimationName == other.AnimationName;
        }

        NoxUnicode AnimationName; // the entry fires only while the current animation has this name
        AnimationCallback Callback;
        void* UserData;           // handed back unchanged
    };

    NoxSpriteAnimationPlayer();
    // A copy refers to the same animations as its source and takes its own users on them; it copies the
    // ended callbacks but not the frame-started ones.
    NoxSpriteAnimationPlayer(NoxSpriteAnimationPlayer const& other);
    // Assignment keeps this player's frame-started callbacks.
    NoxSpriteAnimationPlayer& operator=(NoxSpriteAnimationPlayer const& other);
    virtual ~NoxSpriteAnimationPlayer();

    // Restarts only when the name or a mirror flag differs from the current animation's.
    void SetSpriteAnimation(NoxSpriteAnimation* animation, bool mirrorX, bool mirrorY);
    NoxSpriteAnimation* GetSpriteAnimation() const { return m_Current; }
    void SetNextSpriteAnimation(NoxSpriteAnimation* animation, bool mirrorX, bool mirrorY);
    NoxSpriteAnimation* GetNextSpriteAnimation() const { return m_Next; }
    bool GetMirrorX() const { return m_MirrorX; }
    bool GetMirrorY() const { return m_MirrorY; }
    void SetIsPlaying(bool playing) { m_Playing = playing; }
    bool GetIsPlaying() const { return m_Playing; }

    // dt in seconds, multiplied by the time scale.
    void AddTime(float dt);
    // How fast this player runs its animations, whatever their own frame time: 2 shows every frame half
    // as long. The animations are shared by every player; the scale is this player's alone.
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    float GetTimeScale() const { return m_TimeScale; }
    // trunc(time / seconds per frame), not limited to the frame count; 0 without frames.
    unsigned int GetCurrentFrameIndex() const;
    NoxSpriteAnimationFrame* GetCurrentFrame() const;
    // Moves to the start of a frame; an index past the end rewinds to 0. No callback fires.
    void SetCurrentFrame(unsigned int index);

    void AddAnimationEndedCallback(NoxUnicode name, AnimationCallback callback, void* userData);
    void AddAnimationFrameStartedCallback(NoxUnicode name, AnimationCallback callback, void* userData);
    void RemoveAnimationEndedCallback(NoxUnicode name, AnimationCallback callback, void* userData);
    void RemoveAnimationFrameStartedCallback(NoxUnicode name, AnimationCallback callback, void* userData);
    void RemoveAnimationEndedCallbacks(NoxUnicode name);
    void RemoveAnimationFrameStartedCallbacks(NoxUnicode name);
    void TriggerEndCallbacks();
    void TriggerFrameStartedCallbacks();

private:
    using CallbackList = NoxTObjectArray<NoxSpriteAnimationCallbackInfo>;

    static void AddEntry(CallbackList& list, NoxSpriteAnimationCallbackInfo const& entry);
    static void RemoveEntry(CallbackList& list, NoxSpriteAnimationCallbackInfo const& entry);
    static void RemoveEntries(CallbackList& list, NoxUnicode const& name);
    void Dispatch(CallbackList& list);
    bool AdvanceThroughFrames(unsigned int lastFrame, bool toNewTime, float newTime);
    void TakeAnimations(NoxSpriteAnimationPlayer const& other);
    void ReleaseAnimations();

    NoxSpriteAnimation* m_Current;
    NoxSpriteAnimation* m_Next;
    float m_Time; // seconds since the current animation (re)started
    bool m_Playing;
    CallbackList m_FrameStartedCallbacks;
    CallbackList m_AnimationEndedCallbacks;
    bool m_MirrorX;
    bool m_MirrorY;
    bool m_NextMirrorX;
    bool m_NextMirrorY;
    float m_TimeScale = 1.0f;
};
