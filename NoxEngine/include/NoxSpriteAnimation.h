#pragma once

#include "NoxTArray.h"
#include "NoxUnicode.h"

#include <cstdint>

class NoxSprite;
class NoxSpriteAnimationFrame;

// A named list of frames shown one after the other, each for Speed seconds. While the animation has users,
// every frame's sprite holds one user on its behalf, so the sprites outlive the manager's clean-up.
// The animation owns its frames.
class NoxSpriteAnimation
{
public:
    NoxSpriteAnimation();
    NoxSpriteAnimation(NoxSpriteAnimation const&) = delete;
    NoxSpriteAnimation& operator=(NoxSpriteAnimation const&) = delete;
    virtual ~NoxSpriteAnimation();

    // speed: seconds per frame.
    void Create(NoxUnicode name, float speed, bool loop);

    NoxUnicode const& GetName() const { return m_Name; }
    // Compares without copying the name, for the player's every-frame checks.
    bool HasName(NoxUnicode const& name) const { return m_Name == name; }
    bool HasSameName(NoxSpriteAnimation const& other) const { return m_Name == other.m_Name; }
    NoxSpriteAnimationFrame* GetFrame(unsigned int index) const { return m_Frames[index]; }
    unsigned int GetFrameCount() const { return static_cast<unsigned int>(m_Frames.GetSize()); }
    void SetSpeed(float speed) { m_Speed = speed; }
    float GetSpeed() const { return m_Speed; }
    bool GetLoop() const { return m_Loop; }

    void AddFrame(NoxSpriteAnimationFrame* frame);
    void DeleteFrame(unsigned int index);

    void AddUser();
    void RemoveUser();
    bool GetIsInUse() const { return m_Users > 0; }
    int32_t GetUserCount() const { return m_Users; }

private:
    NoxSprite* SpriteOfFrame(unsigned int index) const;
    bool HoldsFrame(NoxSpriteAnimationFrame const* frame) const;

    NoxUnicode m_Name;
    NoxTArray<NoxSpriteAnimationFrame> m_Frames;
    float m_Speed;
    bool m_Loop;
    int32_t m_Users;
};
