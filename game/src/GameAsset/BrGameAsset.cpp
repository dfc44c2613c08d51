/*
 * Gives a widget a place in the game world: a ground polygon that follows it, scrolling and
 * shaking, draw-order data, light tint, hit effects and sounds. Create copies the descriptor and
 * builds the polygon; later position refreshes carry it along, and the collision and ordering
 * methods read it from there. The world is looked up on demand and cached, and sounds and effects
 * are reached through it. Many helpers accept an object with no manager, mesh or polygon and then
 * do nothing or return a neutral answer.
 */
#include "BrGameAsset.h"

#include "BrCollisionZone.h"
#include "BrFxGenerator.h"
#include "BrGameAssetDesc.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrNoWorld.h"
#include "BrSoundPlayer.h"
#include "NoxApplication.h"
#include "NoxColorMaterial.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxGameAssetManager.h"
#include "NoxMaterialShelf.h"
#include "NoxMesh.h"
#include "NoxRenderer.h"
#include "NoxSoundManager.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationMesh.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxVertex.h"

#include <cmath>
#include <utility>

namespace
{
// Light tint added to the sprite's colour while a spot light is on the object.
void Tint(NoxMesh* mesh, float sign)
{
    auto* material =
        mesh != nullptr ? dynamic_cast<NoxColoredTextureMaterial*>(mesh->GetMaterial()) : nullptr;
    // Without a mesh, or with another kind of material, the colour stays as it is.
    if (material == nullptr)
        return;
    NoxColor colour = material->GetColor();
    // The same amounts are added with sign 1 and taken off with sign -1, so the two calls must
    // come in pairs. Red 0.5 is set to 1.5 and then back to 0.5; nothing is clamped here.
    colour.SetRed(colour.GetRed() + sign * 1.0f);
    colour.SetGreen(colour.GetGreen() + sign * 1.0f);
    colour.SetBlue(colour.GetBlue() + sign * 0.2f);
    material->SetColor(colour);
}
} // namespace

BrGameAsset::BrGameAsset()
    : m_IsScrolling(false), m_HScrollingSpeedCoef(0.0f), m_VScrollingSpeedCoef(0.0f),
      m_ScrollingDirection(1.0f, 0.0f, 0.0f), m_LastScrollStep(0.0f, 0.0f, 0.0f),
      m_PerspectiveCollisionZone(nullptr), m_Depth(0.0f),
      m_IsVisibleInGame(true), m_IsEnabledInGame(true), m_CollisionBlock(true), m_GroundOffset(0.0f),
      m_ShakeTime(0.0f), m_ShakeOffset(0.0f), m_ScoreValue(0), m_IsScriptPuppet(false),
      m_ShelfMaterial(nullptr), m_World(nullptr)
{
    AddKinds(KIND);
}

BrGameAsset::~BrGameAsset()
{
    // The object owns its polygon. The pointer is still null if Create never made one, and
    // deleting null does nothing.
    delete m_PerspectiveCollisionZone;
    if (m_ShelfMaterial != nullptr)
    {
        // The mesh would delete the material it holds; the shelf that lists it takes it back instead.
        if (GetMesh() != nullptr && GetMesh()->GetMaterial() == m_ShelfMaterial)
            GetMesh()->SetMaterial(nullptr);
        NoxApplication* application = GetEngine();
        if (application != nullptr && application->GetMaterialShelf() != nullptr)
            application->GetMaterialShelf()->DeleteMaterial(m_ShelfMaterial);
        delete m_ShelfMaterial;
    }
}

// Puts a plain colour on the mesh with a material made by the shelf, and disposes of the one from
// an earlier call. With no shelf or no mesh it changes nothing.
void BrGameAsset::SetShelfMeshMaterial(NoxColor const& colour)
{
    NoxApplication* application = GetEngine();
    NoxMaterialShelf* shelf = application != nullptr ? application->GetMaterialShelf() : nullptr;
    if (shelf == nullptr || GetMesh() == nullptr)
        return;
    NoxColorMaterial* material = shelf->CreateColorMaterial();
    material->SetColor(colour);
    if (m_ShelfMaterial != nullptr)
    {
        // The mesh must let go of the old material before it is deleted, or it would keep a
        // dangling pointer. A material that came from elsewhere is not detached here.
        if (GetMesh()->GetMaterial() == m_ShelfMaterial)
            GetMesh()->SetMaterial(nullptr);
        shelf->DeleteMaterial(m_ShelfMaterial);
        delete m_ShelfMaterial;
    }
    m_ShelfMaterial = material;
    GetMesh()->SetMaterial(material);
}

