#pragma once

#include "NoxVector2D.h"

class NoxSprite;

// One frame of an animation: the sprite it shows, where the sprite's centre sits relative to the owner's
// origin, and a free point the game reads (where a character holds or fires something), both in pixels.
class NoxSpriteAnimationFrame
{
public:
    NoxSpriteAnimationFrame() : m_Sprite(nullptr) {}
    NoxSpriteAnimationFrame(NoxSprite* sprite, NoxVector2D spriteOffset, NoxVector2D customPosition)
        : m_Sprite(sprite), m_SpriteOffset(spriteOffset), m_CustomPosition(customPosition)
    {
    }
    virtual ~NoxSpriteAnimationFrame() = default;

    // Setting the sprite changes no user count: the animation counts users for its frames.
    void SetSprite(NoxSprite* sprite) { m_Sprite = sprite; }
    NoxSprite* GetSprite() const { return m_Sprite; }
    void SetSpriteOffset(NoxVector2D offset) { m_SpriteOffset = offset; }
    NoxVector2D GetSpriteOffset() const { return m_SpriteOffset; }
    void SetCustomPosition(NoxVector2D position) { m_CustomPosition = position; }
    NoxVector2D GetCustomPosition() const { return m_CustomPosition; }

private:
    NoxSprite* m_Sprite;
    NoxVector2D m_SpriteOffset;
    NoxVector2D m_CustomPosition;
};
