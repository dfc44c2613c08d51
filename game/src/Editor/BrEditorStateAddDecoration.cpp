/*
 * Prompt that adds a decoration from a sprite or a picture file. ListNames offers both kinds in
 * one list, and Place turns the chosen name into an animation before it builds the scene element,
 * so a name that cannot be resolved is refused with nothing built.
 */
#include "BrEditorStateAddDecoration.h"

#include "BrEditor.h"
#include "BrGameAsset.h"
#include "BrNames.h"
#include "BrScene.h"
#include "NoxApplication.h"
#include "NoxSprite.h"
#include "NoxSpriteManager.h"
#include "NoxXMLElement.h"

#include <memory>

namespace
{
constexpr float kDecorationDepth = 2.0f; // behind the objects at depth 0
} // namespace

BrEditorStateAddDecoration::BrEditorStateAddDecoration(BrEditor* editor, NoxVector2D const& position)
    : BrEditorStatePrompt(editor, position, "Add Decoration", "Sprite or animation name : ")
{
}

std::vector<NoxUnicode> BrEditorStateAddDecoration::ListNames() const
{
    std::vector<NoxUnicode> names;
    NoxSpriteManager const* sprites = GetEditor()->GetEngine()->GetSpriteManager();
    // The null test stands in the loop condition, before the count is read; without a sprite
    // manager only the picture files are offered.
    for (unsigned int i = 0; sprites != nullptr && i < sprites->GetSpriteCount(); ++i)
        names.push_back(sprites->GetSprite(i)->GetName());
    // A picture that shares its name with a sprite is offered once, in the sprite's place.
    for (NoxUnicode const& picture : ListPictureFiles(GetEditor()->GetEngine()->GetFileManager()))
        if (!Contains(names, picture))
            names.push_back(picture);
    return names;
}

NoxUnicode BrEditorStateAddDecoration::Place(NoxUnicode const& name, NoxVector3D const& point)
{
    NoxUnicode why;
    NoxUnicode const animation = ResolveAnimation(name, why);
    // An empty animation name signals failure, and ResolveAnimation has then put the reason in
    // why.
    if (animation.Length() == 0)
        return why;
    BrScene::BrSceneCommon common;
    // The element gets the resolved animation, which need not equal the typed name.
    common.m_Type = animation;
    common.m_XPos = point.GetX();
    common.m_YPos = point.GetY();
    common.m_Depth = kDecorationDepth;
    common.m_HScrollCoef = 1.0f;
    common.m_VScrollCoef = 1.0f;
    std::unique_ptr<NoxXMLElement> element = BrScene::NewObjectElement(BrNames::SCENE_DECORATION, common);
    BrGameAsset* decoration = GetEditor()->GetScene()->BuildObject(*element);
    // Disabled before it joins the world, as the editor keeps the level still.
    decoration->SetEnabled(false, true);
    AddToWorld(decoration, true);
    return NoxUnicode();
}