// Callers get a usable reference in any case. A failed lookup returns the shared BrNoWorld object
// but is not cached, so an object asked too early finds the real world on a later call. Once
// found, the pointer is reused without another lookup.
BrWorld& BrGameAsset::GetWorld() const
{
    if (m_World == nullptr)
    {
        m_World = BrWorld::Of(GetGameAssetManager());
        if (m_World == nullptr)
            return BrNoWorld::Get();
    }
    return *m_World;
}

// Null while the object has no manager, so callers check the result before using it.
NoxApplication* BrGameAsset::GetEngine() const
{
    return GetGameAssetManager() != nullptr ? GetGameAssetManager()->GetApplication() : nullptr;
}

bool BrGameAsset::IsGamePaused() const
{
    NoxApplication const* engine = GetEngine();
    return engine != nullptr && engine->GetPaused();
}

void BrGameAsset::Create(BrGameAssetDesc* desc)
{
    NoxWidget::Create(desc);
    m_Depth = desc->m_Depth;
    m_IsScrolling = desc->m_IsScrolling;
    m_HScrollingSpeedCoef = desc->m_HScrollingSpeedCoef;
    m_VScrollingSpeedCoef = desc->m_VScrollingSpeedCoef;
    // A second Create keeps the polygon already made. When MakesPerspectiveCollisionZone says no,
    // the pointer stays null, which the users of the polygon have to allow for.
    if (m_PerspectiveCollisionZone == nullptr && MakesPerspectiveCollisionZone())
    {
        NoxApplication* application = GetEngine();
        m_PerspectiveCollisionZone =
            new BrCollisionZone(application != nullptr ? application->GetRenderer() : nullptr);
        m_PerspectiveCollisionZone->SetOwner(this);
        // Placed under the object from the start, so points given in own coordinates land under it.
        RefreshPerspectiveCollisionZone();
    }
    if (desc->m_StartAnimation.Length() != 0)
    {
        // The frame is handed to the mesh straight away, so the object need not wait for an update
        // to show its start animation.
        PlaySpriteAnimation(desc->m_StartAnimation, false, false);
        ShowCurrentFrame();
    }
    m_GroundOffset = 0.0f;
    m_ScrollingDirection = GetWorld().ScrollDirection();
    m_ScoreValue = 0;
    m_IsScriptPuppet = desc->m_IsScriptPuppet;
    m_CollisionBlock = desc->m_CollisionBlock;
    // Comes last because the order key depends on the depth and the polygon set up above.
    RefreshOrderKey();
}

// Scrolls first, then shakes. Both work on the current position, so moves made by other code
// between updates are kept.
void BrGameAsset::Update(float dt)
{
    NoxWidget::Update(dt);
    // Cleared on each update, so an object that does not scroll reports a zero step instead of its
    // last one.
    m_LastScrollStep = NoxVector3D(0.0f, 0.0f, 0.0f);
    if (m_IsScrolling)
    {
        float const speed = GetWorld().ScrollSpeed();
        // Each axis has its own coefficient. With direction x 1, speed 100, coefficient 0.5 and dt
        // 0.02 the distance is 1.0 before it is rounded to the grid.
        m_LastScrollStep =
            NoxVector3D(ScrollStep(m_ScrollingDirection.GetX() * speed * m_HScrollingSpeedCoef * dt),
                        ScrollStep(m_ScrollingDirection.GetY() * speed * m_VScrollingSpeedCoef * dt), 0.0f);
        SetPosition(GetPosition() + m_LastScrollStep);
    }
    if (m_ShakeTime > 0.0f)
    {
        m_ShakeTime -= dt;
        // The last offset is taken off before a new one is added, so offsets never pile up. An
        // object resting at x 100 with offset 3 stands at 103; it goes back to 100, and a new
        // offset of -2 puts it at 98. When the time runs out only the first half happens, and it
        // ends at 100.
        NoxVector3D position = GetPosition();
        position.SetX(position.GetX() - m_ShakeOffset);
        if (m_ShakeTime > 0.0f)
        {
            m_ShakeOffset =
                BrGameConstants::SHAKE_AMPLITUDE * std::sin(m_ShakeTime * BrGameConstants::SHAKE_PULSATION);
            position.SetX(position.GetX() + m_ShakeOffset);
        }
        else
        {
            m_ShakeOffset = 0.0f;
        }
        SetPosition(position);
    }
}

