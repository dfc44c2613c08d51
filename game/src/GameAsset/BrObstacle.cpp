#include "BrObstacle.h"

#include "BrCollisionZone.h"
#include "BrGameAssetFileException.h"
#include "BrNames.h"
#include "BrObstacleCatalogue.h"
#include "BrObstacleDesc.h"
#include "BrPowerUp.h"
#include "BrSoundPlayer.h"
#include "BrWorld.h"
#include "NoxApplication.h"
#include "NoxFileManager.h"
#include "NoxGameAssetManager.h"
#include "NoxSoundManager.h"
#include "NoxSpriteManager.h"
#include "NoxXMLFile.h"

#include <string>
#include <vector>

BrObstacle::BrObstacle()
    : m_IsJumpable(false), m_CurrentHitPoints(10.0f), m_IsInKOSequence(false),
      m_KOStartPosition(0.0f, 0.0f, 0.0f), m_KOTime(0.0f), m_KOSpeed(0.0f), m_KOAngle(0.0f),
      m_KOBlinkTime(0.0f), m_IsFalling(false), m_FallTime(0.0f), m_FallStartHeight(0.0f),
      m_FallStartPosition(0.0f, 0.0f, 0.0f)
{
    AddKinds(KIND);
}

BrObstacle::~BrObstacle()
{
    RemoveAllLinks();
}

void BrObstacle::Create(BrObstacleDesc* desc)
{
    BrGameAsset::Create(desc);
    NoxApplication* application = GetGameAssetManager() ? GetGameAssetManager()->GetApplication() : nullptr;
    NoxFileManager* files = application ? application->GetFileManager() : nullptr;
    if (files == nullptr)
        throw BrGameAssetFileException(std::string("No file manager to read ") + BrNames::OBSTACLES_FILE,
                                       __FILE__, __LINE__);
    BrObstacleCatalogue::Entry entry;
    NoxXMLFile* catalogue = BrObstacleCatalogue::GetDocument(files);
    if (!BrObstacleCatalogue::FindEntry(catalogue->GetXMLRoot(), GetType(), entry))
    {
        m_Animations.Add(desc->m_StartAnimation);
        return;
    }
    // Without a look the prop could not be drawn: refused here rather than at its first update.
    if (entry.m_Animations.empty())
        throw BrGameAssetFileException("Invalid obstacle in Obstacles.xml, the entry '" + GetType().ToUTF8() +
                                           "' lists no 'Animation' (file \"" + BrNames::OBSTACLES_FILE +
                                           "\")",
                                       __FILE__, __LINE__);
    m_CurrentHitPoints = entry.m_HitPoints;
    m_IsJumpable = entry.m_IsJumpable;
    SetScoreValue(entry.m_ScoreValue);
    SetGroundOffset(entry.m_GroundOffset);
    BrCollisionZone* zone = GetPerspectiveCollisionZone();
    if (entry.m_HasCollisionZone && zone != nullptr)
    {
        zone->SetRenderer(application->GetRenderer());
        // The centroid and radius once, after the last point: a long list costs no more than one pass.
        for (size_t i = 0; i < entry.m_ZonePoints.size(); ++i)
            zone->AddPoint(entry.m_ZonePoints[i], i + 1 == entry.m_ZonePoints.size());
    }
    NoxSpriteManager* sprites = application->GetSpriteManager();
    for (NoxUnicode const& animation : entry.m_Animations)
    {
        if (sprites != nullptr)
            sprites->ImportSpriteAnimation(animation);
        m_Animations.Add(animation);
    }
    m_HitSound = entry.m_HitSound;
    m_DestroySound = entry.m_DestroySound;
}

void BrObstacle::Render()
{
    BrGameAsset::Render();
}

void BrObstacle::RenderElements() const
{
    BrGameAsset::RenderElements();
}

void BrObstacle::RemoveAllLinks()
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return;
    for (unsigned int i = 0; i < manager->GetGameAssetCount(); ++i)
        if (BrGameAsset* holder = dynamic_cast<BrGameAsset*>(manager->GetGameAsset(i)))
            holder->ForgetGameAsset(this);
}

// Revealed at knock-out

void BrObstacle::AddSpawnOnKO(int id)
{
    if (!IsSpawnOnKO(id))
        m_SpawnOnKO.Add(id);
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (auto* powerUp = dynamic_cast<BrPowerUp*>(manager ? manager->GetGameAssetByID(id) : nullptr))
    {
        powerUp->SetIsVisibleInGame(false);
        powerUp->SetIsEnabledInGame(false);
    }
}

void BrObstacle::RemoveSpawnOnKO(int id)
{
    unsigned int index = 0;
    if (m_SpawnOnKO.Find(id, index))
        m_SpawnOnKO.RemoveIndex(index);
}

bool BrObstacle::IsSpawnOnKO(int id) const
{
    unsigned int index = 0;
    return m_SpawnOnKO.Find(id, index);
}

// For the scripts

void BrObstacle::PlaySoundIfOnScreen(BrObstacle* const* props, unsigned int count, char const* sound)
{
    if (props == nullptr)
        return;
    // The same rule as for any objects: the props seen as game objects.
    std::vector<BrGameAsset*> const objects(props, props + count);
    BrGameAsset::PlaySoundIfOnScreen(objects.data(), count, sound);
}
