#pragma once

#include "BrGameAsset.h"
#include "BrPowerUpDesc.h"

class BrPlayer;
class BrScene;

// An item lying in the level that a hero picks up: drinks restore stamina, food and first aid restore hit
// points, cups, statuettes, trophies and tablets add to the score (the tablets also count for their
// achievement). Its type text is the item's name: it selects the animation "Item_<name>", the ground
// polygon of "PowerUps.xml" and the effect. A prop may hide it until the prop breaks.
class BrPowerUp : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    // What an item does to the hero who picks it up.
    enum class Effect
    {
        None,
        Stamina,     // stamina + amount
        HitPoints,   // hit points + initial / 3, at most the initial hit points
        FullHealth,  // hit points = initial hit points
        Score,       // score + amount (times the multiplier)
        Tablet       // score + amount, then the tablet counts for its achievement
    };
    struct EffectRow
    {
        char const* m_Name;
        Effect m_Effect;
        int m_Amount;
    };
    static EffectRow const* FindEffect(NoxUnicode const& name);
    static EffectRow const* GetEffectRows(unsigned int& count);

    BrPowerUp();
    // Leaves no prop listing the item.
    ~BrPowerUp() override;

    void Update(float dt) override;
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;
    // True while a prop holds the item back.
    bool IsTriggered() const override;

    // Animation, ground polygon from "PowerUps.xml" (none when the name is not listed), never blocking.
    virtual void Create(BrPowerUpDesc* desc);

    // Applies the item to the hero and takes it out of play for good (hidden and disabled).
    void Use(BrPlayer* player);
    // No prop lists the item any more.
    void RemoveAllLinks();

    // The scene reader builds "PowerUp" elements as power-ups.
    static void RegisterSceneKind(BrScene& scene);
};
