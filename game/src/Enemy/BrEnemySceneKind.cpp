/*
 * Carries an enemy's links, the objects spawned on its KO and its weapon, between scene XML and
 * live objects. ReadLinks stores the IDs found in the file, ResolveIDs later swaps them for real
 * ones, and Write puts the current ones back into XML. Kind bundles Write and ResolveIDs with the
 * caller's own build and ownership functions.
 */
#include "BrEnemySceneKind.h"

#include "BrNames.h"
#include "NoxXMLElement.h"

#include <vector>

namespace BrEnemySceneKind
{
void ReadLinks(BrEnemy* enemy, NoxXMLElement const& element)
{
    BrScene::BrSceneEnemyValues const values = BrScene::ReadEnemyValues(element, enemy->GetMaxAIMode());
    // The file's numbers are not live identifiers yet: stored through placeholders that name no object,
    // so nothing is hidden by mistake, and translated by the link pass.
    for (unsigned int i = 0; i < values.m_SpawnOnKO.size(); ++i)
    {
        // Placeholders run -1, -2, -3 and so on; the slot just added is the last one, hence the
        // count minus one below.
        enemy->AddSpawnOnKO(-static_cast<int>(i) - 1);
        enemy->SetSpawnOnKO(enemy->GetSpawnOnKOCount() - 1, values.m_SpawnOnKO[i]);
    }
    enemy->SetWeaponID(values.m_WeaponID);
}

void Write(BrScene&, BrGameAsset* asset, NoxXMLElement& element)
{
    auto* enemy = static_cast<BrEnemy*>(asset);
    std::vector<int> spawnOnKO;
    for (unsigned int i = 0; i < enemy->GetSpawnOnKOCount(); ++i)
        spawnOnKO.push_back(enemy->GetSpawnOnKO(i));
    BrScene::WriteEnemyChildren(element, spawnOnKO, enemy->GetWeaponID(), enemy->GetAIMode(),
                                enemy->GetMaxAIMode());
}

// Expects the enemy to hold file IDs still: a second run would look up real IDs as if they came
// from the file.
void ResolveIDs(BrScene& scene, BrGameAsset* asset)
{
    auto* enemy = static_cast<BrEnemy*>(asset);
    for (unsigned int i = 0; i < enemy->GetSpawnOnKOCount(); ++i)
    {
        int const real = scene.GetRealID(enemy->GetSpawnOnKO(i));
        enemy->SetSpawnOnKO(i, real);
        if (NoxGameAsset* held = scene.FindObject(real))
            scene.HideInPlay(held);
    }
    // Zero stands for no weapon and stays untranslated.
    if (enemy->GetWeaponID() != 0)
        enemy->SetWeaponID(scene.GetRealID(enemy->GetWeaponID()));
}

BrSceneKind Kind(std::function<BrGameAsset*(BrScene&, NoxXMLElement const&)> build,
                 std::function<bool(NoxGameAsset const*)> owns)
{
    BrSceneKind kind;
    kind.m_Build = std::move(build);
    kind.m_Owns = std::move(owns);
    kind.m_Write = Write;
    kind.m_ResolveIDs = ResolveIDs;
    return kind;
}
} // namespace BrEnemySceneKind
