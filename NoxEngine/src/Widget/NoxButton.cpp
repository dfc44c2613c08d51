/*
 * A clickable quad with a label as its child, coloured by cursor state. Create builds the label,
 * and the cursor handlers pass one of three stored colour pairs to ShowColors, which paints the
 * background material and the label's text. With optimal size on, the quad is stretched to hold
 * the label at creation and after each SetText.
 */
#include "NoxButton.h"

#include "NoxButtonDesc.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"
#include "NoxWidgetParts.h"

NoxButton::NoxButton() = default;

NoxButton::~NoxButton()
{
    widgetparts::GiveBackColorMaterial(this);
}

void NoxButton::Create(NoxButtonDesc* desc)
{
    NoxWidget::Create(desc);
    // The quad came after the transform: its box must learn where the widget stands.
    RefreshPosition(true);
    m_BackgroundColor = desc->m_BackgroundColor;
    m_BackgroundColorOver = desc->m_BackgroundColorOver;
    m_BackgroundColorPressed = desc->m_BackgroundColorPressed;
    m_FontColor = desc->m_FontColor;
    m_FontColorOver = desc->m_FontColorOver;
    m_FontColorPressed = desc->m_FontColorPressed;

    // Writes into the caller's descriptor: the label takes its type and render flag from the
    // button, so a type "Button_Open" gives "Button_OpenLabel".
    desc->m_LabelDesc.m_Type = GetType() + "Label";
    desc->m_LabelDesc.m_Render = GetRender();
    NoxLabel* label =
        GetGameAssetManager()->CreateGameAsset<NoxLabel, NoxLabelDesc>(&desc->m_LabelDesc, false);
    try
    {
        // The label has to be the first child, because NoxSubMenuButton reads its sub-menu as
        // child 1.
        AddChild(label);
        m_Label = NoxGameAssetHandle(label);
        if (GetOptimalSize())
            ComputeOptimalSize();
        widgetparts::GiveColorMaterial(this, m_BackgroundColor);
    }
    catch (...)
    {
        // The button is deleted at once by its creator: its label must not stay behind, registered.
        RemoveChild(label);
        GetGameAssetManager()->DeleteGameAsset(label);
        m_Label = NoxGameAssetHandle();
        throw;
    }
    label->SetFontColor(m_FontColor);
}

NoxLabel* NoxButton::GetLabel() const
{
    return m_Label.GetAs<NoxLabel>();
}

// Grows each axis on its own and never shrinks: a 50 by 20 button with an 80 by 10 label becomes
// 80 by 20, taking the x of the label's corners and keeping its own y.
void NoxButton::ComputeOptimalSize()
{
    NoxLabel* label = GetLabel();
    NoxMesh* mesh = GetMesh();
    if (label == nullptr || mesh == nullptr || mesh->GetVertexCount() < 4)
        return;
    // Both quads list their corners bottom-left, top-left, top-right, bottom-right.
    if (label->GetHeight() > GetHeight())
        for (unsigned int i = 0; i < 4; ++i)
        {
            NoxVertex* vertex = mesh->GetVertex(i);
            vertex->SetPosition(
                NoxVector3D(vertex->GetPosition().GetX(), widgetparts::VertexOf(label, i).GetY(), 0.0f));
        }
    if (label->GetWidth() > GetWidth())
        for (unsigned int i = 0; i < 4; ++i)
        {
            NoxVertex* vertex = mesh->GetVertex(i);
            vertex->SetPosition(
                NoxVector3D(widgetparts::VertexOf(label, i).GetX(), vertex->GetPosition().GetY(), 0.0f));
        }
    // NoxCursor::IsOver tests the box, so it must follow the moved corners.
    mesh->BuildBoundingVolumes();
}

void NoxButton::SetText(NoxUnicode const& text)
{
    if (NoxLabel* label = GetLabel())
        label->SetText(text);
    if (GetOptimalSize())
        ComputeOptimalSize();
}

// Paints the material only; the stored colours stay, so the next cursor event that calls
// ShowColors replaces this one.
void NoxButton::SetBackgroundColor(NoxColor const& color)
{
    if (NoxColorMaterial* material = widgetparts::ColorMaterialOf(this))
        material->SetColor(color);
}

NoxColor NoxButton::GetBackgroundColor() const
{
    NoxColorMaterial* material = widgetparts::ColorMaterialOf(this);
    return material != nullptr ? material->GetColor() : NoxColor(0.0f, 0.0f, 0.0f, 0.0f);
}

void NoxButton::ShowColors(NoxColor const& background, NoxColor const& text)
{
    SetBackgroundColor(background);
    if (NoxLabel* label = GetLabel())
        label->SetFontColor(text);
}

void NoxButton::CursorEntered(NoxCursor* cursor)
{
    NoxWidget::CursorEntered(cursor);
    ShowColors(m_BackgroundColorOver, m_FontColorOver);
}

void NoxButton::CursorExit(NoxCursor* cursor)
{
    NoxWidget::CursorExit(cursor);
    ShowColors(m_BackgroundColor, m_FontColor);
}

void NoxButton::CursorPressed(NoxCursor* cursor)
{
    NoxWidget::CursorPressed(cursor);
    ShowColors(m_BackgroundColorPressed, m_FontColorPressed);
}

// The cursor is taken to be still over the button, so the over colours return; the resting pair
// comes back in CursorExit.
void NoxButton::CursorReleased(NoxCursor* cursor)
{
    NoxWidget::CursorReleased(cursor);
    ShowColors(m_BackgroundColorOver, m_FontColorOver);
}