// Rounds to the nearest multiple of the grid, halves away from zero. Were the grid 0.25, 0.3 would
// become 0.25 and 0.1 would become 0. The remainder is not carried over, so a very slow scroll may
// not move at all.
float BrGameAsset::ScrollStep(float distance)
{
    return std::round(distance / BrGameConstants::SCROLL_STEP_GRID) * BrGameConstants::SCROLL_STEP_GRID;
}

// Offsets count from the start of this object and last is exclusive. It steps by 64 bytes, a
// common cache line size. These are only hints to the processor and change no state.
void BrGameAsset::PrefetchBytes(size_t first, size_t last) const
{
    char const* bytes = reinterpret_cast<char const*>(this);
    for (size_t offset = first; offset < last; offset += 64)
        __builtin_prefetch(bytes + offset);
}

// Works in two passes: depth 0 asks for the object and its polygon, depth 1 for the polygon's
// points. The points can be located only by reading the polygon, which should have arrived by
// then.
void BrGameAsset::PrefetchUpdateData(unsigned int depth) const
{
    NoxWidget::PrefetchUpdateData(depth);
    if (depth == 0)
    {
        // The engine asked for the first part of the object already.
        PrefetchBytes(sizeof(NoxGameAsset), sizeof(BrGameAsset));
        if (m_PerspectiveCollisionZone != nullptr)
        {
            char const* zone = reinterpret_cast<char const*>(m_PerspectiveCollisionZone);
            for (size_t offset = 0; offset < sizeof(BrCollisionZone); offset += 64)
                __builtin_prefetch(zone + offset);
        }
    }
    else if (depth == 1 && m_PerspectiveCollisionZone != nullptr)
    {
        m_PerspectiveCollisionZone->PrefetchPoints();
    }
}

void BrGameAsset::PrefetchExtent(unsigned int stage) const
{
    NoxWidget::PrefetchExtent(stage);
    if (m_PerspectiveCollisionZone == nullptr)
        return;
    if (stage == 0)
    {
        PrefetchBytes(sizeof(NoxGameAsset), sizeof(BrGameAsset));
        __builtin_prefetch(m_PerspectiveCollisionZone);
    }
    else
    {
        // Finding the current state means reading the state machine, so this waits for the later
        // stage instead of stalling in the first.
        if (GetStateMachine() != nullptr)
            __builtin_prefetch(GetStateMachine()->GetCurrentState());
        m_PerspectiveCollisionZone->PrefetchPoints();
    }
}

// Starts or restarts a shake. The offset of a running shake is removed first, so calling this
// halfway leaves no lasting displacement. Zero seconds stops the shake at the resting place.
void BrGameAsset::Shake(float seconds)
{
    m_ShakeTime = seconds;
    NoxVector3D position = GetPosition();
    position.SetX(position.GetX() - m_ShakeOffset);
    SetPosition(position);
    m_ShakeOffset = 0.0f;
}

// The widget goes first, as the polygon is placed from the object's transformation matrix.
void BrGameAsset::RefreshPosition(bool parentChanged)
{
    NoxWidget::RefreshPosition(parentChanged);
    RefreshPerspectiveCollisionZone();
}

// Fetches what ComputeOrderKey reads: first the depth and the polygon pointer, then the data
// behind that pointer.
void BrGameAsset::PrefetchOrderData(unsigned int stage) const
{
    if (stage == 0)
    {
        __builtin_prefetch(&m_Depth);
        __builtin_prefetch(&m_PerspectiveCollisionZone);
    }
    else if (m_PerspectiveCollisionZone != nullptr)
    {
        m_PerspectiveCollisionZone->PrefetchOrderData();
    }
}

