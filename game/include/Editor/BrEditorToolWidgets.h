#pragma once

#include "NoxColor.h"
#include "NoxVector3D.h"

#include <initializer_list>

class BrEditor;
class NoxGameAsset;
class NoxLabel;
class NoxTextField;
class NoxUnicode;

// The widgets a property tool shows on the HUD: an info label that follows the mouse cursor, and for the
// tools that take a typed value a value label at a fixed place with the value field right after it, which
// hears no keyboard of its own: the tool types into it through BrEditorFieldTyping. The tool owns them; they
// are made through the object manager, so they are freed at the end of a frame. The labels are white with a
// dark outline, which reads over the dark and the light parts of a level alike.
class BrEditorToolWidgets
{
public:
    explicit BrEditorToolWidgets(BrEditor* editor);
    BrEditorToolWidgets(BrEditorToolWidgets const&) = delete;
    BrEditorToolWidgets& operator=(BrEditorToolWidgets const&) = delete;
    // Takes the widgets off the HUD and hands them to the object manager.
    ~BrEditorToolWidgets();

    // Each is made once, on the first call, and shown.
    void MakeInfoLabel();
    void MakeValueField(char const* labelType, char const* labelText, char const* fieldType,
                        NoxUnicode const& fieldText);

    // Attaches (true) or detaches (false) the existing widgets under the HUD root and enables them with it.
    void Show(bool show);
    // The info label 32 units above the mouse cursor, showing the text, kept whole on the screen.
    void FollowCursor(NoxUnicode const& text);
    // The HUD point nearest to the one given where the left-aligned label's text stands whole on screen.
    static NoxVector3D KeepOnScreen(BrEditor* editor, NoxLabel* label, NoxVector3D const& at);

    NoxLabel* GetInfoLabel() const { return m_pInfoLabel; }
    NoxLabel* GetValueLabel() const { return m_pValueLabel; }
    NoxTextField* GetValueField() const { return m_pValueField; }

    static NoxColor const WHITE;

    // A white label, or a white field (NoxTextField or NoxAutoTextField), in the editor's font, made
    // through the object manager; the editor's prompts make theirs with these too.
    static NoxLabel* MakeLabel(BrEditor* editor, char const* type);
    // Takes each widget (null ones skipped) off its parent and hands it to the object manager.
    static void Dispose(BrEditor* editor, std::initializer_list<NoxGameAsset*> widgets);
    template <class TField, class TDesc>
    static TField* MakeField(BrEditor* editor, char const* type, bool editing);

    BrEditor* m_pEditor;
    NoxLabel* m_pInfoLabel = nullptr;      // owned, through the object manager
    NoxLabel* m_pValueLabel = nullptr;     // owned, through the object manager
    NoxTextField* m_pValueField = nullptr; // owned, through the object manager
};
