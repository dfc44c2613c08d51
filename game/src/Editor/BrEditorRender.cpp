/*
 * Draws the editor's overlay in world space: the link arrows, the two limit lines of the scene's
 * band, and a labelled box for each exit that a script trigger puts into the level. Render drives
 * the rest and does nothing while the editor is not activated. GetYLimitLines and GetScriptedExits
 * only work out what is to be drawn and return an empty list when there is nothing, while the
 * other methods send lines and text to the renderer. Positions are world units, so Render
 * activates the world camera's perspective before the first line goes out.
 */
#include "BrEditor.h"

#include "BrEditorLabel.h"
#include "BrEditorLinks.h"
#include "BrScene.h"
#include "BrScriptTrigger.h"
#include "BrTextLines.h"
#include "BrTriggerTypes.h"
#include "NoxApplication.h"
#include "NoxCamera.h"
#include "NoxFont.h"
#include "NoxGameAsset.h"
#include "NoxRenderer.h"

#include <algorithm>
#include <string>

namespace
{
constexpr float kYLimitHalfLength = 50000.0f; // world units
NoxColor const kYLimitColor(0.5f, 0.75f, 0.2f, 0.5f);
NoxColor const kExitColor(1.0f, 0.35f, 0.1f, 1.0f);
constexpr float kExitTextSize = 1.0f;         // world units per font unit
constexpr float kExitTextMargin = 30.0f;      // world units between the box and its words
constexpr unsigned int kExitTextColumns = 26; // characters a line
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
    for (ScriptedExitMark const& exit : GetScriptedExits())
        RenderScriptedExit(exit);
    // The model matrix is left at identity so that nothing drawn later inherits a transform from
    // the overlay.
    renderer->LoadIdentityMatrix(NOX_MODEL_MATRIX);
}

void BrEditor::RenderScriptedExit(ScriptedExitMark const& exit)
{
    NoxRenderer* renderer = GetEngine()->GetRenderer();
    // The corners run round the box, so joining each one to the next closes it: for i = 3 the
    // index (3 + 1) % 4 wraps to 0. The last corner, low x and high y, is also where the words are
    // anchored.
    NoxVector3D const corners[] = {exit.m_Low, NoxVector3D(exit.m_High.GetX(), exit.m_Low.GetY(), 0.0f),
                                   exit.m_High, NoxVector3D(exit.m_Low.GetX(), exit.m_High.GetY(), 0.0f)};
    for (unsigned int i = 0; i < 4; ++i)
        renderer->RenderLine(corners[i], corners[(i + 1) % 4], kExitColor);
    // Its words over the street in short lines, the last one just above the box.
    NoxFont* font = GetFont();
    if (font == nullptr)
        return;
    std::string const lines = BrTextLines::WrapLines(exit.m_Text, kExitTextColumns);
    NoxUnicode text;
    if (!text.SetFromUTF8(lines.data(), static_cast<unsigned int>(lines.size())))
        return;
    // The text starts at its first line and runs down, so the start is raised by one step for each
    // line break. With a symbol height of 10 the step is 20, and three lines hold two breaks: 30 +
    // 2 * 20 = 70 above the box, which leaves the last line at the margin of 30.
    float const lineStep = 2.0f * font->GetRealSymbolHeight() * kExitTextSize;
    float const above =
        kExitTextMargin + lineStep * static_cast<float>(std::count(lines.begin(), lines.end(), '\n'));
    // The early returns all lie above this push, so it is matched by the pop at the end on each
    // path.
    renderer->PushMatrix(NOX_MODEL_MATRIX);
    renderer->LoadIdentityMatrix(NOX_MODEL_MATRIX);
    // Scaled first: a scale applies to what the matrix holds already, a translation is added as it is.
    renderer->ScaleMatrix(NOX_MODEL_MATRIX, NoxVector3D(kExitTextSize, kExitTextSize, 1.0f));
    renderer->TranslateMatrix(NOX_MODEL_MATRIX, corners[3] + NoxVector3D(0.0f, above, 0.0f));
    BrEditorLabel::RenderOutline(font, renderer, text, NOX_FONT_ALIGN_LEFT, 1.0f);
    // Set after the outline call, so the words get the exit colour whatever colour the outline
    // left in the font.
    font->SetColor(kExitColor);
    font->RenderUnicode(text, NOX_FONT_ALIGN_LEFT);
    renderer->PopMatrix(NOX_MODEL_MATRIX);
}

std::vector<BrEditor::ScriptedExitMark> BrEditor::GetScriptedExits() const
{
    std::vector<ScriptedExitMark> marks;
    BrScene const* scene = GetScene();
    NoxGameAsset* world = GetEngine()->GetWorldRoot();
    if (scene == nullptr || world == nullptr)
        return marks;
    // The zone the script's trigger gets: across the band, as wide as it is high.
    BrTriggerTypes::BandSpan const span = BrTriggerTypes::SpanBand(scene->GetMinYPos(), scene->GetMaxYPos());
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
    {
        auto const* script = dynamic_cast<BrScriptTrigger const*>(world->GetChild(i));
        BrScriptTrigger::ScriptedExit exit;
        if (script == nullptr || !script->FindScriptedExit(exit))
            continue;
        // Only x comes from the exit; the height comes from the band. With x = 500, m_Y = 100 and
        // m_Reach = 40 the box runs from (460, 60) to (540, 140).
        float const x = exit.m_Position.GetX();
        marks.push_back({NoxVector3D(x - span.m_Reach, span.m_Y - span.m_Reach, 0.0f),
                         NoxVector3D(x + span.m_Reach, span.m_Y + span.m_Reach, 0.0f),
                         std::string("Exit ") + exit.m_Type + ", put here by " + Describe(script)});
    }
    return marks;
}

void BrEditor::RenderLinks(NoxGameAsset* asset)
{
    NoxRenderer* renderer = GetEngine()->GetRenderer();
    if (asset == nullptr || renderer == nullptr)
        return;
    // Arrows start at the asset that holds the link; m_TipAtOwner tells Arrow which end gets the
    // tip.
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
