/*
 * Holds the sprites and animations and makes them on demand from two XML files and TGA images. An
 * import first returns what is already held under the name, then asks the file's index, and walks
 * the document only when the index missed and is not whole. Importing an animation imports the
 * sprites of its frames, and importing a sprite brings in the whole set that lists it. A name in
 * no set is tried as an image of its own, and a name in no animation becomes a still of one frame.
 * What is made here starts without users, so it must be given one before the next CleanUp to
 * survive it.
 */
#include "NoxSpriteManager.h"

#include "NoxAnimationElement.h"
#include "NoxAnimationIndex.h"
#include "NoxApplication.h"
#include "NoxArrayException.h"
#include "NoxFileManager.h"
#include "NoxImportSpriteSetException.h"
#include "NoxInvalidAnimationException.h"
#include "NoxInvalidSpriteException.h"
#include "NoxRenderer.h"
#include "NoxSprite.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteDesc.h"
#include "NoxSpriteSetIndex.h"
#include "NoxTGAImageFile.h"
#include "NoxTexture.h"
#include "NoxTextureManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <memory>
#include <set>
#include <string>

namespace
{
char const* const kSpriteSetsFile = "SpriteSets.xml";
// Shared with NoxAnimationElement, so errors raised here and there name the same file.
char const* const kAnimationsFile = NoxAnimationElement::FILE_NAME;

// Every data error names the file it was found in.
std::string InFile(char const* message, char const* file) { return std::string(message) + " (" + file + ")"; }

bool IsNamed(NoxXMLElement const* element, char const* name) { return element->GetName() == name; }

// A missing child is reported by the child list itself; the file's name is added on the way out.
template <typename Body> auto NamingFileOnMissingChild(char const* file, Body body) -> decltype(body())
{
    // Only the array exception is caught; the import errors thrown inside the body pass through
    // unchanged, as InFile has already put the file's name in them.
    try
    {
        return body();
    }
    catch (NoxArrayException const& e)
    {
        throw NoxArrayException(InFile(e.GetMessage(), file), e.GetFile(), e.GetLine());
    }
}

// Textures are looked up and filled under this name, for a set's sheet and a lone sprite alike:
// Hero becomes Hero.tga.
NoxUnicode WithExtension(NoxUnicode const& name) { return name + ".tga"; }
} // namespace

NoxSpriteManager::NoxSpriteManager(NoxApplication* application)
    : m_Application(application), m_TextureManager(nullptr)
{
}

NoxSpriteManager::NoxSpriteManager(NoxTextureManager* textures) : m_Application(nullptr), m_TextureManager(textures) {}

// Asked for anew at each call: with an application, m_TextureManager stays null and must not be
// used directly.
NoxTextureManager* NoxSpriteManager::Textures() const
{
    if (m_Application)
        return m_Application->GetTextureManager();
    return m_TextureManager;
}

// Without an application the way leads through the texture manager's renderer, and the result is
// null when either is absent. Imports and ReloadTextures use the result at once, so they need one
// of the two routes to be complete.
NoxFileManager* NoxSpriteManager::Files() const
{
    if (m_Application)
        return m_Application->GetFileManager();
    return m_TextureManager && m_TextureManager->GetRenderer() ? m_TextureManager->GetRenderer()->GetFileManager()
                                                                : nullptr;
}

NoxSpriteManager::~NoxSpriteManager()
{
    // A sprite gives back its texture's user when it is deleted, so the textures must still exist
    // at this point.
    m_Sprites.DeleteAll();
    // The index holds plain pointers to the animations, so it is emptied before they go.
    m_AnimationsByName.clear();
    m_Animations.DeleteAll();
}

// The root may be null; callers test it before they read its name.
NoxXMLElement* NoxSpriteManager::OpenDocument(char const* fileName) const
{
    return OpenFile(fileName)->GetXMLRoot();
}

NoxXMLFile* NoxSpriteManager::OpenFile(char const* fileName) const
{
    return Files()->GetOrLoadFile<NoxXMLFile>(NoxUnicode(fileName));
}

// Searches in list order, so of two sprites with the same name the one created first is returned.
NoxSprite* NoxSpriteManager::GetSprite(NoxUnicode const& name) const
{
    for (unsigned int i = 0; i < GetSpriteCount(); ++i)
        if (m_Sprites[i]->GetName() == name)
            return m_Sprites[i];
    return nullptr;
}

