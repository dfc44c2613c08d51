#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrObstacle;

// The TFox stands looking up at the chandelier falling on him, until something else takes over or the
// chandelier has landed or is gone: a fall whose blow missed him (the chandelier's hit test is narrower than
// the one that set him looking) must not hold him for ever.
class BrAIStateTFoxLookFall : public BrAIState
{
public:
    BrAIStateTFoxLookFall(BrEnemy* owner, int priority, BrObstacle* chandelier);
    ~BrAIStateTFoxLookFall() override;

    void Enter() override;
    // Back to the idle AI (priority 10, as the landing's blow does) once the watched chandelier is down.
    void Update(float) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

private:
    NoxGameAssetHandle m_Chandelier;
};
