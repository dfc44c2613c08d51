#pragma once

class BrScene;

// The survival arenas' scripts in the trigger factory's table, each under its type name.
class BrSurvivalKinds
{
public:
    static void RegisterSceneKinds(BrScene& scene);
};