// An index hit counts only while the animation still bears the name, since Create can rename it
// later. If an animation indexed as Walk is now Run, asking for Walk meets the stale entry and
// asking for Run finds it in the scan below; both lead to a rebuild, after which the map's answer
// is final.
NoxSpriteAnimation* NoxSpriteManager::GetSpriteAnimation(NoxUnicode const& name) const
{
    auto found = m_AnimationsByName.find(NoxSpriteSetIndex::Key(name));
    if (found != m_AnimationsByName.end() && found->second->HasName(name))
        return found->second;
    // Renamed since indexed (a miss is asked before an import, which costs far more than the look).
    bool renamed = found != m_AnimationsByName.end();
    for (unsigned int i = 0; i < GetSpriteAnimationCount() && !renamed; ++i)
        renamed = m_Animations[i]->HasName(name);
    if (!renamed)
        return nullptr;
    IndexAnimations();
    found = m_AnimationsByName.find(NoxSpriteSetIndex::Key(name));
    return found != m_AnimationsByName.end() ? found->second : nullptr;
}

// The list takes ownership, and the index is updated in the same step so that the next lookup
// finds the animation without a rebuild.
void NoxSpriteManager::AddAnimation(NoxSpriteAnimation* animation)
{
    m_Animations.Add(animation);
    IndexAnimation(animation);
}

void NoxSpriteManager::IndexAnimation(NoxSpriteAnimation* animation) const
{
    std::u16string_view const name = NoxSpriteSetIndex::Key(animation->GetName());
    // The first animation of a name keeps the entry; later ones stay in the list and are reached
    // by name only after a rebuild without the first.
    if (m_AnimationsByName.count(name) != 0)
        return;
    // The entry is made from this stored name and not from the animation's own, which may change
    // while the entry lives.
    m_IndexedNames.emplace_back(name);
    m_AnimationsByName.emplace(m_IndexedNames.back(), animation);
}

void NoxSpriteManager::IndexAnimations() const
{
    // The map goes before the names its entries were made from, and the list order then decides
    // again which of several equal names is found.
    m_AnimationsByName.clear();
    m_IndexedNames.clear();
    for (unsigned int i = 0; i < GetSpriteAnimationCount(); ++i)
        IndexAnimation(m_Animations[i]);
}

NoxSprite* NoxSpriteManager::CreateSprite(NoxSpriteDesc const& desc)
{
    auto sprite = std::make_unique<NoxSprite>();
    sprite->Create(desc);
    // The unique pointer keeps the sprite until the list has it, so a failure up to here deletes
    // it; after release the list is the owner.
    m_Sprites.Add(sprite.get());
    return sprite.release();
}

NoxSpriteAnimation* NoxSpriteManager::CreateAnimation(NoxUnicode const& name, float speed, bool loop)
{
    auto animation = std::make_unique<NoxSpriteAnimation>();
    animation->Create(name, speed, loop);
    AddAnimation(animation.get());
    return animation.release();
}

// May throw for a malformed sets file or a missing image, and may return null if importing the set
// leaves no sprite of that name.
NoxSprite* NoxSpriteManager::ImportSprite(NoxUnicode const& name)
{
    if (NoxSprite* sprite = GetSprite(name))
        return sprite;
    NoxSpriteSetIndex const& index = OpenFile(kSpriteSetsFile)->GetTable<NoxSpriteSetIndex>();
    if (NoxSpriteSetIndex::Entry const* entry = index.Find(name))
    {
        // Child 0 of the set is its Name. The whole set is imported, since its sprites share one
        // texture, and the wanted sprite is then picked from the list.
        ImportSpriteSet(entry->set->GetChild(0)->GetContent());
        return GetSprite(name);
    }
    // A whole index has seen the entire file, so the miss is final and no walk is needed.
    if (index.IsWhole())
        return ImportStandAloneSprite(name);
    // The walk the index stopped in meets the element it refused.
    NoxUnicode setToImport;
    // True means setToImport has been filled in. The walk returns at the first match, so elements
    // after it are not checked here.
    const bool inASet = NamingFileOnMissingChild(kSpriteSetsFile, [&] {
        NoxXMLElement* root = OpenDocument(kSpriteSetsFile);
        if (!root || !IsNamed(root, "SpriteSets"))
            NOX_THROW(NoxImportSpriteSetException,
                      InFile("Invalid node while importing sprite, should be SpriteSets", kSpriteSetsFile));
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            NoxXMLElement* set = root->GetChild(i);
            if (!IsNamed(set, "SpriteSet"))
                NOX_THROW(NoxImportSpriteSetException,
                          InFile("Invalid node while importing sprite, should be SpriteSet", kSpriteSetsFile));
            NoxXMLElement* setName = set->GetChild(0);
            if (!IsNamed(setName, "Name"))
                NOX_THROW(NoxImportSpriteSetException,
                          InFile("Invalid node while importing sprite, should be Name", kSpriteSetsFile));
            // Child 0 is the set's own name, so the sprites start at 1.
            for (unsigned int j = 1; j < set->GetChildCount(); ++j)
            {
                NoxXMLElement* spriteName = set->GetChild(j)->GetChild(0);
                if (!IsNamed(spriteName, "Name"))
                    NOX_THROW(NoxImportSpriteSetException,
                              InFile("Invalid node while importing sprite, should be Name", kSpriteSetsFile));
                if (spriteName->GetContent() == name)
                {
                    setToImport = setName->GetContent();
                    return true;
                }
            }
        }
        return false;
    });
    if (!inASet)
        return ImportStandAloneSprite(name);
    ImportSpriteSet(setToImport);
    return GetSprite(name);
}