BrOrderKey BrGameAsset::ComputeOrderKey() const
{
    BrOrderKey key;
    // A NaN would make every comparison false and upset a sort, so it counts as depth 0.
    key.depth = std::isnan(m_Depth) ? 0.0f : m_Depth;
    // Depth 0 marks objects ordered by where they stand. One with its centroid at (120, 40) gets
    // ground set, x 120 and y 40; one at depth 5, or with no polygon points, carries its depth
    // alone.
    if (key.depth == 0.0f)
    {
        BrCollisionZone const* zone = GetPerspectiveCollisionZone();
        if (zone != nullptr && zone->GetPointCount() > 0)
        {
            key.ground = true;
            NoxVector2D const centroid = zone->GetCentroid();
            key.x = centroid.GetX();
            key.y = centroid.GetY();
        }
    }
    return key;
}

void BrGameAsset::BindOrderKey(std::shared_ptr<BrOrderKeys> keys, uint32_t slot)
{
    // Shared ownership keeps the keys alive for as long as this object refers to them. The slot
    // belongs to these keys, so the two are replaced together.
    m_pOrderKeys = std::move(keys);
    m_OrderSlot = slot;
}

void BrGameAsset::RefreshPerspectiveCollisionZone()
{
    PlaceZone(GetPerspectiveCollisionZone());
}

// Takes the ground offset off again, so the polygon stays on the ground while the object is in the
// air. An unturned, unscaled object at y 150 with offset 50 has its polygon placed at y 100.
void BrGameAsset::PlaceZone(BrCollisionZone* zone) const
{
    if (zone == nullptr)
        return;
    NoxMatrix matrix = GetCurrentTransformationMatrix();
    matrix.Translate(NoxVector3D(0.0f, -m_GroundOffset, 0.0f));
    zone->SetTransformationMatrix(matrix);
}

// Moves the object to the centroid of its polygon, sizes the mesh to cover the polygon, then
// stores the points relative to the object. With fewer than two points nothing changes.
void BrGameAsset::FitToPerspectiveCollisionZone()
{
    BrCollisionZone* zone = GetPerspectiveCollisionZone();
    if (zone == nullptr || zone->GetPointCount() < 2)
        return;
    // Copied before SetPosition, which moves the polygon along with the object; reading the points
    // afterwards would give shifted values.
    NoxTObjectArray<NoxVector2D> points;
    for (unsigned int i = 0; i < zone->GetPointCount(); ++i)
        points.Add(zone->GetPoint(i));
    // For corners (0,0), (100,0), (100,40) and (0,40) the bounds are 0 to 100 and 0 to 40, and the
    // object goes to (50, 20). Unturned and unscaled, its quad then spans -50 to 50 and -20 to 20,
    // plus the margin.
    float minX = points[0].GetX(), maxX = minX, minY = points[0].GetY(), maxY = minY;
    for (unsigned int i = 1; i < points.GetSize(); ++i)
    {
        minX = std::fmin(minX, points[i].GetX());
        maxX = std::fmax(maxX, points[i].GetX());
        minY = std::fmin(minY, points[i].GetY());
        maxY = std::fmax(maxY, points[i].GetY());
    }
    NoxVector2D const place = BrCollisionZone::ComputeCentroid(points);
    SetPosition(NoxVector3D(place, 0.0f));

    // Relative to the whole placement, so that a turned or scaled object keeps the shape where it was drawn.
    NoxMatrix const inverse = GetCurrentTransformationMatrix().ComputeInvert();
    auto relative = [&inverse](float x, float y)
    {
        NoxVector3D corner(x, y, 0.0f);
        corner.Transform(inverse, true);
        return corner;
    };
    float const margin = BrGameConstants::ZONE_MESH_MARGIN;
    if (NoxMesh* mesh = GetMesh())
    {
        NoxVector3D const normal(0.0f, 1.0f, 0.0f);
        NoxVertex const corners[4] = {
            NoxVertex(relative(minX - margin, minY - margin), NoxVector2D(0.0f, 0.0f), normal),
            NoxVertex(relative(minX - margin, maxY + margin), NoxVector2D(0.0f, 1.0f), normal),
            NoxVertex(relative(maxX + margin, maxY + margin), NoxVector2D(1.0f, 1.0f), normal),
            NoxVertex(relative(maxX + margin, minY - margin), NoxVector2D(1.0f, 0.0f), normal)};
        mesh->SetQuad(corners);
        mesh->BuildBoundingVolumes();
    }

    // The points are now kept relative to the object and placed under it at once, as a later position equal
    // to this one would not.
    RefreshPerspectiveCollisionZone();
    for (unsigned int i = 0; i < points.GetSize(); ++i)
    {
        NoxVector2D own;
        // Uses the polygon's new matrix, hence the refresh just above. A point that cannot be
        // converted is left as it was.
        if (zone->ComputeOwnPoint(points[i], own))
            zone->SetPoint(i, own, i + 1 == points.GetSize());
    }
}

