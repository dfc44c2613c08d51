#pragma once

class BrScene;

// The final boss script's place in the trigger factory's table, under its type name.
class BrFinalScriptKinds
{
public:
    static void RegisterSceneKinds(BrScene& scene);
};
