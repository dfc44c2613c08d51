/*
 * Gives a label a black outline by drawing its text eight times, shifted sideways, vertically and
 * diagonally, before the base label is drawn over the copies.
 */
#include "BrEditorLabel.h"

#include "NoxApplication.h"
#include "NoxFont.h"
#include "NoxGameAssetManager.h"
#include "NoxRenderer.h"

NoxColor const BrEditorLabel::OUTLINE_COLOR(0.0f, 0.0f, 0.0f, 1.0f);

void BrEditorLabel::RenderElements() const
{
    // A null anywhere in this chain ends as a null renderer, which RenderOutline skips, so the
    // base label is still asked to draw itself.
    NoxGameAssetManager* objects = GetGameAssetManager();
    NoxApplication* engine = objects != nullptr ? objects->GetApplication() : nullptr;
    NoxRenderer* renderer = engine != nullptr ? engine->GetRenderer() : nullptr;
    if (GetRender())
        RenderOutline(GetFont(), renderer, GetText(), GetAlign(), GetFontSizeCoef());
    NoxLabel::RenderElements();
}

void BrEditorLabel::RenderOutline(NoxFont* font, NoxRenderer* renderer, NoxUnicode const& text,
                                  NoxFontAlign align, float sizeCoef)
{
    if (font == nullptr || renderer == nullptr)
        return;
    font->SetColor(OUTLINE_COLOR);
    font->SetSizeCoef(sizeCoef);
    float const d = OUTLINE_WIDTH;
    for (NoxVector3D const& offset :
         {NoxVector3D(-d, -d, 0.0f), NoxVector3D(-d, d, 0.0f), NoxVector3D(d, -d, 0.0f),
          NoxVector3D(d, d, 0.0f), NoxVector3D(-d, 0.0f, 0.0f), NoxVector3D(d, 0.0f, 0.0f),
          NoxVector3D(0.0f, -d, 0.0f), NoxVector3D(0.0f, d, 0.0f)})
    {
        // Each copy gets its own push and pop, so the offsets stay relative to the label's place
        // instead of adding up.
        renderer->PushMatrix(NOX_MODEL_MATRIX);
        renderer->TranslateMatrix(NOX_MODEL_MATRIX, offset);
        font->RenderUnicode(text, align);
        renderer->PopMatrix(NOX_MODEL_MATRIX);
    }
}
