/*
 * Plays named effects in the world from two pools, one of still sprites and one of flying
 * particles. A sprite is busy while its index is in the used list, and ClearFinishedFx has to be
 * called regularly to give it back once its animation ends. A particle needs no such list, as it
 * tells by itself whether it is alive and leaves the world when its time is up. Both pools hold
 * handles, so a member deleted elsewhere is passed over, and both grow when nothing is free.
 */
#include "BrFxGenerator.h"

#include "BrCollisionZone.h"
#include "BrFxParticle.h"
#include "BrFxParticleDesc.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrNames.h"
#include "BrWorld.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"
#include "NoxSpriteAnimationPlayer.h"

namespace
{
constexpr float kParticleMaxSpeed = 10000.0f; // world units per second

// The descriptor fields both kinds of member share.
void FillMemberDesc(BrGameAssetDesc& desc, char const* type, float hScroll)
{
    desc.m_Type = type;
    desc.m_Mouse = false;
    desc.m_HScrollingSpeedCoef = hScroll;
    desc.m_VScrollingSpeedCoef = 1.0f;
    desc.m_CollisionBlock = false;
}

// A ground anchor at the member's own origin.
void Anchor(BrGameAsset* member)
{
    member->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(0.0f, 0.0f), true);
}
} // namespace

// The engine may be null: no member can then be made, and requests for effects are dropped.
BrFxGenerator::BrFxGenerator(BrWorld& world, NoxApplication* engine)
    : m_World(world), m_pEngine(engine), m_HScrollCoef(1.0f)
{
}

// Members are not taken from the world or deleted here; DeleteAllFx does that and has to be called
// beforehand.
BrFxGenerator::~BrFxGenerator() = default;

// The index must lie within the pool. The result can be null, and callers check for it.
BrGameAsset* BrFxGenerator::GetFxSprite(unsigned int index) const
{
    return m_FxSprites[index].GetAs<BrGameAsset>();
}

BrFxParticle* BrFxGenerator::GetParticle(unsigned int index) const
{
    return m_Particles[index].GetAs<BrFxParticle>();
}

// Adds the sprite at the end of the pool, which GenerateFx relies on for its index. It is not in
// the world until an effect plays on it.
BrGameAsset* BrFxGenerator::AddFxSprite()
{
    NoxGameAssetManager* manager = m_pEngine != nullptr ? m_pEngine->GetGameAssetManager() : nullptr;
    if (manager == nullptr)
        return nullptr;
    BrGameAssetDesc desc;
    FillMemberDesc(desc, BrNames::Items::TYPE_FX, m_HScrollCoef);
    auto* sprite = manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
    Anchor(sprite);
    m_FxSprites.Add(NoxGameAssetHandle(sprite));
    return sprite;
}

BrFxParticle* BrFxGenerator::AddParticle()
{
    NoxGameAssetManager* manager = m_pEngine != nullptr ? m_pEngine->GetGameAssetManager() : nullptr;
    if (manager == nullptr)
        return nullptr;
    BrFxParticleDesc desc;
    FillMemberDesc(desc, BrNames::Items::TYPE_FX_PARTICLE, m_HScrollCoef);
    // GenerateFxParticle enables it at launch, and its own update disables it again.
    desc.m_Enabled = false;
    desc.m_MaxSpeed = kParticleMaxSpeed;
    auto* particle = manager->CreateGameAsset<BrFxParticle, BrFxParticleDesc>(&desc);
    Anchor(particle);
    m_Particles.Add(NoxGameAssetHandle(particle));
    return particle;
}

// Only takes the member out of the world; the asset lives on in its pool for the next effect.
void BrFxGenerator::Detach(NoxGameAssetHandle const& member) const
{
    if (NoxGameAsset* asset = member.Get())
        m_World.RemoveObject(asset);
}

void BrFxGenerator::CreateAllFx()
{
    // Emptying first lets a repeated call replace the pools rather than double them.
    DeleteAllFx();
    // Set before the pools are filled, since each new member copies it.
    m_HScrollCoef = 1.0f;
    for (unsigned int i = 0; i < POOL_SIZE; ++i)
        AddFxSprite();
    for (unsigned int i = 0; i < POOL_SIZE; ++i)
        AddParticle();
}

bool BrFxGenerator::IsUsed(unsigned int index) const
{
    unsigned int found = 0;
    return m_UsedFxIndices.Find(index, found);
}

void BrFxGenerator::GenerateFx(NoxUnicode const& name, NoxVector3D const& position, float groundOffset)
{
    GenerateFx(name, position, groundOffset, 1.0f);
}

