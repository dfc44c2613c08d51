#pragma once

#include "BrEnemy.h"
#include "BrNames.h"
#include "BrScene.h"
#include "BrSceneRegistry.h"
#include "NoxGameAssetManager.h"

// The "Enemy" element of a scene file for one enemy class: its descriptor filled from the common
// children and the AI mode, the enemies it holds until its knock-out and its weapon, written back as read.
namespace BrEnemySceneKind
{
constexpr int ORDER = 10; // in the save walk: before plain objects

// The parts every enemy class shares.
void ReadLinks(BrEnemy* enemy, NoxXMLElement const& element);
void Write(BrScene& scene, BrGameAsset* asset, NoxXMLElement& element);
void ResolveIDs(BrScene& scene, BrGameAsset* asset);
BrSceneKind Kind(std::function<BrGameAsset*(BrScene&, NoxXMLElement const&)> build,
                 std::function<bool(NoxGameAsset const*)> owns);

// Registers the class under its type text.
template <class TEnemy, class TDesc> void Register(BrScene& scene, char const* type, int maxAIMode)
{
    auto build = [maxAIMode](BrScene& target, NoxXMLElement const& element) -> BrGameAsset*
    {
        BrScene::BrSceneCommon const common = BrScene::ReadCommon(element);
        TDesc desc;
        BrScene::FillDesc(desc, common);
        desc.m_iAIMode = BrScene::ReadEnemyValues(element, maxAIMode).m_AIMode;
        TEnemy* enemy =
            target.GetApplication()->GetGameAssetManager()->template CreateGameAsset<TEnemy, TDesc>(&desc);
        ReadLinks(enemy, element);
        return enemy;
    };
    auto owns = [](NoxGameAsset const* asset) { return dynamic_cast<TEnemy const*>(asset) != nullptr; };
    scene.GetRegistry().Register(ORDER, BrNames::SCENE_ENEMY, NoxUnicode(type), Kind(build, owns));
}
} // namespace BrEnemySceneKind
