#pragma once

#include "BrKind.h"
#include "BrCharacterSprite.h"
#include "BrGameAsset.h"
#include "BrHitParams.h"
#include "CAutoUpdatedLink.h"
#include "CAutoUpdatedList.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

#include <cstdint>
#include <memory>
#include <vector>

class BrBubble;
class BrCollisionZone;
class NoxFileManager;
class NoxMessage;
class NoxSteeringBehaviorStop;
class NoxXMLElement;
class NoxXMLFile;
struct BrCharacterDesc;

// The base of every fighting character (heroes, enemies, the mentor): its parameters and hit table from
// "Characters.xml", its place on the walkable band, jumps, timed effects (dizzy stars, invincibility,
// berserk mode, slow-down), hazard damage, knock-out and revival, its shadow and speech bubble, and which
// character hunts which.
//
// Objects it refers to without owning them (its effects, bubble, weapon, target and predators) are held
// through handles, identifiers or self-maintaining links, so none dangles when deleted first.
class BrCharacter : public BrGameAsset
{
public:
    static constexpr uint32_t KIND = KIND_CHARACTER;
    using KindOwner = BrCharacter;

    using BrGameAsset::Create;

    BrCharacter();
    // Nothing copies a character; the engine's objects cannot be copied.
    BrCharacter(BrCharacter const&) = delete;
    BrCharacter& operator=(BrCharacter const&) = delete;
    ~BrCharacter() override;

    // Reads the character's entry of "Characters.xml" and builds its shadow, effects, optional bubble and
    // stop behaviour; the idle state is pending afterwards. Raises the reader's errors.
    virtual void Create(BrCharacterDesc* desc);

    void Update(float dt) override; // dt in seconds
    void Render() override;
    // Without an animation yet (its idle state is entered at its first update), it stands in its idle
    // pose; its shadow lies under its feet. Raises the sprite manager's error for a missing pose.
    void ShowStill() override;
    void RenderElements() const override;
    // The lying polygon (mirrored when facing +x) while falling or knocked out, else the standing one. A
    // character without a lying polygon keeps its standing one.
    BrCollisionZone* GetPerspectiveCollisionZone() const override;
    // Back onto the scene's walking band: the centre of his ground polygon neither above nor below it. His
    // own frame does it; a move made after it (an AI state's) does it again.
    void KeepOnWalkingBand();
    // Every polygon goes with him, the one not in use too: he may stand up or fall where he no longer moves.
    void RefreshPerspectiveCollisionZone() override;
    // Characters never block each other.
    bool IsColliding(BrGameAsset* other, NoxVector3D& push) const override;
    void HandleMessage(NoxMessage* message) override;
    // The hit position of that kind.
    NoxVector2D GetStrikePosition(int hit) const override;
    bool IsOutOfHitPoints() const override { return m_CurrentHitPoints <= 0; }
    // Initial statistics, not invincible, idle.
    void Reset() override;
    // Showing the character with its children leaves its effects (stars, berserk flames) as their own
    // state says: shown only while running.
    void SetRender(bool value, bool recursive) override;

    // Called when the KO state starts: a life less, or none with the false-KO mark.
    virtual void KO();
    virtual bool IsKo() const { return m_CurrentLifeCount == 0; }
    virtual bool IsGrabbable() const;
    // The states a character can be grabbed in: Idle, Walk, InPain and Hit1 to Hit3.
    static bool IsGrabbableState(NoxTState<NoxGameAsset> const* state);
    virtual void Resurrect();
    // Any change of the life count, with the count before: disabled at 0 lives, enabled again from 0.
    virtual void OnLifeCountChanged(int previousCount);

    // Characters.xml.
    // The registered document, loaded and registered on first use; one that fails to load is not kept.
    static NoxXMLFile* GetCharactersDocument(NoxFileManager* files);
    // The first "Character" of that name; every element scanned before it is checked. Null when none.
    static NoxXMLElement* FindCharacterEntry(NoxXMLElement* root, NoxUnicode const& type);
    // Checks every entry of the document as the reader would read it, and that each gives its HitPoints;
    // raises the reader's errors.
    static void CheckCharactersDocument(NoxXMLElement* root);
    // Each blow's frame (Hit1Frame ... HitBackFrame) is one its animation in Animations.xml has: the blow
    // of a frame past the end never lands. A blow whose animation the document lacks is passed over.
    static void CheckHitFrames(NoxXMLElement* characters, NoxXMLElement const* animations);
    // Raises BrGameAssetFileException for the first type that has no entry.
    static void CheckEntriesPresent(NoxXMLElement* root, std::vector<NoxUnicode> const& types);
    // Reads one "Character" element into this character; null reads nothing.
    void ImportCharacterParams(NoxXMLElement* character);