// Shared by all objects. A layer plan counts only while its own frame number equals this one, so a
// stale plan is ignored and the object is drawn whole.
unsigned int BrGameAsset::s_LayerPlanFrame = 0;

void BrGameAsset::Render()
{
    BrCoveredLayers::Draw const draw =
        m_LayerPlanFrame == s_LayerPlanFrame ? m_LayerPlan.draw : BrCoveredLayers::Draw::Whole;
    // The engine is needed only for a partial draw. If no renderer is found, the object is drawn
    // whole instead of being dropped.
    NoxApplication* engine = draw == BrCoveredLayers::Draw::Part ? GetEngine() : nullptr;
    NoxRenderer* renderer = engine != nullptr ? engine->GetRenderer() : nullptr;
    if (renderer != nullptr)
    {
        int const* area = m_LayerPlan.area;
        renderer->SetDrawArea(area[0], area[1], area[2], area[3]);
        NoxWidget::Render();
        // Without this, whatever is drawn next would be cut to the same area.
        renderer->ClearDrawArea();
    }
    else if (draw != BrCoveredLayers::Draw::Nothing)
        NoxWidget::Render();
    // Outside the plan: the polygon is asked to render even when the object itself is not drawn.
    if (BrCollisionZone* zone = GetPerspectiveCollisionZone())
        zone->Render();
}

void BrGameAsset::RenderElements() const
{
    NoxWidget::RenderElements();
}

BrCollisionZone* BrGameAsset::GetPerspectiveCollisionZone() const
{
    return m_PerspectiveCollisionZone;
}

void BrGameAsset::SetRenderPerspectiveCollisionZone(bool render)
{
    if (m_PerspectiveCollisionZone != nullptr)
        m_PerspectiveCollisionZone->SetRender(render);
}

bool BrGameAsset::GetRenderPerspectiveCollisionZone() const
{
    return m_PerspectiveCollisionZone != nullptr && m_PerspectiveCollisionZone->GetRender();
}

// The push is meant for the other object: the free fall zone adds it to a character's position to
// hold him at the edge.
bool BrGameAsset::IsColliding(BrGameAsset* other, NoxVector3D& push) const
{
    BrCollisionZone* mine = GetPerspectiveCollisionZone();
    BrCollisionZone* theirs = other != nullptr ? other->GetPerspectiveCollisionZone() : nullptr;
    return mine != nullptr && mine->IsColliding(theirs, push);
}

NoxVector2D BrGameAsset::ComputeAxisDistance(BrGameAsset* other) const
{
    BrCollisionZone* mine = GetPerspectiveCollisionZone();
    BrCollisionZone* theirs = other != nullptr ? other->GetPerspectiveCollisionZone() : nullptr;
    // Zero also stands for a missing or empty polygon, so callers cannot tell that from a true
    // distance of zero.
    if (mine == nullptr || theirs == nullptr || mine->GetPointCount() == 0 || theirs->GetPointCount() == 0)
        return NoxVector2D(0.0f, 0.0f);
    return mine->ComputeAxisDistance(theirs);
}

