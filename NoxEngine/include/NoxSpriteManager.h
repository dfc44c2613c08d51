#pragma once

#include "NoxTArray.h"
#include "NoxUnicode.h"

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

class NoxApplication;
class NoxFileManager;
class NoxSprite;
class NoxSpriteAnimation;
class NoxTextureManager;
class NoxXMLElement;
class NoxXMLFile;
struct NoxSpriteDesc;

// Owns every sprite and animation of the application and loads them when first asked for by name:
// sprites from the sets listed in "SpriteSets.xml" (one image "<set>.tga" per set) or from an image of
// their own ("<name>.tga"), animations from "Animations.xml" or, failing that, as a still of the sprite
// of the same name. Lookups return the first entry of a name, found in the documents' indexes
// (NoxSpriteSetIndex, NoxAnimationIndex) and, among the animations made, in an index by name (the many
// characters of a crowd ask for theirs at each switch of state); CleanUp deletes what nobody uses.
class NoxSpriteManager
{
public:
    explicit NoxSpriteManager(NoxApplication* application);
    // Without an application (tools, tests): textures from this manager, files through its renderer's
    // file manager.
    explicit NoxSpriteManager(NoxTextureManager* textures);
    NoxSpriteManager(NoxSpriteManager const&) = delete;
    NoxSpriteManager& operator=(NoxSpriteManager const&) = delete;
    // Deletes every sprite, then every animation, whatever their users.
    virtual ~NoxSpriteManager();

    NoxSprite* ImportSprite(NoxUnicode const& name);
    void ImportSpriteSet(NoxUnicode const& setName);
    NoxSpriteAnimation* ImportSpriteAnimation(NoxUnicode const& name);

    NoxSprite* GetSprite(NoxUnicode const& name) const;
    NoxSprite* GetSprite(unsigned int index) const { return m_Sprites[index]; }
    unsigned int GetSpriteCount() const { return static_cast<unsigned int>(m_Sprites.GetSize()); }
    NoxSpriteAnimation* GetSpriteAnimation(NoxUnicode const& name) const;
    unsigned int GetSpriteAnimationCount() const { return static_cast<unsigned int>(m_Animations.GetSize()); }

    NoxSprite* CreateSprite(NoxSpriteDesc const& desc);
    // speed: seconds per frame.
    NoxSpriteAnimation* CreateAnimation(NoxUnicode const& name, float speed, bool loop);

    void CleanUp();
    // Fills every sprite's texture again from the image "<sprite name>.tga".
    void ReloadTextures();

    NoxApplication* GetApplication() const { return m_Application; }

private:
    NoxTextureManager* Textures() const;
    NoxFileManager* Files() const;
    NoxXMLElement* OpenDocument(char const* fileName) const;
    NoxXMLFile* OpenFile(char const* fileName) const;
    NoxSpriteAnimation* ReadAnimation(NoxXMLElement* element, NoxUnicode const& name);
    NoxSprite* ImportStandAloneSprite(NoxUnicode const& name);
    // Puts a new animation at the end of the list; the index keeps the first of a name.
    void AddAnimation(NoxSpriteAnimation* animation);
    void IndexAnimation(NoxSpriteAnimation* animation) const;
    // The index made again from the list, after animations went or one was given another name.
    void IndexAnimations() const;

    NoxApplication* m_Application;
    NoxTextureManager* m_TextureManager;
    NoxTArray<NoxSprite> m_Sprites;
    NoxTArray<NoxSpriteAnimation> m_Animations;
    // The first of m_Animations of each name, keyed by copies of the names it was indexed under (an
    // animation's own name may be replaced by its Create); a hit whose animation no longer bears the name
    // makes it again.
    mutable std::unordered_map<std::u16string_view, NoxSpriteAnimation*> m_AnimationsByName;
    mutable std::deque<std::u16string> m_IndexedNames; // the keys' texts; a deque keeps them in place

};
