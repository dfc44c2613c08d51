#pragma once

#include "BrKind.h"
#include "BrGameAsset.h"
#include "NoxGameAssetHandle.h"
#include "NoxTObjectArray.h"

#include <vector>

struct BrFreeFallZoneDesc;
class BrCharacter;

// A pit: an invisible ground polygon through which characters drop out of the level. A character allowed
// to fall the middle of whose ground polygon lies inside it falls and loses its hit points when it lands; a
// hero who still had two lives or more comes back at the centre of the view once revived. Others are pushed
// out as by a wall, and one walking into it along the street steps along its edge, round it. Characters are
// held by handle, so one deleted during its fall simply drops out of the lists.
class BrFreeFallZone : public BrGameAsset
{
public:
    static constexpr uint32_t KIND = KIND_FREE_FALL_ZONE;
    using KindOwner = BrFreeFallZone;

    using BrGameAsset::Create;

    BrFreeFallZone();
    ~BrFreeFallZone() override;

    void Update(float dt) override; // dt in seconds
    void Render() override;
    void RenderElements() const override;
    virtual void Create(BrFreeFallZoneDesc* desc);

    // Places the pit on its polygon and gives it its invisible mesh, once the points are in.
    void ComputeVertices();

    unsigned int GetFallingCharacterCount() const { return m_FallingCharacters.GetSize(); }
    unsigned int GetFallenPlayerCount() const { return m_FallenPlayers.GetSize(); }
    // Sent falling through this pit and not landed yet.
    bool IsFalling(BrCharacter const* character) const;

private:
    void EndFalls();
    void BringPlayersBack();
    void SwallowCharacters(float dt);
    // The step along the pit's edge, towards its nearer end inside the street's band, of one who may not
    // fall and whom the push holds back as he walks along the street; none otherwise.
    NoxVector3D StepRound(BrCharacter const* character, NoxVector3D const& push, float dt) const;

    NoxTObjectArray<NoxGameAssetHandle> m_FallingCharacters; // sent falling, not landed yet
    NoxTObjectArray<NoxGameAssetHandle> m_FallenPlayers;     // landed with two lives or more
    std::vector<NoxGameAsset*> m_Near;                       // the world's objects about the pit, this frame
};
