/*
 * Works out what covers what in the drawn world, first among the decoration layers and then
 * between props and fighters. PlanCoveredLayers projects the decoration quads into the window,
 * asks OpaqueBand which rows each one surely paints, and hands each layer the plan that
 * BrCoveredLayers::Find returns for it. The rest shares the cache m_WorldOrder: ReadPropsByX must
 * fill its props before NoteDrawingPlaces adds their drawing places and the list of fighters.
 * IsHiddenByProps and RenderHiddenFighters then read that cache through IsHiddenAt, but only while
 * IsWorldOrderCurrent holds.
 */
#include "BrApplication.h"

#include "BrCharacter.h"
#include "BrCollisionZone.h"
#include "BrCoveredLayers.h"
#include "BrGameAsset.h"
#include "BrScene.h"
#include "NoxAxisAlignedBox.h"
#include "NoxColor.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxMatrix.h"
#include "NoxMesh.h"
#include "NoxOpenGLTexture.h"
#include "NoxPass.h"
#include "NoxRenderer.h"
#include "NoxSpriteAnimationMesh.h"
#include "NoxVertex.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The window rows [bottom, top] where the decoration's quad surely paints opaque pixels across its width:
// rows of its texture with no alpha below 255, less half a texel at each end where linear filtering reads
// the next row, under a tint of alpha 1 and the usual alpha blend. corners and uvs: as drawn.
bool OpaqueBand(NoxMesh* mesh, float const corners[8], float const uvs[8], float& bottom, float& top)
{
    auto* sprite = dynamic_cast<NoxSpriteAnimationMesh*>(mesh);
    if (sprite == nullptr || sprite->GetSpriteAnimationFrame() == nullptr)
        return false;
    auto* material = dynamic_cast<NoxColoredTextureMaterial*>(sprite->GetMaterial());
    // A second pass could paint differently from the one examined below, and a tint alpha under 1
    // would let the background through even where the texture is solid.
    if (material == nullptr || material->GetPassCount() != 1 || material->GetColor().GetAlpha() != 1.0f)
        return false;
    NoxPass const* pass = material->GetPass(0);
    auto* texture = dynamic_cast<NoxOpenGLTexture*>(pass->GetTextureUnit(NOX_TEXTURE_UNIT_0));
    // With a source alpha of 1 this blend yields the source times 1 plus the background times 0,
    // so nothing beneath shows. Other factors, or a second texture mixed in, would break that
    // reasoning, and a pending or unnamed texture gives no pixels to rely on.
    if (pass->GetSrcBlendFactor() != NOX_BLEND_SRC_ALPHA || pass->GetDstBlendFactor() != NOX_BLEND_ONE_MINUS_SRC_ALPHA ||
        pass->GetTextureUnit(NOX_TEXTURE_UNIT_1) != nullptr || texture == nullptr || texture->IsPending() ||
        texture->GetOpenGLName() == NoxOpenGLTexture::NO_NAME)
        return false;
    // Linear filtering with clamping mixes the transparent border into the edges.
    if (pass->GetMipMapMethod() == MIPMAP_LINEAR && pass->GetWrapMethod() == WRAP_CLAMP)
        return false;
    unsigned int first = 0;
    unsigned int last = 0;
    if (!texture->GetOpaqueRows(first, last))
        return false;
    // v along the window's y alone: corners on one row share their v.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (std::fabs(corners[2 * i + 1] - corners[2 * j + 1]) < 0.5f && uvs[2 * i + 1] != uvs[2 * j + 1])
                return false;
    // Look for a corner whose v differs from that of corner 0; the two give the line from v to
    // window y. If there is none, or the two lie less than half a pixel apart, no usable slope
    // exists. The differing v also keeps the division for slope away from zero.
    int other = 1;
    while (other < 4 && uvs[2 * other + 1] == uvs[1])
        ++other;
    if (other == 4 || std::fabs(corners[2 * other + 1] - corners[1]) < 0.5f)
        return false;
    float const height = texture->GetDimesion().GetY();
    if (texture->IsOpaque())
    {
        // Repeating or nearest: every texel read is opaque.
        bottom = std::fmin(std::fmin(corners[1], corners[3]), std::fmin(corners[5], corners[7]));
        top = std::fmax(std::fmax(corners[1], corners[3]), std::fmax(corners[5], corners[7]));
        return true;
    }
    // Measure from texel centres. For rows 10 to 19 of a texture 100 high, vLow is 0.105 and vHigh
    // 0.195; on a quad running from y 0 at v 0 to y 200 at v 1 the slope is 200 and the band is 21
    // to 39.
    float const vLow = (static_cast<float>(first) + 0.5f) / height;
    float const vHigh = (static_cast<float>(last) + 0.5f) / height;
    float const slope = (corners[2 * other + 1] - corners[1]) / (uvs[2 * other + 1] - uvs[1]);
    float const yLow = corners[1] + (vLow - uvs[1]) * slope;
    float const yHigh = corners[1] + (vHigh - uvs[1]) * slope;
    // The slope is negative when v runs against the window's y, so the two ends are sorted here.
    bottom = std::fmin(yLow, yHigh);
    top = std::fmax(yLow, yHigh);
    return vLow <= vHigh;
}

