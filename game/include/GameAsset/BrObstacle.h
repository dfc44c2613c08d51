#pragma once

#include "BrGameAsset.h"
#include "NoxGameAssetHandle.h"
#include "NoxTObjectArray.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"

struct BrObstacleDesc;
class BrCharacter;
class NoxMessage;

// A prop of a level. Its look, hit points, ground polygon, sounds and height come from its entry in
// "Obstacles.xml", found by its type text; a prop with two or more looks is breakable. Characters' hits
// wear it down; the last one throws it off, lets it blink out and reveals the power-ups linked to it.
// A script can also drop it from its height, and it then strikes the characters below it once each.
// Every prop is listed in a table in which scripts look props up by type.
class BrObstacle : public BrGameAsset
{
public:
    using BrGameAsset::Create;
    static constexpr uint32_t KIND = KIND_OBSTACLE;
    using KindOwner = BrObstacle;

    BrObstacle();
    ~BrObstacle() override;

    void Update(float dt) override; // dt in seconds
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;
    // Reads the prop's catalogue entry; a malformed catalogue raises BrGameAssetFileException.
    virtual void Create(BrObstacleDesc* desc);

    // Takes the prop out of the lists of the scripts that hold it.
    void RemoveAllLinks();

    float GetCurrentHitPoints() const { return m_CurrentHitPoints; }
    void SetCurrentHitPoints(float hitPoints) { m_CurrentHitPoints = hitPoints; }
    bool GetIsJumpable() const { return m_IsJumpable; }
    void SetIsJumpable(bool jumpable) { m_IsJumpable = jumpable; }
    bool IsDestructable() const { return m_Animations.GetSize() > 1; }
    unsigned int GetAnimationCount() const { return m_Animations.GetSize(); }
    NoxUnicode const& GetAnimation(unsigned int index) const { return m_Animations[index]; }

    // Damage, fall and knock-out.
    bool GetIsFalling() const { return m_IsFalling; }
    // Without hit points and done with the knock-out flight and blink.
    bool IsKO() const;
    // The striker may be null: then nobody is told and the prop flies to the right.
    void StartKOSequence(BrCharacter* striker);
    // Falls from its present height; the cause travels with the strikes it makes.
    void StartFallSequence(BrGameAsset* cause);

    // Identifiers of the objects revealed when the prop breaks, each once, in the order added.
    void AddSpawnOnKO(int id);
    void RemoveSpawnOnKO(int id);
    bool IsSpawnOnKO(int id) const;
    unsigned int GetSpawnOnKOCount() const { return m_SpawnOnKO.GetSize(); }
    int GetSpawnOnKO(unsigned int index) const { return m_SpawnOnKO[index]; }
    void SetSpawnOnKO(unsigned int index, int id) { m_SpawnOnKO.Set(index, id); }

    // Keeps the sound playing while one of the props is on screen; the list holds at least one prop.
    static void PlaySoundIfOnScreen(BrObstacle* const* props, unsigned int count, char const* sound);

private:
    // The hit kind a message costs the prop, or -1 for a message that costs nothing.
    static int HitKindOf(NoxUnicode const& message, BrCharacter const* striker);
    void TakeHit(BrCharacter* striker, int hitKind);
    void ThrowDebris();
    void UpdateKOSequence(float dt);
    void UpdateFall(float dt);
    void StrikeCharactersBelow();
    void SetSpriteColor(float alpha);

    NoxTObjectArray<NoxUnicode> m_Animations; // 0 the intact look, 1 the broken look
    bool m_IsJumpable;
    float m_CurrentHitPoints;
    bool m_IsInKOSequence;
    NoxVector3D m_KOStartPosition;
    float m_KOTime;      // seconds
    float m_KOSpeed;     // world units per second
    float m_KOAngle;     // radians from +x
    float m_KOBlinkTime; // seconds left
    NoxTObjectArray<int> m_SpawnOnKO;
    NoxUnicode m_HitSound;
    NoxUnicode m_DestroySound;
    bool m_IsFalling;
    float m_FallTime;        // seconds
    float m_FallStartHeight; // world units
    NoxVector3D m_FallStartPosition;
    NoxTObjectArray<int> m_FallHitCharacters; // identifiers of the characters struck by this fall
    NoxGameAssetHandle m_FallCause;
};
