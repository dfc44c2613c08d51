/*
 * Creates, places, shows and disposes of the small HUD widgets used by editor tools: an info label
 * near the cursor and a labelled value field. The Make methods create a widget on first use, reuse
 * it afterwards and end by showing it. Show attaches the widgets to the orthographic root or
 * detaches them without destroying them; the destructor disposes of them. The static helpers can
 * also serve callers that manage widgets of their own.
 */
#include "BrEditorToolWidgets.h"

#include "BrEditor.h"
#include "BrEditorFieldTyping.h"
#include "BrEditorLabel.h"
#include "BrEditorValueField.h"
#include "NoxApplication.h"
#include "NoxAutoTextField.h"
#include "NoxAutoTextFieldDesc.h"
#include "NoxCursor.h"
#include "NoxFont.h"
#include "NoxGameAssetManager.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"
#include "NoxRenderer.h"
#include "NoxTextField.h"
#include "NoxTextFieldDesc.h"

#include <algorithm>
#include <initializer_list>

NoxColor const BrEditorToolWidgets::WHITE(1.0f, 1.0f, 1.0f, 1.0f);

namespace
{
NoxVector3D const kValueLabelPosition(-590.0f, -310.0f, 0.0f); // HUD units
NoxVector3D const kAboveCursor(0.0f, 32.0f, 0.0f);             // HUD units, y up
constexpr float kScreenMargin = 8.0f;                          // HUD units
} // namespace

BrEditorToolWidgets::BrEditorToolWidgets(BrEditor* editor) : m_pEditor(editor) {}

// The tool's editor must still exist here, because Dispose reaches the asset manager through it.
// Widgets that were not made are null and are skipped.
BrEditorToolWidgets::~BrEditorToolWidgets()
{
    BrEditorToolWidgets::Dispose(m_pEditor, {static_cast<NoxGameAsset*>(m_pInfoLabel),
                                             static_cast<NoxGameAsset*>(m_pValueLabel),
                                             static_cast<NoxGameAsset*>(m_pValueField)});
}

NoxLabel* BrEditorToolWidgets::MakeLabel(BrEditor* editor, char const* type)
{
    NoxLabelDesc desc;
    desc.m_Type = type;
    desc.m_Font = editor->GetFont();
    desc.m_FontColor = WHITE;
    return editor->GetEngine()->GetGameAssetManager()->CreateGameAsset<BrEditorLabel, NoxLabelDesc>(&desc);
}

template <class TField, class TDesc>
TField* BrEditorToolWidgets::MakeField(BrEditor* editor, char const* type, bool editing)
{
    TDesc desc;
    desc.m_Type = type;
    desc.m_Font = editor->GetFont();
    desc.m_FontColor = WHITE;
    desc.m_IsEditing = editing;
    return editor->GetEngine()->GetGameAssetManager()->template CreateGameAsset<TField, TDesc>(&desc);
}

// The template's body is in this source file, so the field types used from other files have to be
// instantiated here. A new pair of field and description used elsewhere needs its own line, or
// linking fails.
template NoxTextField* BrEditorToolWidgets::MakeField<NoxTextField, NoxTextFieldDesc>(BrEditor*, char const*,
                                                                                      bool);
template BrEditorValueField*
BrEditorToolWidgets::MakeField<BrEditorValueField, NoxTextFieldDesc>(BrEditor*, char const*, bool);
template NoxAutoTextField*
BrEditorToolWidgets::MakeField<NoxAutoTextField, NoxAutoTextFieldDesc>(BrEditor*, char const*, bool);

void BrEditorToolWidgets::Dispose(BrEditor* editor, std::initializer_list<NoxGameAsset*> widgets)
{
    NoxGameAssetManager* objects = editor->GetEngine()->GetGameAssetManager();
    for (NoxGameAsset* widget : widgets)
    {
        if (widget == nullptr)
            continue;
        // The widget is taken from its parent before it is deleted, so the parent is not left with
        // a pointer to a dead child. A hidden widget may have no parent.
        if (NoxGameAsset* parent = widget->GetParent())
            parent->RemoveChild(widget);
        objects->DeleteGameAsset(widget);
    }
}

void BrEditorToolWidgets::MakeInfoLabel()
{
    if (m_pInfoLabel == nullptr)
        m_pInfoLabel = MakeLabel(m_pEditor, "InfoLabel");
    Show(true);
}

