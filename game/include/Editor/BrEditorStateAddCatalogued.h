#pragma once

#include "BrEditorStatePrompt.h"
#include "BrScene.h"

// A placement tool whose names are the entries of a data file (characters, weapons, power-ups): only a
// listed name is placed, and the object is built as the scene reader builds that element, through the
// scene's registry of type texts, so that a placed object is the one the next load makes.
class BrEditorStateAddCatalogued : public BrEditorStatePrompt
{
public:
    struct Values
    {
        char const* m_ModeName;
        char const* m_Prompt;
        char const* m_FileName;    // the data file of the names
        char const* m_FirstChild;  // the child that holds each entry's name
        char const* m_ElementName; // the scene element of the object
        float m_Scale;             // factor on all three axes
    };

    BrEditorStateAddCatalogued(BrEditor* editor, NoxVector2D const& position, Values const& values);

protected:
    std::vector<NoxUnicode> ListNames() const override;
    NoxUnicode Place(NoxUnicode const& name, NoxVector3D const& point) override;
    // Why a listed name cannot be placed yet; empty when it can.
    virtual NoxUnicode CheckListedName(NoxUnicode const& name) const;
    // Why the named object cannot stand at the point; empty when it can.
    virtual NoxUnicode CheckPlace(NoxUnicode const&, NoxVector3D const&) const { return NoxUnicode(); }
    // The element's children after the nine common ones.
    virtual void AddChildren(NoxXMLElement&) const {}

private:
    Values m_Values;
};
