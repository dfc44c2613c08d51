#pragma once

#include "NoxTextField.h"
#include "NoxUnicode.h"

// The field a property tool's typed value shows in: it keeps to the screen. A text longer than the room from
// the field to the screen's right edge is shown by its end (where typing goes on), after "...".
class BrEditorValueField : public NoxTextField
{
public:
    static constexpr char const* LEAD = "...";

    // The text itself, or LEAD and as much of its end as makes `columns` characters in all.
    static NoxUnicode Shown(NoxUnicode const& text, unsigned int columns);
    // The characters that stand whole between the field's place and the screen's right edge; unbounded
    // without a renderer or a font.
    unsigned int GetColumns() const;
    NoxUnicode GetShownText() const { return Shown(GetText(), GetColumns()); }

    void RenderElements() const override;
};
