/*
 * Draws the outline of an unjumpable zone, reusing the selected zone or making a new one. The
 * polygon base state handles the points and calls Finish on Enter.
 */
#include "BrEditorStateDefinieUnjumpableZone.h"

#include "BrEditor.h"
#include "BrUnjumpableZone.h"
#include "BrUnjumpableZoneDesc.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"

BrEditorStateDefinieUnjumpableZone::BrEditorStateDefinieUnjumpableZone(BrEditor* editor)
    : BrEditorStatePolygon(editor, "Define Unjumpable Zone")
{
}

BrGameAsset* BrEditorStateDefinieUnjumpableZone::TakeSelection(BrGameAsset* selected, NoxUnicode&) const
{
    // Any other selection gives null with no reason set, so a new zone is started.
    return dynamic_cast<BrUnjumpableZone*>(selected);
}

BrGameAsset* BrEditorStateDefinieUnjumpableZone::MakeObject() const
{
    BrUnjumpableZoneDesc desc;
    desc.m_Type = "UnjumpableZone";
    desc.m_HScrollingSpeedCoef = 1.0f;
    desc.m_VScrollingSpeedCoef = 1.0f;
    return GetEditor()
        ->GetEngine()
        ->GetGameAssetManager()
        ->CreateGameAsset<BrUnjumpableZone, BrUnjumpableZoneDesc>(&desc);
}

bool BrEditorStateDefinieUnjumpableZone::Finish(BrGameAsset* object, NoxUnicode& message)
{
    if (!AcceptsDrawnShape(*object, false, "not kept", message))
        return false;
    // Runs only on an accepted outline; the cast holds because TakeSelection and MakeObject yield
    // no other type.
    static_cast<BrUnjumpableZone*>(object)->ComputeVertices();
    return true;
}