// Heroes and enemies: whoever may strike, and so must not be lost from sight behind a prop.
bool CanStrike(NoxGameAsset const* object)
{
    return (object->GetKinds() & (KIND_PLAYER | KIND_ENEMY)) != 0;
}
} // namespace

void BrApplication::PlanCoveredLayers()
{
    NoxGameAsset* root = GetWorldRoot();
    NoxRenderer* renderer = GetRenderer();
    BrScene const* scene = GetScene();
    // Read once, so that the plans handed out at the end all carry the same frame number.
    unsigned int const frame = BrGameAsset::CurrentLayerPlanFrame();
    if (!m_LeaveOutCoveredLayers || root == nullptr || renderer == nullptr || scene == nullptr)
        return;
    int const width = static_cast<int>(renderer->GetViewportWidth());
    int const height = static_cast<int>(renderer->GetViewportHeight());
    NoxMatrix const view = renderer->PeekMatrix(NOX_VIEW_MATRIX);
    NoxMatrix const& projection = renderer->PeekMatrix(NOX_PROJECTION_MATRIX);
    float const* p = projection.GetValues();

    // The two lists grow together: entry i of one belongs to entry i of the other.
    std::vector<BrGameAsset*> layers;
    std::vector<BrCoveredLayers::Quad> quads;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxGameAsset* child = root->GetChild(i);
        // Only what draws a quad of its own and nothing else.
        if (!scene->IsDecoration(child) || !child->GetRender() || child->GetChildCount() != 0)
            continue;
        auto* layer = KindCast<BrGameAsset>(child);
        NoxMesh* mesh = layer != nullptr ? layer->GetMesh() : nullptr;
        // Quad and uvs have room for exactly four corners.
        if (mesh == nullptr || mesh->GetVertexCount() != 4)
            continue;
        // Matrices are stored column by column, so m[12] to m[14] hold the translation.
        NoxMatrix const modelView = view * layer->GetCurrentTransformationMatrix();
        float const* m = modelView.GetValues();
        BrCoveredLayers::Quad quad;
        float uvs[8];
        bool inFront = true;
        quad.flat = true;
        for (unsigned int c = 0; c < 4; ++c)
        {
            NoxVertex const* vertex = mesh->GetVertex(c);
            NoxVector3D const v = vertex->GetPosition();
            float const x = v.GetX(), y = v.GetY(), z = v.GetZ();
            float const ex = m[0] * x + m[4] * y + m[8] * z + m[12];
            float const ey = m[1] * x + m[5] * y + m[9] * z + m[13];
            float const ez = m[2] * x + m[6] * y + m[10] * z + m[14];
            float const ew = m[3] * x + m[7] * y + m[11] * z + m[15];
            float const cx = p[0] * ex + p[4] * ey + p[8] * ez + p[12] * ew;
            float const cy = p[1] * ex + p[5] * ey + p[9] * ez + p[13] * ew;
            float const cw = p[3] * ex + p[7] * ey + p[11] * ez + p[15] * ew;
            // One bad corner rejects the whole quad after the loop, so window positions divided by
            // an unsuitable cw are never used. Requiring ew to be exactly 1 admits only
            // transformations without a perspective part of their own.
            inFront = inFront && cw > 0.0f && ew == 1.0f;
            // From the range -1 to 1 to window pixels: with a width of 1280, -1 becomes 0, 0
            // becomes 640 and 1 becomes 1280.
            quad.corners[2 * c] = (cx / cw + 1.0f) * 0.5f * static_cast<float>(width);
            quad.corners[2 * c + 1] = (cy / cw + 1.0f) * 0.5f * static_cast<float>(height);
            if (c == 0)
                quad.eyeZ = ez;
            // Flat means that the four corners have exactly the same eye depth. Only then does v
            // change evenly across the window, which OpaqueBand needs for its single slope.
            quad.flat = quad.flat && ez == quad.eyeZ;
            uvs[2 * c] = vertex->GetUV().GetX();
            uvs[2 * c + 1] = vertex->GetUV().GetY();
        }
        // A quad reaching behind the eye is left as it is.
        if (!inFront)
            continue;
        // The editor's outlines of a marked object or of its ground polygon are drawn whole.
        quad.mayLeaveOut = !mesh->GetRenderBoundingBox() && !layer->GetRenderPerspectiveCollisionZone();
        // The band has a meaning only where opaque is true; a quad that is not flat never reaches
        // OpaqueBand.
        quad.opaque = quad.flat && OpaqueBand(mesh, quad.corners, uvs, quad.opaqueBottom, quad.opaqueTop);
        layers.push_back(layer);
        quads.push_back(quad);
    }
    std::vector<BrCoveredLayers::Plan> const plans = BrCoveredLayers::Find(quads, width, height);
    // Relies on Find returning one plan per quad, in the order the quads were given.
    for (size_t i = 0; i < layers.size(); ++i)
        layers[i]->SetLayerPlan(plans[i], frame);
}

