#pragma once

class BrScene;

// The places in the trigger factory's table of the openings of levels three to six, the console room's
// door and the end of level six's second scene.
class BrLevelIntroKinds
{
public:
    static void RegisterSceneKinds(BrScene& scene);
};