NoxSprite* NoxSpriteManager::ImportStandAloneSprite(NoxUnicode const& name)
{
    NoxUnicode const imageName = WithExtension(name);
    // A texture already held under this image name is shared, and the file is not read again.
    if (NoxTexture* held = Textures()->FindTexture(imageName))
    {
        NoxSpriteDesc desc;
        desc.Name = name;
        desc.Texture = held;
        desc.Origin = NoxVector2D(0.0f, 0.0f);
        desc.Dimension = held->GetDimesion();
        return CreateSprite(desc);
    }
    // A texture left without a user by a failed read goes at the manager's next clean-up.
    NoxTexture* texture = Textures()->CreateTexture();
    try
    {
        // Only a file exception becomes an invalid sprite; ImportSpriteAnimation relies on that
        // type to report a missing animation instead. Other errors pass through as they are.
        Textures()->FillFromFile(texture, imageName);
    }
    catch (NoxFileException const& e)
    {
        // A name found in no set and with no image of its own is a missing sprite, not a file problem.
        NOX_THROW(NoxInvalidSpriteException, "Sprite can't be found in any of the sprite sets ! (" + name.ToUTF8() +
                                                 ": " + e.GetMessage() + ")");
    }
    NoxSpriteDesc desc;
    desc.Name = name;
    desc.Texture = texture;
    desc.Origin = NoxVector2D(0.0f, 0.0f);
    // Read only after the fill, because a new texture gets its image there; the sprite then covers
    // the whole picture.
    desc.Dimension = texture->GetDimesion();
    return CreateSprite(desc);
}

