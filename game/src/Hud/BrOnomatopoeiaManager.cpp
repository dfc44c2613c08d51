/*
 * Adds word effects to the world by chance and sweeps out the finished ones. A word hides itself
 * when its text animation ends, but it stays in the world until ClearUsedOnomatopoeias is called.
 */
#include "BrOnomatopoeiaManager.h"

#include "BrOnomatopoeia.h"
#include "BrOnomatopoeiaDesc.h"
#include "BrWorld.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"
#include "NoxRandom.h"

#include <vector>

BrOnomatopoeiaManager::BrOnomatopoeiaManager(BrWorld& world, NoxApplication* engine)
    : m_World(world), m_pEngine(engine)
{
}

BrOnomatopoeiaManager::~BrOnomatopoeiaManager() = default;

void BrOnomatopoeiaManager::GenerateOnomatopoeia(NoxUnicode const& word, NoxVector3D const& position,
                                                 float probability)
{
    // The chance works in steps of one hundredth and the comparison is strict: with 0.25 a roll of
    // 24 passes and 25 does not. A probability of 0 refuses a roll of 0, and 1 accepts 99.
    int const r = NoxRandom::Next() % 100;
    if (!(static_cast<double>(r) / 100.0 < probability))
        return;
    NoxGameAssetManager* manager = m_pEngine != nullptr ? m_pEngine->GetGameAssetManager() : nullptr;
    if (manager == nullptr)
        return;
    BrOnomatopoeiaDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = word;
    desc.m_Position = position;
    m_World.AddObject(manager->CreateGameAsset<BrOnomatopoeia, BrOnomatopoeiaDesc>(&desc));
}

void BrOnomatopoeiaManager::ClearUsedOnomatopoeias()
{
    NoxGameAssetManager* manager = m_pEngine != nullptr ? m_pEngine->GetGameAssetManager() : nullptr;
    // Gathered first: removing while walking the objects by index would skip the next one.
    std::vector<NoxGameAsset*> finished;
    m_World.ForEach<BrOnomatopoeia>([&finished](BrOnomatopoeia* word) {
        if (!word->GetRender())
            finished.push_back(word);
    });
    for (NoxGameAsset* word : finished)
    {
        // Taken out of the world before the deletion, so that the world does not hold a deleted
        // object.
        m_World.RemoveObject(word);
        if (manager != nullptr)
            manager->DeleteGameAsset(word);
    }
}
