#pragma once

#include "NoxColor.h"
#include "NoxFontAlign.h"
#include "NoxUnicode.h"
#include "NoxWidget.h"

class NoxFont;
struct NoxLabelDesc;

// A text drawn with a bitmap font in one colour. Its quad gives it a size (the text's length times the
// font's cell and spacing, one line high, centred on the origin) that cursors and buttons read, but
// only the text is drawn.
class NoxLabel : public NoxWidget
{
public:
    using NoxWidget::Create;

    NoxLabel();
    // The quad's material goes back to the application's shelf; the font stays with its creator.
    ~NoxLabel() override;

    // Takes text, font, alignment, size and colours, fits the quad when the optimal-size flag is set and
    // gives the quad a colour material from the application's shelf (NoxRendererException without one).
    virtual void Create(NoxLabelDesc* desc);

    // Draws the text between the children behind and in front of it, never the quad.
    void Render() override;
    void RenderElements() const override;

    // Refits the quad while the optimal-size flag is set.
    void SetText(NoxUnicode const& text);
    NoxUnicode GetText() const { return m_Text; }
    // Keeps the size: a later SetText or ComputeOptimalSize measures with the new font.
    void SetFont(NoxFont* font) { m_Font = font; }
    NoxFont* GetFont() const { return m_Font; }
    NoxFontAlign GetAlign() const { return m_Align; }
    float GetFontSizeCoef() const { return m_FontSizeCoef; }
    NoxColor GetFontColor() const { return m_FontColor; }
    void SetFontColor(NoxColor const& color) { m_FontColor = color; }

    // The quad from the text and the font: n units wide by n cells plus n - 1 spacings, two cells high,
    // all times the size coefficient; every unit counts, line breaks included. Without a font the quad
    // shrinks to the origin.
    void ComputeOptimalSize();

private:
    NoxUnicode m_Text;
    NoxFont* m_Font; // not owned
    NoxFontAlign m_Align;
    float m_FontSizeCoef;
    NoxColor m_FontColor;
};
