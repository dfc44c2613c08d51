#pragma once

#include "NoxUnicode.h"

class BrGameAsset;

// The editor's view of the triggers of a scene: the triggers whose kinds are built (BrTrigger), and those
// that still stand in the world as the elements they were read from (BrSceneKeptElement), whose values are
// read from and written into those elements, so the next save writes them.
class BrEditorKeptTrigger
{
public:
    static bool IsTrigger(BrGameAsset const* asset);
    static bool IsDialogTrigger(BrGameAsset const* asset);

    static float GetCustomValue(BrGameAsset const* asset);
    static void SetCustomValue(BrGameAsset* asset, float value);
    static NoxUnicode GetDialogID(BrGameAsset const* asset);
    static void SetDialogID(BrGameAsset* asset, NoxUnicode const& id);
};
