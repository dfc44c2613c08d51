/*
 * Holds what is common to textures: identity, image name, size, sampling choices and user count;
 * the pixels themselves are not kept here. A texture is filled at once by SetDataFromImage, or
 * SetImageToLoad records only name and size and marks it pending. LoadPendingPixels later hands it
 * to its manager, whose Refill comes back through SetDataFromImage and clears the mark.
 */
#include "NoxTexture.h"

#include "NoxException.h"
#include "NoxImageFile.h"
#include "NoxTextureException.h"
#include "NoxTextureManager.h"

NoxTexture::SetFromImageFunction NoxTexture::s_SetFromImageCallback = nullptr;

NoxTexture::NoxTexture()
    : m_MipMapMethod(MIPMAP_LINEAR), m_WrapMethod(WRAP_REPEAT), m_TextureManager(nullptr), m_ID(0),
      m_UserCount(0), m_Pending(false)
{
}

NoxTexture::NoxTexture(NoxTexture const&) : NoxTexture()
{
    throw NoxTextureException("copy constructor should never be called", __FILE__, __LINE__);
}

NoxTexture& NoxTexture::operator=(NoxTexture const&)
{
    return *this;
}

NoxTexture::~NoxTexture() = default;

// Zero is refused because it is the ID of a texture not yet created.
void NoxTexture::Create(int id, NoxTextureManager* manager)
{
    if (id == 0)
        throw NoxTextureException("You tried to create a texture with an invalid ID", __FILE__, __LINE__);
    m_ID = id;
    m_TextureManager = manager;
}

void NoxTexture::SetDataFromImage(NoxImageFile* image)
{
    if (!image)
        throw NoxTextureException("You tried to fill a texture from no image", __FILE__, __LINE__);
    m_ImageFileName = image->GetName();
    m_Dimension = NoxVector2D(static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight()));
    m_Pending = false;
    // Comes last, so the callback sees the new name, size and pending state.
    OnSetFromImage();
}

void NoxTexture::SetImageToLoad(NoxImageFile* header)
{
    if (!header)
        throw NoxTextureException("You tried to fill a texture from no image", __FILE__, __LINE__);
    m_ImageFileName = header->GetName();
    m_Dimension = NoxVector2D(static_cast<float>(header->GetWidth()), static_cast<float>(header->GetHeight()));
    m_Pending = true;
    OnSetFromImage();
}

void NoxTexture::LoadPendingPixels()
{
    if (!m_TextureManager)
        throw NoxTextureException("A pending texture needs its manager to be filled", __FILE__, __LINE__);
    m_TextureManager->Refill(this);
}

void NoxTexture::SetFromImageCallback(SetFromImageFunction callback)
{
    s_SetFromImageCallback = callback;
}

void NoxTexture::OnSetFromImage()
{
    if (s_SetFromImageCallback)
        s_SetFromImageCallback(this);
}

// Relies on MIPMAP_LINEAR being the highest accepted value; a larger one returns false and keeps
// the old method.
bool NoxTexture::SetMipMapMethod(MIPMAP_METHOD method)
{
    if (method > MIPMAP_LINEAR)
        return false;
    m_MipMapMethod = method;
    return true;
}

bool NoxTexture::SetWrapMethod(WRAP_METHOD method)
{
    if (method > WRAP_CLAMP)
        return false;
    m_WrapMethod = method;
    return true;
}

// Going from 1 to 0 is fine, but a removal at zero sets the count to -1 and throws.
void NoxTexture::RemoveUser()
{
    if (m_UserCount <= 0)
    {
        m_UserCount = -1;
        throw NoxException("You removed to many users from texture !", __FILE__, __LINE__);
    }
    --m_UserCount;
}
