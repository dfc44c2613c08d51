#pragma once

#include "NoxVector3D.h"

class BrGameAsset;
struct BrGameAssetDesc;
class BrJunior;

// Actors the level scripts bring into the world as the story needs them: drawn at three quarters of their
// size, with a speech bubble, their AI off, last among the world's objects.
class BrScriptActors
{
public:
    static constexpr float ACTOR_SCALE = 0.75f;

    // A figure a script makes goes with the street as the view scrolls, across and up and down, like every
    // figure of the scene.
    static void GoWithTheStreet(BrGameAssetDesc& desc);
    // Junior at the position (world units), made by the script's object manager; null without one.
    static BrJunior* PlaceJunior(BrGameAsset& script, NoxVector3D const& position);
};
