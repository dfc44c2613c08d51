#pragma once

class BrScene;

// The places of the lift, the joined doors and the sniper in the trigger factory's table, with how their
// links are read and written.
class BrLevelFourSixKinds
{
public:
    static void RegisterSceneKinds(BrScene& scene);
};