// Rebuilds the props from nothing. Each keeps its slot in the table, because its drawing place is
// not known yet and NoteDrawingPlaces looks it up by that slot.
void BrApplication::ReadPropsByX(std::vector<BrOrderKeys::Entry> const& table)
{
    BrPropsByX& props = m_WorldOrder.propsByX;
    props.Clear();
    for (uint32_t slot : m_WorldOrder.props)
    {
        auto const* object = KindCast<BrGameAsset>(table[slot].child);
        NoxMesh const* picture = object != nullptr ? object->GetMesh() : nullptr;
        if (picture == nullptr)
            continue;
        BrPropsByX::Prop prop;
        prop.object = object;
        prop.slot = slot;
        NoxAxisAlignedBox const* box = picture->GetBoundingBox();
        prop.pictureLeft = box->GetWorldMinimum().GetX();
        prop.pictureRight = box->GetWorldMaximum().GetX();
        prop.pictureBottom = box->GetWorldMinimum().GetY();
        prop.pictureTop = box->GetWorldMaximum().GetY();
        BrOrderKey const& key = table[slot].key;
        BrCollisionZone const* ground = object->GetPerspectiveCollisionZone();
        // The ground boundaries are filled in for standing props alone, so check standing before
        // reading them.
        prop.standing = key.ground && key.depth == 0.0f && ground != nullptr;
        if (prop.standing)
        {
            prop.groundFront = ground->ComputeBotBoundary();
            prop.groundBack = ground->ComputeTopBoundary();
            prop.groundLeft = ground->ComputeRightBoundary();
            prop.groundRight = ground->ComputeLeftBoundary();
        }
        props.Add(prop);
    }
    props.Sort();
}

// placeOf is indexed by table slot and must reach every slot named in the props and in rereads.
// Fighters are appended without emptying the list first, so it has to be empty beforehand or
// characters would appear twice.
void BrApplication::NoteDrawingPlaces(std::vector<uint32_t> const& placeOf)
{
    WorldOrder& cache = m_WorldOrder;
    for (BrPropsByX::Prop& prop : cache.propsByX.GetProps())
        prop.place = placeOf[prop.slot];
    std::vector<BrOrderKeys::Entry> const& table = cache.keys->m_Entries;
    for (uint32_t slot : cache.rereads)
        if (CanStrike(table[slot].child))
            if (auto* character = KindCast<BrCharacter>(table[slot].child))
                cache.fighters.push_back({character, placeOf[slot]});
}