NoxVector2D BrGameAsset::ComputeRelativePerspectivePosition(BrGameAsset* other) const
{
    BrCollisionZone* mine = GetPerspectiveCollisionZone();
    BrCollisionZone* theirs = other != nullptr ? other->GetPerspectiveCollisionZone() : nullptr;
    if (mine == nullptr || theirs == nullptr || mine->GetPointCount() == 0 || theirs->GetPointCount() == 0)
        return NoxVector2D(0.0f, 0.0f);
    // Points from the other object to this one: centroids (120, 40) here and (100, 50) there give
    // (20, -10).
    return mine->GetCentroid() - theirs->GetCentroid();
}

// Asks every game asset of the manager whether it holds this object's ID and stops at the first
// that does. The cost grows with the number of assets.
bool BrGameAsset::IsTriggered() const
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return false;
    for (unsigned int i = 0; i < manager->GetGameAssetCount(); ++i)
    {
        auto* holder = dynamic_cast<BrGameAsset*>(manager->GetGameAsset(i));
        if (holder != nullptr && holder->IsHoldingGameAsset(GetID()))
            return true;
    }
    return false;
}

// The answer here is no, so IsTriggered can succeed only through a derived class that overrides
// this.
bool BrGameAsset::IsHoldingGameAsset(int) const
{
    return false;
}

void BrGameAsset::ForgetGameAsset(BrGameAsset*) {}

// With this zero, PlayHitImpact puts the effect at the hit object's own y.
NoxVector2D BrGameAsset::GetStrikePosition(int) const
{
    return NoxVector2D(0.0f, 0.0f);
}

bool BrGameAsset::IsOutOfHitPoints() const
{
    return false;
}

// Goes back to the stored in-game settings, not simply to on; an object set invisible for the game
// stays so.
void BrGameAsset::Reset()
{
    SetRender(m_IsVisibleInGame, true);
    SetEnabled(m_IsEnabledInGame, true);
}

void BrGameAsset::SetIsScriptPuppet(bool puppet)
{
    m_IsScriptPuppet = puppet;
    if (puppet)
    {
        // A zero direction halts scrolling without touching m_IsScrolling, so the object scrolls
        // again in the world's current direction once it is released.
        m_ScrollingDirection = NoxVector3D(0.0f, 0.0f, 0.0f);
        return;
    }
    m_ScrollingDirection = GetWorld().ScrollDirection();
}

void BrGameAsset::PlayHitImpact(BrGameAsset* attacker, int hit)
{
    BrFxGenerator* effects = GetWorld().Effects();
    if (attacker == nullptr || effects == nullptr)
        return;
    NoxVector2D const strike = attacker->GetStrikePosition(hit);
    // Takes x from the object hit, z from the attacker, and y from the object plus the strike. At
    // y 100 with strike y 30 the effect goes to 130; with height 80 the last argument is 40 + 30 =
    // 70.
    NoxVector3D const position(GetPosition().GetX(), GetPosition().GetY() + strike.GetY(),
                               attacker->GetPosition().GetZ());
    effects->GenerateFx(BrNames::FX_IMPACT, position, GetHeight() / 2.0f + strike.GetY());
}

bool BrGameAsset::IsHitMessage(NoxUnicode const& name)
{
    for (char const* hit : BrNames::HIT_MESSAGES)
        if (name == hit)
            return true;
    return false;
}

// Lights

void BrGameAsset::AddLight(BrSpotLight* light)
{
    unsigned int index = 0;
    // A light already listed must not tint again, since its removal takes the tint off only once.
    // Different lights do add up.
    if (m_Lights.Find(light, index))
        return;
    m_Lights.Add(light);
    Tint(GetMesh(), 1.0f);
}

void BrGameAsset::RemoveLight(BrSpotLight* light)
{
    unsigned int index = 0;
    // Only a listed light has tinted the sprite, so removing an unknown one must leave the colour
    // alone.
    if (!m_Lights.Find(light, index))
        return;
    m_Lights.RemoveIndex(index);
    Tint(GetMesh(), -1.0f);
}

void BrGameAsset::RemoveAllLights()
{
    m_Lights.Clear();
}

