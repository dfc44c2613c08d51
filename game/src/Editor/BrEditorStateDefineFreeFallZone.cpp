/*
 * Draws the outline of a free fall zone, reusing the selected zone or making a new one. The
 * polygon base state handles the points and calls Finish on Enter.
 */
#include "BrEditorStateDefineFreeFallZone.h"

#include "BrEditor.h"
#include "BrFreeFallZone.h"
#include "BrFreeFallZoneDesc.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"

BrEditorStateDefineFreeFallZone::BrEditorStateDefineFreeFallZone(BrEditor* editor)
    : BrEditorStatePolygon(editor, "Define Free Fall Zone")
{
}

BrGameAsset* BrEditorStateDefineFreeFallZone::TakeSelection(BrGameAsset* selected, NoxUnicode&) const
{
    // Any other selection gives null with no reason set, so a new zone is made.
    return dynamic_cast<BrFreeFallZone*>(selected);
}

BrGameAsset* BrEditorStateDefineFreeFallZone::MakeObject() const
{
    BrFreeFallZoneDesc desc;
    desc.m_Type = "FreeFallZone";
    desc.m_HScrollingSpeedCoef = 1.0f;
    desc.m_VScrollingSpeedCoef = 1.0f;
    return GetEditor()
        ->GetEngine()
        ->GetGameAssetManager()
        ->CreateGameAsset<BrFreeFallZone, BrFreeFallZoneDesc>(&desc);
}

bool BrEditorStateDefineFreeFallZone::Finish(BrGameAsset* object, NoxUnicode& message)
{
    if (!AcceptsDrawnShape(*object, false, "not kept", message))
        return false;
    // The cast holds because TakeSelection and MakeObject yield no other type.
    static_cast<BrFreeFallZone*>(object)->ComputeVertices();
    return true;
}
