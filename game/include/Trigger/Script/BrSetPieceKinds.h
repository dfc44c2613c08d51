#pragma once

class BrScene;

// The set pieces' places in the trigger factory's table, with how their links are read and written.
class BrSetPieceKinds
{
public:
    static void RegisterSceneKinds(BrScene& scene);
};
