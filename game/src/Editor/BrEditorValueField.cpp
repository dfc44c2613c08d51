/*
 * Shortens a long text for display so that its end stays visible between the field and the right
 * edge of the screen. GetColumns works out how many glyphs fit, and Shown replaces the start of a
 * longer text with LEAD.
 */
#include "BrEditorValueField.h"

#include "NoxApplication.h"
#include "NoxFont.h"
#include "NoxGameAssetManager.h"
#include "NoxRenderer.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr float kFieldScreenMargin = 8.0f; // HUD units
} // namespace

// The lead counts towards the columns. With a lead of 3 and 10 columns, a text of 15 characters
// shows the lead and its last 7.
NoxUnicode BrEditorValueField::Shown(NoxUnicode const& text, unsigned int columns)
{
    unsigned int const length = text.Length();
    unsigned int const lead = static_cast<unsigned int>(std::strlen(LEAD));
    if (length <= columns || columns <= lead)
        return text;
    NoxUnicode end;
    unsigned int const kept = columns - lead;
    if (!text.SubUnicode(end, length - kept, kept))
        return text;
    return NoxUnicode(LEAD) + end;
}

unsigned int BrEditorValueField::GetColumns() const
{
    NoxGameAssetManager* objects = GetGameAssetManager();
    NoxApplication* engine = objects != nullptr ? objects->GetApplication() : nullptr;
    NoxRenderer* renderer = engine != nullptr ? engine->GetRenderer() : nullptr;
    NoxFont* font = GetFont();
    // The largest unsigned value stands for no limit, as no text is longer than that.
    if (renderer == nullptr || font == nullptr || engine->GetHUDRoot() == nullptr)
        return ~0u;
    float const scale = engine->GetHUDRoot()->GetScale().GetX();
    // Written as a negation so that a NaN is caught along with zero and negative scales.
    if (!(scale > 0.0f))
        return ~0u;
    // A left-aligned glyph stands one cell either side of its place, and the next one a cell and a spacing
    // on.
    float const cell = font->GetRealSymbolWidth() * GetFontSizeCoef();
    float const step = cell + font->GetRealSymbolSpacing() * GetFontSizeCoef();
    float const right = 0.5f * static_cast<float>(renderer->GetViewportWidth()) / scale - kFieldScreenMargin;
    float const room = right - GetPosition().GetX() - cell;
    if (!(step > 0.0f) || room < 0.0f)
        return 1;
    // The first glyph needs no step, hence the added one. With right at 632, the field at x -470,
    // a cell of 16 and a step of 20, room is 1086 and 55 glyphs fit: the last is centred at 610
    // and ends at 626.
    return static_cast<unsigned int>(std::floor(room / step)) + 1;
}

void BrEditorValueField::RenderElements() const
{
    NoxWidget::RenderElements();
    RenderText(GetShownText(), m_Align);
}
