#pragma once

#include "BrCharacter.h"

class BrScene;
struct BrDozeDesc;

// Doze, the heroes' mentor: a plain character that stands in some scenes and takes part in cut scenes.
// Level scripts drive him; input never reaches him.
class BrDoze : public BrCharacter
{
public:
    using BrCharacter::Create;

    BrDoze();
    ~BrDoze() override;

    virtual void Create(BrDozeDesc* desc);
    void ProcessInputEvent(NoxInputEvent const&) override {}

    // Lets the scene reader build him from a "Character" element of type "Doze" and the writer write him.
    static void RegisterSceneKind(BrScene& scene);
};
