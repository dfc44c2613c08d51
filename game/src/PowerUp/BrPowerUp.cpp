/*
 * Implements the items a player picks up for stamina, health or score. BuildPowerUp turns a scene
 * element into one, Create starts its animation and loads its collision zone from the catalogue,
 * and Use applies the effect that kEffects lists for its type and then hides it. Obstacles can
 * refer to a power-up by ID to spawn it on a KO: IsTriggered searches for such a reference, and
 * the destructor removes them.
 */
#include "BrPowerUp.h"

#include "BrAchievementArcheology.h"
#include "BrAchievementType.h"
#include "BrCollisionZone.h"
#include "BrItemCatalogue.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "BrSceneRegistry.h"
#include "BrSoundPlayer.h"
#include "BrWorld.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"
#include "NoxXMLFile.h"

#include <algorithm>

namespace
{
constexpr int kOrderPowerUp = 24; // before decorations in the save walk

using Effect = BrPowerUp::Effect;

// Keyed by the item's type name. The amount is stamina or score, depending on the effect; the two
// health effects work from the player's initial hit points and never read it, hence their 0.
BrPowerUp::EffectRow const kEffects[] = {
    {"EnergyDrinkCanette", Effect::Stamina, 5},
    {"EnergyDrinkBouteille", Effect::Stamina, 10},
    {"Burger", Effect::HitPoints, 0},
    {"TrousseSoin", Effect::FullHealth, 0},
    {"CoupeArgent", Effect::Score, 150},
    {"CoupeBronze", Effect::Score, 100},
    {"CoupeOr", Effect::Score, 200},
    {"PiecePoing", Effect::Score, 300},
    {"Statuette01Argent", Effect::Score, 300},
    {"Statuette01Bronze", Effect::Score, 200},
    {"Statuette01Or", Effect::Score, 400},
    {"Statuette02Argent", Effect::Score, 300},
    {"Statuette02Bronze", Effect::Score, 200},
    {"Statuette02Or", Effect::Score, 400},
    {"Statuette03Argent", Effect::Score, 300},
    {"Statuette03Bronze", Effect::Score, 200},
    {"Statuette03Or", Effect::Score, 400},
    {"Statuette04Argent", Effect::Score, 300},
    {"Statuette04Bronze", Effect::Score, 200},
    {"Statuette04Or", Effect::Score, 400},
    {"TabletteAkido", Effect::Tablet, 500},
    {"TabletteJudo", Effect::Tablet, 500},
    {"TabletteJujitsu", Effect::Tablet, 500},
    {"TabletteKarate", Effect::Tablet, 200},
    {"TabletteKendo", Effect::Tablet, 500},
    {"TabletteKungfu", Effect::Tablet, 500},
    {"TropheeBrasArgent", Effect::Score, 200},
    {"TropheeBrasBronze", Effect::Score, 150},
    {"TropheeBrasOr", Effect::Score, 300},
};

BrGameAsset* BuildPowerUp(BrScene& scene, NoxXMLElement const& element)
{
    BrScene::BrSceneCommon const common = BrScene::ReadCommon(element);
    BrPowerUpDesc desc;
    BrScene::FillDesc(desc, common);
    return scene.GetGameAssetManager()->CreateGameAsset<BrPowerUp, BrPowerUpDesc>(&desc);
}
} // namespace

// The count follows from the array size, so a new row needs no other change here. The rows are
// static and must not be freed.
BrPowerUp::EffectRow const* BrPowerUp::GetEffectRows(unsigned int& count)
{
    count = sizeof(kEffects) / sizeof(kEffects[0]);
    return kEffects;
}

// Compares row by row and returns a pointer into the static table, or null for a type that is not
// listed.
BrPowerUp::EffectRow const* BrPowerUp::FindEffect(NoxUnicode const& name)
{
    for (EffectRow const& row : kEffects)
        if (name == row.m_Name)
            return &row;
    return nullptr;
}

BrPowerUp::BrPowerUp() = default;

// Obstacles hold the ID and not a pointer, so nothing else would clear their entry for an item
// that is gone.
BrPowerUp::~BrPowerUp()
{
    RemoveAllLinks();
}

void BrPowerUp::Update(float dt)
{
    BrGameAsset::Update(dt);
}

void BrPowerUp::Render()
{
    BrGameAsset::Render();
}

