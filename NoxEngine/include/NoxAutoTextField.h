#pragma once

#include "NoxTObjectArray.h"
#include "NoxTextField.h"

struct NoxAutoTextFieldDesc;

// A text field that proposes, while the user types, the shortest of its possible values that begins with
// the typed text (the first added among equally short ones), drawn after the text; Tab takes it. It takes
// every character the keyboard gives, control characters and Return included, and ignores the maximum
// length: its owner decides when the entry is finished and stops editing.
class NoxAutoTextField : public NoxTextField
{
public:
    using NoxTextField::Create;

    NoxAutoTextField();
    ~NoxAutoTextField() override;

    // As a text field's.
    virtual void Create(NoxAutoTextFieldDesc* desc);
    // Empties the proposal too.
    void ClearText() override;

    // The cursor dispatch; then, while editing, typing, and the proposal follows the text after every event.
    void ProcessInputEvent(NoxInputEvent const& event) override;
    void RenderElements() const override;

    // Changes to the list show at the next event.
    void AddPossibleValue(NoxUnicode const& value);
    // The first equal value; nothing when there is none.
    void RemovePossibleValue(NoxUnicode const& value);
    void ClearPossibleValues();
    unsigned int GetPossibleValueCount() const { return m_PossibleValues.GetSize(); }

    // The proposal for the current text, computed now: empty for an empty text or when no value longer
    // than the text begins with it (exact units, case included).
    NoxUnicode ComputePossibleValue() const;
    // The proposal shown, as the last event left it.
    NoxUnicode GetPossibleValue() const { return m_PossibleValue; }

private:
    NoxTObjectArray<NoxUnicode> m_PossibleValues; // in the order added, duplicates kept
    NoxUnicode m_PossibleValue;
};
