#pragma once

#include "NoxException.h"
#include "NoxSpriteDesc.h"
#include "NoxUnicode.h"
#include "NoxVector2D.h"

#include <cstdint>

class NoxTexture;

// A named rectangle of a texture. The sprite holds one user of its texture for its whole life and counts
// its own users; the sprite manager deletes sprites that nobody uses.
class NoxSprite
{
public:
    NoxSprite();
    NoxSprite(NoxSprite const&) = delete;
    NoxSprite& operator=(NoxSprite const&) = delete;
    virtual ~NoxSprite();

    void Create(NoxSpriteDesc const& desc);

    NoxUnicode const& GetName() const { return m_Name; }
    NoxTexture* GetTexture() const { return m_Texture; }
    NoxVector2D GetOrigin() const { return m_Origin; }
    NoxVector2D GetDimension() const { return m_Dimension; }

    void AddUser() { ++m_Users; }
    // The count stays at the lowered value when it raises.
    void RemoveUser()
    {
        if (--m_Users < 0)
            NOX_THROW(NoxException, "You removed to many users from sprite !");
    }
    bool GetIsInUse() const { return m_Users > 0; }
    int32_t GetUserCount() const { return m_Users; }

private:
    NoxUnicode m_Name;
    NoxTexture* m_Texture;
    NoxVector2D m_Origin;
    NoxVector2D m_Dimension;
    int32_t m_Users;
};
