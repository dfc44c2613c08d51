#include "BrEditorStateAddObstacle.h"

#include "BrEditor.h"
#include "BrGameAsset.h"
#include "BrNames.h"
#include "BrObstacleCatalogue.h"
#include "BrScene.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"
#include "NoxXMLElement.h"

#include <memory>

BrEditorStateAddObstacle::BrEditorStateAddObstacle(BrEditor* editor, NoxVector2D const& position)
    : BrEditorStatePrompt(editor, position, "Add Obstacle", "Obstacle name : ")
{
}

std::vector<NoxUnicode> BrEditorStateAddObstacle::CatalogueNames() const
{
    return ReadEntryNames(GetEditor()->GetEngine()->GetFileManager(), BrNames::OBSTACLES_FILE,
                          BrNames::SCENE_NAME_ENTRY);
}

std::vector<NoxUnicode> BrEditorStateAddObstacle::ListNames() const
{
    std::vector<NoxUnicode> names = CatalogueNames();
    for (NoxUnicode const& picture : ListPictureFiles(GetEditor()->GetEngine()->GetFileManager()))
        if (!Contains(names, picture))
            names.push_back(picture);
    return names;
}

NoxUnicode BrEditorStateAddObstacle::Place(NoxUnicode const& name, NoxVector3D const& point)
{
    NoxApplication* engine = GetEditor()->GetEngine();
    bool const listed = Contains(CatalogueNames(), name);
    if (!listed)
    {
        // A new entry names its own look: only a name that makes one is written into the catalogue.
        NoxUnicode why;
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
