#include "BrOnomatopoeiaManager.h"

#include "BrApplication.h"
#include "BrOnomatopoeia.h"
#include "BrOnomatopoeiaDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxRandom.h"

#include <vector>

BrOnomatopoeiaManager::BrOnomatopoeiaManager(BrApplication* application) : m_pApplication(application) {}

BrOnomatopoeiaManager::~BrOnomatopoeiaManager() = default;

void BrOnomatopoeiaManager::GenerateOnomatopoeia(NoxUnicode const& word, NoxVector3D const& position,
                                                 float probability)
{
    int const r = NoxRandom::Next() % 100;
    if (!(static_cast<double>(r) / 100.0 < probability))
        return;
    NoxGameAssetManager* manager = m_pApplication != nullptr ? m_pApplication->GetGameAssetManager() : nullptr;
    NoxGameAsset* world = m_pApplication != nullptr ? m_pApplication->GetWorldRoot() : nullptr;
    if (manager == nullptr || world == nullptr)
        return;
    BrOnomatopoeiaDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = word;
    desc.m_Position = position;
    world->AddChild(manager->CreateGameAsset<BrOnomatopoeia, BrOnomatopoeiaDesc>(&desc));
}

void BrOnomatopoeiaManager::ClearUsedOnomatopoeias()
{
    NoxGameAsset* world = m_pApplication != nullptr ? m_pApplication->GetWorldRoot() : nullptr;
    NoxGameAssetManager* manager = m_pApplication != nullptr ? m_pApplication->GetGameAssetManager() : nullptr;
    if (world == nullptr)
        return;
    // Gathered first: removing while walking the children by index would skip the next one.
    std::vector<NoxGameAsset*> finished;
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
    {
        auto* word = dynamic_cast<BrOnomatopoeia*>(world->GetChild(i));
        if (word != nullptr && !word->GetRender())
            finished.push_back(word);
    }
    for (NoxGameAsset* word : finished)
    {
        world->RemoveChild(word);
        if (manager != nullptr)
            manager->DeleteGameAsset(word);
    }
}
