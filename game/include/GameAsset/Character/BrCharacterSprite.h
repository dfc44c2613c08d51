#pragma once

#include "CBind.h"

class NoxGameAsset;
class NoxGameAssetManager;

// Holds one extra sprite object of a game object (a character's shadow, a marker) without owning it: the
// object manager owns the sprite, and a weak binding ties it to the holder, so that whichever goes first
// leaves the other safe. A holder whose sprite was destroyed elsewhere is orphaned: its operations report
// false until DeleteGameAsset empties it.
class BrCharacterSprite : public CBind
{
public:
    BrCharacterSprite();
    BrCharacterSprite(BrCharacterSprite const&) = delete;
    BrCharacterSprite& operator=(BrCharacterSprite const&) = delete;
    // Hands a held sprite to the manager for deletion.
    ~BrCharacterSprite();

    // Creates the sprite playing the animation under the parent (the world root when null), rendered and
    // enabled; false when the holder is not empty or the manager has no application.
    bool CreateGameAsset(NoxGameAssetManager* manager, NoxGameAsset* parent, char const* animation);
    // Enabled and rendered flags of the sprite and its children.
    bool Show(bool show) const;
    bool SetRender(bool render) const;
    bool SetEnabled(bool enabled) const;
    bool GetRender() const;
    bool GetEnabled() const;
    bool Detach() const;
    // The sprite keeps its local position under the new parent.
    bool AttachTo(NoxGameAsset* parent) const;
    // Takes the sprite out of the tree and hands it to the manager; true when the holder is empty after.
    bool DeleteGameAsset();

    NoxGameAsset* GetSprite() const;

private:
    NoxGameAssetManager* m_GameAssetManager; // that created the held sprite
};
