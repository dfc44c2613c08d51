#pragma once

class BrScene;

// The van-roof ride and the chase after Schuld in the trigger factory's table, with how the road-sign
// waves' links are read and written.
class BrLevelTwoKinds
{
public:
    static void RegisterSceneKinds(BrScene& scene);
};
