#pragma once

#include "NoxUnicode.h"

class BrGameAsset;
class BrWorld;

// The trigger factory: the type names of every trigger and level script, in their fixed order (the
// editor's completion reads them), and the creation of a trigger by its name. Its table is the scene
// registry's: each name is filled by the part of the game that owns the class (BrTriggerKinds::Register).
// A name of the list that no part has registered is made as the scene reader keeps an element it does not
// know: it stands in the world with its links, and the scene file gets it back as written.
class BrTriggerGenerator
{
public:
    // Triggers are built by the world's current scene, looked up at each generation (the factory
    // outlives the scenes).
    explicit BrTriggerGenerator(BrWorld* world);
    BrTriggerGenerator(BrTriggerGenerator const&) = delete;
    BrTriggerGenerator& operator=(BrTriggerGenerator const&) = delete;
    virtual ~BrTriggerGenerator();

    unsigned int GetTypeNameCount() const;
    // NoxArrayException for an index at or past the count.
    NoxUnicode GetTypeName(unsigned int index) const;
    // A new trigger of that type (exact name), registered with the object manager, without a parent, with
    // a custom value of 0 and empty links; the caller places it. NoxException "You tried to generate a
    // trigger that doesn't exist" for any other name.
    BrGameAsset* GenerateTrigger(NoxUnicode const& name);

private:
    BrWorld* m_World;
};
