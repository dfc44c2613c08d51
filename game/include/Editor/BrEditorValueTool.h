#pragma once

#include "NoxUnicode.h"
#include "NoxVector3D.h"

#include <string>

class BrDataRange;
class BrEditor;
class BrGameAsset;

// What a single-value property tool is: the number it reads and sets on the selected object, how mouse
// motion changes it, its bounds, the characters its field keeps, and its texts. One state,
// BrEditorStateSetValue, runs every one of them.
struct BrEditorValueTool
{
    enum class Kind
    {
        Scale,
        VScroll,
        HScroll,
        Depth,
        TriggerCustomValue,
        AIMode,
        GroundOffset,
        Rotation,
    };
    enum class Filter
    {
        Digits,        // 0 to 9
        Decimal,       // digits and points
        SignedDecimal, // digits, points and a minus sign in front
    };
    enum class Axis
    {
        X, // positive to the right
        Y, // positive down the screen
    };

    BrEditorValueTool();

    // The row of the tool.
    static BrEditorValueTool const& Get(Kind kind);
    // The characters of the text the filter keeps.
    static NoxUnicode FilterText(NoxUnicode const& text, Filter filter);

    bool HasField() const { return m_FieldType != nullptr; }
    float Bound(BrGameAsset const* asset, float value) const;
    NoxUnicode Format(float value) const;
    // Why the value, which the tool would give the object and its file would hold, is one the file's reader
    // refuses (its rule, with what it takes); empty when the reader takes it.
    std::string Refusal(float value) const;
    // What the reader's rule says of a dragged value that it held at the rule's bound.
    std::string HeldAt(float value) const;

    char const* m_Mode = "";           // the editor's mode label while the tool runs
    char const* m_LabelType = nullptr; // value label's type text
    char const* m_LabelText = "";      // value label's text
    char const* m_FieldType = nullptr; // value field's type text; null: no label, no field, any key ends
    Axis m_Axis = Axis::Y;             // the mouse motion that changes the value
    float m_Factor = 0.1f;             // value per pixel of that motion
    float (BrEditor::*m_Speed)() const = nullptr; // an editor speed the factor is multiplied by
    bool m_Whole = false;                         // whole numbers: motion truncated, no decimals shown
    float m_Minimum;                              // lowest value the mouse reaches (none as built)
    bool m_BoundTyped = false;                    // a typed value is held within the bounds too
    Filter m_Filter = Filter::Decimal;
    bool m_LeftClickConfirms = false; // the left button applies the typed value like Return
    // The objects the tool works on; every selected object when null.
    bool (*m_Applies)(BrGameAsset const* asset) = nullptr;
    // Those objects in words, for the message of a tool that cannot start.
    char const* m_AppliesTo = "an object";
    // The rule of the value's reader (BrScene::SCENE_NUMBER, BrObstacleCatalogue::GROUND_OFFSET, ...): a
    // value it does not hold is never given to the object. Every row has one.
    BrDataRange const* m_Rule = nullptr;
    char const* m_Element = "";            // the element the value is written to
    char const* m_File = "the scene file"; // where that element is, for messages
    float (*m_Read)(BrGameAsset const* asset) = nullptr;
    void (*m_Write)(BrGameAsset* asset, float value) = nullptr;
    // Highest value for the object; none when null.
    float (*m_Maximum)(BrGameAsset const* asset) = nullptr;
    // The info label's text; the value when null.
    NoxUnicode (*m_Info)(BrGameAsset const* asset) = nullptr;
    // What a right click puts back; the value when null.
    NoxVector3D (*m_Save)(BrGameAsset const* asset) = nullptr;
    void (*m_Restore)(BrGameAsset* asset, NoxVector3D const& saved) = nullptr;
    // After a typed value is applied; the editor's message for the idle state, empty for none.
    NoxUnicode (*m_Confirmed)(BrEditor* editor, BrGameAsset* asset) = nullptr;
};
