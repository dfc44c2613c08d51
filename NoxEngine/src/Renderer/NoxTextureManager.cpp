/*
 * Creates, fills, finds and deletes textures, and owns those in its list. CreateTexture makes the
 * type that fits the renderer, then FillFromFile gives it pixels through the renderer's file
 * manager. While deferring is on, an image not yet loaded gives only its header, and LoadPending,
 * ReloadTextures or the texture itself fills it later through Refill.
 */
#include "NoxTextureManager.h"

#include "NoxFileManager.h"
#include "NoxOpenGLTexture.h"
#include "NoxRenderer.h"
#include "NoxTGAImageFile.h"
#include "NoxTextureException.h"

NoxTextureManager::NoxTextureManager(NoxRenderer* renderer) : m_Renderer(renderer), m_NextID(1), m_Deferring(false) {}

NoxTextureManager::~NoxTextureManager()
{
    m_Textures.DeleteAll();
}

NoxTexture* NoxTextureManager::CreateRightType()
{
    unsigned int type = m_Renderer ? m_Renderer->GetRendererType() : ~0u;
    switch (type)
    {
    case NOX_RENDERER_OPENGL:
        return new NoxOpenGLTexture();
    case NOX_RENDERER_NULL:
        return new NoxTexture();
    default:
        throw NoxTextureException("You tried to create a texture but no render type is set", __FILE__,
                                  __LINE__);
    }
}

NoxTexture* NoxTextureManager::CreateTexture()
{
    NoxTexture* texture = CreateRightType();
    // IDs count up from 1, as Create refuses 0, and are not reused after CleanUp.
    texture->Create(m_NextID, this);
    ++m_NextID;
    m_Textures.Add(texture);
    return texture;
}

NoxFileManager* NoxTextureManager::Files() const
{
    NoxFileManager* files = m_Renderer ? m_Renderer->GetFileManager() : nullptr;
    if (!files)
        throw NoxTextureException("Textures can't be filled without a file manager", __FILE__, __LINE__);
    return files;
}

void NoxTextureManager::ReloadTextures()
{
    // Called only for its exception: without a file manager this fails before the first texture is
    // touched.
    Files();
    for (unsigned long i = 0; i < m_Textures.GetSize(); ++i)
    {
        NoxTexture* texture = m_Textures[i];
        if (texture->LacksPixels() || texture->IsPending())
            Refill(texture);
    }
}

void NoxTextureManager::FillFromFile(NoxTexture* texture, NoxUnicode const& imageName)
{
    if (!texture)
        throw NoxTextureException("You tried to fill no texture", __FILE__, __LINE__);
    NoxFileManager* files = Files();
    // A file the manager already holds is used in full, even while deferring.
    if (m_Deferring && files->GetFile(imageName) == nullptr)
    {
        NoxTGAImageFile header;
        header.Create(files, files->NewFileID());
        header.LoadHeader(imageName, NoxUnicode(""));
        texture->SetImageToLoad(&header);
        return;
    }
    NoxImageFile* image = files->GetOrLoadFile<NoxImageFile, NoxTGAImageFile>(imageName);
    try
    {
        texture->SetDataFromImage(image);
    }
    catch (...)
    {
        files->DeleteNoxFile(image);
        throw;
    }
    files->DeleteNoxFile(image);
}

// Switches deferring off so that FillFromFile loads the pixels now, and puts the old setting back
// on both the normal and the failing path.
void NoxTextureManager::Refill(NoxTexture* texture)
{
    bool const deferring = m_Deferring;
    m_Deferring = false;
    try
    {
        FillFromFile(texture, texture->GetImageFileName());
    }
    catch (...)
    {
        m_Deferring = deferring;
        throw;
    }
    m_Deferring = deferring;
}

// Fills up to count pending textures in list order and returns how many are left: with 5 pending
// and a count of 2 it returns 3. A count of 0 only counts.
unsigned int NoxTextureManager::LoadPending(unsigned int count)
{
    unsigned int pending = 0;
    for (unsigned long i = 0; i < m_Textures.GetSize(); ++i)
    {
        NoxTexture* texture = m_Textures[i];
        if (!texture->IsPending())
            continue;
        if (count == 0)
            ++pending;
        else
        {
            --count;
            Refill(texture);
        }
    }
    return pending;
}

NoxTexture* NoxTextureManager::FindTexture(NoxUnicode const& imageFileName) const
{
    if (imageFileName.Length() == 0)
        return nullptr;
    for (unsigned long i = 0; i < m_Textures.GetSize(); ++i)
        if (m_Textures[i]->GetImageFileName() == imageFileName)
            return m_Textures[i];
    return nullptr;
}

void NoxTextureManager::CleanUp()
{
    unsigned long i = 0;
    while (i < m_Textures.GetSize())
    {
        NoxTexture* texture = m_Textures[i];
        if (texture && texture->IsInUse())
        {
            ++i;
            continue;
        }
        // The index stays put, since the next texture moves into this slot: with the first of
        // three in use, the other two both go at i = 1.
        m_Textures.Remove(i);
        delete texture;
    }
}
