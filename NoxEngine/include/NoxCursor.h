#pragma once

#include "NoxWidget.h"

// A pointer on the HUD. The application updates and draws its registered cursors after the HUD, and
// every widget with the mouse flag tests each cursor against its own box on mouse moves.
class NoxCursor : public NoxWidget
{
public:
    using NoxWidget::Create;

    NoxCursor();
    ~NoxCursor() override;

    // True when the hot spot, the top-left corner of the cursor's quad, lies inside the widget's mesh box
    // (X and Y only, edges included). Both must have a mesh.
    virtual bool IsOver(NoxWidget* widget);
};
