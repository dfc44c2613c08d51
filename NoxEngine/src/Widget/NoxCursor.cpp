#include "NoxCursor.h"

#include "NoxAxisAlignedBox.h"
#include "NoxMesh.h"

NoxCursor::NoxCursor() = default;

NoxCursor::~NoxCursor() = default;

bool NoxCursor::IsOver(NoxWidget* widget)
{
    if (widget == nullptr || widget->GetMesh() == nullptr || GetMesh() == nullptr)
        return false;
    NoxVector3D hotSpot = GetPosition() + NoxVector3D(-0.5f * GetWidth(), 0.5f * GetHeight(), 0.0f);
    return widget->GetMesh()->GetBoundingBox()->Contains(hotSpot);
}