void NoxSpriteManager::ImportSpriteSet(NoxUnicode const& setName)
{
    NoxTexture* held = Textures()->FindTexture(WithExtension(setName));
    // held is cleared once a set has used it, so this second copy remembers which texture was
    // there before the import.
    NoxTexture* const heldBefore = held;
    NamingFileOnMissingChild(kSpriteSetsFile, [&] {
        NoxXMLElement* root = OpenDocument(kSpriteSetsFile);
        if (!root || !IsNamed(root, "SpriteSets"))
            NOX_THROW(NoxImportSpriteSetException,
                      InFile("Invalid node while importing sprite set, should be SpriteSets", kSpriteSetsFile));
        // The walk goes on after a match, so a malformed SpriteSet further down still throws, and
        // sprites created before that point stay in the list.
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            NoxXMLElement* set = root->GetChild(i);
            if (!IsNamed(set, "SpriteSet"))
                NOX_THROW(NoxImportSpriteSetException,
                          InFile("Invalid node while importing sprite, should be SpriteSet", kSpriteSetsFile));
            NoxXMLElement* nameElement = set->GetChild(0);
            if (!IsNamed(nameElement, "Name"))
                NOX_THROW(NoxImportSpriteSetException,
                          InFile("Invalid node while importing sprite, should be Name", kSpriteSetsFile));
            if (nameElement->GetContent() != setName)
                continue;

            // The texture keeps the pixels; the image goes as soon as they are in. A sheet held before this
            // import (the scene before this one showed it) is not read again, and its sprites still held stay;
            // a set named twice still makes a second texture.
            NoxTexture* texture = held;
            held = nullptr;
            if (!texture)
            {
                texture = Textures()->CreateTexture();
                Textures()->FillFromFile(texture, WithExtension(setName));
            }

            for (unsigned int j = 1; j < set->GetChildCount(); ++j)
            {
                NoxXMLElement* sprite = set->GetChild(j);
                if (!IsNamed(sprite, "Sprite"))
                    NOX_THROW(NoxImportSpriteSetException,
                              InFile("Invalid node while importing sprite set, should be Sprite", kSpriteSetsFile));
                // The count is exact: a name, two origins and two dimensions. Checking it first
                // makes the fixed positions below valid.
                if (sprite->GetChildCount() != 5)
                    NOX_THROW(NoxImportSpriteSetException,
                              InFile("Invalid node child count while importing sprite set, should be 5",
                                     kSpriteSetsFile));
                if (!IsNamed(sprite->GetChild(0), "Name"))
                    NOX_THROW(NoxImportSpriteSetException,
                              InFile("Invalid node while importing sprite set, should be Name", kSpriteSetsFile));
                if (!IsNamed(sprite->GetChild(1), "XOrigin") || !IsNamed(sprite->GetChild(2), "YOrigin"))
                    NOX_THROW(NoxImportSpriteSetException,
                              InFile("Invalid node(s) while importing sprite set, should be XOrigin and YOrigin",
                                     kSpriteSetsFile));
                if (!IsNamed(sprite->GetChild(3), "XDimension") || !IsNamed(sprite->GetChild(4), "YDimension"))
                    NOX_THROW(NoxImportSpriteSetException,
                              InFile("Invalid node(s) while importing sprite set, should be XDimension and YDimension",
                                     kSpriteSetsFile));
                NoxSpriteDesc desc;
                desc.Name = sprite->GetChild(0)->GetContent();
                // Applies only to a sheet held before this import. If its sprites A and B were
                // imported and B has since been cleaned up, A is skipped and B is made again. On a
                // newly read sheet every sprite is created, even if another texture already has
                // one of that name.
                if (NoxSprite* kept = GetSprite(desc.Name); kept && texture == heldBefore && kept->GetTexture() == texture)
                    continue;
                desc.Texture = texture;
                // Origin and dimension are in the same units as the texture's size, by which the
                // mesh divides them: an origin of 64 and a width of 32 on a sheet 256 wide run
                // from 0.25 to 0.375.
                desc.Origin = NoxVector2D(sprite->GetChild(1)->GetContent().CastToFloat(),
                                          sprite->GetChild(2)->GetContent().CastToFloat());
                desc.Dimension = NoxVector2D(sprite->GetChild(3)->GetContent().CastToFloat(),
                                             sprite->GetChild(4)->GetContent().CastToFloat());
                CreateSprite(desc);
            }
        }
        return true;
    });
}

NoxSpriteAnimation* NoxSpriteManager::ImportSpriteAnimation(NoxUnicode const& name)
{
    if (NoxSpriteAnimation* animation = GetSpriteAnimation(name))
        return animation;
    NoxXMLFile const* file = OpenFile(kAnimationsFile);
    NoxAnimationIndex const& index = file->GetTable<NoxAnimationIndex>();
    NoxXMLElement* found = index.Find(name);
    // Past the element the index stopped at, the walk meets its refusal.
    NoxXMLElement* root = file->GetXMLRoot();
    // Zero unless the index missed without being whole, so the walk below is skipped in the usual
    // cases and for a null root.
    const unsigned int count = found == nullptr && !index.IsWhole() && root ? root->GetChildCount() : 0;
    for (unsigned int i = 0; !found && i < count; ++i)
        if (NoxAnimationElement::NameOf(root->GetChild(i))->GetContent() == name)
            found = root->GetChild(i);
    if (found)
        return ReadAnimation(found, name);

    // Not in the file: a still of the sprite of that name.
    char const* const notFound = "The requested animation couldn't be found anywhere in the animations file (";
    NoxSprite* sprite = nullptr;
    try
    {
        // This import may itself bring in a whole sprite set or read a lone image.
        sprite = ImportSprite(name);
    }
    catch (NoxInvalidSpriteException const& e)
    {
        NOX_THROW(NoxInvalidAnimationException, notFound + name.ToUTF8() + ": " + e.GetMessage() + ")");
    }
    if (!sprite)
        NOX_THROW(NoxInvalidAnimationException, notFound + name.ToUTF8() + ")");
    // A single frame lasting one second that loops: a player showing it returns to time 0 at the
    // end and does not stop.
    NoxSpriteAnimation* animation = CreateAnimation(name, 1.0f, true);
    animation->AddFrame(new NoxSpriteAnimationFrame(sprite, NoxVector2D(0.0f, 0.0f), NoxVector2D(0.0f, 0.0f)));
    return animation;
}