// Can be called again to change the texts. The type names count only when the widgets are first
// created, while texts and positions are set on every call.
void BrEditorToolWidgets::MakeValueField(char const* labelType, char const* labelText, char const* fieldType,
                                         NoxUnicode const& fieldText)
{
    if (m_pValueLabel == nullptr)
        m_pValueLabel = MakeLabel(m_pEditor, labelType);
    m_pValueLabel->SetText(NoxUnicode(labelText));
    m_pValueLabel->SetPosition(kValueLabelPosition);
    if (m_pValueField == nullptr)
    {
        m_pValueField = MakeField<BrEditorValueField, NoxTextFieldDesc>(m_pEditor, fieldType, true);
        // Inside the creation branch, so the field is registered for keys once and not again on
        // later calls.
        BrEditorFieldTyping::TakeKeys(m_pValueField);
    }
    m_pValueField->SetText(fieldText);
    // The field starts where the label ends, so the label's text must be set before its width is
    // read. A label 120 units wide puts the field at x -590 + 120 = -470.
    m_pValueField->SetPosition(kValueLabelPosition + NoxVector3D(m_pValueLabel->GetWidth(), 0.0f, 0.0f));
    Show(true);
}

// Safe to repeat: the parent is compared first, so a widget is neither added twice nor removed
// from a parent other than the HUD.
void BrEditorToolWidgets::Show(bool show)
{
    NoxGameAsset* hud = m_pEditor->GetOrthographicRoot();
    // The casts give the braced list a single element type, which the range-based for needs in
    // order to deduce it.
    for (NoxWidget* widget : {static_cast<NoxWidget*>(m_pInfoLabel), static_cast<NoxWidget*>(m_pValueLabel),
                              static_cast<NoxWidget*>(m_pValueField)})
    {
        if (widget == nullptr)
            continue;
        if (show && widget->GetParent() != hud)
            hud->AddChild(widget);
        else if (!show && widget->GetParent() == hud)
            hud->RemoveChild(widget);
        widget->SetEnabled(show, true);
    }
}

// Does nothing until MakeInfoLabel has run. The text is set before the position because
// KeepOnScreen measures the label's width. Without a cursor the text still changes, but the label
// stays where it is.
void BrEditorToolWidgets::FollowCursor(NoxUnicode const& text)
{
    if (m_pInfoLabel == nullptr)
        return;
    NoxApplication* engine = m_pEditor->GetEngine();
    m_pInfoLabel->SetText(text);
    if (engine->GetCursorCount() > 0)
        m_pInfoLabel->SetPosition(KeepOnScreen(m_pEditor, m_pInfoLabel,
                                               engine->GetCursor(0)->GetPosition() + kAboveCursor -
                                                   engine->GetHUDRoot()->GetPosition()));
}

// A left-aligned label's glyphs run from one cell left of its origin to its width right of it, and one
// cell above and below.
NoxVector3D BrEditorToolWidgets::KeepOnScreen(BrEditor* editor, NoxLabel* label, NoxVector3D const& at)
{
    NoxApplication* engine = editor->GetEngine();
    NoxRenderer* renderer = engine->GetRenderer();
    NoxFont* font = label->GetFont();
    if (renderer == nullptr || font == nullptr)
        return at;
    NoxVector3D const scale = engine->GetHUDRoot()->GetScale();
    // Dividing by the HUD's scale turns viewport pixels into the HUD units in which labels are
    // placed.
    float const halfWidth = 0.5f * static_cast<float>(renderer->GetViewportWidth()) / scale.GetX();
    float const halfHeight = 0.5f * static_cast<float>(renderer->GetViewportHeight()) / scale.GetY();
    float const cellWidth = font->GetRealSymbolWidth() * label->GetFontSizeCoef();
    float const cellHeight = font->GetRealSymbolHeight() * label->GetFontSizeCoef();
    float const left = -halfWidth + kScreenMargin + cellWidth;
    float const right = halfWidth - kScreenMargin - label->GetWidth();
    float const bottom = -halfHeight + kScreenMargin + cellHeight;
    float const top = halfHeight - kScreenMargin - cellHeight;
    // A text wider than the screen starts at its left edge.
    float const x = std::max(left, std::min(at.GetX(), right));
    float const y = std::max(bottom, std::min(at.GetY(), top));
    return NoxVector3D(x, y, at.GetZ());
}
