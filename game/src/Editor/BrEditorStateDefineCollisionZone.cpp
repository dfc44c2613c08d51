/*
 * Draws a ground polygon on the selected obstacle, or on an invisible obstacle made when the
 * selection offers nothing to edit. The polygon base state asks TakeSelection first, MakeObject if
 * that gives nothing, and Finish once Enter is pressed. The two kinds end differently: an
 * invisible obstacle keeps the shape itself, while an obstacle's shape goes to the catalogue entry
 * of its type.
 */
#include "BrEditorStateDefineCollisionZone.h"

#include "BrCharacter.h"
#include "BrCollisionZone.h"
#include "BrEditor.h"
#include "BrInvisibleObstacle.h"
#include "BrInvisibleObstacleDesc.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrObstacleCatalogue.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"

#include <string>
#include <vector>

BrEditorStateDefineCollisionZone::BrEditorStateDefineCollisionZone(BrEditor* editor)
    : BrEditorStatePolygon(editor, "Define Collision Zone")
{
}

BrGameAsset* BrEditorStateDefineCollisionZone::TakeSelection(BrGameAsset* selected, NoxUnicode& why) const
{
    if (dynamic_cast<BrCharacter*>(selected) != nullptr)
    {
        // A reason makes the base state leave at once; null alone would make it create a new wall.
        why = NoxUnicode(
            "Collision Zone : a character's ground polygons come from Characters.xml, nothing edited");
        return nullptr;
    }
    if (dynamic_cast<BrObstacle*>(selected) != nullptr ||
        dynamic_cast<BrInvisibleObstacle*>(selected) != nullptr)
        return selected;
    return nullptr;
}

BrGameAsset* BrEditorStateDefineCollisionZone::MakeObject() const
{
    BrInvisibleObstacleDesc desc;
    desc.m_Type = "InvisibleObstacle";
    desc.m_HScrollingSpeedCoef = 1.0f;
    desc.m_VScrollingSpeedCoef = 1.0f;
    return GetEditor()
        ->GetEngine()
        ->GetGameAssetManager()
        ->CreateGameAsset<BrInvisibleObstacle, BrInvisibleObstacleDesc>(&desc);
}

bool BrEditorStateDefineCollisionZone::Finish(BrGameAsset* object, NoxUnicode& message)
{
    if (auto* wall = dynamic_cast<BrInvisibleObstacle*>(object))
    {
        // An empty outline is refused here, and returning false makes the base state put the old
        // points back.
        if (!AcceptsDrawnShape(*object, false, "not kept", message))
            return false;
        wall->ComputeVertices();
        return true;
    }
    // An obstacle: its entry keeps the polygon in the obstacle's own coordinates; none empties it.
    std::string const unwritten = std::string("nothing written to ") + BrNames::OBSTACLES_FILE;
    // Here an outline with no points passes, which is how an entry's polygon is emptied.
    if (!AcceptsDrawnShape(*object, true, unwritten.c_str(), message))
        return false;
    BrCollisionZone const* polygon = object->GetPerspectiveCollisionZone();
    std::vector<NoxVector2D> points;
    for (unsigned int i = 0; i < polygon->GetPointCount(); ++i)
        points.push_back(polygon->GetOwnPoint(i));
    // The entry is looked up by type, so the polygon is stored for the type and not for this one
    // object.
    NoxUnicode const type = object->GetType();
    if (!BrObstacleCatalogue::WriteCollisionZone(GetEditor()->GetEngine()->GetFileManager(), type, points))
    {
        message = NoxUnicode(BrNames::OBSTACLES_FILE) + NoxUnicode(" has no entry \"") + type +
                  NoxUnicode("\" : nothing written");
        return false;
    }
    message = NoxUnicode("Ground polygon of \"") + type + NoxUnicode("\" written to ") +
              NoxUnicode(BrNames::OBSTACLES_FILE);
    return true;
}
