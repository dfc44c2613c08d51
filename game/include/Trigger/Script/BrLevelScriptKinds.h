#pragma once

class BrScene;

// The level scripts' places in the trigger factory's table: scene starts and ends, level exits and the
// first level's opening, each under its type name.
class BrLevelScriptKinds
{
public:
    static void RegisterSceneKinds(BrScene& scene);
};
