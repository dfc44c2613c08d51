/*
 * Base for the prompts that add an object whose name is listed in a data file. The Values passed
 * in supply the texts, file, element name and scale, and derived states refine the checks and the
 * element's children. Place runs the checks, builds the object from a temporary scene element and
 * adds it to the world; it returns an empty text on success and the reason otherwise.
 */
#include "BrEditorStateAddCatalogued.h"

#include "BrEditor.h"
#include "BrGameAsset.h"
#include "NoxApplication.h"
#include "NoxXMLElement.h"

#include <memory>

// The base class is built before m_Values, so its arguments have to come from the parameter.
BrEditorStateAddCatalogued::BrEditorStateAddCatalogued(BrEditor* editor, NoxVector2D const& position,
                                                       Values const& values)
    : BrEditorStatePrompt(editor, position, values.m_ModeName, values.m_Prompt), m_Values(values)
{
}

std::vector<NoxUnicode> BrEditorStateAddCatalogued::ListNames() const
{
    return ReadEntryNames(GetEditor()->GetEngine()->GetFileManager(), m_Values.m_FileName,
                          m_Values.m_FirstChild);
}

// An empty text means no objection, so by default a listed name passes.
NoxUnicode BrEditorStateAddCatalogued::CheckListedName(NoxUnicode const&) const
{
    return NoxUnicode();
}

NoxUnicode BrEditorStateAddCatalogued::Place(NoxUnicode const& name, NoxVector3D const& point)
{
    if (!Contains(ListNames(), name))
        return NoxUnicode("\"") + name + NoxUnicode("\" is not listed in ") + NoxUnicode(m_Values.m_FileName);
    // The place is checked only once the name has passed, so the first objection is the one
    // returned.
    NoxUnicode why = CheckListedName(name);
    if (why.Length() == 0)
        why = CheckPlace(name, point);
    if (why.Length() != 0)
        return why;
    BrScene::BrSceneCommon common;
    common.m_Type = name;
    common.m_XPos = point.GetX();
    common.m_YPos = point.GetY();
    common.m_Scale = m_Values.m_Scale;
    common.m_HScrollCoef = 1.0f;
    common.m_VScrollCoef = 1.0f;
    std::unique_ptr<NoxXMLElement> element = BrScene::NewObjectElement(m_Values.m_ElementName, common);
    // Has to come before BuildObject, which makes the object from the finished element.
    AddChildren(*element);
    BrGameAsset* object = GetEditor()->GetScene()->BuildObject(*element);
    if (object == nullptr)
        return NoxUnicode("\"") + name + NoxUnicode("\" makes no object");
    // The editor holds the level still: a new object waits like the others.
    object->SetEnabled(false, true);
    AddToWorld(object, true);
    return NoxUnicode();
}
