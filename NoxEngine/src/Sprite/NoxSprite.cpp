#include "NoxSprite.h"

#include "NoxTexture.h"

NoxSprite::NoxSprite() : m_Texture(nullptr), m_Users(0) {}

NoxSprite::~NoxSprite()
{
    if (m_Texture)
        m_Texture->RemoveUser();
}

void NoxSprite::Create(NoxSpriteDesc const& desc)
{
    // A sprite created again gives back the user it held on its former texture.
    if (desc.Texture)
        desc.Texture->AddUser();
    if (m_Texture)
        m_Texture->RemoveUser();
    m_Name = desc.Name;
    m_Texture = desc.Texture;
    m_Origin = desc.Origin;
    m_Dimension = desc.Dimension;
    m_Users = 0;
}
