#pragma once

#include "BrCoveredLayers.h"
#include "BrKind.h"
#include "BrOrderKeys.h"
#include "NoxTObjectArray.h"
#include "NoxUnicode.h"
#include "NoxVector2D.h"
#include "NoxVector3D.h"
#include "NoxWidget.h"

#include <memory>

class BrCollisionZone;
class BrSpotLight;
class BrWorld;
class NoxApplication;
class NoxColor;
class NoxColorMaterial;
struct BrGameAssetDesc;
class NoxGameAsset;

// The base of every object the game puts into the world or the HUD: depth, parallax scrolling, a ground
// polygon that follows the object on the ground band, a height above that polygon, a short shake, the
// flags that play applies (the editor shows everything), a score value and shortcuts to the sound player.
class BrGameAsset : public NoxWidget
{
public:
    static constexpr uint32_t KIND = KIND_GAME_ASSET;
    using KindOwner = BrGameAsset;

    using NoxWidget::Create;

    BrGameAsset();
    // Deletes the ground polygon; the lights are not owned.
    ~BrGameAsset() override;

    void Update(float dt) override;
    void RefreshPosition(bool parentChanged) override;
    // The widget's drawing (only the part of the window its layer plan leaves, for the frame the plan was
    // made for), then the ground polygon's outline while its render flag is on.
    void Render() override;
    // How much of its picture the frame about to be drawn shows (see BrCoveredLayers); frame counts the
    // plans made, and a plan of another frame is not used.
    void SetLayerPlan(BrCoveredLayers::Plan const& plan, unsigned int frame)
    {
        m_LayerPlan = plan;
        m_LayerPlanFrame = frame;
    }
    // Each frame starts with a new count, so the plans of the last one go out of use.
    static void NextLayerPlanFrame() { ++s_LayerPlanFrame; }
    static unsigned int CurrentLayerPlanFrame() { return s_LayerPlanFrame; }
    void RenderElements() const override;

    virtual void Create(BrGameAssetDesc* desc);
    // Characters answer their standing or lying polygon.
    virtual BrCollisionZone* GetPerspectiveCollisionZone() const;
    // Overlap of the two ground polygons; on true, push separates the other object from this one.
    virtual bool IsColliding(BrGameAsset* other, NoxVector3D& push) const;
    // Whether a level script that holds objects back still lists this one.
    virtual bool IsTriggered() const;
    // Back to the play state: the in-game flags applied to the object and its children.
    virtual void Reset();
    // Sound shortcuts through the application's sound player; false (nothing done) when none is reached.
    virtual bool PlayBrSound(NoxUnicode const& name);
    virtual bool QueueBrSound(NoxUnicode const& name, NoxUnicode const& after);
    virtual bool StopBrSound(NoxUnicode const& name);
    virtual bool IsBrSoundPlaying(NoxUnicode const& name) const;
    virtual bool StopAllBrSounds() const;

    // The game this object plays in; an object outside one answers a world without players or services.
    BrWorld& GetWorld() const;
    // The engine's services (files, renderer, materials, sounds); null outside an application.
    NoxApplication* GetEngine() const;
    // The game stands still behind a pause or a box over it: what the HUD times (a notice, an arrow, a
    // dialog's line) waits meanwhile.
    bool IsGamePaused() const;

    // Questions the base asks of later kinds of objects. Each answers for objects that are not of that
    // kind, so the base does not depend on them.
    //
    // A holder (a level script that holds objects back and reveals them) answers whether it lists the
    // object identifier. IsTriggered asks every object of the manager.
    virtual bool IsHoldingGameAsset(int id) const;
    // A holder that links other objects (a spot light's way points, a script's lists) drops the object.
    // Called before the object goes, so that no holder keeps it.
    virtual void ForgetGameAsset(BrGameAsset* object);
    // Where a blow of that hit kind strikes, as an offset from this object's position (a character's hit
    // position); (0, 0) for objects that do not strike.
    virtual NoxVector2D GetStrikePosition(int hit) const;
    // True for a character without hit points left (0 or below).
    virtual bool IsOutOfHitPoints() const;

    // Places the ground polygon (each one a character keeps) under the object as it stands now.
    virtual void RefreshPerspectiveCollisionZone();
    // The mesh's box, the state and the ground polygon with its points.
    void PrefetchExtent(unsigned int stage) const override;
    // For objects whose shape is their ground polygon (zones, walls, pits), once its points are in, given
    // in world coordinates: moves the object to the middle of the polygon, keeps the points relative to
    // it and gives it an invisible quad covering the polygon with a margin as its mesh. Fewer than two
    // points change nothing.
    void FitToPerspectiveCollisionZone();
    void SetRenderPerspectiveCollisionZone(bool render);
    bool GetRenderPerspectiveCollisionZone() const;
    // (0, 0) when either polygon has no point.
    NoxVector2D ComputeAxisDistance(BrGameAsset* other) const;
    // The centroid of this object's ground polygon minus the other's; (0, 0) when either has no point.
    NoxVector2D ComputeRelativePerspectivePosition(BrGameAsset* other) const;

    // Swings the object about its rest x for that many seconds; 0 or less only takes back a running swing.
    void Shake(float seconds);
    // The impact effect on this object at the height of the attacker's hit.
    void PlayHitImpact(BrGameAsset* attacker, int hit);
    // Exact comparison with the names of the hit messages.
    static bool IsHitMessage(NoxUnicode const& name);
    // A distance the scrolling carries objects in a frame, rounded to the scrolling's grid
    // (BrGameConstants::SCROLL_STEP_GRID).
    static float ScrollStep(float distance);

