#include "BrScene.h"

#include "BrApplication.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrNames.h"
#include "NoxGameAssetManager.h"
#include "NoxXMLElement.h"

namespace
{
// The rows of the save walk's class tests: subclasses before their bases, decorations last.
constexpr int kOrderDecoration = 26;

BrGameAsset* BuildDecoration(BrScene& scene, NoxXMLElement const& element)
{
    BrScene::BrSceneCommon const common = BrScene::ReadCommon(element);
    BrGameAssetDesc desc;
    BrScene::FillDesc(desc, common);
    auto* decoration =
        scene.GetApplication()->GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
    // The type text names the picture the decoration shows.
    decoration->PlaySpriteAnimation(common.m_Type, false, false);
    scene.MarkAsDecoration(decoration);
    return decoration;
}
} // namespace

void BrScene::RegisterLevelFurniture()
{
    BrSceneKind decoration;
    decoration.m_Build = BuildDecoration;
    decoration.m_Owns = [this](NoxGameAsset const* asset) { return IsDecoration(asset); };
    m_Registry.Register(kOrderDecoration, BrNames::SCENE_DECORATION, NoxUnicode(), decoration);
}
