#pragma once

#include "NoxUnicode.h"
#include "NoxVector3D.h"

class BrApplication;

// Makes comic hit words on request, with a given chance, and removes the finished ones every frame. The
// words belong to the object manager; the manager keeps none of them.
class BrOnomatopoeiaManager
{
public:
    explicit BrOnomatopoeiaManager(BrApplication* application);
    BrOnomatopoeiaManager(BrOnomatopoeiaManager const&) = delete;
    BrOnomatopoeiaManager& operator=(BrOnomatopoeiaManager const&) = delete;
    virtual ~BrOnomatopoeiaManager();

    // With the probability (0 never, 1 or more always), shows the word at the position (world units) under
    // the world root.
    void GenerateOnomatopoeia(NoxUnicode const& word, NoxVector3D const& position, float probability);
    // Takes the hidden words out of the world root and deletes them; other children stay as they are.
    void ClearUsedOnomatopoeias();

    BrApplication* GetApplication() const { return m_pApplication; }

private:
    BrApplication* m_pApplication;
};
