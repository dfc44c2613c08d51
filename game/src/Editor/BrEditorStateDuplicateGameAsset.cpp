/*
 * Makes one copy of the selected obstacle or decoration at the editor's ground point, then goes
 * back to idle. All the work is done in Update; m_Refusal carries the reason from the copying step
 * to the idle state's label.
 */
#include "BrEditorStateDuplicateGameAsset.h"

#include "BrCollisionZone.h"
#include "BrEditor.h"
#include "BrEditorStateIdle.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrObstacle.h"
#include "BrObstacleDesc.h"
#include "BrScene.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"

BrEditorStateDuplicateGameAsset::BrEditorStateDuplicateGameAsset(BrEditor* editor) : BrEditorState(editor) {}

void BrEditorStateDuplicateGameAsset::Update(float)
{
    // Cleared first, so that a text found afterwards comes from this attempt.
    m_Refusal = NoxUnicode();
    DuplicateSelectedGameAsset();
    if (m_Refusal.Length() != 0)
        GetEditor()->ChangeState(new BrEditorStateIdle(GetEditor(), m_Refusal));
    else
        ReturnToIdle();
}

namespace
{
// A template because the obstacle and plain descriptors are separate types that share these
// fields. The position is the one thing not taken from the source.
template <class TDesc> void CopyLook(TDesc& desc, BrGameAsset const& source, NoxVector3D const& point)
{
    desc.m_Type = source.GetType();
    desc.m_Position = point;
    desc.m_Scale = source.GetScale();
    desc.m_Rotation = source.GetRotation();
    desc.m_Depth = source.GetDepth();
    desc.m_HScrollingSpeedCoef = source.GetHScrollingSpeedCoef();
    desc.m_VScrollingSpeedCoef = source.GetVScrollingSpeedCoef();
    // The start animation is named after the type, whatever the source is playing now.
    desc.m_StartAnimation = source.GetType();
}
} // namespace

BrGameAsset* BrEditorStateDuplicateGameAsset::DuplicateSelectedGameAsset()
{
    BrEditor* editor = GetEditor();
    NoxVector3D const point = editor->ComputeGroundPoint();
    BrGameAsset* source = editor->GetSelectedGameAsset();
    // With nothing selected no refusal is set, so the tool ends without a message.
    if (source == nullptr)
        return nullptr;
    NoxApplication* engine = editor->GetEngine();
    NoxGameAssetManager* objects = engine->GetGameAssetManager();
    BrScene* scene = editor->GetScene();
    BrGameAsset* copy = nullptr;
    if (auto* obstacle = dynamic_cast<BrObstacle*>(source))
    {
        BrObstacleDesc desc;
        CopyLook(desc, *source, point);
        auto* newObstacle = objects->CreateGameAsset<BrObstacle, BrObstacleDesc>(&desc);
        BrCollisionZone const* from = obstacle->GetPerspectiveCollisionZone();
        BrCollisionZone* to = newObstacle->GetPerspectiveCollisionZone();
        if (from != nullptr && to != nullptr)
        {
            // Points the new obstacle came with go first, so that the copy has the source's
            // present polygon and not a mix of both.
            to->RemoveAllPoints(true);
            for (unsigned int i = 0; i < from->GetPointCount(); ++i)
                to->AddPoint(from->GetOwnPoint(i), true);
        }
        copy = newObstacle;
    }
    else if (scene != nullptr && scene->IsDecoration(source))
    {
        BrGameAssetDesc desc;
        CopyLook(desc, *source, point);
        copy = objects->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
        // Without the mark the copy would fail the IsDecoration test above and could not be
        // duplicated in its turn.
        scene->MarkAsDecoration(copy);
    }
    else
    {
        // Zones, triggers and characters, among others, end here before anything has been created.
        m_Refusal = "Only obstacles and decorations can be duplicated";
        return nullptr;
    }
    engine->GetWorldRoot()->AddChild(copy);
    // Drawn with the others while the editor shows the ground polygons.
    copy->SetRenderPerspectiveCollisionZone(editor->GetActivated());
    return copy;
}