    // Statistics.
    int GetCurrentHitPoints() const { return m_CurrentHitPoints; }
    int GetInitialHitPoints() const { return m_InitialHitPoints; }
    void SetCurrentHitPoints(int hitPoints) { m_CurrentHitPoints = hitPoints < 0 ? 0 : hitPoints; }
    int GetCurrentLifeCount() const { return m_CurrentLifeCount; }
    int GetInitialLifeCount() const { return m_InitialLifeCount; }
    // A negative count is 0; a change is told to OnLifeCountChanged.
    void SetCurrentLifeCount(int count);
    int GetCurrentToughness() const { return m_CurrentToughness; }
    int GetInitialToughness() const { return m_InitialToughness; }
    void SetCurrentToughness(int toughness) { m_CurrentToughness = toughness < 0 ? 0 : toughness; }
    int GetCurrentStamina() const { return m_CurrentStamina; }
    int GetInitialStamina() const { return m_InitialStamina; }
    // Kept within 0 .. initial stamina.
    void SetCurrentStamina(int stamina);
    int GetCurrentStaminaRegen() const { return m_CurrentStaminaRegen; }
    int GetInitialStaminaRegen() const { return m_InitialStaminaRegen; }
    void SetCurrentStaminaRegen(int regen) { m_CurrentStaminaRegen = regen < 0 ? 0 : regen; }
    float GetStaminaRemainder() const { return m_StaminaRemainder; }
    float GetCurrentSpeed() const { return m_CurrentSpeed; }
    float GetInitialSpeed() const { return m_InitialSpeed; }
    // Also sets the maximum speed from the level.
    void SetCurrentSpeed(float level);
    static float ComputeMaxSpeed(float level);

    // Hit table; kinds 0 to 14 only.
    int GetHitFrame(eBrHits hit) const { return m_Hits[hit].m_Frame; }
    int GetHitPower(eBrHits hit) const { return m_Hits[hit].m_Power; }
    int GetInitialHitPower(eBrHits hit) const { return m_Hits[hit].m_InitialPower; }
    float GetHitRange(eBrHits hit) const { return m_Hits[hit].m_Range; }
    NoxVector2D GetHitPosition(eBrHits hit) const { return m_Hits[hit].m_Position; }
    // The current power only; the initial one stays.
    void SetHitPower(eBrHits hit, int power) { m_Hits[hit].m_Power = power; }
    int GetComboHitCount() const { return m_ComboHitCount; }
    // HitGolf while holding a weapon of type "Golf", else Hit1.
    eBrHits GetCurrentDafaultHit() const;

    int GetWeaponID() const { return m_WeaponID; }
    void SetWeaponID(int id) { m_WeaponID = id; }
    float GetJumpHeight() const { return m_JumpHeight; }
    float GetMaxJumpSpeed() const { return m_MaxJumpSpeed; }
    float GetTaserTime() const { return m_TaserTime; }

    // Timed effects.
    float GetStarShowTime() const { return m_StarShowTime; }
    void ShowStars(float time);
    void HideStars();
    int GetHitsWhileDizzy() const { return m_HitsWhileDizzy; }
    void SetHitsWhileDizzy(int hits) { m_HitsWhileDizzy = hits; }
    bool GetInvincible() const { return m_InvincibleTime > 0.0f; }
    float GetInvincibleTime() const { return m_InvincibleTime; }
    bool GetInvincibilityBlinks() const { return m_InvincibilityBlinks; }
    // Without blinking, or with no time, the character is opaque at once.
    void SetInvincible(float time, bool blink);
    bool GetSlowed() const { return m_SlowedTime > 0.0f; }
    float GetSlowedTime() const { return m_SlowedTime; }
    // A quarter of the initial speed level for that time.
    void SetSlowed(float time);
    bool IsBerserkEnabled() const { return m_BerserkTime > 0.0f; }
    float GetBerserkTime() const { return m_BerserkTime; }
    // Speed level +2, toughness +3 and every hit power +3 over their initial values for that time.
    void EnableBerserk(float time);
    void DisableBerserk();
    void ShowShadow(bool show);

    // Starts a jump unless dizzy or inside an enabled unjumpable zone.
    void Jump();

    NoxSteeringBehaviorStop* GetStopBehavior() const { return m_pStopBehavior.get(); }
    NoxVector3D GetLastHitDirection() const { return m_LastHitDirection; }
    void SetLastHitDirection(NoxVector3D const& direction) { m_LastHitDirection = direction; }
    bool GetVanishOnDeath() const { return m_VanishOnDeath; }
    void SetVanishOnDeath(bool vanish) { m_VanishOnDeath = vanish; }
    bool GetFlyOnFall() const { return m_FlyOnFall; }
    void SetFlyOnFall(bool fly) { m_FlyOnFall = fly; }
    bool GetCanFreeFall() const { return m_CanFreeFall; }
    void SetCanFreeFall(bool canFall) { m_CanFreeFall = canFall; }
    bool GetFalseKO() const { return m_FalseKO; }
    void SetFalseKO(bool falseKO) { m_FalseKO = falseKO; }

