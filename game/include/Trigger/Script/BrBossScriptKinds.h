#pragma once

class BrScene;

// The boss scripts' places in the trigger factory's table, each under its type name.
class BrBossScriptKinds
{
public:
    static void RegisterSceneKinds(BrScene& scene);
};