    void AddLight(BrSpotLight* light);
    void RemoveLight(BrSpotLight* light);
    void RemoveAllLights();
    unsigned int GetLightCount() const { return m_Lights.GetSize(); }
    // Stops the animation and shows frame n; false without animation or when n is beyond its frames.
    bool FreezeAnimOnFrame(unsigned int n);
    // Shows the animation's current frame now, without playing it on: otherwise a new animation shows at
    // the object's next update, which a level held still never gives.
    void ShowCurrentFrame();
    // Shows the object as play draws it once it has begun, without stepping it on (the editor's held
    // level): here its current frame.
    virtual void ShowStill();

    // Plays the sound while one of the objects is on screen and stops it when none is. The caller passes
    // at least one object; the application is reached through the first.
    static void PlaySoundIfOnScreen(BrGameAsset* const* objects, unsigned int count, char const* name);
    // Gathers the parent's children of that type text; false, with count 0, on a bad argument, and false
    // when more match than the array holds (the array is then full).
    static bool Register(NoxGameAsset* parent, char const* type, BrGameAsset** out, unsigned int capacity,
                         unsigned int& count);

    float GetDepth() const { return m_Depth; }
    // Asks the memory for what the world's ordering reads, ahead of its walk: stage 0 the depth and
    // the ground polygon's pointer, stage 1 the polygon's centroid and point count.
    void PrefetchOrderData(unsigned int stage) const;
    void SetDepth(float depth)
    {
        m_Depth = depth;
        RefreshOrderKey();
    }
    // The depth and ground polygon as the world's drawing order reads them.
    BrOrderKey ComputeOrderKey() const;
    // From now on the key is written into that slot of the table whenever it changes; null unbinds.
    void BindOrderKey(std::shared_ptr<BrOrderKeys> keys, uint32_t slot);
    // Writes the key into the bound slot, if any.
    void RefreshOrderKey()
    {
        if (m_pOrderKeys != nullptr)
            m_pOrderKeys->Set(m_OrderSlot, this, ComputeOrderKey());
    }
    void SetIsScrolling(bool scrolling) { m_IsScrolling = scrolling; }
    bool GetIsScrolling() const { return m_IsScrolling; }
    void SetScrollingDirection(NoxVector3D const& direction) { m_ScrollingDirection = direction; }
    NoxVector3D GetScrollingDirection() const { return m_ScrollingDirection; }
    void SetHScrollingSpeedCoef(float coef) { m_HScrollingSpeedCoef = coef; }
    float GetHScrollingSpeedCoef() const { return m_HScrollingSpeedCoef; }
    void SetVScrollingSpeedCoef(float coef) { m_VScrollingSpeedCoef = coef; }
    float GetVScrollingSpeedCoef() const { return m_VScrollingSpeedCoef; }
    // How far the world's scroll moved the object at the end of its last update (after its state's).
    NoxVector3D GetLastScrollStep() const { return m_LastScrollStep; }
    bool GetIsVisibleInGame() const { return m_IsVisibleInGame; }
    void SetIsVisibleInGame(bool visible) { m_IsVisibleInGame = visible; }
    bool GetIsEnabledInGame() const { return m_IsEnabledInGame; }
    void SetIsEnabledInGame(bool enabled) { m_IsEnabledInGame = enabled; }
    bool GetCollisionBlock() const { return m_CollisionBlock; }
    void SetCollisionBlock(bool block) { m_CollisionBlock = block; }
    // Moves the ground polygon only at the next transform refresh.
    float GetGroundOffset() const { return m_GroundOffset; }
    void SetGroundOffset(float offset) { m_GroundOffset = offset; }
    int GetScoreValue() const { return m_ScoreValue; }
    void SetScoreValue(int value) { m_ScoreValue = value; }
    bool GetIsScriptPuppet() const { return m_IsScriptPuppet; }
    // A puppet stops drifting with the world; a non-puppet takes the application's direction again.
    void SetIsScriptPuppet(bool puppet);

protected:
    // Places that polygon under the object, lifted by the ground offset; none is a no-op.
    void PlaceZone(BrCollisionZone* zone) const;
    void PrefetchUpdateData(unsigned int depth) const override;
    // Asks the memory for the bytes of this object from offset first up to last.
    void PrefetchBytes(size_t first, size_t last) const;

    // Whether Create gives the object its ground polygon; an object that never takes part in play answers
    // false and goes without one.
    virtual bool MakesPerspectiveCollisionZone() const { return true; }
    // Gives the mesh a flat-colour material from the application's material shelf (NoxRendererException
    // when the shelf has no renderer). The object owns it and gives it back to the shelf when it goes.
    void SetShelfMeshMaterial(NoxColor const& colour);

private:
    bool m_IsScrolling;
    float m_HScrollingSpeedCoef;
    float m_VScrollingSpeedCoef;
    NoxVector3D m_ScrollingDirection;
    NoxVector3D m_LastScrollStep; // world units
    BrCollisionZone* m_PerspectiveCollisionZone; // owned
    float m_Depth;
    BrCoveredLayers::Plan m_LayerPlan;
    unsigned int m_LayerPlanFrame = 0;
    static unsigned int s_LayerPlanFrame;
    bool m_IsVisibleInGame;
    bool m_IsEnabledInGame;
    bool m_CollisionBlock;
    float m_GroundOffset; // world units along y
    float m_ShakeTime;    // seconds
    float m_ShakeOffset;  // world units along x not yet taken back
    int m_ScoreValue;
    bool m_IsScriptPuppet;
    NoxTObjectArray<BrSpotLight*> m_Lights; // not owned
    NoxColorMaterial* m_ShelfMaterial;      // the mesh's, from the material shelf; owned
    mutable BrWorld* m_World;               // the application, once reached
    std::shared_ptr<BrOrderKeys> m_pOrderKeys; // the world order's table this object writes its key into
    uint32_t m_OrderSlot = 0;
};