// If a frame fails, the unfinished animation is deleted with the frames it already has, and no
// lookup ever sees it. Sprites imported for those frames stay in the manager without a user from
// this animation.
NoxSpriteAnimation* NoxSpriteManager::ReadAnimation(NoxXMLElement* element, NoxUnicode const& name)
{
    const NoxAnimationElement read(element);
    // The file gives frames per second; the animation keeps seconds per frame. It joins the list only
    // once every frame has been read.
    auto animation = std::make_unique<NoxSpriteAnimation>();
    // The player divides its time by this value: a Speed of 10 is stored as 0.1, so at 0.25
    // seconds the quotient 2.5 gives frame 2.
    animation->Create(name, 1.0f / read.GetSpeed()->GetContent().CastToFloat(),
                      read.GetLoop()->GetContent().CastToInt() != 0);
    for (unsigned int i = 0; i < read.GetFrameCount(); ++i)
    {
        const NoxAnimationElement::Frame frame = read.ReadFrame(i);
        NoxVector2D custom(0.0f, 0.0f);
        // ReadFrame sets both custom values or neither, so testing one is enough.
        if (frame.xCustom)
            custom = NoxVector2D(frame.xCustom->GetContent().CastToFloat(),
                                 frame.yCustom->GetContent().CastToFloat());
        NoxSprite* sprite = ImportSprite(frame.name->GetContent());
        const NoxVector2D offset(frame.xOffset->GetContent().CastToFloat(),
                                 frame.yOffset->GetContent().CastToFloat());
        animation->AddFrame(new NoxSpriteAnimationFrame(sprite, offset, custom));
    }
    AddAnimation(animation.get());
    return animation.release();
}

void NoxSpriteManager::CleanUp()
{
    // After a deletion the index stays put, because another sprite has taken that slot. An
    // animation in use holds a user on the sprites of its frames, so a sprite dropped here can
    // belong only to animations that go in the next loop.
    for (unsigned int i = 0; i < GetSpriteCount();)
        if (m_Sprites[i]->GetIsInUse())
            ++i;
        else
            m_Sprites.Delete(i);
    const unsigned int animations = GetSpriteAnimationCount();
    for (unsigned int i = 0; i < GetSpriteAnimationCount();)
        if (m_Animations[i]->GetIsInUse())
            ++i;
        else
            m_Animations.Delete(i);
    // A name whose first animation went is found again in the next of that name still kept.
    if (GetSpriteAnimationCount() == animations)
        return;
    // The index may still point at animations just deleted, so it is rebuilt before anything can
    // look a name up.
    IndexAnimations();
}

// The same texture objects are filled anew, so sprites keep their pointers. Textures that no
// sprite of this manager shows are not touched.
void NoxSpriteManager::ReloadTextures()
{
    // Each texture is filled again from the image it was made from: a set's sheet, or the sprite's own.
    NoxFileManager* files = Files();
    std::set<NoxTexture*> done;
    for (unsigned int i = 0; i < GetSpriteCount(); ++i)
    {
        NoxTexture* texture = m_Sprites[i]->GetTexture();
        // Sprites of one set share a sheet; the insert fails for a texture already seen, so each
        // is filled once.
        if (!texture || !done.insert(texture).second)
            continue;
        const NoxUnicode imageName = texture->GetImageFileName();
        // Asked before the load, which would hide the difference: an image that was already
        // registered stays for its other users, and one loaded only for this refill is deleted
        // after its data has been passed on.
        const bool wasRegistered = files->GetFile(imageName) != nullptr;
        NoxTGAImageFile* image = files->GetOrLoadFile<NoxTGAImageFile>(imageName);
        texture->SetDataFromImage(image);
        if (!wasRegistered)
            files->DeleteNoxFile(image);
    }
}
