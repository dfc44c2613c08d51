/*
 * Lets a scene build BrDoze characters. RegisterSceneKind puts BuildDoze in the scene's registry
 * under the character element and the mentor type; the builder then turns an XML element into a
 * descriptor and has the scene's asset manager create the object from it.
 */
#include "BrDoze.h"

#include "BrDozeDesc.h"
#include "BrNames.h"
#include "BrScene.h"
#include "BrSceneRegistry.h"
#include "NoxGameAssetManager.h"

namespace
{
constexpr int kOrderMentor = 20; // before plain objects in the save walk

BrGameAsset* BuildDoze(BrScene& scene, NoxXMLElement const& element)
{
    BrScene::BrSceneCommon const common = BrScene::ReadCommon(element);
    BrDozeDesc desc;
    // Runs after the descriptor's constructor, so what it writes replaces the defaults set there.
    BrScene::FillDesc(desc, common);
    NoxGameAssetManager* manager = scene.GetGameAssetManager();
    return manager->CreateGameAsset<BrDoze, BrDozeDesc>(&desc);
}
} // namespace

BrDoze::BrDoze() = default;

BrDoze::~BrDoze() = default;

void BrDoze::Create(BrDozeDesc* desc)
{
    BrCharacter::Create(desc);
}

void BrDoze::RegisterSceneKind(BrScene& scene)
{
    BrSceneKind kind;
    kind.m_Build = BuildDoze;
    kind.SetOwnerClass<BrDoze>();
    scene.GetRegistry().Register(kOrderMentor, BrNames::SCENE_CHARACTER, NoxUnicode(BrNames::Hero::MENTOR),
                                 kind);
}
