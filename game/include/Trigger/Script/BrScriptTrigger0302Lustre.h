#pragma once

#include "BrCharacterSprite.h"
#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

class BrObstacle;
class BrTFox;
class BrWorld;

struct BrScriptTrigger0302LustreDesc : public BrScriptTriggerDesc
{
};

// A chandelier over the street and the crank that drops it: a hero punching the crank from the zone lets
// the chandelier fall on whoever stands below (the TFox, who drinks under it, watches it come). A shadow
// stays on the ground under it. Reset hangs it again, lowering it into place from above. The crank, the
// chandelier, the boss and the puller are held by handle: one that is gone is skipped.
class BrScriptTrigger0302Lustre : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float PULL_DELAY = 0.1f;       // seconds between the pull and the fall
    static constexpr float REHANG_HEIGHT = 200.0f;  // world units above its place after Reset
    static constexpr float LOWERING_SPEED = 100.0f; // world units per second
    static constexpr float SHADOW_HIGHEST = -68.0f; // the shadow's y under the chandelier never rises above
    static constexpr float FALL_TIME_OUT = 10.0f;   // seconds: a fall that never ends is taken as ended

    BrScriptTrigger0302Lustre();
    ~BrScriptTrigger0302Lustre() override;

    virtual void Create(BrScriptTrigger0302LustreDesc* desc);

    void ForgetGameAsset(BrGameAsset* object) override;

    // The step machine, then the lowering after a Reset and the shadow, active or not.
    void Update(float dt) override;
    // Step 0 and unfired again; the chandelier hangs 200 above its place, whole, and lowers into it.
    void Reset() override;

    // The crank stands still until it is pulled.
    void SetLever(BrGameAsset* lever);
    BrGameAsset* GetLever() const;
    // Records where the chandelier hangs (relative to the set piece) and its height, and puts the shadow
    // under it.
    void SetLustre(BrObstacle* lustre);
    BrObstacle* GetLustre() const;
    // The crank has been pulled (or there is none and the set piece has fired).
    bool GetHasFallen() const { return GetStep() != 0; }
    BrTFox* GetBoss() const;
    BrPlayer* GetPuller() const;
    NoxGameAsset* GetShadow() const { return m_Shadow.GetSprite(); }
    bool IsLowering() const { return m_Lowering; }

    // The boss fight's view of the scene's chandeliers: all down needs at least one linked chandelier, so
    // a scene without any never counts as "all down".
    static bool AreAllDown(BrWorld const& world);
    static void ResetAll(BrWorld const& world);

protected:
    // Finds the TFox among the world's objects.
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    void DropChandelier(BrObstacle* lustre);
    void PlayLever(bool playing) const;
    NoxVector3D HangingPlace() const;
    void LowerChandelier(float dt);
    void PlaceShadow();

    BrCharacterSprite m_Shadow;
    NoxVector3D m_ShadowOffset;
    float m_LustreRestHeight = 0.0f;
    float m_Delay = 0.0f; // seconds
    NoxGameAssetHandle m_Lever;
    NoxGameAssetHandle m_Lustre;
    NoxVector3D m_LustreOffset;
    float m_LustreGroundOffset = 0.0f;
    NoxGameAssetHandle m_Boss;
    bool m_Lowering = false;
    NoxGameAssetHandle m_Puller;
};
