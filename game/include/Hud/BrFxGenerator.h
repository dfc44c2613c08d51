#pragma once

#include "NoxGameAssetHandle.h"
#include "NoxTObjectArray.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"

class BrFxParticle;
class BrGameAsset;
class BrWorld;
class NoxApplication;

// Short visual effects in the level without creating objects during play: two pools of level objects built
// with every scene, effect sprites that play "Fx_<name>" once and are recycled when it has ended, and
// particles thrown with a velocity that fall and retire after their life time. A free member is a child of
// nothing; a busy one is a child of the world root. A request that finds its pool busy adds a member to it.
class BrFxGenerator
{
public:
    static constexpr unsigned int POOL_SIZE = 20; // members of each pool built with a scene

    // The members are made by the engine's object manager; a null engine makes none.
    BrFxGenerator(BrWorld& world, NoxApplication* engine);
    BrFxGenerator(BrFxGenerator const&) = delete;
    BrFxGenerator& operator=(BrFxGenerator const&) = delete;
    // The pool members are left to the object manager.
    virtual ~BrFxGenerator();

    // (Re)builds both pools; the members of the previous ones are deleted.
    void CreateAllFx();
    // Shows "Fx_<name>" at the position (world units), drawn groundOffset above its ground point, at a
    // uniform scale.
    void GenerateFx(NoxUnicode const& name, NoxVector3D const& position, float groundOffset);
    void GenerateFx(NoxUnicode const& name, NoxVector3D const& position, float groundOffset, float scale);
    // Throws one particle playing "Fx_<name>" from the position at the velocity (world units per second),
    // living lifeTime seconds.
    void GenerateFxParticle(NoxUnicode const& name, NoxVector3D const& position, NoxVector3D const& velocity,
                            float lifeTime, float groundOffset, float scale);
    // Recycles the effect sprites whose animation has ended.
    void ClearFinishedFx();
    // Takes every showing effect sprite out of the world; particles fly on.
    void ClearAllFx();
    // Takes both pools out of the world and deletes them.
    void DeleteAllFx();
    // The share of the world's horizontal scrolling by which every pool member moves.
    void SetFxHScroll(float coef);

    unsigned int GetFxSpriteCount() const { return m_FxSprites.GetSize(); }
    // Null once the member is gone.
    BrGameAsset* GetFxSprite(unsigned int index) const;
    unsigned int GetUsedFxCount() const { return m_UsedFxIndices.GetSize(); }
    unsigned int GetUsedFxIndex(unsigned int k) const { return m_UsedFxIndices[k]; }
    unsigned int GetParticleCount() const { return m_Particles.GetSize(); }
    BrFxParticle* GetParticle(unsigned int index) const;

private:
    BrGameAsset* AddFxSprite();
    BrFxParticle* AddParticle();
    bool IsUsed(unsigned int index) const;
    void Detach(NoxGameAssetHandle const& member) const;

    BrWorld& m_World;
    NoxApplication* m_pEngine;
    NoxTObjectArray<NoxGameAssetHandle> m_FxSprites;  // effect sprites
    NoxTObjectArray<unsigned int> m_UsedFxIndices;    // showing sprites, in the order they were started
    NoxTObjectArray<NoxGameAssetHandle> m_Particles;  // particles
    float m_HScrollCoef;                              // given to members made later
};
