#pragma once

#include "NoxTArray.h"
#include "NoxTSingleton.h"

class NoxFileManager;
class NoxRenderer;
class NoxTexture;
class NoxUnicode;

// Makes the textures that fit the renderer, numbers them from 1, owns them and deletes those without
// users at CleanUp (the application calls it at the end of every frame). The application creates and
// deletes the manager; the singleton's instance pointer is not used.
class NoxTextureManager : public NoxTSingleton<NoxTextureManager>
{
public:
    explicit NoxTextureManager(NoxRenderer* renderer);
    NoxTextureManager(NoxTextureManager const&) = delete;
    NoxTextureManager& operator=(NoxTextureManager const&) = delete;
    // Deletes every texture.
    virtual ~NoxTextureManager();

    // An OpenGL texture for the OpenGL renderer, a plain NoxTexture (never uploaded) for the null
    // renderer; anything else raises NoxTextureException.
    NoxTexture* CreateRightType();
    // A new texture with the next identifier and no user: add one in this frame or the next CleanUp
    // deletes it.
    NoxTexture* CreateTexture();
    // Fills again from its image file every texture whose pixels the renderer lost: after a video mode
    // change that replaced the OpenGL context, all of them; after one that kept it, none. Pending textures
    // are filled too. The callback runs again for each. A missing image raises the file manager's exception.
    void ReloadTextures();

    // While deferring, FillFromFile reads only an image's header: the texture takes its name and size and
    // stays pending until it is first drawn (the renderer's ActivatePass), LoadPending reaches it or
    // ReloadTextures runs. The application defers while it starts, so that its first frame waits only
    // for the images it shows.
    void SetDeferring(bool deferring) { m_Deferring = deferring; }
    bool GetDeferring() const { return m_Deferring; }
    // Fills the texture from the image file, or makes it pending (above); the image is not kept. A malformed
    // or missing image raises the file manager's exception either way (a pending texture's pixels are
    // checked to be in the file).
    void FillFromFile(NoxTexture* texture, NoxUnicode const& imageName);
    // Fills the texture from the image file it names, deferring or not.
    void Refill(NoxTexture* texture);
    // Fills up to count pending textures in the order they were made; gives how many are still pending.
    unsigned int LoadPending(unsigned int count);
    // The texture filled from that image, used or not (until CleanUp deletes it); null when there is none.
    NoxTexture* FindTexture(NoxUnicode const& imageFileName) const;
    // Deletes the textures without users; the others keep their order.
    void CleanUp();

    unsigned int GetTextureCount() const { return static_cast<unsigned int>(m_Textures.GetSize()); }
    NoxTexture* GetTexture(unsigned int index) const { return m_Textures[index]; }
    NoxRenderer* GetRenderer() const { return m_Renderer; }

private:
    NoxRenderer* m_Renderer;
    NoxFileManager* Files() const;

    NoxTArray<NoxTexture> m_Textures;
    int m_NextID;
    bool m_Deferring;
};
