#pragma once

class BrScene;

// The story scripts' places in the trigger factory's table: the van's scenes of level 2 and the last scene.
class BrStoryScriptKinds
{
public:
    static void RegisterSceneKinds(BrScene& scene);
};