void BrPowerUp::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrPowerUp::RenderElements() const
{
    BrGameAsset::RenderElements();
}

void BrPowerUp::Create(BrPowerUpDesc* desc)
{
    BrGameAsset::Create(desc);
    PlaySpriteAnimation(NoxUnicode(BrNames::Items::ANIM_POWER_UP_PREFIX) + GetType(), false, false);
    NoxApplication* engine = GetEngine();
    if (engine != nullptr && engine->GetFileManager() != nullptr)
    {
        NoxXMLFile* document =
            BrItemCatalogue::GetDocument(engine->GetFileManager(), BrItemCatalogue::POWER_UPS);
        BrCollisionZone* zone = GetPerspectiveCollisionZone();
        zone->SetRenderer(engine->GetRenderer());
        // The result is not tested: when the type has no entry, no points are added and creation
        // goes on. Malformed entries met on the way do throw.
        BrItemCatalogue::FindEntry(document->GetXMLRoot(), GetType(), BrItemCatalogue::POWER_UPS, zone);
    }
    SetCollisionBlock(false);
}

// The sound and the final hiding do not depend on the effect: an unlisted type or a null player
// still uses the item up, only without a reward.
void BrPowerUp::Use(BrPlayer* player)
{
    if (BrSoundPlayer* sounds = GetWorld().Sounds())
        sounds->PlayBrSound(NoxUnicode(BrNames::Items::SOUND_PICK_UP));
    EffectRow const* row = FindEffect(GetType());
    if (row != nullptr && player != nullptr)
    {
        switch (row->m_Effect)
        {
        case Effect::Stamina:
            player->SetCurrentStamina(player->GetCurrentStamina() + row->m_Amount);
            break;
        case Effect::HitPoints:
            // Heals a third of the initial hit points, capped at the initial value. With 90
            // initially, 50 becomes 80, and 70 would become 100 but stops at 90.
            player->SetCurrentHitPoints(
                std::min(player->GetCurrentHitPoints() + player->GetInitialHitPoints() / 3,
                         player->GetInitialHitPoints()));
            break;
        case Effect::FullHealth:
            player->SetCurrentHitPoints(player->GetInitialHitPoints());
            break;
        case Effect::Score:
            player->AddToScore(row->m_Amount);
            break;
        case Effect::Tablet:
        {
            player->AddToScore(row->m_Amount);
            BrProfile* profile = GetWorld().CurrentProfile();
            // dynamic_cast passes null through, so this one test covers a missing profile, a
            // missing achievement and one of another class. The score has been added by then in
            // any case.
            if (auto* archeology = dynamic_cast<BrAchievementArcheology*>(
                    profile != nullptr ? profile->GetAchievement(ACHIEVEMENT_ARCHEOLOGY) : nullptr))
                archeology->SetAccomplished(this);
            break;
        }
        case Effect::None:
            break;
        }
    }
    // The object is switched off, not deleted, so its ID and its links from obstacles outlive the
    // pick-up.
    SetEnabled(false, true);
    SetRender(false, true);
}

bool BrPowerUp::IsTriggered() const
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    // The manager is tested in the loop condition, so without one the loop never starts and the
    // answer is false.
    for (unsigned int i = 0; manager != nullptr && i < manager->GetGameAssetCount(); ++i)
        if (auto* obstacle = dynamic_cast<BrObstacle const*>(manager->GetGameAsset(i)))
            if (obstacle->IsSpawnOnKO(GetID()))
                return true;
    return false;
}

void BrPowerUp::RemoveAllLinks()
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    for (unsigned int i = 0; manager != nullptr && i < manager->GetGameAssetCount(); ++i)
        if (auto* obstacle = dynamic_cast<BrObstacle*>(manager->GetGameAsset(i)))
            obstacle->RemoveSpawnOnKO(GetID());
}

// Ties the scene's power-up name to BuildPowerUp and to the class that owns such objects, at the
// place in the order given by kOrderPowerUp.
void BrPowerUp::RegisterSceneKind(BrScene& scene)
{
    BrSceneKind kind;
    kind.m_Build = BuildPowerUp;
    kind.SetOwnerClass<BrPowerUp>();
    scene.GetRegistry().Register(kOrderPowerUp, BrNames::SCENE_POWER_UP, NoxUnicode(), kind);
}
