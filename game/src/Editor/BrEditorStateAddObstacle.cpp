#include "BrEditorStateAddObstacle.h"

#include "BrEditor.h"
#include "BrGameAsset.h"
#include "BrNames.h"
#include "BrObstacleCatalogue.h"
#include "BrScene.h"
#include "NoxApplication.h"
#include "NoxFileException.h"
#include "NoxGameAssetManager.h"
#include "NoxXMLElement.h"

#include <memory>
#include <string>

namespace
{
char const* const kObstacleAnimationsFile = "Animations.xml";
} // namespace

BrEditorStateAddObstacle::BrEditorStateAddObstacle(BrEditor* editor, NoxVector2D const& position)
    : BrEditorStatePrompt(editor, position, "Add Obstacle", "Obstacle name : ")
{
}

std::vector<NoxUnicode> BrEditorStateAddObstacle::CatalogueNames() const
{
    return ReadEntryNames(GetEditor()->GetEngine()->GetFileManager(), BrNames::OBSTACLES_FILE,
                          BrNames::SCENE_NAME_ENTRY);
}

// The entries, then the animations a new entry may name.
std::vector<NoxUnicode> BrEditorStateAddObstacle::ListNames() const
{
    std::vector<NoxUnicode> names = CatalogueNames();
    std::vector<NoxUnicode> animations;
    try
    {
        animations =
            ReadEntryNames(GetEditor()->GetEngine()->GetFileManager(), kObstacleAnimationsFile, "Name");
    }
    catch (NoxFileException const&)
    {
        // Without the file no new entry can be made: the entries alone are offered.
    }
    for (NoxUnicode const& animation : animations)
        if (!Contains(names, animation))
            names.push_back(animation);
    return names;
}

NoxUnicode BrEditorStateAddObstacle::Place(NoxUnicode const& name, NoxVector3D const& point)
{
    NoxApplication* engine = GetEditor()->GetEngine();
    bool const listed = Contains(CatalogueNames(), name);
    if (!listed)
    {
        // A new entry names its own look: only an animation of Animations.xml that shows is written into the
        // catalogue, so that the data check and the game's start take the file as it is left.
        NoxUnicode why;
        if (!IsPlainName(name))
            return NoxUnicode("A picture name is letters, digits, '_' or '-'");
        std::string const refused = BrObstacleCatalogue::RefuseNewEntry(engine->GetFileManager(), name);
        if (!refused.empty())
            return NoxUnicode(refused.c_str());
        if (ResolveAnimation(name, why).Length() == 0)
            return why;
    }
    BrScene::BrSceneCommon common;
    common.m_Type = name;
    common.m_XPos = point.GetX();
    common.m_YPos = point.GetY();
    common.m_HScrollCoef = 1.0f;
    common.m_VScrollCoef = 1.0f;
    std::unique_ptr<NoxXMLElement> element = BrScene::NewObjectElement(BrNames::SCENE_OBSTACLE, common);
    BrGameAsset* obstacle = GetEditor()->GetScene()->BuildObject(*element);
    if (!listed)
    {
        try
        {
            BrObstacleCatalogue::AddEntry(engine->GetFileManager(), name);
        }
        catch (...)
        {
            engine->GetGameAssetManager()->DeleteGameAsset(obstacle);
            throw;
        }
    }
    obstacle->SetEnabled(false, true);
    AddToWorld(obstacle, true);
    return NoxUnicode();
}
