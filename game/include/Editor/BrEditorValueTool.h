#pragma once

#include "NoxUnicode.h"
#include "NoxVector3D.h"

#include <string>

class BrDataRange;
class BrEditor;
class BrGameAsset;

// What a single-value property tool is: the number it reads and sets on the selected object, how mouse
// motion changes it, its bounds, and its texts. One state,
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
    enum class Axis
    {
        X, // positive to the right
        Y, // positive down the screen
    };

    BrEditorValueTool();

    // The row of the tool.
    static BrEditorValueTool const& Get(Kind kind);
    bool HasField() const { return m_FieldType != nullptr; }
    // The value held within the tool's own bounds for the object; when it was held there, `held` says so of
    // the value typed as `given` ("'0' is held at 0.01, the smallest scale the tool gives"), or of a dragged
    // one when `given` is empty ("held at 0.01, ...").
    double Bound(BrGameAsset const* asset, double value, std::string const& given, std::string& held) const;
    NoxUnicode Format(float value) const;
    // Why the value, which the tool would give the object and its file would hold, is one the file's reader
    // refuses (its rule, with what it takes); empty when the reader takes it.
    std::string Refusal(float value) const;
    // Why the text typed is refused as its reader would refuse it in the file: empty, a character no number
    // holds, no number, one too near 0 to be read or one the rule does not hold; empty when the reader takes
    // it, `value` then the number it reads.
    std::string Refusal(NoxUnicode const& typed, double& value) const;
    // What the reader's rule says of a dragged value that it held at the rule's bound ("held at ...").
    std::string HeldAt(float value) const;
    // "the '<element>' of <file> must be <the rule>".
    std::string Demand() const;

    char const* m_Mode = "";           // the editor's mode label while the tool runs
    char const* m_LabelType = nullptr; // value label's type text
    char const* m_LabelText = "";      // value label's text
    char const* m_FieldType = nullptr; // value field's type text; null: no label, no field, any key ends
    Axis m_Axis = Axis::Y;             // the mouse motion that changes the value
    float m_Factor = 0.1f;             // value per pixel of that motion
    float (BrEditor::*m_Speed)() const = nullptr; // an editor speed the factor is multiplied by
    bool m_Whole = false;                         // whole numbers: motion truncated, no decimals shown
    float m_Minimum;                              // lowest value the tool gives (none as built)
    char const* m_MinimumIs = "the smallest the tool gives"; // the minimum in words, for the message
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
    char const* m_MaximumIs = ""; // the maximum in words, for the message
    // The info label's text; the value when null.
    NoxUnicode (*m_Info)(BrGameAsset const* asset) = nullptr;
    // What a right click puts back; the value when null.
    NoxVector3D (*m_Save)(BrGameAsset const* asset) = nullptr;
    void (*m_Restore)(BrGameAsset* asset, NoxVector3D const& saved) = nullptr;
    // After a value is kept (typed and applied, or left as the mouse gave it); the editor's message for the
    // idle state, empty for none.
    NoxUnicode (*m_Confirmed)(BrEditor* editor, BrGameAsset* asset) = nullptr;
    // Where a kept value goes, for the message that says it was kept.
    char const* m_KeptIn = "Ctrl+S saves it";
};
