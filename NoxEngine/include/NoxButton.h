#pragma once

#include "NoxColor.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"
#include "NoxWidget.h"

class NoxLabel;
struct NoxButtonDesc;

// A push button: a coloured quad with a NoxLabel child as its text. Background and text take one pair
// of colours while no cursor is over it, one while a cursor is over it and one while it is pressed; a
// cursor pressed and released over it calls the click callback.
class NoxButton : public NoxWidget
{
public:
    using NoxWidget::Create;

    NoxButton();
    // The quad's material goes back to the shelf; the label is left to the object tree.
    ~NoxButton() override;

    // Creates the label (type: the button's type followed by "Label") through the button's manager as
    // its first child, fits the quad when the optimal-size flag is set and gives it a colour material
    // from the application's shelf (NoxRendererException without one). Writes the label's type and render
    // flag into desc's label descriptor.
    virtual void Create(NoxButtonDesc* desc);

    void CursorEntered(NoxCursor* cursor) override;
    void CursorExit(NoxCursor* cursor) override;
    void CursorPressed(NoxCursor* cursor) override;
    void CursorReleased(NoxCursor* cursor) override;

    // The label's text; the button then grows to the label where the label is larger, never shrinks.
    void SetText(NoxUnicode const& text);
    // Lasts until the next cursor change; the six stored colours stay.
    void SetBackgroundColor(NoxColor const& color);
    // The colour the background shows now.
    NoxColor GetBackgroundColor() const;
    // Null before Create, or once the label was deleted on its own.
    NoxLabel* GetLabel() const;

    // Takes the label's corner coordinates on each axis where the label's box is the larger.
    void ComputeOptimalSize();

protected:
    // The colours of one state: background on the quad, text on the label.
    void ShowColors(NoxColor const& background, NoxColor const& text);

    NoxGameAssetHandle m_Label;
    NoxColor m_BackgroundColor;
    NoxColor m_BackgroundColorOver;
    NoxColor m_BackgroundColorPressed;
    NoxColor m_FontColor;
    NoxColor m_FontColorOver;
    NoxColor m_FontColorPressed;
};
