#pragma once

#include "NoxUnicode.h"
#include "NoxVector3D.h"

class BrWorld;
class NoxApplication;

// Makes comic hit words on request, with a given chance, and removes the finished ones every frame. The
// words belong to the object manager; the manager keeps none of them.
class BrOnomatopoeiaManager
{
public:
    // The words are made by the engine's object manager; a null engine makes none.
    BrOnomatopoeiaManager(BrWorld& world, NoxApplication* engine);
    BrOnomatopoeiaManager(BrOnomatopoeiaManager const&) = delete;
    BrOnomatopoeiaManager& operator=(BrOnomatopoeiaManager const&) = delete;
    virtual ~BrOnomatopoeiaManager();

    // With the probability (0 never, 1 or more always), shows the word at the position (world units) among
    // the world's objects.
    void GenerateOnomatopoeia(NoxUnicode const& word, NoxVector3D const& position, float probability);
    // Takes the hidden words out of the world's objects and deletes them; other objects stay as they are.
    void ClearUsedOnomatopoeias();

private:
    BrWorld& m_World;
    NoxApplication* m_pEngine;
};
