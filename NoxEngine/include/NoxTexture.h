#pragma once

#include "NoxUnicode.h"
#include "NoxVector2D.h"

class NoxImageFile;
class NoxTextureManager;

// Minification and magnification filter of a texture.
enum MIPMAP_METHOD : unsigned int
{
    MIPMAP_NEAREST = 0,
    MIPMAP_LINEAR = 1
};

// Wrapping of the texture coordinates, S and T alike.
enum WRAP_METHOD : unsigned int
{
    WRAP_REPEAT = 0,
    WRAP_CLAMP = 1
};

// An image shown by sprites, fonts and materials; the renderer-independent part. The texture manager
// makes, numbers and owns textures and deletes those without users at its CleanUp: whoever shows a
// texture counts itself with AddUser (in the frame that created it) and RemoveUser when it stops.
// Materials and passes point at textures without counting.
class NoxTexture
{
public:
    using SetFromImageFunction = void (*)(NoxTexture* texture);

    NoxTexture();
    // Textures are never copied: raises NoxTextureException.
    NoxTexture(NoxTexture const& other);
    // Does nothing.
    NoxTexture& operator=(NoxTexture const& other);
    virtual ~NoxTexture();

    // An id of 0 raises NoxTextureException.
    virtual void Create(int id, NoxTextureManager* manager);
    // Takes the image's name and size, then runs the set-from-image callback. A texture of this class
    // holds no pixels; NoxOpenGLTexture uploads them.
    virtual void SetDataFromImage(NoxImageFile* image);
    // True when the texture was filled from an image whose pixels the renderer no longer holds (an
    // OpenGL texture after its context was replaced). A texture of this class holds no pixels to lose.
    virtual bool LacksPixels() const { return false; }
    // Takes the image's name and size from its header, runs the set-from-image callback and leaves the
    // pixels to LoadPixels: the texture is pending until then.
    void SetImageToLoad(NoxImageFile* header);
    bool IsPending() const { return m_Pending; }
    // Fills a pending texture from its image file through the manager; nothing for any other.
    void LoadPixels()
    {
        if (m_Pending)
            LoadPendingPixels();
    }

    // Shared by all textures; it runs each time a texture is filled from an image, before anything uses
    // the texture, so it may change the texture's methods. Null switches it off.
    static void SetFromImageCallback(SetFromImageFunction callback);
    void OnSetFromImage();

    // A value above 1 is refused (false) and nothing changes.
    bool SetMipMapMethod(MIPMAP_METHOD method);
    bool SetWrapMethod(WRAP_METHOD method);
    MIPMAP_METHOD GetMipMapMethod() const { return m_MipMapMethod; }
    WRAP_METHOD GetWrapMethod() const { return m_WrapMethod; }

    int GetID() const { return m_ID; }
    NoxTextureManager* GetTextureManager() const { return m_TextureManager; }
    NoxUnicode GetImageFileName() const { return m_ImageFileName; }
    void SetImageFileName(NoxUnicode const& name) { m_ImageFileName = name; }
    // Width in x, height in y, in pixels.
    NoxVector2D GetDimesion() const { return m_Dimension; }
    void SetDimesion(NoxVector2D const& dimension) { m_Dimension = dimension; }

    void AddUser() { ++m_UserCount; }
    // Below zero raises NoxException "You removed to many users from texture !" (the count stays at -1).
    void RemoveUser();
    bool IsInUse() const { return m_UserCount > 0; }
    int GetUserCount() const { return m_UserCount; }

private:
    void LoadPendingPixels();

    static SetFromImageFunction s_SetFromImageCallback;

    MIPMAP_METHOD m_MipMapMethod;
    WRAP_METHOD m_WrapMethod;
    NoxTextureManager* m_TextureManager;
    int m_ID;
    NoxUnicode m_ImageFileName;
    NoxVector2D m_Dimension;
    int m_UserCount;
    bool m_Pending;
};
