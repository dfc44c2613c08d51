#pragma once

class BrScene;

// The first level's story scripts in the trigger factory's table: its opening, the meeting with Doze,
// Junior's line in the second street and his arrival in the third.
class BrLevelOneKinds
{
public:
    static void RegisterSceneKinds(BrScene& scene);
};