// Stops playback before checking n, so the animation is halted even when the call returns false.
// With 8 frames, 0 to 7 are accepted; 8 stops the player on the frame it has reached.
bool BrGameAsset::FreezeAnimOnFrame(unsigned int n)
{
    NoxSpriteAnimationPlayer* player = GetSpriteAnimationPlayer();
    if (player == nullptr || player->GetSpriteAnimation() == nullptr)
        return false;
    unsigned int const frames = player->GetSpriteAnimation()->GetFrameCount();
    if (frames > 0 && player->GetIsPlaying())
        player->SetIsPlaying(false);
    if (n >= frames)
        return false;
    player->SetCurrentFrame(n);
    return true;
}

void BrGameAsset::ShowCurrentFrame()
{
    NoxSpriteAnimationPlayer* player = GetSpriteAnimationPlayer();
    auto* mesh = dynamic_cast<NoxSpriteAnimationMesh*>(GetMesh());
    if (player != nullptr && mesh != nullptr)
        mesh->SetSpriteAnimationFrame(player->GetCurrentFrame(), player->GetMirrorX(), player->GetMirrorY());
}

void BrGameAsset::ShowStill()
{
    ShowCurrentFrame();
}

// Sounds

bool BrGameAsset::PlayBrSound(NoxUnicode const& name)
{
    BrSoundPlayer* player = GetWorld().Sounds();
    if (player == nullptr)
        return false;
    player->PlayBrSound(name);
    return true;
}

bool BrGameAsset::QueueBrSound(NoxUnicode const& name, NoxUnicode const& after)
{
    BrSoundPlayer* player = GetWorld().Sounds();
    if (player == nullptr)
        return false;
    player->QueueBrSound(name, after);
    return true;
}

bool BrGameAsset::StopBrSound(NoxUnicode const& name)
{
    BrSoundPlayer* player = GetWorld().Sounds();
    if (player == nullptr)
        return false;
    player->StopBrSound(name);
    return true;
}

bool BrGameAsset::IsBrSoundPlaying(NoxUnicode const& name) const
{
    BrSoundPlayer* player = GetWorld().Sounds();
    return player != nullptr && player->IsBrSoundPlaying(name);
}

bool BrGameAsset::StopAllBrSounds() const
{
    BrSoundPlayer* player = GetWorld().Sounds();
    if (player == nullptr)
        return false;
    player->StopAllBrSounds();
    return true;
}

// Treats the objects as one source: the sound plays while at least one is on screen and stops when
// none is. The first object must exist, as the engine and world are taken from it; later entries
// may be null.
void BrGameAsset::PlaySoundIfOnScreen(BrGameAsset* const* objects, unsigned int count, char const* name)
{
    if (objects == nullptr || count == 0 || objects[0] == nullptr || name == nullptr)
        return;
    bool onScreen = false;
    for (unsigned int i = 0; i < count && !onScreen; ++i)
        onScreen = objects[i] != nullptr && objects[i]->IsOnScreen();
    NoxApplication* engine = objects[0]->GetEngine();
    NoxSoundManager* sounds = engine != nullptr ? engine->GetSoundManager() : nullptr;
    if (sounds == nullptr)
        return;
    NoxUnicode const sound(name);
    // Checked first, so that repeated calls do not start the sound again while it is still
    // running.
    bool const playing = sounds->IsSoundPlaying(sound);
    if (onScreen && !playing)
    {
        if (BrSoundPlayer* player = objects[0]->GetWorld().Sounds())
            player->PlayBrSound(sound);
    }
    else if (!onScreen && playing)
    {
        sounds->StopSound(sound);
    }
}

// Collects the direct children of the given type in child order, without going deeper. No match
// still returns true, with count 0.
bool BrGameAsset::Register(NoxGameAsset* parent, char const* type, BrGameAsset** out, unsigned int capacity,
                           unsigned int& count)
{
    count = 0;
    if (parent == nullptr || type == nullptr || type[0] == '\0' || out == nullptr || capacity == 0)
        return false;
    NoxUnicode const wanted(type);
    for (unsigned int i = 0; i < parent->GetChildCount(); ++i)
    {
        auto* child = dynamic_cast<BrGameAsset*>(parent->GetChild(i));
        if (child == nullptr || !(child->GetType() == wanted))
            continue;
        // One match too many makes the call fail but keeps what was found: with capacity 2 and
        // three matches, out holds the first two and count is 2.
        if (count == capacity)
            return false;
        out[count++] = child;
    }
    return true;
}