void BrFxGenerator::GenerateFx(NoxUnicode const& name, NoxVector3D const& position, float groundOffset,
                               float scale)
{
    BrGameAsset* sprite = nullptr;
    unsigned int index = 0;
    for (; index < m_FxSprites.GetSize(); ++index)
        if (!IsUsed(index) && (sprite = GetFxSprite(index)) != nullptr)
            break;
    if (sprite == nullptr)
    {
        // Every member busy: the pool grows rather than losing the effect.
        index = m_FxSprites.GetSize();
        // The index was read before the pool grew: with 8 sprites the new one is number 8.
        sprite = AddFxSprite();
        if (sprite == nullptr)
            return;
    }
    // Indices stay good because pools never shrink singly; DeleteAllFx empties this list before
    // the pools.
    m_UsedFxIndices.Add(index);
    sprite->PlaySpriteAnimation(NoxUnicode(BrNames::Items::ANIM_FX_PREFIX) + name, false, false);
    sprite->SetPosition(position);
    sprite->SetRender(true, true);
    sprite->SetScale(NoxVector3D(scale, scale, scale));
    sprite->SetGroundOffset(groundOffset);
    m_World.AddObject(sprite);
}

void BrFxGenerator::GenerateFxParticle(NoxUnicode const& name, NoxVector3D const& position,
                                       NoxVector3D const& velocity, float lifeTime, float groundOffset,
                                       float scale)
{
    BrFxParticle* particle = nullptr;
    for (unsigned int i = 0; i < m_Particles.GetSize() && particle == nullptr; ++i)
    {
        BrFxParticle* candidate = GetParticle(i);
        if (candidate != nullptr && !candidate->IsAlive())
            particle = candidate;
    }
    if (particle == nullptr)
    {
        // Every particle flying: the pool grows rather than losing the particle.
        particle = AddParticle();
        if (particle == nullptr)
            return;
    }
    particle->SetScale(NoxVector3D(scale, scale, scale));
    particle->SetGroundOffset(groundOffset);
    particle->PlaySpriteAnimation(NoxUnicode(BrNames::Items::ANIM_FX_PREFIX) + name, false, false);
    particle->SetPosition(position);
    particle->SetVelocity(velocity);
    // A reused particle still carries the time of its last flight, which would otherwise count
    // against the new one.
    particle->SetCurrentLifeTime(0.0f);
    particle->SetMaxLifeTime(lifeTime);
    particle->SetEnabled(true, true);
    m_World.AddObject(particle);
}

void BrFxGenerator::ClearFinishedFx()
{
    // The index moves on only past an effect still playing. After a removal another entry sits at
    // the same place and must be looked at too.
    for (unsigned int k = 0; k < m_UsedFxIndices.GetSize();)
    {
        BrGameAsset* sprite = GetFxSprite(m_UsedFxIndices[k]);
        // A sprite that is gone, or has no player, counts as finished, so its index cannot stay
        // busy for good.
        NoxSpriteAnimationPlayer* player = sprite != nullptr ? sprite->GetSpriteAnimationPlayer() : nullptr;
        if (player != nullptr && player->GetIsPlaying())
        {
            ++k;
            continue;
        }
        Detach(m_FxSprites[m_UsedFxIndices[k]]);
        m_UsedFxIndices.RemoveIndex(k);
        // The next effect on this sprite starts from its first frame, even with the same name.
        if (player != nullptr)
            player->SetSpriteAnimation(nullptr, false, false);
    }
}

// Concerns the sprites only; particles in flight carry on.
void BrFxGenerator::ClearAllFx()
{
    for (unsigned int k = 0; k < m_UsedFxIndices.GetSize(); ++k)
        Detach(m_FxSprites[m_UsedFxIndices[k]]);
    m_UsedFxIndices.Clear();
}

void BrFxGenerator::DeleteAllFx()
{
    ClearAllFx();
    NoxGameAssetManager* manager = m_pEngine != nullptr ? m_pEngine->GetGameAssetManager() : nullptr;
    for (NoxTObjectArray<NoxGameAssetHandle>* pool : {&m_FxSprites, &m_Particles})
    {
        for (unsigned int i = 0; i < pool->GetSize(); ++i)
        {
            // Needed for the particles, which ClearAllFx leaves in the world; they must be out of
            // it before they are deleted.
            Detach((*pool)[i]);
            if (manager != nullptr)
                manager->DeleteGameAsset((*pool)[i].Get());
        }
        pool->Clear();
    }
}

void BrFxGenerator::SetFxHScroll(float coef)
{
    // Remembered for members added later as a pool grows. CreateAllFx puts it back to 1, so a
    // scene's own value has to be set after that call.
    m_HScrollCoef = coef;
    for (unsigned int i = 0; i < m_FxSprites.GetSize(); ++i)
        if (BrGameAsset* sprite = GetFxSprite(i))
            sprite->SetHScrollingSpeedCoef(coef);
    for (unsigned int i = 0; i < m_Particles.GetSize(); ++i)
        if (BrFxParticle* particle = GetParticle(i))
            particle->SetHScrollingSpeedCoef(coef);
}