// A higher place means drawn later and so on top: only props with a place above the character's
// can hide him. The caller must have checked that the cache is current, since the props' object
// pointers are followed here.
bool BrApplication::IsHiddenAt(BrCharacter const* character, uint32_t place) const
{
    // A character at least this much of whose picture a single prop covers is shown through it: on the
    // back row behind the vending machine, with his head above it, he is not.
    constexpr float kHiddenShare = 0.75f;
    NoxMesh const* picture = character->GetMesh();
    if (picture == nullptr || !character->GetRender())
        return false;
    NoxVector3D const low = picture->GetBoundingBox()->GetWorldMinimum();
    NoxVector3D const high = picture->GetBoundingBox()->GetWorldMaximum();
    float const area = (high.GetX() - low.GetX()) * (high.GetY() - low.GetY());
    // Written as a negation so that a NaN area is turned away along with zero and negative ones.
    if (!(area > 0.0f))
        return false;
    bool hidden = false;
    m_WorldOrder.propsByX.Over(low.GetX(), high.GetX(),
                               [&](BrPropsByX::Prop const& prop)
                               {
                                   // The callback cannot stop the walk, so once a prop has hidden
                                   // him the remaining ones are passed over here.
                                   if (hidden || prop.place <= place || !prop.object->GetRender())
                                       return;
                                   float const width = std::min(high.GetX(), prop.pictureRight) -
                                                       std::max(low.GetX(), prop.pictureLeft);
                                   float const height = std::min(high.GetY(), prop.pictureTop) -
                                                        std::max(low.GetY(), prop.pictureBottom);
                                   // Each prop is judged alone: two that cover half of him each do
                                   // not add up. For a picture 2 wide and 4 high the area is 8, so
                                   // an overlap of 2 by 3 hides him and 2 by 2.9 does not. Both
                                   // lengths are tested for sign because two negative ones would
                                   // multiply to a positive area.
                                   hidden =
                                       width > 0.0f && height > 0.0f && width * height >= kHiddenShare * area;
                               });
    return hidden;
}

// The cache holds plain pointers to the root's children, so both the root and its children's
// version must match before any of them is followed.
bool BrApplication::IsWorldOrderCurrent() const
{
    NoxGameAsset const* root = GetWorldRoot();
    return root != nullptr && m_WorldOrder.root == root && m_WorldOrder.version == root->GetChildrenVersion();
}

bool BrApplication::IsHiddenByProps(BrCharacter const* character) const
{
    if (character == nullptr || !IsWorldOrderCurrent())
        return false;
    // Compares pointers only; a character who is not in the list counts as not hidden.
    for (WorldOrder::Fighter const& fighter : m_WorldOrder.fighters)
        if (fighter.character == character)
            return IsHiddenAt(character, fighter.place);
    return false;
}

// Draws each hidden fighter once more, faintly. It has to run after the props are drawn, or they
// would cover this picture too.
void BrApplication::RenderHiddenFighters()
{
    // How much of his own opacity a hidden character is shown with over the props.
    constexpr float kShownThrough = 0.45f;
    NoxRenderer* renderer = GetRenderer();
    if (renderer == nullptr || !IsWorldOrderCurrent())
        return;
    for (WorldOrder::Fighter const& fighter : m_WorldOrder.fighters)
    {
        if (!IsHiddenAt(fighter.character, fighter.place))
            continue;
        // Not null here, since IsHiddenAt returns false for a character without a mesh.
        NoxMesh* picture = fighter.character->GetMesh();
        auto* material = dynamic_cast<NoxColoredTextureMaterial*>(picture->GetMaterial());
        if (material == nullptr)
            continue;
        NoxColor const own = material->GetColor();
        // Only alpha is scaled, so a character already fading stays in proportion: 1 becomes 0.45
        // and 0.5 becomes 0.225.
        material->SetColor(
            NoxColor(own.GetRed(), own.GetGreen(), own.GetBlue(), own.GetAlpha() * kShownThrough));
        renderer->PushMatrix(NOX_MODEL_MATRIX);
        renderer->LoadMatrix(NOX_MODEL_MATRIX, fighter.character->GetCurrentTransformationMatrix());
        {
            NoxRenderBatch batch(renderer); // drawn before the colour is given back
            picture->Render();
        }
        renderer->PopMatrix(NOX_MODEL_MATRIX);
        // The material is the character's own, not a copy; without this his next ordinary drawing
        // would be faint, and the alpha would shrink again with every call.
        material->SetColor(own);
    }
    // Leaves the identity as model matrix even when no fighter was hidden, so a caller that needs
    // another one must load it again.
    renderer->LoadIdentityMatrix(NOX_MODEL_MATRIX);
}
