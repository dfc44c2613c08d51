#pragma once

#include "BrGameAsset.h"

class BrPlayer;
class NoxColor;
struct BrTriggerDesc;

// A zone of the level that fires when a hero at its depth walks into it: his box meets the zone, or his feet
// (his ground polygon) stand in it. Once a frame it counts the heroes among the world's objects that meet it, calls Triggered and then the callback for each, and
// stops firing once the count reaches the maximum, until Reset. What a firing does is the business of
// the subclasses (scripts, enemy triggers, dialogs).
class BrTrigger : public BrGameAsset
{
public:
    using Callback = void (*)(BrGameAsset* toucher, void* userData);
    using BrGameAsset::Create;

    BrTrigger();
    // Game objects are never copied.
    BrTrigger(BrTrigger const&) = delete;
    BrTrigger& operator=(BrTrigger const&) = delete;
    // The zone's colour material goes back to the shelf with the object.
    ~BrTrigger() override;

    void Update(float dt) override;
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;
    // Re-arms the trigger only: unlike an object's reset it never shows, hides, enables or disables it.
    void Reset() override;

    // Scale 100, enabled and hidden in play, a transparent zone (NoxRendererException when the material
    // shelf has no renderer). A scene's trigger then takes the scale its file gives (the zone reaches that
    // far on either side of its place).
    virtual void Create(BrTriggerDesc* desc);
    // Counts a hero's firing; other touchers (and null) count nothing. Subclasses call it first.
    virtual void Triggered(BrGameAsset* toucher);
    virtual bool IsTriggerable() const;

    // The variable is read at each firing, so its owner may change the function at any time; either
    // argument may be null.
    void SetCallback(Callback* callback, void* userData);
    int GetTriggeredCount() const { return m_TriggeredCount; }
    int GetMaxTriggerCount() const { return m_MaxTriggerCount; }
    void SetCustomValue(float value) { m_CustomValue = value; }
    float GetCustomValue() const { return m_CustomValue; }
    // The zone's colour as the editor draws it.
    NoxColor GetZoneColour() const;
    // Across the whole walking band of the world's scene, where it has one: the zone's middle on the band's,
    // reaching both of its edges (never smaller than the default); its x stays.
    void SpanWalkingBand();
    // The hero walks in the zone: his box meets it or his feet stand in it.
    bool IsMetBy(BrGameAsset* hero) const;
    // The hero's feet stand past the zone, further along the street (right of it).
    bool IsPassedBy(BrGameAsset* hero) const;
    // The hero's ground polygon meets the zone's box.
    bool MeetsGround(BrGameAsset* hero) const;

protected:
    // A zone fires by its box, not by a ground polygon.
    bool MakesPerspectiveCollisionZone() const override { return false; }
    // What fires the zone: a hero who walks in it (IsMetBy).
    virtual bool IsReachedBy(BrGameAsset* hero) const { return IsMetBy(hero); }
    // Each trigger family tints its zone.
    void SetZoneColour(NoxColor const& colour);

private:
    // The hero is among the world's objects, at the zone's depth, and has reached the zone (IsReachedBy).
    bool IsMetInWorldBy(BrPlayer* hero);

    Callback* m_Callback;
    void* m_UserData;
    int m_TriggeredCount;
    int m_MaxTriggerCount;
    float m_CustomValue;
};
