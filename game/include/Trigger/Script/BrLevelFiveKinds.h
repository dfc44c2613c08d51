#pragma once

class BrScene;

// The fifth level's set pieces and end script in the trigger factory's table, with their links.
class BrLevelFiveKinds
{
public:
    static void RegisterSceneKinds(BrScene& scene);
};
