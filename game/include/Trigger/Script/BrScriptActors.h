#pragma once

#include "NoxVector3D.h"

class BrGameAsset;
class BrJunior;

// Actors the level scripts bring into the world as the story needs them: drawn at three quarters of their
// size, with a speech bubble, their AI off, last among the world's objects.
class BrScriptActors
{
public:
    static constexpr float ACTOR_SCALE = 0.75f;

    // Junior at the position (world units), made by the script's object manager; null without one.
    static BrJunior* PlaceJunior(BrGameAsset& script, NoxVector3D const& position);
};
