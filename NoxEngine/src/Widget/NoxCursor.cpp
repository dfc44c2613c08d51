#include "NoxCursor.h"

#include "NoxAxisAlignedBox.h"
#include "NoxCamera.h"
#include "NoxCursorDesc.h"
#include "NoxInputEvent.h"
#include "NoxMatrix.h"
#include "NoxMesh.h"
#include "NoxMouse.h"
#include "NoxRay.h"
#include "NoxRenderer.h"
#include "NoxWidgetParts.h"

#include <algorithm>
#include <cmath>
#include <limits>

NoxCursor::NoxCursor() = default;

NoxCursor::~NoxCursor() = default;

void NoxCursor::Create(NoxCursorDesc* desc)
{
    NoxWidget::Create(desc);
    // The quad came after the transform: its box must learn where the widget stands.
    RefreshPosition(true);
}

void NoxCursor::ProcessInputEvent(NoxInputEvent const& event)
{
    if (event.GetType() != NOX_EVENT_MOUSE_MOVED)
        return;
    auto* mouse = dynamic_cast<NoxMouse*>(event.GetDevice());
    NoxRenderer* renderer = widgetparts::RendererOf(this);
    if (mouse == nullptr || renderer == nullptr)
        return;
    // Window pixels run down from the top-left corner; the viewport's run up from its bottom-left.
    const float width = static_cast<float>(renderer->GetViewportWidth());
    const float height = static_cast<float>(renderer->GetViewportHeight());
    const float originX = static_cast<float>(renderer->GetViewportOriginX());
    const float originY = static_cast<float>(renderer->GetViewportOriginY());
    const NoxVector3D centre(width * 0.5f, height * 0.5f, 0.0f);
    const NoxVector3D offset((mouse->GetX() - width * 0.5f) - originX,
                             -((mouse->GetY() - height * 0.5f) - originY), 0.0f);
    // The picture is centred on the position: moving it by half its size puts the hot spot, the arrow's
    // tip, on the system pointer, so what the player points at is what the widgets test.
    m_Pointer = centre + offset;
    m_Pointed = true;
    SetPosition(m_Pointer - HotSpotOffset());
}

void NoxCursor::Update(float dt)
{
    NoxWidget::Update(dt);
    // The picture takes the size of its frame here (its first frame, another animation): the hot spot
    // stays on the pointer.
    if (m_Pointed)
        SetPosition(m_Pointer - HotSpotOffset());
}

NoxVector3D NoxCursor::HotSpotOffset() const
{
    return NoxVector3D(-0.5f * GetWidth(), 0.5f * GetHeight(), 0.0f);
}

NoxVector3D NoxCursor::GetHotSpot() const
{
    return GetPosition() + HotSpotOffset();
}

bool NoxCursor::IsOver(NoxWidget* widget)
{
    if (widget == nullptr || widget->GetMesh() == nullptr || GetMesh() == nullptr)
        return false;
    // The box carries the widget's own scale only; its corners go through the whole world transform
    // instead, so that a widget under a scaled parent (the HUD at any window size) answers where it is
    // drawn.
    NoxAxisAlignedBox const* box = widget->GetMesh()->GetBoundingBox();
    NoxMatrix const world = widget->GetCurrentTransformationMatrix();
    NoxVector3D const low = box->GetMinimum();
    NoxVector3D const high = box->GetMaximum();
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = -minX;
    float maxY = -minX;
    for (float x : {low.GetX(), high.GetX()})
        for (float y : {low.GetY(), high.GetY()})
        {
            NoxVector3D corner(x, y, 0.0f);
            corner.Transform(world, true);
            minX = std::min(minX, corner.GetX());
            maxX = std::max(maxX, corner.GetX());
            minY = std::min(minY, corner.GetY());
            maxY = std::max(maxY, corner.GetY());
        }
    NoxVector3D const hotSpot = GetHotSpot();
    return minX <= hotSpot.GetX() && hotSpot.GetX() <= maxX && minY <= hotSpot.GetY() &&
           hotSpot.GetY() <= maxY;
}

NoxTObjectArray<NoxGameAsset*> NoxCursor::ComputePerspectivePick(NoxGameAsset* root) const
{
    NoxTObjectArray<NoxGameAsset*> assets;
    NoxApplication* application = widgetparts::ApplicationOf(this);
    NoxCamera* camera = application != nullptr ? application->GetWorldCamera() : nullptr;
    if (camera == nullptr || root == nullptr)
        return assets;
    const float viewportWidth = static_cast<float>(camera->GetViewportWidth());
    const float viewportHeight = static_cast<float>(camera->GetViewportHeight());
    const NoxVector3D position = GetHotSpot();
    const float nx = (position.GetX() - viewportWidth * 0.5f) / (viewportWidth * 0.5f);
    const float ny = (position.GetY() - viewportHeight * 0.5f) / (viewportHeight * 0.5f);
    const float h = camera->GetHalfHeightAt(camera->GetZNear());
    const float w = camera->GetHalfWidthAt(camera->GetZNear());
    // The world camera never turns, so its own frame is the world's.
    const NoxRay ray(camera->GetPosition(), NoxVector3D(w * nx, h * ny, -camera->GetZNear()));
    NoxTObjectArray<NoxVector3D> hits;
    RecursivePerspectivePick(assets, hits, root, ray);
    return assets;
}

// The distance key measures the hit carried by the object's world transform from the camera, which
// puts objects given a greater depth (z) first.
void NoxCursor::RecursivePerspectivePick(NoxTObjectArray<NoxGameAsset*>& assets,
                                         NoxTObjectArray<NoxVector3D>& hits, NoxGameAsset* asset,
                                         NoxRay const& ray) const
{
    NoxMesh* mesh = asset->GetMesh();
    NoxVector3D hit;
    if (mesh != nullptr && ray.IsColliding(mesh->GetBoundingBox(), hit))
    {
        NoxMatrix transform = asset->GetCurrentTransformationMatrix();
        transform.Translate(NoxVector3D(0.0f, 0.0f, 0.0f) - ray.GetOrigine());
        hit.Transform(transform, true);
        const float distance = (hit - ray.GetOrigine()).Length();
        unsigned int index = 0;
        while (index < hits.GetSize() && !((hits[index] - ray.GetOrigine()).Length() > distance))
            ++index;
        assets.Insert(index, asset);
        hits.Insert(index, hit);
    }
    for (unsigned int i = 0; i < asset->GetChildCount(); ++i)
        RecursivePerspectivePick(assets, hits, asset->GetChild(i), ray);
}
