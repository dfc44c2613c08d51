#pragma once

class BrScene;

// The third and fourth levels' boss scripts in the trigger factory's table, each under its type name.
class BrMidBossScriptKinds
{
public:
    static void RegisterSceneKinds(BrScene& scene);
};
