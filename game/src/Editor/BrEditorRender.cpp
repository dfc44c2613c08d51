#include "BrEditor.h"

#include "BrEditorLinks.h"
#include "BrScene.h"
#include "NoxApplication.h"
#include "NoxCamera.h"
#include "NoxGameAsset.h"
#include "NoxRenderer.h"

namespace
{
constexpr float kYLimitHalfLength = 50000.0f; // world units
NoxColor const kYLimitColor(0.5f, 0.75f, 0.2f, 0.5f);
} // namespace

void BrEditor::Render()
{
    if (!m_Activated)
        return;
    NoxApplication* engine = GetEngine();
    NoxRenderer* renderer = engine->GetRenderer();
    if (renderer == nullptr)
        return;
    if (NoxCamera* camera = engine->GetWorldCamera())
        camera->ActivatePerspective();
    NoxGameAsset* world = engine->GetWorldRoot();
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
        RenderLinks(world->GetChild(i));
    // Once a frame, whatever the scene holds.
    for (auto const& line : GetYLimitLines())
        renderer->RenderLine(line.first, line.second, kYLimitColor);
    renderer->LoadIdentityMatrix(NOX_MODEL_MATRIX);
}

void BrEditor::RenderLinks(NoxGameAsset* asset)
{
    NoxRenderer* renderer = GetEngine()->GetRenderer();
    if (asset == nullptr || renderer == nullptr)
        return;
    NoxVector3D const from = asset->GetPosition();
    for (BrEditorLinks::Link const& link : BrEditorLinks::GetLinks(GetEngine(), asset))
        for (BrEditorLinks::Stroke const& stroke :
             BrEditorLinks::Arrow(from, link.m_Target->GetPosition(), link.m_TipAtOwner))
            renderer->RenderLine(stroke.m_From, stroke.m_To, link.m_Color);
}

std::vector<std::pair<NoxVector3D, NoxVector3D>> BrEditor::GetYLimitLines() const
{
    std::vector<std::pair<NoxVector3D, NoxVector3D>> lines;
    BrScene const* scene = GetScene();
    if (!m_RenderYLimits || scene == nullptr)
        return lines;
    for (float const y : {scene->GetMinYPos(), scene->GetMaxYPos()})
        lines.emplace_back(NoxVector3D(-kYLimitHalfLength, y, 0.0f), NoxVector3D(kYLimitHalfLength, y, 0.0f));
    return lines;
}