    // Attached objects; null while missing or deleted.
    BrCharacterSprite const& GetShadow() const { return m_Shadow; }
    BrGameAsset* GetDizzyStars() const;
    BrGameAsset* GetBerserkEffect() const;
    BrCollisionZone* GetLyingZone() const { return m_pLyingZone.get(); }
    BrCollisionZone* GetMirroredLyingZone() const { return m_pMirroredLyingZone.get(); }

    // Speech bubble; without one these do nothing.
    void CreateBubble();
    void DestroyBubble();
    void Speak(NoxUnicode const& text, float seconds);
    void Think(NoxUnicode const& text, float seconds);
    void HideBubble();
    bool GetIsBubbleVisible() const;
    // Not while knocked down by a fall or without lives.
    bool CanUseBubble() const;
    BrBubble* GetBubble() const;

    // Predators: the characters hunting this one; the target: the one this hunts.
    BrCharacter* GetTargetPredated() const;
    // Switching from one target to another takes two calls: the first only lets go of the old target.
    bool SetTargetPredated(BrCharacter* target);
    bool AddPredator(BrCharacter* predator);
    bool RemovePredator(BrCharacter* predator);
    bool RemoveAllPredators();
    unsigned int GetPredatorCount() const;

protected:
    void PrefetchUpdateData(unsigned int depth) const override;
    // After a show of every child: hides again the effects that are not running.
    virtual void RestoreEffectVisibility();

private:
    // The reader's walk over one entry; without a character it only checks the entry.
    static void ReadCharacterParams(NoxXMLElement* character, BrCharacter* target);
    void ReadPolygon(NoxXMLElement* polygon, bool lying);
    void ImportAnimation(NoxUnicode const& name);
    // Restores the statistics of a revival or reset: hit points, lives, speed, toughness, stamina.
    void RestoreInitialStatistics();
    void SetOpacity(float opacity);
    // Places an effect on the custom point of the current animation frame.
    void PlaceOnCustomPoint(BrGameAsset* effect) const;
    void PlaceShadow();
    void ApplyHitPowerBonus(int bonus);
    // Whether his current state lays him down (a knock-down, a knock-out). Asked at every look at his ground
    // polygon, many times a frame: the answer is kept until his state machine switches.
    bool IsCurrentStateLying() const;
    bool IsDozi() const;

    BrCharacterSprite m_Shadow;
    CAutoUpdatedList m_Predators;    // links of the characters hunting this one
    CAutoUpdatedLink m_PredatorLink; // in the predator list of this character's target
    mutable uint64_t m_LyingAnsweredAt = ~uint64_t(0); // the state machine's switch count then
    mutable bool m_Lying = false;
    std::unique_ptr<BrCollisionZone> m_pLyingZone;
    std::unique_ptr<BrCollisionZone> m_pMirroredLyingZone; // every x negated
    float m_JumpHeight;                                    // world units
    float m_MaxJumpSpeed;                                  // world units per second
    float m_TaserTime;                                     // seconds
    BrHitParams m_Hits[HitCount];
    int m_ComboHitCount;
    int m_InitialHitPoints;
    int m_InitialLifeCount;
    float m_InitialSpeed; // speed level
    int m_InitialToughness;
    int m_InitialStamina;
    int m_InitialStaminaRegen;
    float m_CurrentSpeed; // speed level
    int m_CurrentToughness;
    int m_CurrentHitPoints;
    int m_CurrentLifeCount;
    int m_CurrentStamina;
    int m_CurrentStaminaRegen; // points per minute
    float m_StaminaRemainder;
    int m_WeaponID; // object identifier, 0 for none
    std::unique_ptr<NoxSteeringBehaviorStop> m_pStopBehavior;
    NoxGameAssetHandle m_DizzyStars; // children of the character
    float m_StarShowTime;            // seconds
    NoxGameAssetHandle m_BerserkEffect;
    float m_BerserkTime;  // seconds
    bool m_BerserkActive; // berserk bonuses applied and not yet taken back
    NoxGameAssetHandle m_Bubble;
    bool m_InvincibilityBlinks;
    float m_InvincibleTime; // seconds
    float m_SlowedTime;     // seconds
    NoxVector3D m_LastHitDirection;
    bool m_VanishOnDeath;
    bool m_FlyOnFall;
    bool m_CanFreeFall;
    int m_HitsWhileDizzy;
    bool m_FalseKO;
};
