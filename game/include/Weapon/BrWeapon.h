#pragma once

#include "BrGameAsset.h"
#include "BrWeaponDesc.h"

class BrCharacter;
class BrScene;

// A weapon lying in the level, or carried by a character who knows it by its identifier (the weapon keeps
// no pointer to its carrier). It shows "Arme_<type>"; its ground polygon from "Weapons.xml" is where a hero
// must stand to pick it up. It survives two drops and vanishes at the third, and is used up at its tenth
// use; a vanishing weapon blinks for a while and then stays hidden.
class BrWeapon : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    static constexpr int DROPS = 3;             // drops before the weapon vanishes
    static constexpr int USES = 10;             // uses before it is worn out
    static constexpr float BLINK_TIME = 1.7f;   // seconds of the vanishing blink

    BrWeapon();
    // No character keeps the identifier of a deleted weapon.
    ~BrWeapon() override;

    // Keeps the weapon on the walkable band and runs the vanishing blink.
    void Update(float dt) override;
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;

    // Animation, ground polygon from "Weapons.xml" (none when the type is not listed), never blocking, and
    // the counters at their start values.
    virtual void Create(BrWeaponDesc* desc);

    // Puts the weapon down at the position; the last drop makes it vanish there.
    void Drop(NoxVector3D const& position);
    // One use; the last one takes it out of its carrier's hands and makes it vanish at his feet.
    void Fire();
    // True while a character holds it.
    bool IsUsed() const;
    // No character holds it any more.
    void RemoveAllLinks();
    // The first character of the object manager holding this weapon, or null.
    BrCharacter* FindCarrier() const;

    int GetDropsLeft() const { return m_iDropsLeft; }
    int GetUsesLeft() const { return m_iUsesLeft; }
    float GetBlinkTime() const { return m_fBlinkTime; }
    // The tint of the blink for that much blink time left.
    static float BlinkOpacity(float blinkTimeLeft);

    // The scene reader builds "Weapon" elements as weapons.
    static void RegisterSceneKind(BrScene& scene);

private:
    int m_iDropsLeft;
    float m_fBlinkTime; // seconds
    int m_iUsesLeft;
};
