#pragma once

class BrScene;

// Every level script's and set piece's place in the trigger factory's table, in one table of rows in the
// order of the factory's list (game/src/Trigger/Script/BrLevelScriptKinds.cpp): a new script is one row
// there under its type name.
class BrLevelScriptKinds
{
public:
    static void RegisterSceneKinds(BrScene& scene);
};
