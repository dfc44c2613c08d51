#include "NoxLabel.h"

#include "NoxFont.h"
#include "NoxLabelDesc.h"
#include "NoxRenderer.h"
#include "NoxWidgetParts.h"

NoxLabel::NoxLabel()
    : m_Font(nullptr), m_Align(NOX_FONT_ALIGN_LEFT), m_FontSizeCoef(1.0f), m_FontColor(0.0f, 0.0f, 0.0f, 1.0f)
{
}

NoxLabel::~NoxLabel()
{
    widgetparts::GiveBackColorMaterial(this);
}

void NoxLabel::Create(NoxLabelDesc* desc)
{
    NoxWidget::Create(desc);
    // The quad came after the transform: its box must learn where the widget stands.
    RefreshPosition(true);
    m_Text = desc->m_Text;
    m_Font = desc->m_Font;
    m_Align = desc->m_Align;
    m_FontSizeCoef = desc->m_FontSizeCoef;
    m_FontColor = desc->m_FontColor;
    if (GetOptimalSize())
        ComputeOptimalSize();
    widgetparts::GiveColorMaterial(this, desc->m_BackgroundColor);
}

void NoxLabel::SetText(NoxUnicode const& text)
{
    m_Text = text;
    if (GetOptimalSize())
        ComputeOptimalSize();
}

void NoxLabel::ComputeOptimalSize()
{
    NoxMesh* mesh = GetMesh();
    if (mesh == nullptr)
        return;
    const float n = static_cast<float>(m_Text.Length());
    const float c = m_FontSizeCoef;
    const float sw = m_Font != nullptr ? m_Font->GetRealSymbolWidth() : 0.0f;
    const float sp = m_Font != nullptr ? m_Font->GetRealSymbolSpacing() : 0.0f;
    const float sh = m_Font != nullptr ? m_Font->GetRealSymbolHeight() : 0.0f;
    // An empty text gives a negative width: its corners cross over, and the box spans the spacing.
    const float width = n * (sw * c) + (n - 1.0f) * (sp * c);
    const float halfHeight = sh * c;
    widgetparts::SetQuad(mesh, -width * 0.5f, width * 0.5f, -halfHeight, halfHeight);
}

void NoxLabel::Render()
{
    NoxRenderer* renderer = widgetparts::RendererOf(this);
    if (renderer != nullptr)
    {
        renderer->PushMatrix(NOX_MODEL_MATRIX);
        renderer->LoadMatrix(NOX_MODEL_MATRIX, GetCurrentTransformationMatrix());
    }
    widgetparts::RenderChildren(this, false);
    if (GetRender())
        RenderElements();
    widgetparts::RenderChildren(this, true);
    if (renderer != nullptr)
        renderer->PopMatrix(NOX_MODEL_MATRIX);
}

void NoxLabel::RenderElements() const
{
    NoxWidget::RenderElements();
    if (m_Font == nullptr)
        return;
    // Colour and size are state of the shared font: every user sets both before drawing.
    m_Font->SetColor(m_FontColor);
    m_Font->SetSizeCoef(m_FontSizeCoef);
    m_Font->RenderUnicode(m_Text, m_Align);
}
