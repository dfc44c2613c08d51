/*
 * Implements a weapon that characters carry by ID, drop and wear out. The link is held only on the
 * character's side, so the weapon finds its carrier by searching the manager's assets, and an ID
 * of 0 means no weapon. Fire counts uses down and, on the last one, takes the weapon from its
 * carrier and drops it for good. Drop counts drops down; after the last, Update blinks the weapon
 * until its time is over and then hides it.
 */
#include "BrWeapon.h"

#include "BrCharacter.h"
#include "BrCollisionZone.h"
#include "BrItemCatalogue.h"
#include "BrNames.h"
#include "BrScene.h"
#include "BrSceneRegistry.h"
#include "BrWorld.h"
#include "NoxApplication.h"
#include "NoxColor.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxGameAssetManager.h"
#include "NoxMesh.h"
#include "NoxXMLFile.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kOrderWeapon = 23;          // before decorations in the save walk
constexpr float kBlinkPulse = 18.849556f; // 6 pi: three blinks a second
constexpr float kBlinkMin = 0.1f;
constexpr float kBlinkMax = 0.9f;

BrGameAsset* BuildWeapon(BrScene& scene, NoxXMLElement const& element)
{
    BrScene::BrSceneCommon const common = BrScene::ReadCommon(element);
    BrWeaponDesc desc;
    BrScene::FillDesc(desc, common);
    return scene.GetGameAssetManager()->CreateGameAsset<BrWeapon, BrWeaponDesc>(&desc);
}
} // namespace

BrWeapon::BrWeapon() : m_iDropsLeft(DROPS), m_fBlinkTime(0.0f), m_iUsesLeft(USES) {}

BrWeapon::~BrWeapon()
{
    // Characters hold the ID and not a pointer, so it is cleared from them before the weapon goes.
    RemoveAllLinks();
}

void BrWeapon::Create(BrWeaponDesc* desc)
{
    BrGameAsset::Create(desc);
    PlaySpriteAnimation(NoxUnicode(BrNames::Items::ANIM_WEAPON_PREFIX) + GetType(), false, false);
    NoxApplication* engine = GetEngine();
    if (engine != nullptr && engine->GetFileManager() != nullptr)
    {
        NoxXMLFile* document =
            BrItemCatalogue::GetDocument(engine->GetFileManager(), BrItemCatalogue::WEAPONS);
        BrCollisionZone* zone = GetPerspectiveCollisionZone();
        zone->SetRenderer(engine->GetRenderer());
        // The collision zone is filled from the weapons catalogue entry for this type; without an
        // engine or file manager this is skipped.
        BrItemCatalogue::FindEntry(document->GetXMLRoot(), GetType(), BrItemCatalogue::WEAPONS, zone);
    }
    SetCollisionBlock(false);
    m_iDropsLeft = DROPS;
    m_fBlinkTime = 0.0f;
    m_iUsesLeft = USES;
}

// Maps the sine from -1..1 to 0..1, then clamps it so that the weapon never vanishes fully or
// turns opaque. With 0.25 s left the sine is -1 and the opacity 0.1; with 1/12 s left it is 1 and
// the opacity 0.9.
float BrWeapon::BlinkOpacity(float blinkTimeLeft)
{
    float const a = (std::sin(blinkTimeLeft * kBlinkPulse) + 1.0f) * 0.5f;
    return std::min(kBlinkMax, std::max(kBlinkMin, a));
}

void BrWeapon::Update(float dt)
{
    BrGameAsset::Update(dt);
    if (BrScene* scene = GetWorld().CurrentScene())
    {
        // Both limits are raised by half the height, so it is the position less that half which
        // stays within the scene's range.
        float const h = GetHeight() * 0.5f;
        NoxVector3D position = GetPosition();
        float y = position.GetY();
        if (y < scene->GetMinYPos() + h)
            y = scene->GetMinYPos() + h;
        else if (y > scene->GetMaxYPos() + h)
            y = scene->GetMaxYPos() + h;
        if (y != position.GetY())
        {
            position.SetY(y);
            SetPosition(position);
        }
    }
    if (m_fBlinkTime > 0.0f)
    {
        m_fBlinkTime -= dt;
        // The end is tested right after the subtraction, so a long frame that overshoots zero
        // still hides the weapon.
        if (m_fBlinkTime <= 0.0f)
        {
            SetRender(false, true);
            return;
        }
        NoxMesh* mesh = GetMesh();
        if (auto* material =
                mesh != nullptr ? dynamic_cast<NoxColoredTextureMaterial*>(mesh->GetMaterial()) : nullptr)
            material->SetColor(NoxColor(1.0f, 1.0f, 1.0f, BlinkOpacity(m_fBlinkTime)));
    }
}

void BrWeapon::Render()
{
    BrGameAsset::Render();
}

void BrWeapon::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrWeapon::RenderElements() const
{
    BrGameAsset::RenderElements();
}

void BrWeapon::Drop(NoxVector3D const& position)
{
    // The last drop leaves the weapon visible but disabled while it blinks; earlier ones enable it
    // again. Starting from 2 drops, the first leaves 1 and enables it, the second leaves 0 and
    // starts the blink.
    --m_iDropsLeft;
    if (m_iDropsLeft <= 0)
    {
        SetEnabled(false, true);
        m_fBlinkTime = BLINK_TIME;
    }
    else
        SetEnabled(true, true);
    SetRender(true, true);
    SetPosition(position);
}

void BrWeapon::Fire()
{
    --m_iUsesLeft;
    // Only the call that brings the count to exactly 0 goes on.
    if (m_iUsesLeft != 0)
        return;
    BrCharacter* carrier = FindCarrier();
    if (carrier == nullptr)
        return;
    carrier->SetWeaponID(0);
    // Drop lowers this to 0 and so takes its last-drop branch, however many drops were left.
    m_iDropsLeft = 1;
    BrCollisionZone* zone = carrier->GetPerspectiveCollisionZone();
    // The centroid of the carrier's collision zone is preferred; his position stands in when he
    // has no zone.
    NoxVector2D const feet = zone != nullptr ? zone->GetCentroid() : carrier->GetPosition().GetVector2D();
    Drop(NoxVector3D(feet, 0.0f));
}

// Walks all the manager's assets and returns the first character holding this ID, so its cost
// grows with their number. Without a manager it finds nobody.
BrCharacter* BrWeapon::FindCarrier() const
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    for (unsigned int i = 0; manager != nullptr && i < manager->GetGameAssetCount(); ++i)
        if (auto* character = dynamic_cast<BrCharacter*>(manager->GetGameAsset(i)))
            if (character->GetWeaponID() == GetID())
                return character;
    return nullptr;
}

bool BrWeapon::IsUsed() const
{
    return FindCarrier() != nullptr;
}

void BrWeapon::RemoveAllLinks()
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    // Unlike FindCarrier, this does not stop at the first match, so no character keeps the ID.
    for (unsigned int i = 0; manager != nullptr && i < manager->GetGameAssetCount(); ++i)
        if (auto* character = dynamic_cast<BrCharacter*>(manager->GetGameAsset(i)))
            if (character->GetWeaponID() == GetID())
                character->SetWeaponID(0);
}

void BrWeapon::RegisterSceneKind(BrScene& scene)
{
    BrSceneKind kind;
    kind.m_Build = BuildWeapon;
    kind.SetOwnerClass<BrWeapon>();
    scene.GetRegistry().Register(kOrderWeapon, BrNames::SCENE_WEAPON, NoxUnicode(), kind);
}
